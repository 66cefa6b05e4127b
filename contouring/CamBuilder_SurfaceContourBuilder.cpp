/*
 * Loads a surface-contouring operation from its PARAM into a set of sub-builders, validates them
 * and writes them back. The contouring method and the drive code, held in m_scMethod and
 * m_driveMethod, steer the work: together they select the drive option, the drive builder, the
 * tool axis in force and the core's drive data. InitCreate therefore reads them before it makes
 * axes and drives, and CommitImpl settles the core's drive data before it commits the builders
 * that depend on them. The cut parameters have an init, commit and validation of their own, which
 * the older release lacks.
 */
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "contouring/CamBuilder_BladeCutLevels.hpp"
#include "contouring/CamBuilder_BladeFinish.hpp"
#include "contouring/CamBuilder_BladeRough.hpp"
#include "contouring/CamBuilder_BlendFinish.hpp"
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#include "contouring/CamBuilder_DmCmBuilder.hpp"
#include "contouring/CamBuilder_DmCurveBuilder.hpp"
#include "contouring/CamBuilder_DmRadBuilder.hpp"
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_DmSurfBuilder.hpp"
#include "contouring/CamBuilder_DmTpBuilder.hpp"
#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"
#include "contouring/CamBuilder_DmUserParmsCiBuilder.hpp"
#include "contouring/CamBuilder_EdgeFinish.hpp"
#include "contouring/CamBuilder_FlowBuilder.hpp"
#include "contouring/CamBuilder_FlowCutSteepContainment.hpp"
#include "contouring/CamBuilder_HubFinish.hpp"
#include "contouring/CamBuilder_InterpolateAngle.hpp"
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_ProjVecCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisAdvanced.hpp"
#include "contouring/CamBuilder_ToolAxisChange.hpp"
#include "contouring/CamBuilder_ToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "dostrel/environment.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "milling/CamBuilder_CleanupOutput.hpp"
#include "milling/CamBuilder_CleanupSettings.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_MillCutParameters.hpp"
#endif
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "milling/CamBuilder_NcmScBuilder.hpp"
#include "milling/CamBuilder_UpDownCutting.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/scopr_area.hpp"
#include "pellarn/scopr_cut.hpp"
#include "pellarn/scopr_geometry.hpp"
#include "trevalt/dpm.hpp"
#include "trevalt/dpmam.hpp"
#include "trevalt/dpmcm.hpp"
#include "trevalt/dpmcv.hpp"
#include "wendal/eq.hpp"
#include "wendal/vector3.hpp"
#include "yandor/csys.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

namespace VORN::CamBuilder {

namespace {

enum SurfaceContourItem : int {
    kScbCsys = 59,
    kScbDriveCode = 291,
    kScbCleanupType = 364,
    kScbMethod = 373,
    kScbCutDirection = 405,
    kScbCutPattern = 1713,
    kScbDriveCutDirection = 1721,
    kScbAutoAuxFloorDistance = 3023,
    kScbAutoAuxFloor = 3024,
    kScbAccessVector = 3025,
    kScbAccessVectorMethod = 3026,
    kScbNumberOfBlades = 7102,
};
enum SurfaceContourGeometry : int { kScbPart = 3000, kScbCheck = 3002, kScbCutArea = 3008, kScbWall = 3017, kScbAuxFloor = 3020 };
// In the order the operation's geometry array holds them.
constexpr int kScbGeometryTypes[] = {kScbPart, kScbCheck, kScbCutArea, kScbAuxFloor, kScbWall};

constexpr int kScbFlowCut = 10;
constexpr int kScbContourProfile = 120;
// Negative so that it cannot be mistaken for the contouring methods in the table, 0 and 10.
constexpr int kScbKeepMethod = -1;

using Option = JA_SURFACE_CONTOUR_BUILDER_drive_method_types;

// What CommitDriveMethod does around the change of drive data.
enum class ScbLink { None, MethodFirst, Boundary, AreaMilling, OwnLink, ContourProfile, FlowCut };

// One row per option: the contouring method and drive code it sets, and the core's side of the change.
struct ScbOptionRow {
    Option option;
    int scMethod; // kScbKeepMethod: left as it is
    int code;
    ScbLink link;
};
// Lookups take the first match, so each option and each non-zero code may occur once only. Flow
// cut carries code 0 because its method alone identifies it. The five blade rows keep the method,
// and their option is read back from the code while that method is 0.
constexpr ScbOptionRow kScbOptions[] = {
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_curve_point, 0, 20, ScbLink::None},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_spiral, 0, 70, ScbLink::MethodFirst},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary, 0, 40, ScbLink::Boundary},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_area_milling, 0, 100, ScbLink::AreaMilling},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_surface_area, 0, 30, ScbLink::None},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_35, 0, 35, ScbLink::OwnLink},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_tool_path, 0, 50, ScbLink::None},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_radial_cut, 0, 60, ScbLink::None},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_contour_profile, 0, kScbContourProfile, ScbLink::ContourProfile},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut, kScbFlowCut, 0, ScbLink::FlowCut},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_110, 0, 110, ScbLink::None},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_user_function, 0, 90, ScbLink::None},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_rough, kScbKeepMethod, 130, ScbLink::None},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_finish, kScbKeepMethod, 150, ScbLink::None},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_hub_finish, kScbKeepMethod, 140, ScbLink::None},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blend_finish, kScbKeepMethod, 160, ScbLink::None},
    {JA_SURFACE_CONTOUR_BUILDER_drive_method_types_edge_finish, kScbKeepMethod, 170, ScbLink::None},
};
// Any other option: no method, no drive.
constexpr ScbOptionRow kScbNoOption = {static_cast<Option>(0), 0, 0, ScbLink::None};

const ScbOptionRow& ScbRowOf(Option option)
{
    const auto* row = std::find_if(std::begin(kScbOptions), std::end(kScbOptions),
                                   [option](const ScbOptionRow& r) { return r.option == option; });
    // An unknown option ends as method 0 with drive code 0, so callers need no test for null.
    return row == std::end(kScbOptions) ? kScbNoOption : *row;
}

// The row of a drive code under contouring method 0; null for a code without an option.
const ScbOptionRow* ScbRowOfCode(int code)
{
    // Code 0 has to be ruled out before the search, which would otherwise find the flow-cut row
    // for an operation without a drive.
    if (code == 0)
        return nullptr;
    const auto* row = std::find_if(std::begin(kScbOptions), std::end(kScbOptions),
                                   [code](const ScbOptionRow& r) { return r.code == code; });
    return row == std::end(kScbOptions) ? nullptr : row;
}

// Whether an option of the table stands for the pair exactly: the keep-method rows only under method 0, where the
// option is read from the code.
bool ScbIsRow(int method, int code)
{
    // For example, method 0 with code 130 and method 10 with code 0 are rows, while method 10 with
    // code 130 and method 0 with code 0 are not. CommitImpl uses this to decide whether the drive
    // data may be changed.
    return std::any_of(std::begin(kScbOptions), std::end(kScbOptions), [&](const ScbOptionRow& r) {
        return r.code == code && (r.scMethod == method || (r.scMethod == kScbKeepMethod && method == 0));
    });
}

bool ScbIsMultiBlade(int code) { return code == 130 || code == 140 || code == 150 || code == 160 || code == 170; }

bool ScbApplies(const PARAM* param, int item) { return param->ask_status(item) != PARAM_STATUS_NOT_APPLICABLE; }

SCOPR* ScbScopr(PARAM* param)
{
    // The class is checked before the cast. Null stands both for no PARAM and for one that is no
    // surface-contouring operation, and callers treat the two alike.
    return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) ? static_cast<SCOPR*>(param) : nullptr;
}

template <class Kind>
Kind* ScbDataOf(DPM* dpm)
{
    // Null when the core holds drive data of another class, so the caller skips the step meant for
    // this class.
    return dpm && OM::IsSubClass(dpm->GetClassId(), Kind::ClassId) ? static_cast<Kind*>(dpm) : nullptr;
}

// The existing sub-builder re-reads; a missing one is made and stored.
template <class Builder, class Make>
void ScbRefresh(SurfaceContourBuilder* owner, Builder* existing, const OM::AttributeId& att, Make make)
{
    if (existing)
        existing->UpdateData();
    else
        OM::SetReferencedObject(owner, att, make());
}


RING_header_s* ScbListOf(PARAM* param, int type)
{
    switch (type) {
    case kScbPart: return SCOPR_ask_part_ptr(param);
    case kScbCheck: return SCOPR_ask_check_ptr(param);
    case kScbCutArea: return SCOPR_ask_cutArea(param);
    case kScbWall: return SCOPR_ask_wall(param);
    case kScbAuxFloor: return SCOPR_ask_aux_floor(param);
    default: return nullptr;
    }
}

int ScbCustomOptions(int type, int driveType)
{
    // The part and cut-area values depend on the drive type; the check value does not, and the
    // remaining types take none.
    switch (type) {
    case kScbPart: return driveType == kScbContourProfile ? 2192 : 2202;
    case kScbCheck: return 2058;
    case kScbCutArea: return driveType == kScbContourProfile ? 144 : 154;
    default: return 0;
    }
}

// The operation behind a geometry adapter, when it is a surface-contouring one.
SurfaceContourBuilder* ScbOwnerOf(ICamGeometry* adapter, CamGeometry** geometry)
{
    // A null adapter passes through the cast as null. The output is written only together with a
    // non-null answer, so callers must test the answer before they use the geometry.
    auto* camGeometry = dynamic_cast<CamGeometry*>(adapter);
    ParamBuilder* owner = camGeometry ? camGeometry->GetParamBuilder() : nullptr;
    if (!owner || !OM::IsSubClass(owner->GetClassId(), SurfaceContourBuilderClassId))
        return nullptr;
    *geometry = camGeometry;
    return static_cast<SurfaceContourBuilder*>(owner);
}

} // namespace

void SurfaceContourBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "SurfaceContourBuilder class received no PARAM object.");
    // ResetData runs this whole method again on an object already filled. Each step below has to
    // cope with that by reading an existing sub-builder again and creating only a missing one.
    MillOperationBuilder::InitCreate(param);
    // This comes before the test of the PARAM's class, so the non-cutting builder is also made for
    // a PARAM that is no surface-contouring operation.
    if (!GetNonCuttingBuilder())
        SetNonCuttingBuilder(NcmScBuilderFactory::Create(param));
    if (!ScbScopr(param))
        return;
    DPM* dpm = SCOPR_ask_dpm(param);
    const int driveType = SCOPR_ask_dpm_type(param);
    // The drive code and the method have to be in the fields before the steps below: the
    // projection builder receives both, and AxisInForce chooses the tool axis from them.
    if (ScbApplies(param, kScbDriveCode))
        SetDriveMethod(param->ask_int(kScbDriveCode));
    if (ScbApplies(param, kScbMethod))
        SetScMethod(param->ask_int(kScbMethod));

    if (ProjVecCiBuilder* projection = GetProjVecBuilder()) {
        projection->UpdateData();
    } else {
        projection = ProjVecCiBuilderFactory::Create(param, this);
        // A new projection builder is handed the method and drive just read; an existing one reads
        // again by itself.
        projection->SetScMethod(m_scMethod);
        projection->SetDriveMethod(m_driveMethod);
        OM::SetReferencedObject(this, m_projVecBuilderAttId, projection);
    }

    if (ScbApplies(param, kScbCutDirection)) {
        // The direction starts at 1 and becomes 2 when the core's flag says so. Contour profile
        // has a direction in its own drive data, which overrides both: a flag of 2 with a profile
        // direction of 1 ends as 1.
        SetCutDirType(1);
        if (ScbApplies(param, kScbCutDirection) && SCOPR_ask_cut_flag(param) == 2)
            SetCutDirType(2);
        if (DPMCM* profile = driveType == kScbContourProfile ? ScbDataOf<DPMCM>(dpm) : nullptr)
            SetCutDirType(DPMCM_ask_cut_direction(profile) == 2 ? 2 : 1);
    }

    if (ScbApplies(param, kScbAutoAuxFloor))
        SetApplyAutoAuxFloor(param->ask_logical(kScbAutoAuxFloor));
    if (ScbApplies(param, kScbAutoAuxFloorDistance))
        SetAutoAuxFloorDis(param->ask_double(kScbAutoAuxFloorDistance));
    // The stored number goes straight into the field without the range test of
    // SetAccessVectorMethod. GetAccessVectorMethod makes up for this by answering type 0 for
    // anything but 1 and 2.
    if (ScbApplies(param, kScbAccessVectorMethod))
        merrow::glue::Store(this, m_accessVectorMethod,
                            static_cast<JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type>(
                                param->ask_int(kScbAccessVectorMethod)));
    if (ScbApplies(param, kScbAccessVector)) {
        double v[3];
        param->ask_vector(kScbAccessVector, v);
        // No direction stored: the Z of the machine coordinate system, else of the absolute one.
        if (v[0] * v[0] + v[1] * v[1] + v[2] * v[2] <= 1e-20) {
            v[0] = v[1] = 0;
            v[2] = 1;
            if (const tag_t csys = param->ask_tag(kScbCsys)) {
                double matrix[9], origin[3];
                v6062(&csys, matrix, origin);
                // Entries 6 to 8 of the nine are taken as the Z direction; the origin is not
                // needed.
                std::copy(matrix + 6, matrix + 9, v);
            }
        }
        // The fallback direction goes into the field only. The PARAM keeps what it had until a
        // commit under contour profile writes the vector.
        SetAccessVector(v);
    }
    if (ScbApplies(param, kScbCleanupType))
        SetCleanupType(SCOPR_ask_cleanup_type(param));

    // The axes come before the drives, because InitDrives hands the fixed tool axis to the cut
    // angles of the drives.
    InitToolAxes(param);
    InitDrives(param, driveType);
    if (ScbApplies(param, kScbNumberOfBlades))
        ScbRefresh(this, GetNumberOfBlades(), m_numberOfBladesAttId,
                   [&] { return InheritableIntBuilderFactory::Create(param, kScbNumberOfBlades); });
    // The geometry comes last, so that its adapters are created when the drive codes, the
    // tolerances' owner and the tool axis are in place.
    InitGeometry();
}

void SurfaceContourBuilder::InitToolAxes(PARAM* param)
{
    // Only the axis in force is made or read again. The other axis members keep what they held and
    // may be null, so their users have to test them.
    switch (AxisInForce()) {
    case Axis::Fixed:
        if (ToolAxisFixed* axis = GetToolAxisFixed()) {
            axis->UpdateData();
        } else {
            axis = ToolAxisFixedFactory::Create(param);
            // The parent is set before the axis is stored in the attribute; an axis that already
            // exists keeps the parent it has.
            axis->SetParentBuilder(this);
            OM::SetReferencedObject(this, m_toolAxisFixedAttId, axis);
        }
        break;
    case Axis::Advanced:
        ScbRefresh(this, GetToolAxisAdvanced(), m_toolAxisAdvancedAttId,
                   [&] { return ToolAxisAdvancedFactory::Create(param, this); });
        break;
    case Axis::Variable:
        if (ToolAxisVariable* axis = GetToolAxisVariable()) {
            axis->UpdateData();
        } else {
            axis = ToolAxisVariableFactory::Create(param);
            axis->SetParentBuilder(this);
            OM::SetReferencedObject(this, m_toolAxisVariableAttId, axis);
        }
        break;
    }
    // This has to follow the switch, since a new builder is given the fixed and variable axes as
    // they are at this point; either may be null.
    ScbRefresh(this, GetToolAxisCiBuilder(), m_toolAxisCiBuilderAttId, [&] {
        return ToolAxisCiBuilderFactory::Create(param, GetToolAxisFixed(), GetToolAxisVariable());
    });
}

void SurfaceContourBuilder::InitDrives(PARAM* param, int driveType)
{
    // The existing one re-reads; a missing one is made for data of its code only.
    auto blade = [&](auto* existing, const OM::AttributeId& att, int code, auto make) {
        // The code compared is the one of the core's drive data, passed in by InitCreate, and not
        // m_driveMethod. An existing builder is read again even when the drive has changed since.
        if (existing)
            existing->UpdateData();
        else if (driveType == code)
            OM::SetReferencedObject(this, att, make());
    };
    // Apart from the five blade builders, the drive builders are made for each operation whatever
    // its drive. A later change of the option therefore finds the builder of the new drive ready.
    ScbRefresh(this, GetDmCurveBuilder(), m_curveBuilderAttId, [&] { return DmCurveBuilderFactory::Create(param, this); });
    ScbRefresh(this, GetDmSpiralBuilder(), m_spiralBuilderAttId,
               [&] { return DmSpiralBuilderFactory::Create(param, this); });
    ScbRefresh(this, GetDmBndBuilder(), m_boundaryBuilderAttId, [&] { return DmBndBuilderFactory::Create(param, this); });
#if !MERROW_OLDER_BUILD
    // The older boundary drive has no milling cut angle: its legacy item keeps the angle itself.
    if (MillingCutAngle* angle = GetDmBndBuilder()->GetCutAngBuilder())
        angle->SetToolAxis(GetToolAxisFixed());
#endif
    // The five share one rule: without drive data of their own code and without an earlier builder
    // they stay null, and their getters answer null.
    blade(GetBladeRough(), m_bladeRoughAttId, 130, [&] { return BladeRoughFactory::Create(param, this); });
    blade(GetBladeFinish(), m_bladeFinishAttId, 150, [&] { return BladeFinishFactory::Create(param, this); });
    blade(GetHubFinish(), m_hubFinishAttId, 140, [&] { return HubFinishFactory::Create(param, this); });
    blade(GetBlendFinish(), m_blendFinishAttId, 160, [&] { return BlendFinishFactory::Create(param, this); });
    blade(GetEdgeFinish(), m_edgeFinishAttId, 170, [&] { return EdgeFinishFactory::Create(param, this); });
    ScbRefresh(this, GetDmAmBuilder(), m_areaMillingBuilderAttId,
               [&] { return DmAmBuilderFactory::Create(param, this); });
    // The refresh just above makes the area milling builder when it is missing, and this line
    // depends on that. The axis handed on is null when no fixed axis has been made.
    if (MillingCutAngle* angle = GetDmAmBuilder()->GetCutAngleBuilder())
        angle->SetToolAxis(GetToolAxisFixed());
    ScbRefresh(this, GetDmSurfBuilder(), m_dmSurfaceAreaBuilderAttId,
               [&] { return DmSurfBuilderFactory::Create(param, this); });
    ScbRefresh(this, GetDmCmBuilder(), m_dmContourProfileBuilderAttId,
               [&] { return DmCmBuilderFactory::Create(param, this); });
    ScbRefresh(this, GetDmRadBuilder(), m_dmRadBuilderAttId, [&] { return DmRadBuilderFactory::Create(param, this); });
    ScbRefresh(this, GetFlowBuilder(), m_dmFlowBuilderAttId, [&] { return FlowBuilderFactory::Create(param, this); });
    ScbRefresh(this, GetDmUserParmsCiBuilder(), m_dmUserParmsCiBuilderAttId,
               [&] { return DmUserParmsCiBuilderFactory::Create(param); });
    ScbRefresh(this, GetDmUserExitCiBuilder(), m_dmUserExitCiBuilderAttId,
               [&] { return DmUserExitCiBuilderFactory::Create(param); });
    ScbRefresh(this, GetDmTpBuilder(), m_dmTpBuilderAttId, [&] { return DmTpBuilderFactory::Create(param, this); });
    ScbRefresh(this, GetCutLevels(), m_cutLevelsAttId, [&] { return BladeCutLevelsFactory::Create(this); });
}

// The five are made once; a later initialisation reads them again from the PARAM. Made anew each time, a
// second set would be committed after the first and overwrite what was edited through it.
void SurfaceContourBuilder::InitGeometry()
{
    // The part geometry stands for all five, because they are added together below.
    if (GetGeometry(kScbPart)) {
        for (int type : kScbGeometryTypes)
            if (Geometry* geometry = GetGeometry(type)) {
                // The flag is set first so that it is in force when UpdateData runs.
                geometry->SetReloadGeometry(true);
                geometry->UpdateData();
            }
        return;
    }
    const int length = GetGeomLength();
    // The new geometries go behind those already in the array, so existing indices stay valid:
    // with 2 present the length becomes 7 and the new ones take 2 to 6.
    SetGeomLength(length + static_cast<int>(std::size(kScbGeometryTypes)));
    for (int k = 0; k < static_cast<int>(std::size(kScbGeometryTypes)); ++k)
        SetGeomElement(length + k, CreateGeometryBuilder(kScbGeometryTypes[k]));
    // The page observes the wall geometry, which exists only from here on. This is reached on the
    // first initialisation alone, so the wall is registered once.
    if (GeometryCiBuilder* page = GetGeometryCiBuilder())
        page->AddToObserverList(GetGeometry(kScbWall));
}

// Edits not yet committed are replaced by what the PARAM holds, because InitCreate reads existing
// sub-builders again.
void SurfaceContourBuilder::ResetData() { InitCreate(GetParamObject()); }

char* SurfaceContourBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SurfaceContourBuilder"); }

// Drive method.

Option SurfaceContourBuilder::GetDriveMethodOption()
{
    // A method other than 0 hides the drive code: 10 is flow cut, and any other answers boundary.
    // Under method 0 the code decides, and 0 or a code without a row, such as 80, answers boundary
    // as well. An answer of boundary thus does not prove that the code is 40.
    if (m_scMethod != 0)
        return m_scMethod == kScbFlowCut ? JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut
                                         : JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary;
    const ScbOptionRow* row = ScbRowOfCode(m_driveMethod);
    return row ? row->option : JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary;
}

void SurfaceContourBuilder::SetDriveMethodOption(Option option)
{
    const ScbOptionRow& row = ScbRowOf(option);
    // A blade option leaves the method as it is; its row can be read back from the code only while
    // that method is 0.
    if (row.scMethod != kScbKeepMethod)
        SetScMethod(row.scMethod);
    // Both fields have to be set before CommitDriveMethod, which works from them and takes no
    // argument.
    SetDriveMethod(row.code);
    CommitDriveMethod();
    // The core's drive data may have changed in the call above, so the builder of the new drive
    // reads them again. A blade drive whose builder has not been made is passed over.
    if (SCDriveMethodBuilder* drive = GetDpmBuilder())
        drive->UpdateData();
}

void SurfaceContourBuilder::CommitDriveMethod()
{
    PARAM* param = GetParamObject();
    if (!ScbScopr(param))
        return; // the core has no drive data to change
    // The item is written only where it applies, while the change of drive data below runs in any
    // case.
    if (ScbApplies(param, kScbMethod))
        param->set_int(kScbMethod, m_scMethod);
    // The row is found through the option and not through the code, so a pair without an option
    // takes the boundary row and asks the core for drive 40. CommitImpl keeps pairs the core
    // already holds without an option from getting here.
    const ScbOptionRow& row = ScbRowOf(GetDriveMethodOption());
    if (row.link == ScbLink::MethodFirst)
        SCOPR_set_method(param, 0);
    SCOPR_change_dpm(param, row.code);
    // The drive data are asked for after the change, so that the links below are made on the data
    // now in force.
    DPM* dpm = SCOPR_ask_dpm(param);
    // The drive data receive the operation's geometry lists here. Each case tests that data of the
    // expected class exist, so nothing is linked when the core holds others.
    switch (row.link) {
    case ScbLink::Boundary:
        if (DPMBD* boundary = ScbDataOf<DPMBD>(dpm))
            DPMBD_update_geom_link(boundary, SCOPR_ask_part_ptr(param), SCOPR_ask_contain_bnd(param),
                                   SCOPR_ask_contain_ext_loop(param));
        break;
    case ScbLink::AreaMilling:
        if (DPMAM* area = ScbDataOf<DPMAM>(dpm))
            DPMAM_update_geom_link(area, SCOPR_ask_part_ptr(param), SCOPR_ask_check_ptr(param),
                                   SCOPR_ask_cutArea(param));
        break;
    case ScbLink::OwnLink:
        if (dpm)
            dpm->update_geom_link(SCOPR_ask_part(param), SCOPR_ask_cutArea(param));
        break;
    case ScbLink::ContourProfile:
        if (DPMCM* profile = ScbDataOf<DPMCM>(dpm))
            DPMCM_update_geom_link(profile, SCOPR_ask_part(param), SCOPR_ask_cutArea(param), SCOPR_ask_wall(param),
                                   SCOPR_ask_aux_floor(param));
        break;
    // Flow cut has drive code 0, so the change above names no drive; this call makes the core's
    // side of it.
    case ScbLink::FlowCut: SCOPR_create_fcut(param); break;
    case ScbLink::None:
    case ScbLink::MethodFirst: break;
    }
}

SCDriveMethodBuilder* SurfaceContourBuilder::DriveBuilderOf(Option option) const
{
    // Options 35 and 110 and the user function have no builder of this kind and answer null. A
    // blade builder can be null as well, when the operation had other drive data at
    // initialisation.
    switch (option) {
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_curve_point: return GetDmCurveBuilder();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_spiral: return GetDmSpiralBuilder();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary: return GetDmBndBuilder();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_area_milling: return GetDmAmBuilder();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_surface_area: return GetDmSurfBuilder();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_tool_path: return GetDmTpBuilder();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_radial_cut: return GetDmRadBuilder();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_contour_profile: return GetDmCmBuilder();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut: return GetFlowBuilder();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_rough: return GetBladeRough();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_finish: return GetBladeFinish();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_hub_finish: return GetHubFinish();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blend_finish: return GetBlendFinish();
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_edge_finish: return GetEdgeFinish();
    default: return nullptr;
    }
}

SCDriveMethodBuilder* SurfaceContourBuilder::GetDpmBuilder() { return DriveBuilderOf(GetDriveMethodOption()); }

std::array<CamBaseBuilder*, 2> SurfaceContourBuilder::ActiveDrive(bool committing) const
{
    // Validation, the refusal test and the commit all go through this choice, so they agree on the
    // drive. The second place is for a companion builder, and null entries mean there is nothing
    // to do.
    if (m_scMethod == kScbFlowCut)
        return {GetFlowBuilder(), nullptr};
    const ScbOptionRow* row = m_scMethod == 0 ? ScbRowOfCode(m_driveMethod) : nullptr;
    // Here a code without an option gives no builder, unlike GetDriveMethodOption, which falls
    // back to boundary. The boundary builder is thus not written over a drive it does not
    // describe.
    if (!row)
        return {nullptr, nullptr};
    // The user function is described by two builders that are no SCDriveMethodBuilder, so
    // DriveBuilderOf cannot supply them.
    if (row->option == JA_SURFACE_CONTOUR_BUILDER_drive_method_types_user_function)
        return {GetDmUserParmsCiBuilder(), GetDmUserExitCiBuilder()};
    SCDriveMethodBuilder* drive = DriveBuilderOf(row->option);
    // Cut levels accompany blade rough (130) and blade finish (150) on commit only; validation
    // asks with false and gets the drive alone.
    const bool withLevels = committing && drive && (row->code == 130 || row->code == 150);
    return {drive, withLevels ? GetCutLevels() : nullptr};
}

int SurfaceContourBuilder::GetDpmCutPattern()
{
    if (SCDriveMethodBuilder* drive = GetDpmBuilder())
        return drive->GetDpmCutPattern();
    PARAM* param = GetParamObject();
    // Drive 35 has no builder, so its pattern is read from the item directly.
    if (param && GetDriveMethodOption() == JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_35 &&
        ScbApplies(param, kScbCutPattern))
        return param->ask_int(kScbCutPattern);
    return 0;
}

SurfaceDriveGeometry* SurfaceContourBuilder::GetDriveGeometry()
{
    DmSurfBuilder* surface = GetDmSurfBuilder();
    // The surface builder exists for other drives too, so the option is tested before its geometry
    // is handed out.
    return surface && GetDriveMethodOption() == JA_SURFACE_CONTOUR_BUILDER_drive_method_types_surface_area
               ? surface->GetDriveGeometry()
               : nullptr;
}

// Access vector.

JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type SurfaceContourBuilder::GetAccessVectorMethod()
{
    return m_accessVectorMethod == 1 || m_accessVectorMethod == 2 ? m_accessVectorMethod
                                                                  : JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type_0;
}

void SurfaceContourBuilder::SetAccessVectorMethod(JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type method)
{
    // A method outside 0 to 2 is ignored and the former one stays.
    if (method >= 0 && method <= 2)
        merrow::glue::Store(this, m_accessVectorMethod, method);
}

void SurfaceContourBuilder::GetAccessVector(double* const vector) const
{
    if (vector)
        std::copy(m_accessVector, m_accessVector + 3, vector);
}

void SurfaceContourBuilder::SetAccessVector(double* const vector)
{
    if (!vector)
        return;
    // The array is overwritten in place, so the object has to be logged before the copy; the flag
    // shows whether that has already happened.
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    std::copy(vector, vector + 3, m_accessVector);
}

// Tool axis.

SurfaceContourBuilder::Axis SurfaceContourBuilder::AxisInForce() const
{
    PARAM* param = GetParamObject();
    const int subtype = param && OM::IsSubClass(param->GetClassId(), OPR::ClassId)
                            ? static_cast<OPR*>(param)->ask_subtype()
                            : 0;
    // The subtype and flow cut are tested before the drive code, so subtype 210 with blade code
    // 130 still has a fixed axis. A PARAM that is no operation counts as subtype 0.
    if (subtype == 200 || subtype == 210 || m_scMethod == kScbFlowCut)
        return Axis::Fixed;
    return ScbIsMultiBlade(m_driveMethod) ? Axis::Advanced : Axis::Variable;
}

void SurfaceContourBuilder::UpdateDriveGeometry()
{
    // A fixed axis has no interpolation that hangs on the drive geometry, so there is nothing to
    // renew.
    if (AxisInForce() == Axis::Fixed)
        return;
    // For blade drives the interpolated vectors go back to their default and the work ends; the
    // variable axis below does not concern them.
    if (ScbIsMultiBlade(m_driveMethod)) {
        if (ToolAxisAdvanced* axis = GetToolAxisAdvanced())
            if (InterpolateVector* vector = axis->GetInterpolateVectorBuilder())
                vector->ResetToDefault();
        return;
    }
    const bool curve = m_driveMethod == 20;
    ToolAxisVariable* axis = GetToolAxisVariable();
    // Only drives 20, 30 and 35 are dealt with, and of their axis types only 10 to 12, which are
    // the interpolated ones.
    if (!axis || !(curve || m_driveMethod == 30 || m_driveMethod == 35))
        return;
    const int type = axis->GetToolAxisType();
    if (type < 10 || type > 12)
        return;
    bool reset = false;
    DPMCV* data = curve ? ScbDataOf<DPMCV>(SCOPR_ask_dpm(GetParamObject())) : nullptr;
    RING_header_s* sections = data ? DPMCV_ask_section_list(data) : nullptr;
    // A curve drive without any section has nothing to interpolate along, so the axis type is
    // changed without trying the interpolation. With data of another class, data is null and the
    // other branch runs.
    if (data && (!sections || sections->count == 0)) {
        reset = true;
    } else {
        // Type 10 interpolates vectors, 11 angles to the part and 12 angles to the drive; each has
        // its own builder.
        ToolAxisInterpolate* interpolation = type == 10   ? static_cast<ToolAxisInterpolate*>(axis->GetInterpolateVectorBuilder())
                                             : type == 11 ? axis->GetInterpolateAnglePartBuilder()
                                                          : axis->GetInterpolateAngleDriveBuilder();
        if (!interpolation)
            reset = true;
        else if (curve && type != 12) {
            // Only an interpolation the curve drive reports as changed is taken back.
            DmCurveBuilder* drive = GetDmCurveBuilder();
            // The order of the tests matters: ResetToDefault changes the interpolation, so it must
            // not run unless the drive reports a modification. The axis type is given up only when
            // that call answers false.
            reset = drive && drive->IsInterpolationModified() && !interpolation->ResetToDefault();
        } else
            reset = !interpolation->ResetToDefault();
    }
    // When the interpolation cannot be kept, the axis falls back to a type outside 10 to 12: 5 for
    // the curve drive, 14 for the surface drives.
    if (reset)
        axis->SetToolAxisType(static_cast<JA_TOOL_AXIS_VARIABLE_types>(curve ? 5 : 14));
}

// Reference tool.

void SurfaceContourBuilder::SetReferenceTool(CUTTER* cutter)
{
    if (GetDriveMethodOption() != JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut)
        return;
    const char* value = ENV_translate_variable("TESKA_CAM_USE_TRUE_REF_TOOL");
    // Only the exact text 1 switches this on; values such as 10 or yes do not. Otherwise the call
    // returns without any sign that the cutter was not taken.
    if (!value || value[0] != '1' || value[1] != '\0')
        return;
    PARAM* param = GetParamObject();
    if (param && OM::IsSubClass(param->GetClassId(), OPR::ClassId))
        static_cast<OPR*>(param)->set_reference_tool(cutter);
}

// Validation and commit.

int SurfaceContourBuilder::validate_nothrow()
{
    // The first non-zero code ends the validation, so the milling operation's errors are reported
    // ahead of those of the drive, the non-cutting moves, the projection vector and the tool axis.
    if (int code = MillOperationBuilder::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    if (!ScbScopr(param))
        return 0; // only the milling operation's builders exist
    for (CamBaseBuilder* drive : ActiveDrive(false))
        if (int code = ValidateIfAny(drive))
            return code;
    if (int code = ValidateIfAny(GetNonCuttingBuilder()))
        return code;
    if (int code = ValidateIfAny(GetProjVecBuilder()))
        return code;
    switch (AxisInForce()) {
    case Axis::Fixed: return ValidateIfAny(GetToolAxisFixed());
    // Of the blade drives only blade rough has its advanced axis validated; the others pass here,
    // although CommitImpl commits the advanced axis for each of them.
    case Axis::Advanced: return m_driveMethod == 130 ? ValidateIfAny(GetToolAxisAdvanced()) : 0;
    case Axis::Variable: return ValidateIfAny(GetToolAxisVariable());
    }
    return 0;
}

int SurfaceContourBuilder::AskCommitRefusal(bool raise)
{
    if (int code = MillOperationBuilder::AskCommitRefusal(raise))
        return code;
    if (!ScbScopr(GetParamObject()))
        return 0;
    // The drives are chosen as CommitImpl chooses them, cut levels included, so a refusal by
    // either can show before anything is written.
    const std::array<CamBaseBuilder*, 2> drives = ActiveDrive(true);
    return CommitRefusalOf(raise, drives[0], drives[1]);
}

tag_t SurfaceContourBuilder::CommitImpl()
{
    // The check has to come before the base's commit, which is the first write. Its result is held
    // until the method returns.
    const auto writing = CheckBeforeWriting();
    const tag_t tag = MillOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!ScbScopr(param))
        return tag;
    // Asked once and handed to the sub-builders' commits below, so that they all follow the same
    // decision.
    const bool skip = CanSkipValidationOnCommit();
    // Drive data the table has no option for are the core's own: replacing them would lose them.
    const int coreMethod = ScbApplies(param, kScbMethod) ? param->ask_int(kScbMethod) : m_scMethod;
    const int coreCode = ScbApplies(param, kScbDriveCode) ? param->ask_int(kScbDriveCode) : m_driveMethod;
    // The change is left out in one case only: the fields equal what the core holds and the pair
    // has no option, as with method 0 and code 80 on both sides. If the user has changed either
    // field, the drive is replaced even then.
    if (coreMethod != m_scMethod || coreCode != m_driveMethod || ScbIsRow(coreMethod, coreCode))
        CommitDriveMethod();
    // From here on the sub-builders are written. This follows the change of drive because that
    // change may replace data the sub-builders write to.
    CommitIfAny(GetProjVecBuilder(), skip);

    // One applicable item of the two is enough, but the core must have drive data, and a direction
    // other than 1 or 2 is not passed on.
    if ((ScbApplies(param, kScbCutDirection) || ScbApplies(param, kScbDriveCutDirection)) && SCOPR_ask_dpm(param) &&
        (m_cutDirType == 1 || m_cutDirType == 2)) {
        SCOPR_set_cut_flag(param, m_cutDirType);
        if (m_driveMethod == 40)
            SCOPR_set_side_spec(param, 3);
    }
    if (ScbApplies(param, kScbAutoAuxFloor))
        param->set_logical(kScbAutoAuxFloor, m_applyAutoAuxFloor);
    if (ScbApplies(param, kScbAutoAuxFloorDistance))
        param->set_double(kScbAutoAuxFloorDistance, m_autoAuxFloorDis);
    // InitCreate reads the access vector wherever its items apply, but it goes back for contour
    // profile alone, so other drives keep their stored vector.
    if (m_driveMethod == kScbContourProfile) {
        if (ScbApplies(param, kScbAccessVectorMethod))
            param->set_int(kScbAccessVectorMethod, m_accessVectorMethod);
        if (ScbApplies(param, kScbAccessVector))
            param->set_vector(kScbAccessVector, m_accessVector);
    }
    if (ScbApplies(param, kScbCleanupType))
        param->set_int(kScbCleanupType, m_cleanupType);

    // The axis in force is worked out again from the fields, as in validation, so the axis written
    // belongs to the present method and drive even if others were made earlier.
    switch (AxisInForce()) {
    case Axis::Fixed: CommitIfAny(GetToolAxisFixed(), skip); break;
    case Axis::Advanced: CommitIfAny(GetToolAxisAdvanced(), skip); break;
    case Axis::Variable: CommitIfAny(GetToolAxisVariable(), skip); break;
    }
    // The drive builder follows CommitDriveMethod, so it writes to the drive data that match its
    // option.
    for (CamBaseBuilder* drive : ActiveDrive(true))
        CommitIfAny(drive, skip);

    // A local value is always written, any other only when it differs. If the item is not local
    // and holds 5 while the builder holds 5 as well, nothing is written and the item keeps its
    // status.
    if (InheritableIntBuilder* blades = GetNumberOfBlades(); blades && ScbApplies(param, kScbNumberOfBlades))
        if (param->ask_status(kScbNumberOfBlades) == PARAM_STATUS_LOCAL ||
            param->ask_int(kScbNumberOfBlades) != blades->GetValue())
            blades->CommitTo();
    // The geometries come after the drive change, since NotifyGeometryChange, registered to run
    // after their commit, asks the core for its drive type.
    for (int k = 0; k < GetGeomLength(); ++k)
        if (Geometry* geometry = GetGeomElement(k))
            geometry->CommitTo();
    // This closes the commit and must stay behind the last write to the PARAM.
    param->finish_commit();
    return param->ask_object_tag();
}

// Geometry.

Geometry* SurfaceContourBuilder::CreateGeometryBuilder(int type)
{
    PARAM* param = ScbScopr(GetParamObject());
    // The custom options follow the core's drive type at this moment, with 0 when the PARAM is no
    // surface-contouring one. InitGeometry creates the adapters once, so a later change of drive
    // does not alter them.
    CamGeometry* adapter =
        CamGeometryFactory::Create(this, type, ScbCustomOptions(type, param ? SCOPR_ask_dpm_type(param) : 0));
    // Only part and check carry topology tolerances that the core stores, so only they get the
    // tolerances and the callback that writes them back.
    if (type == kScbPart || type == kScbCheck) {
        if (param)
            adapter->SetTopologyTols(SCOPR_ask_ctp_tol(param), SCOPR_ask_ctp_ang_tol(param));
        adapter->SetCallBack(reinterpret_cast<void*>(&StoreTopologyData), ICamGeometry::TopologyDataStored);
    }
    // The callbacks pass through a void pointer, so the compiler cannot check their signatures. A
    // changed parameter list here has to match what the adapter calls for that event.
    adapter->SetCallBack(reinterpret_cast<void*>(&InitializeCamGeometry), ICamGeometry::AfterInitialization);
    adapter->SetCallBack(reinterpret_cast<void*>(&NotifyGeometryChange), ICamGeometry::AfterCommit);
    return AdoptCamGeometry(adapter, &GeometryFactory::CreateFrom);
}

void SurfaceContourBuilder::StoreTopologyData(ParamBuilder* builder, double* const values)
{
    // The first value is the core's ctp tolerance and the second its angular one, in the order in
    // which they are handed to SetTopologyTols. Without a PARAM or values nothing is stored.
    if (PARAM* param = builder ? ScbScopr(builder->GetParamObject()) : nullptr; param && values) {
        SCOPR_set_ctp_tol(param, values[0]);
        SCOPR_set_ctp_ang_tol(param, values[1]);
    }
}

void SurfaceContourBuilder::InitializeCamGeometry(ICamGeometry* adapter)
{
    CamGeometry* geometry = nullptr;
    // Other kinds of owner are ignored, so the adapter then keeps its defaults.
    SurfaceContourBuilder* owner = ScbOwnerOf(adapter, &geometry);
    if (!owner)
        return;
    const int type = geometry->GetParamIndex();
#if MERROW_OLDER_BUILD
    // The older operation has no cut parameters: no tolerances to hand on, and no stocks.
    constexpr std::nullptr_t cut = nullptr;
#else
    MillCutParameters* cut = owner->GetMillCutParameters();
    // The defaults come from the cut parameter builder and not from the PARAM, so edits not yet
    // committed count too.
    if (cut)
        geometry->SetDefaultInOutTols(cut->GetPartInTol(), cut->GetPartOutTol());
#endif
    PARAM* param = ScbScopr(owner->GetParamObject());

    // The core's feed rate is only the starting point; a cut feed builder, where there is one,
    // replaces both value and unit. Units other than 1 and 2 become 0, so a unit of 3 is handed on
    // as 0.
    FEED_content_s feed{param ? SCOPR_ask_cut_feedrate_value(param) : 0, param ? SCOPR_ask_cut_feedrate_unit(param) : 0};
    FeedsBuilder* feeds = owner->GetFeedsBuilder();
    if (InheritableFeedBuilder* cutFeed = feeds ? feeds->GetFeedCutBuilder() : nullptr) {
        const int unit = cutFeed->GetUnit();
        feed = {cutFeed->GetValue(), unit == 1 || unit == 2 ? unit : 0};
    }
    geometry->SetDefaultFeedRate(&feed);
    geometry->SetDefaultScallop(0);
    // The feed rate and scallop are set before this point because they can do without the core;
    // the tolerances, the axis and the holder clearance cannot.
    if (!param)
        return; // the operation's PARAM is gone: nothing of the core to take
    geometry->SetTopologyTols(SCOPR_ask_ctp_tol(param), SCOPR_ask_ctp_ang_tol(param));

    double axis[3];
    SCOPR_ask_fixed_taxis(param, axis);
    Math::Vector3 vector{axis[0], axis[1], axis[2]};
    // The core's fixed axis serves until the operation has a fixed axis builder, which then gives
    // the vector, edits included.
    if (ToolAxisFixed* fixed = owner->GetToolAxisFixed())
        fixed->GetToolAxis(&vector);
    geometry->SetToolAxis(&vector);

#if MERROW_OLDER_BUILD
    (void)cut;
    if (type == kScbPart || type == kScbCutArea) {
        double stocks[5] = {0, 0, 0, 0, SCOPR_ask_holder_clearance(param)};
        geometry->SetDefaultStocks(stocks, 16);
    } else if (type == kScbCheck) {
        double stocks[5] = {0, 0, 0, 0, 0};
        geometry->SetDefaultStocks(stocks, 20);
    }
#else
    if (type == kScbPart || type == kScbCutArea) {
        const double stock = cut ? ValueOf(cut->GetPartStock()) : 0;
        const double offset = cut ? ValueOf(cut->GetPartStockOffset()) : 0;
        // The first entry is the stock with its offset, the second the stock alone and the last
        // the holder clearance. A stock of 0.5 with an offset of 0.2 gives 0.7, 0.5, 0, 0 and the
        // clearance. Without cut parameters the first two are 0.
        double stocks[5] = {stock + offset, stock, 0, 0, SCOPR_ask_holder_clearance(param)};
        geometry->SetDefaultStocks(stocks, 16);
    } else if (type == kScbCheck) {
        // For check geometry the stock goes to the third entry and the safe clearance to the last,
        // so the array is not laid out as it is for the part.
        double stocks[5] = {0, 0, cut ? ValueOf(cut->GetCheckStock()) : 0, 0,
                            cut ? ValueOf(cut->GetCheckSafeClearance()) : 0};
        geometry->SetDefaultStocks(stocks, 20);
    }
#endif
}

void SurfaceContourBuilder::NotifyGeometryChange(ICamGeometry* adapter)
{
    CamGeometry* geometry = nullptr;
    SurfaceContourBuilder* owner = ScbOwnerOf(adapter, &geometry);
    PARAM* param = owner ? ScbScopr(owner->GetParamObject()) : nullptr;
    if (!param)
        return;
    const int type = geometry->GetParamIndex();
    // The change is noted whether or not the core has loaded this geometry; only the list work
    // below depends on that.
    param->note_item_change(3, type);
    const int flag = SCOPR_ask_dpm_type(param) == kScbContourProfile ? 0 : 1;
    // Only a loaded list holds old contents to clear. The items are deleted first and the empty
    // list then initialised, with the custom form for part and check.
    if (SCOPR_ask_geom_is_loaded(param, type))
        if (RING_header_s* list = ScbListOf(param, type)) {
            CAMGEOM_delete_all_items_in_list(list);
            if (type == kScbPart || type == kScbCheck)
                CAMGEOM_init_list_custom(list, true, flag);
            else
                CAMGEOM_init_list(list, false, true, flag);
        }
    // This must follow the test above, which asks for the same flag. The cleared list no longer
    // counts as loaded after it.
    SCOPR__set_geom_is_loaded(param, type, false);
}

// Sub-builders.

DmCurveBuilder* SurfaceContourBuilder::GetDmCurveBuilder() const { return m_curveBuilder.get(); }
DmSpiralBuilder* SurfaceContourBuilder::GetDmSpiralBuilder() const { return m_spiralBuilder.get(); }
DmBndBuilder* SurfaceContourBuilder::GetDmBndBuilder() const { return m_boundaryBuilder.get(); }
// This getter and the next four can answer null on a valid operation, since InitDrives makes the
// blade builders only for drive data of their own code.
BladeRough* SurfaceContourBuilder::GetBladeRough() const { return m_bladeRough.get(); }
BladeFinish* SurfaceContourBuilder::GetBladeFinish() const { return m_bladeFinish.get(); }
HubFinish* SurfaceContourBuilder::GetHubFinish() const { return m_hubFinish.get(); }
BlendFinish* SurfaceContourBuilder::GetBlendFinish() const { return m_blendFinish.get(); }
EdgeFinish* SurfaceContourBuilder::GetEdgeFinish() const { return m_edgeFinish.get(); }
DmAmBuilder* SurfaceContourBuilder::GetDmAmBuilder() const { return m_areaMillingBuilder.get(); }
DmSurfBuilder* SurfaceContourBuilder::GetDmSurfBuilder() const { return m_dmSurfaceAreaBuilder.get(); }
DmCmBuilder* SurfaceContourBuilder::GetDmCmBuilder() const { return m_dmContourProfileBuilder.get(); }
DmRadBuilder* SurfaceContourBuilder::GetDmRadBuilder() const { return m_dmRadBuilder.get(); }
FlowBuilder* SurfaceContourBuilder::GetFlowBuilder() const { return m_dmFlowBuilder.get(); }
DmTpBuilder* SurfaceContourBuilder::GetDmTpBuilder() const { return m_dmTpBuilder.get(); }
InheritableDoubleBuilder* SurfaceContourBuilder::GetStockPartBuilder() const { return m_stockPartBuilder.get(); }
ProjVecCiBuilder* SurfaceContourBuilder::GetProjVecBuilder() const { return m_projVecBuilder.get(); }
ToolAxisCiBuilder* SurfaceContourBuilder::GetToolAxisCiBuilder() const { return m_toolAxisCiBuilder.get(); }
ToolAxisAdvanced* SurfaceContourBuilder::GetToolAxisAdvanced() const { return m_toolAxisAdvanced.get(); }
ToolAxisFixed* SurfaceContourBuilder::GetToolAxisFixed() const { return m_toolAxisFixed.get(); }
ToolAxisVariable* SurfaceContourBuilder::GetToolAxisVariable() const { return m_toolAxisVariable.get(); }
DmUserParmsCiBuilder* SurfaceContourBuilder::GetDmUserParmsCiBuilder() const { return m_dmUserParmsCiBuilder.get(); }
DmUserExitCiBuilder* SurfaceContourBuilder::GetDmUserExitCiBuilder() const { return m_dmUserExitCiBuilder.get(); }
InheritableIntBuilder* SurfaceContourBuilder::GetNumberOfBlades() const { return m_numberOfBlades.get(); }
BladeCutLevels* SurfaceContourBuilder::GetCutLevels() const { return m_cutLevels.get(); }

void SurfaceContourBuilder::SetDmUserExitCiBuilder(DmUserExitCiBuilder* builder)
{
    OM::SetReferencedObject(this, m_dmUserExitCiBuilderAttId, builder);
}
void SurfaceContourBuilder::SetStockPartBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_stockPartBuilderAttId, builder);
}
void SurfaceContourBuilder::SetNumberOfBlades(InheritableIntBuilder* builder)
{
    OM::SetReferencedObject(this, m_numberOfBladesAttId, builder);
}

// Cut parameters, machining data and in-process-workpiece type.

namespace SurfaceContourCutLocal {

enum CutItem : int {
    kSccTrimTolerancesItem = 37,
    kSccActionWhenGougingItem = 297,
    kSccTrimStockItem = 331,
    kSccIpwTypeItem = 351,
    kSccAxisChangeTypeItem = 360,
    kSccConvexExtendItem = 361,
    kSccUpdownExtendItem = 362,
    kSccConvexLiftItem = 363,
    kSccCleanupGeomTypeItem = 365,
    kSccCleanupDiredSteepItem = 372,
    kSccGlobalOptItem = 387,
    kSccApplyLastPassItem = 388,
    kSccBodySurfaceRegionItem = 389,
    kSccEdgeTraceItem = 400,
    kSccUpdownOptionItem = 403,
    kSccUpdownOptimizeItem = 404,
    kSccMultipleCutItem = 406,
    kSccCornerFindingItem = 436,
    kSccTiltAngleItem = 1799,
    kSccToolpathSmoothingItem = 7103,
    kSccToolAxisSmoothingItem = 7104,
    kSccBladeRollAngleItem = 7132,
    kSccRotaryMaxAngleItem = 7363,
    kSccRotaryMinAngleItem = 7364,
    kSccDriveStepoverTypeItem = 270,
    kSccDriveStepoverItem = 272,
};
enum CutCode : int {
    kSccAreaMilling = 100,
    kSccContourProfile = 120,
    kSccBladeRough = 130,
    kSccSubtypeFixedAxis = 210,
    // Cuts without up and down cutting and limits its tool-axis change instead.
    kSccSubtypeAxisLimited = 211,
    kSccFlowCutMethod = 10,
    kSccPartGeometry = 3000,
    kSccTrimGeometry = 3006,
};

constexpr double kSccRadiansPerDegree = 0.017453292519943285;
constexpr double kSccSmallest = 1e-10;

// The cut parameter code asks this before it calls the contouring services, which take a plain
// PARAM and leave the check of its class to the caller.
bool SccIsScopr(const PARAM* param) { return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId); }
bool SccApplies(const PARAM* param, int index) { return param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE; }
// Outside [low, high]; NaN is outside every range.
bool SccOutside(double value, double low, double high) { return merrow::bounds::Outside(value, low, high); }
bool SccBelow(double value, double low) { return merrow::bounds::Below(value, low); }
// More than 1e-10 apart; NaN differs from everything.
bool SccDiffer(double a, double b) { return !(std::fabs(a - b) <= kSccSmallest); }

// An item read and written as its value type.
template <class T>
T SccAskItem(PARAM* param, int index)
{
    // The test for bool has to stay apart from the last branch, which would otherwise read a
    // logical item as an integer. Enumerations take that last branch and are cast from int.
    if constexpr (std::is_same_v<T, bool>)
        return param->ask_logical(index);
    else if constexpr (std::is_floating_point_v<T>)
        return param->ask_double(index);
    else
        return static_cast<T>(param->ask_int(index));
}
template <class T>
void SccSetItem(PARAM* param, int index, T value)
{
    // The branches mirror SccAskItem, so a value is written with the same item type it was read
    // with.
    if constexpr (std::is_same_v<T, bool>)
        param->set_logical(index, value);
    else if constexpr (std::is_floating_point_v<T>)
        param->set_double(index, value);
    else
        param->set_int(index, static_cast<int>(value));
}
// A value the contouring services keep; the item only says whether it applies.
template <class T, T (*Ask)(PARAM*)>
T SccAskService(PARAM* param, int)
{
    // The item index is accepted and left unused so that the signature equals that of SccAskItem
    // and both fit the same pointer in SccValue.
    return Ask(param);
}
template <class T, void (*Set)(PARAM*, T)>
void SccSetService(PARAM* param, int, T value)
{
    Set(param, value);
}

#if !MERROW_OLDER_BUILD
MillCutParameters* SccSelf(MillCutParameters* cut) { return cut; }
template <auto Getter>
auto SccGroup(MillCutParameters* cut)
{
    // This turns a member getter into a plain function, so that groups inside the cut parameters
    // and the cut parameters themselves, through SccSelf, are reached in the same way. The group
    // may be null.
    return (cut->*Getter)();
}

// One value of the cut parameters and where the operation keeps it: read at init when its item applies, written
// at commit with or without that test.
template <class Group, class T>
struct SccValue {
    // For a value kept by a service the item is no storage place and only decides whether the
    // value applies.
    int item;
    T (*ask)(PARAM*, int);
    void (*set)(PARAM*, int, T);
    // Finds the object that holds the value; when it answers null, the value is neither read nor
    // written.
    Group* (*group)(MillCutParameters*);
    T (Group::*get)() const;
    void (Group::*store)(T);
};

template <class T, class Group>
constexpr SccValue<Group, T> SccOnItem(int item, Group* (*group)(MillCutParameters*), T (Group::*get)() const,
                                       void (Group::*store)(T))
{
    // T is deduced from the getter and from the setter, so their types have to agree exactly or
    // the table entry does not compile. T then selects how the item is read and written.
    return {item, &SccAskItem<T>, &SccSetItem<T>, group, get, store};
}
template <auto Ask, auto Set, class T, class Group>
constexpr SccValue<Group, T> SccOnService(int item, Group* (*group)(MillCutParameters*), T (Group::*get)() const,
                                          void (Group::*store)(T))
{
    // The asking and setting services are template arguments, so the entry stays a constant and T
    // is again fixed by the accessors of the group.
    return {item, &SccAskService<T, Ask>, &SccSetService<T, Set>, group, get, store};
}

constexpr auto kSccUpdownOption = SccOnService<SCOPR_ask_updown_option, SCOPR_set_updown_option>(
    kSccUpdownOptionItem, &SccGroup<&MillCutParameters::GetUpDownCutting>, &UpDownCutting::GetApplyAtStepover,
    &UpDownCutting::SetApplyAtStepover);
constexpr auto kSccUpdownOptimize = SccOnService<SCOPR_ask_updown_optimize, SCOPR_set_updown_optimize>(
    kSccUpdownOptimizeItem, &SccGroup<&MillCutParameters::GetUpDownCutting>, &UpDownCutting::GetOptimizePath,
    &UpDownCutting::SetOptimizePath);
constexpr auto kSccUpdownExtend = SccOnService<SCOPR_ask_updown_extend, SCOPR_set_updown_extend>(
    kSccUpdownExtendItem, &SccGroup<&MillCutParameters::GetUpDownCutting>, &UpDownCutting::GetExtendToBoundary,
    &UpDownCutting::SetExtendToBoundary);
constexpr auto kSccAxisChangeType = SccOnService<SCOPR_ask_axis_change_type, SCOPR_set_axis_change_type>(
    kSccAxisChangeTypeItem, &SccGroup<&MillCutParameters::GetToolAxisChange>, &ToolAxisChange::GetMethod,
    &ToolAxisChange::SetMethod);
constexpr auto kSccConvexExtend = SccOnService<SCOPR_ask_convex_extend, SCOPR_set_convex_extend>(
    kSccConvexExtendItem, &SccGroup<&MillCutParameters::GetToolAxisChange>, &ToolAxisChange::GetExtendAtConvexCorner,
    &ToolAxisChange::SetExtendAtConvexCorner);
constexpr auto kSccConvexLift = SccOnService<SCOPR_ask_convex_lift, SCOPR_set_convex_lift>(
    kSccConvexLiftItem, &SccGroup<&MillCutParameters::GetToolAxisChange>, &ToolAxisChange::GetLiftAtConvexCorner,
    &ToolAxisChange::SetLiftAtConvexCorner);
constexpr auto kSccDiredSteep = SccOnService<SCOPR_ask_cleanup_dired_steep, SCOPR_set_cleanup_dired_steep>(
    kSccCleanupDiredSteepItem, &SccGroup<&MillCutParameters::GetCleanupSettings>,
    &CleanupSettings::GetCleanupDiredSteep, &CleanupSettings::SetCleanupDiredSteep);
constexpr auto kSccBoundaryStock = SccOnService<SCOPR_ask_trim_stock, SCOPR_set_trim_stock>(
    kSccTrimStockItem, &SccSelf, &MillCutParameters::GetBoundaryStock, &MillCutParameters::SetBoundaryStock);
constexpr auto kSccGouging = SccOnItem(kSccActionWhenGougingItem, &SccSelf, &MillCutParameters::GetActionWhenGouging,
                                       &MillCutParameters::SetActionWhenGouging);
constexpr auto kSccBodySurface =
    SccOnItem(kSccBodySurfaceRegionItem, &SccSelf, &MillCutParameters::IsIncludeBodySurfaceRegion,
              &MillCutParameters::SetIncludeBodySurfaceRegion);
constexpr auto kSccGlobalOptimisation =
    SccOnItem(kSccGlobalOptItem, &SccSelf, &MillCutParameters::GetGlobalOpt, &MillCutParameters::SetGlobalOpt);
constexpr auto kSccLastPass =
    SccOnItem(kSccApplyLastPassItem, &SccSelf, &MillCutParameters::GetBsfLastPass, &MillCutParameters::SetBsfLastPass);
constexpr auto kSccPathSmoothing =
    SccOnItem(kSccToolpathSmoothingItem, &SccSelf, &MillCutParameters::GetToolpathSmoothing,
              &MillCutParameters::SetToolpathSmoothing);
constexpr auto kSccAxisSmoothing =
    SccOnItem(kSccToolAxisSmoothingItem, &SccSelf, &MillCutParameters::GetToolAxisSmoothing,
              &MillCutParameters::SetToolAxisSmoothing);
constexpr auto kSccCornerFindingOptions =
    SccOnItem(kSccCornerFindingItem, &SccSelf, &MillCutParameters::GetCornerFindingOptions,
              &MillCutParameters::SetCornerFindingOptions);

template <class Group, class T>
void SccRead(MillCutParameters* cut, PARAM* param, const SccValue<Group, T>& value)
{
    // The group is looked up first and the PARAM asked only if it exists. A value whose item does
    // not apply leaves the builder at what it held.
    if (Group* group = value.group(cut); group && SccApplies(param, value.item))
        (group->*value.store)(value.ask(param, value.item));
}

template <class... Values>
void SccReadAll(MillCutParameters* cut, PARAM* param, const Values&... values)
{
    (SccRead(cut, param, values), ...);
}

// Always drops only the test of the item's status; a missing group still means that nothing is
// written.
enum class SccWrite { IfApplies, Always };

template <class Group, class T>
void SccWriteValue(MillCutParameters* cut, PARAM* param, const SccValue<Group, T>& value,
                   SccWrite when = SccWrite::IfApplies)
{
    if (Group* group = value.group(cut); group && (when == SccWrite::Always || SccApplies(param, value.item)))
        value.set(param, value.item, (group->*value.get)());
}

// The angles the cut parameters show in degrees and the operation keeps in radians.
struct SccAngle {
    // CutParamsCommit walks this table and multiplies by kSccRadiansPerDegree, so a limit of 90 is
    // stored as about 1.5708.
    int item;
    double (MillCutParameters::*get)() const;
};
constexpr SccAngle kSccAngles[] = {
    {kSccBladeRollAngleItem, &MillCutParameters::GetTlaxisBladeRollAngle},
    {kSccRotaryMaxAngleItem, &MillCutParameters::GetRotaryMaxAngleLimit},
    {kSccRotaryMinAngleItem, &MillCutParameters::GetRotaryMinAngleLimit},
};

// Passes of the depth at the increment; no increment is one pass. Beyond an int the count stops at its limits.
int SccPasses(double depth, double increment)
{
    // Written as a negated comparison so that a NaN increment also ends here as one pass instead
    // of reaching the division.
    if (!(increment > 0))
        return 1;
    // Rounded up so that the last, thinner pass is counted: a depth of 10 at an increment of 3
    // gives 4.
    const double passes = std::ceil(depth / increment);
    if (std::isnan(passes))
        return 1;
    // The clamp works on the double before the cast, because converting a value outside the range
    // of int is undefined.
    return static_cast<int>(std::clamp(passes, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void SccRenewStamp(RING_header_s* list)
{
    // A new stamp marks the list as changed; CutParamsCommit calls this when a stock or tolerance
    // that shapes the geometry differs from the stored one.
    if (list)
        CAMGEOM_new_list_time_stamp(list);
}

// Area milling whose stepover applies option 1 takes no multiple depths of its own.
bool SccMultiDepthSuppressed(int driveMethod, DmAmBuilder* areaMilling)
{
    // Both the commit and the validation of multiple depths ask this, so increments and passes
    // that are not written are not checked either.
    if (driveMethod != kSccAreaMilling || !areaMilling)
        return false;
    MillingStepoverBuilder* stepover = areaMilling->GetDpmStepoverBuilder();
    return stepover && stepover->GetAppliedOption() == 1;
}
#endif

} // namespace SurfaceContourCutLocal

#if !MERROW_OLDER_BUILD
void SurfaceContourBuilder::CutParamsInit()
{
    using namespace SurfaceContourCutLocal;
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // On another PARAM the milling base still reads what its own commit writes back.
    MillOperationBuilder::CutParamsInit();
    MillCutParameters* cut = GetMillCutParameters();
    if (!cut || !SccIsScopr(param))
        return;

    // Values whose item does not apply keep what the builder held, so a repeated initialisation
    // does not clear them.
    SccReadAll(cut, param, kSccUpdownOption, kSccUpdownOptimize, kSccUpdownExtend, kSccAxisChangeType, kSccConvexExtend,
               kSccConvexLift, kSccGouging, kSccBodySurface);
    // The two settings are opposites: edge trace on means rolling over edges is 0, off means 1.
    // CutParamsCommit turns the value round again.
    if (SccApplies(param, kSccEdgeTraceItem))
        cut->SetRollToolOverEdges(SCOPR_ask_edge_trace(param) ? 0 : 1);
    SccReadAll(cut, param, kSccGlobalOptimisation, kSccLastPass, kSccPathSmoothing, kSccAxisSmoothing, kSccDiredSteep);

    if (CleanupSettings* cleanup = cut->GetCleanupSettings()) {
        // Cleared first because the flow-cut branch does not set it; only the other branch reads
        // it from the core.
        cleanup->SetExtraCrossMethod(false);
        const int type = SCOPR_ask_cleanup_type(param);
        if (SCOPR_ask_method(param) == kSccFlowCutMethod) {
            // The same type number means different things by method. Under flow cut, 4 and 6 turn
            // double contacts on. Otherwise 1 stands for double contacts, 2 for steep areas and 3
            // for both.
            cleanup->SetCleanupDoubleContacts(type == 4 || type == 6);
            cleanup->SetCleanupSteepAreas(false);
        } else {
            cleanup->SetExtraCrossMethod(SCOPR_ask_cleanup_extra_cross(param));
            cleanup->SetCleanupDoubleContacts(type == 1 || type == 3);
            cleanup->SetCleanupSteepAreas(type == 2 || type == 3);
        }
        cleanup->SetCleanupAutoSave(SCOPR_ask_cleanup_auto_save(param));
    }
    if (CleanupOutput* output = cut->GetCleanupOutput())
        output->SetCleanupGeomType(SCOPR_ask_cleanup_geom_type(param));

    if (MultiDepthCut* depths = cut->GetMultiDepthCut()) {
        // Off and type 1 are the defaults that remain when the item does not apply, and they also
        // replace older values on a repeated initialisation.
        depths->SetCutMultiDepthMethod(0);
        depths->SetMcutty(1);
        if (SccApplies(param, kSccMultipleCutItem)) {
            depths->SetCutMultiDepthMethod(SCOPR_ask_is_multiple_cut(param));
            // Any other stored type is passed over and type 1 stays, since the commit only knows 0
            // and 1.
            if (const int type = SCOPR_ask_multiple_cut_type(param); type == 0 || type == 1)
                depths->SetMcutty(type);
        }
    }

    SccRead(cut, param, kSccBoundaryStock);
    if (SccApplies(param, kSccTrimTolerancesItem)) {
        double tolerances[2];
        param->ask_double_pair(kSccTrimTolerancesItem, tolerances);
        // The pair holds the inner tolerance first and the outer one second, in the order
        // CutParamsCommit writes it.
        cut->SetBoundaryInTol(tolerances[0]);
        cut->SetBoundaryOutTol(tolerances[1]);
    }
    SccRead(cut, param, kSccCornerFindingOptions);
}

void SurfaceContourBuilder::CutParamsCommit()
{
    using namespace SurfaceContourCutLocal;
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // The milling part is written first, so where both touch an item the contouring value is the
    // one that stays.
    MillOperationBuilder::CutParamsCommit();
    MillCutParameters* cut = GetMillCutParameters();
    if (!cut || !SccIsScopr(param))
        return;
    CommitIfAny(cut->GetMinMaterialThickness());

    // These two go to the PARAM without a test of their items, although CutParamsInit reads them
    // only where they apply.
    SccWriteValue(cut, param, kSccGlobalOptimisation, SccWrite::Always);
    SccWriteValue(cut, param, kSccLastPass, SccWrite::Always);

    // Subtype 211 has no up and down cutting, so neither its angles nor its switches are written;
    // CutParamsValidateNoThrow skips their checks for the same subtype.
    if (static_cast<OPR*>(param)->ask_subtype() != kSccSubtypeAxisLimited) {
        if (UpDownCutting* updown = cut->GetUpDownCutting()) {
            CommitIfAny(updown->GetRampUpAngle());
            CommitIfAny(updown->GetRampDownAngle());
        }
        SccWriteValue(cut, param, kSccUpdownOption, SccWrite::Always);
        SccWriteValue(cut, param, kSccUpdownOptimize, SccWrite::Always);
        SccWriteValue(cut, param, kSccUpdownExtend, SccWrite::Always);
    }

    SccWriteValue(cut, param, kSccAxisChangeType, SccWrite::Always);
    CommitIfAny(cut->GetFromLeadingEdge());
    CommitIfAny(cut->GetFromTrailingEdge());

    for (const SccAngle& angle : kSccAngles)
        if (SccApplies(param, angle.item))
            param->set_double(angle.item, (cut->*angle.get)() * kSccRadiansPerDegree);

    if (ToolAxisChange* change = cut->GetToolAxisChange()) {
        CommitIfAny(change->GetMaxToolAxisChange());
        // The convex corner values are written only where their items apply, unlike the change
        // type above, which is written in any case.
        SccWriteValue(cut, param, kSccConvexExtend);
        CommitIfAny(change->GetMaxCornerAngle());
        SccWriteValue(cut, param, kSccConvexLift);
        CommitIfAny(change->GetMinToolAxisChange());
        if (m_driveMethod == kSccContourProfile)
            CommitIfAny(change->GetTiltAngle());
    }

    // The pointers are cast to the common base so that they fit one list. The part stock is not
    // among them, because it is compared with the stored value first and has its own rule for
    // contour profile.
    for (CamBaseBuilder* stock :
         {static_cast<CamBaseBuilder*>(cut->GetPartStockOffset()), static_cast<CamBaseBuilder*>(cut->GetBlankStock()),
          static_cast<CamBaseBuilder*>(cut->GetShroudStock()), static_cast<CamBaseBuilder*>(cut->GetBladeStock()),
          static_cast<CamBaseBuilder*>(cut->GetBlendStock()), static_cast<CamBaseBuilder*>(cut->GetHubStock()),
          static_cast<CamBaseBuilder*>(cut->GetCheckSafeClearance()),
          static_cast<CamBaseBuilder*>(cut->GetMaxCutStep())})
        CommitIfAny(stock);

    // The reverse of the reading in CutParamsInit: a roll setting of 0 stores edge trace as on.
    SCOPR_set_edge_trace(param, cut->GetRollToolOverEdges() == 0);
    SccWriteValue(cut, param, kSccPathSmoothing);
    SccWriteValue(cut, param, kSccAxisSmoothing);
    SccWriteValue(cut, param, kSccGouging);
    SccWriteValue(cut, param, kSccBodySurface);

    CommitIfAny(cut->GetTolerances());

    // Contour profile keeps its part stock apart (the cut parameters show it as 0), so it is not written here.
    if (m_driveMethod != kSccContourProfile) {
        InheritableDoubleBuilder* partStock = cut->GetPartStock();
        // The comparison has to run before the commit below, which would make both values equal. A
        // loaded part list gets a new stamp only on a difference above 1e-10, whereas the stock
        // itself is committed in any case.
        if (partStock && SCOPR_ask_geom_is_loaded(param, kSccPartGeometry) &&
            SccDiffer(SCOPR_ask_part_stock(param), partStock->GetValue()))
            SccRenewStamp(SCOPR_ask_part_ptr(param));
        CommitIfAny(partStock);
    }

    if (CleanupSettings* cleanup = cut->GetCleanupSettings()) {
        SCOPR_set_cleanup_auto_save(param, cleanup->GetCleanupAutoSave());
        // Flow cut writes the automatic saving and none of the values below; CutParamsInit
        // likewise reads no extra cross setting for it.
        if (m_scMethod != kSccFlowCutMethod) {
            CommitIfAny(cleanup->GetValleySteepAngleBuilder());
            SCOPR_set_cleanup_extra_cross(param, cleanup->GetExtraCrossMethod());
            SccWriteValue(cut, param, kSccDiredSteep, SccWrite::Always);
        }
    }
    if (CleanupOutput* output = cut->GetCleanupOutput()) {
        // The type is written only where its item applies, while the four distances go to their
        // own commits without that test.
        if (SccApplies(param, kSccCleanupGeomTypeItem))
            SCOPR_set_cleanup_geom_type(param, output->GetCleanupGeomType());
        CommitIfAny(output->GetSteepOverlapDistBuilder());
        CommitIfAny(output->GetSteepMergeDistBuilder());
        CommitIfAny(output->GetValleyOverlapDistBuilder());
        CommitIfAny(output->GetValleyMergeDistBuilder());
    }

    if (MultiDepthCut* depths = cut->GetMultiDepthCut()) {
        const double depth = ValueOf(cut->GetPartStockOffset());
        if (SccApplies(param, kSccMultipleCutItem))
            SCOPR_set_is_multiple_cut(param, depths->GetCutMultiDepthMethod());
        // Multiple depths count as active only if they are switched on and the area milling
        // stepover does not suppress them. Contour profile passes the tests below even when they
        // are not active.
        const bool active = depths->GetCutMultiDepthMethod() != 0 &&
                            !SccMultiDepthSuppressed(m_driveMethod, GetDmAmBuilder());
        InheritableDoubleBuilder* increment = depths->GetCutMultiDepthIncrBuilder();
        InheritableIntBuilder* passes = depths->GetCutMultiDepthPassesBuilder();
        // With type 0 the increment is what the user sets and the passes follow from it: an offset
        // of 10 at an increment of 3 stores 4 passes. The increment is committed first, then the
        // derived count.
        if ((active || m_driveMethod == kSccContourProfile) && depths->GetMcutty() == 0) {
            SCOPR_set_multiple_cut_type(param, 0);
            CommitIfAny(increment);
            if (passes) {
                passes->SetValue(SccPasses(depth, ValueOf(increment)));
                passes->CommitTo();
            }
        } else if ((active || m_driveMethod == kSccContourProfile) && depths->GetMcutty() == 1) {
            SCOPR_set_multiple_cut_type(param, 1);
            CommitIfAny(passes);
            if (increment) {
                const int count = passes ? passes->GetValue() : 0;
                // With type 1 the passes lead: an offset of 10 in 4 passes gives an increment of
                // 2.5. A count below 1 or a missing one takes the whole offset as one increment,
                // which also avoids a division by zero.
                increment->SetValue(count >= 1 ? depth / count : depth);
                increment->CommitTo();
            }
        }
    }

    const bool trimLoaded = SCOPR_ask_geom_is_loaded(param, kSccTrimGeometry);
    // The trim stock is compared with the core before the write that follows; after it no
    // difference could be seen and the loaded list would keep its old stamp.
    if (trimLoaded && SccDiffer(SCOPR_ask_trim_stock(param), cut->GetBoundaryStock()))
        SccRenewStamp(SCOPR_ask_trim_ptr(param));
    SccWriteValue(cut, param, kSccBoundaryStock);
    // Both tolerances are compared here because the pair is stored in a single write further down.
    if (trimLoaded && SccDiffer(SCOPR_ask_trim_intol(param), cut->GetBoundaryInTol()))
        SccRenewStamp(SCOPR_ask_trim_ptr(param));
    if (trimLoaded && SccDiffer(SCOPR_ask_trim_outol(param), cut->GetBoundaryOutTol()))
        SccRenewStamp(SCOPR_ask_trim_ptr(param));
    if (SccApplies(param, kSccTrimTolerancesItem)) {
        const double tolerances[2] = {cut->GetBoundaryInTol(), cut->GetBoundaryOutTol()};
        param->set_double_pair(kSccTrimTolerancesItem, tolerances);
    }

    // The stepover limit is written only when fillets are supported and a fillet type other than 0
    // is chosen, so otherwise the stored limit stays.
    if (CornerControlBuilder* corner = cut->GetCornerControlBuilder();
        corner && corner->GetFilletSupported() && corner->GetCornerFilletType() != 0)
        CommitIfAny(cut->GetStepoverLimit());

    SccWriteValue(cut, param, kSccCornerFindingOptions);
}

int SurfaceContourBuilder::CutParamsValidateNoThrow()
{
    using namespace SurfaceContourCutLocal;
    PARAM* param = GetParamObject();
    MillCutParameters* cut = GetMillCutParameters();
    // Without cut parameters or on another PARAM only the milling checks apply. On a contouring
    // operation those run last, so the codes below take precedence over them.
    if (!cut || !SccIsScopr(param))
        return MillOperationBuilder::CutParamsValidateNoThrow();
    const double tol = EQ_ask_number_tolerance();
    const int subtype = static_cast<OPR*>(param)->ask_subtype();
    ToolAxisChange* change = cut->GetToolAxisChange();

    if (UpDownCutting* updown = cut->GetUpDownCutting(); updown && subtype != kSccSubtypeAxisLimited) {
        InheritableDoubleBuilder* up = updown->GetRampUpAngle();
        InheritableDoubleBuilder* down = updown->GetRampDownAngle();
        // Each angle may lie from 0 to 90 with the number tolerance added at both ends, so a
        // rounding error at a limit is accepted.
        if (up && SccOutside(up->GetValue(), -tol, 90 + tol))
            return 3775720;
        if (down && SccOutside(down->GetValue(), -tol, 90 + tol))
            return 3775721;
        // A single angle may be 0, but not both together: 0 and 45 pass, 0 and 0 give 3775722.
        if (up && down && std::fabs(up->GetValue()) <= tol && std::fabs(down->GetValue()) <= tol)
            return 3775722;
    }
    // The limit must be positive here: 0 is below 1e-10 and is refused.
    if (change && subtype == kSccSubtypeAxisLimited && change->GetMaxToolAxisChange() &&
        SccBelow(change->GetMaxToolAxisChange()->GetValue(), kSccSmallest))
        return 3775723;
    // The corner angle matters only when the path is extended at convex corners, so it is not
    // checked while that is off.
    if (change && subtype == kSccSubtypeFixedAxis && change->GetExtendAtConvexCorner() && change->GetMaxCornerAngle() &&
        SccOutside(change->GetMaxCornerAngle()->GetValue(), -kSccSmallest, 180.0000000001))
        return 3775724;
    if (change && subtype == kSccSubtypeAxisLimited) {
        if (InheritableDoubleBuilder* minimum = change->GetMinToolAxisChange();
            minimum && SccOutside(minimum->GetValue(), kSccSmallest, 180.0000000001))
            return 3775725;
        if (InheritableDoubleBuilder* tilt = change->GetTiltAngle();
            tilt && m_driveMethod == kSccContourProfile &&
            SccOutside(tilt->GetValue(), -kSccSmallest, 179.9999999999)) {
            // Back to the angle the operation holds (in radians there), or 0 when that is out of range too.
            double repaired = Utility::ToDegrees(param->ask_double(kSccTiltAngleItem), nullptr, nullptr);
            if (SccOutside(repaired, -kSccSmallest, 179.9999999999))
                repaired = 0;
            // The validation changes the builder here and still returns the code. The same check
            // passes on the next call, because the repaired angle lies within the range.
            tilt->SetValue(repaired);
            return 3775726;
        }
    }

    if (InheritableDoubleBuilder* offset = cut->GetPartStockOffset();
        offset && SccBelow(offset->GetValue(), -kSccSmallest))
        return 3775708;
    if (InheritableDoubleBuilder* clearance = cut->GetCheckSafeClearance();
        clearance && SccBelow(clearance->GetValue(), -kSccSmallest))
        return 3775707;
    // The bound is +1e-10 where the stocks and clearances above have -1e-10: a step of 0 is
    // refused, whereas an offset of 0 is accepted.
    if (InheritableDoubleBuilder* step = cut->GetMaxCutStep(); step && SccBelow(step->GetValue(), kSccSmallest))
        return 3775711;
    if (SccBelow(cut->GetPartInTol(), -kSccSmallest))
        return 3775732;
    if (SccBelow(cut->GetPartOutTol(), -kSccSmallest))
        return 3775733;

    // The distances matter only for output type 1, with a cleanup chosen and a method other than
    // flow cut; in other cases they are not looked at.
    if (CleanupOutput* output = cut->GetCleanupOutput();
        output && output->GetCleanupGeomType() == 1 && m_scMethod != kSccFlowCutMethod && m_cleanupType != 0) {
        const std::pair<InheritableDoubleBuilder*, int> distances[] = {
            {output->GetValleyOverlapDistBuilder(), 3775728},
            {output->GetValleyMergeDistBuilder(), 3775729},
            {output->GetSteepOverlapDistBuilder(), 3775728},
            {output->GetSteepMergeDistBuilder(), 3775729},
        };
        // The first failing distance decides the code. Valley and steep share their codes, so the
        // code tells an overlap from a merge distance but not which of the two regions it belongs
        // to.
        for (const auto& [distance, code] : distances)
            if (distance && SccBelow(distance->GetValue(), -kSccSmallest))
                return code;
    }

    if (MultiDepthCut* depths = cut->GetMultiDepthCut();
        depths && depths->GetCutMultiDepthMethod() != 0 &&
        !SccMultiDepthSuppressed(m_driveMethod, GetDmAmBuilder())) {
        InheritableDoubleBuilder* increment = depths->GetCutMultiDepthIncrBuilder();
        InheritableIntBuilder* passes = depths->GetCutMultiDepthPassesBuilder();
        // Only the leading value of the chosen type is checked, since the commit derives the
        // other. An increment of 0 passes here and SccPasses counts it as one pass.
        if (depths->GetMcutty() == 0 && increment && SccBelow(increment->GetValue(), -kSccSmallest))
            return 3775713;
        if (depths->GetMcutty() == 1 && passes && passes->GetValue() < 1)
            return 3775714;
    }

    // The negated comparison refuses NaN as well as a negative tolerance.
    if (!(cut->GetBoundaryInTol() > -kSccSmallest))
        return 3775701;
    if (!(cut->GetBoundaryOutTol() > -kSccSmallest))
        return 3775702;
    // The accepted range runs from 100 to 300, each end widened by 1e-10 against rounding. A
    // missing limit is not an error.
    if (InheritableDoubleBuilder* limit = cut->GetStepoverLimit();
        limit && SccOutside(limit->GetValue(), 99.9999999999, 300.0000000001))
        return 3775226;

    if (SccOutside(cut->GetToolpathSmoothing(), -kSccSmallest, 100.0000000001))
        return 3779206;
    if (InheritableDoubleBuilder* blank = cut->GetBlankStock(); blank && SccBelow(blank->GetValue(), -kSccSmallest))
        return 3779207;
    if (SccOutside(cut->GetToolAxisSmoothing(), -kSccSmallest, 100.0000000001))
        return 3779213;
    if (InheritableDoubleBuilder* leading = cut->GetFromLeadingEdge();
        leading && SccBelow(leading->GetValue(), -kSccSmallest))
        return 3779214;
    if (InheritableDoubleBuilder* trailing = cut->GetFromTrailingEdge();
        trailing && SccBelow(trailing->GetValue(), -kSccSmallest))
        return 3779215;
    if (SccOutside(cut->GetTlaxisBladeRollAngle(), -kSccSmallest, 90.0000000001))
        return 3779216;
    const double rotaryMax = cut->GetRotaryMaxAngleLimit();
    const double rotaryMin = cut->GetRotaryMinAngleLimit();
    // Each limit is first held to 0 to 180 by itself, so that the comparison below works on
    // sensible numbers.
    if (SccOutside(rotaryMax, -kSccSmallest, 180.0000000001) || SccOutside(rotaryMin, -kSccSmallest, 180.0000000001))
        return 3779232;
    // The maximum has to exceed the minimum by at least 1e-10, so 90 and 90 are refused while 90
    // and 0 pass.
    if (rotaryMax < rotaryMin + kSccSmallest)
        return 3779231;
    return MillOperationBuilder::CutParamsValidateNoThrow();
}

#endif

void SurfaceContourBuilder::SetMachiningData(PARAM_set_machining_data_s* data)
{
    using namespace SurfaceContourCutLocal;
    if (!data)
        return;
    // The option is read once and used throughout, so the depth and the stepover go to builders of
    // the same drive.
    const Option option = GetDriveMethodOption();
    const bool blade = option == JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_rough ||
                       option == JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_finish;
#if !MERROW_OLDER_BUILD
    MillCutParameters* cut = GetMillCutParameters();
#endif
    // Blade rough and blade finish take the depth as an absolute distance of their cut levels, and
    // type 0 is set so that the levels use that distance.
    if (BladeCutLevels* levels = GetCutLevels(); blade && levels) {
        if (InheritableToolDepBuilder* distance = levels->GetDistance()) {
            distance->SetValue(data->depthPerCut);
            distance->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_absolute);
        }
        levels->SetDepthPerCut(JA_BLADE_CUT_LEVELS_depth_per_cut_types{0});
    }
#if !MERROW_OLDER_BUILD
    else if (MultiDepthCut* depths = cut ? cut->GetMultiDepthCut() : nullptr; !blade && depths) {
        if (InheritableDoubleBuilder* increment = depths->GetCutMultiDepthIncrBuilder())
            increment->SetValue(data->depthPerCut);
        // Type 0 makes the increment the leading value, so the commit derives the passes from it.
        // Whether multiple depths are cut at all is left as it was set.
        depths->SetMcutty(0);
    }
#endif

    const auto constant = [&](MillingStepoverBuilder* stepover, bool setType) {
        if (!stepover)
            return;
        // The type is changed only on request: the main stepover becomes constant, while the steep
        // containment keeps its own type and takes the distance alone.
        if (setType)
            stepover->SetStepoverType(JA_STEPOVER_BUILDER_stepover_types_constant);
        if (InheritableToolDepBuilder* distance = stepover->GetDistanceBuilder()) {
            distance->SetValue(data->stepover);
            distance->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_absolute);
        }
    };
    // Only drives with a stepover to set are listed. For the rest, such as curve point, contour
    // profile or blade finish, the stepover in the data is not used.
    switch (option) {
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_spiral:
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary:
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_area_milling:
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_radial_cut:
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut:
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_rough:
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_hub_finish:
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blend_finish:
        if (SCDriveMethodBuilder* drive = DriveBuilderOf(option))
            constant(drive->GetDpmStepoverBuilder(), true);
        break;
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_35:
        if (PARAM* param = GetParamObject(); SccIsScopr(param))
            if (DPM* dpm = SCOPR_ask_dpm(param)) {
                // Drive 35 has no builder to hold the value, so it goes straight into the core's
                // drive data and takes effect without a commit. The value is followed by mode 0
                // and by stepover type 1.
                dpm->set_real_value(kSccDriveStepoverItem, data->stepover);
                dpm->set_value_mode(kSccDriveStepoverItem, 0);
                dpm->set_int(kSccDriveStepoverTypeItem, 1);
            }
        break;
    default: break;
    }
    FlowBuilder* flow = GetFlowBuilder();
    // Flow cut has a second stepover for its steep regions, which receives the same distance in
    // addition to the main one set above.
    if (FlowCutSteepContainment* steep = flow ? flow->GetSteepCutting() : nullptr;
        steep && option == JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut)
        constant(steep->GetStepoverBuilder(), false);
}

#if !MERROW_OLDER_BUILD
void SurfaceContourBuilder::CommitIpwType()
{
    using namespace SurfaceContourCutLocal;
    CutParameters* cut = GetCutParameters();
    PARAM* param = GetParamObject();
    // The type is compared before the base commits it, because afterwards the PARAM would already
    // hold the new one. Only a real change for blade rough marks the geometry as edited.
    if (cut && m_driveMethod == kSccBladeRough && SccIsScopr(param) &&
        cut->GetIpwType() != param->ask_int(kSccIpwTypeItem))
        SCOPR_set_geom_is_edited(param, kSccIpwTypeItem, 1);
    MillOperationBuilder::CommitIpwType();
}
#endif

} // namespace VORN::CamBuilder
