#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/CamBuilder_BladeCutLevels.hpp"
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#include "contouring/CamBuilder_DmRadBuilder.hpp"
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"
#include "contouring/CamBuilder_DmUserParmsCiBuilder.hpp"
#include "contouring/CamBuilder_FlowBuilder.hpp"
#include "contouring/CamBuilder_FlowCutSteepContainment.hpp"
#include "contouring/CamBuilder_ToolAxisChange.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "milling/CamBuilder_CleanupOutput.hpp"
#include "milling/CamBuilder_CleanupSettings.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "milling/CamBuilder_UpDownCutting.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/scopr_cut.hpp"
#include "trevalt/dpm.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace VORN::CamBuilder {

namespace {
enum SurfaceContourItem : int { kScbDriveCode = 291, kScbMethod = 373 };
constexpr int kScbFlowCut = 10;

using Option = JA_SURFACE_CONTOUR_BUILDER_drive_method_types;

// The option of each drive code under contouring method 0.
struct ScbDriveOption {
    int code;
    Option option;
};
constexpr ScbDriveOption kScbDriveOptions[] = {
    {20, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_curve_point},
    {30, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_surface_area},
    {35, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_35},
    {50, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_tool_path},
    {60, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_radial_cut},
    {70, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_spiral},
    {90, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_user_function},
    {100, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_area_milling},
    {110, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_110},
    {120, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_contour_profile},
    {130, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_rough},
    {140, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_hub_finish},
    {150, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_finish},
    {160, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blend_finish},
    {170, JA_SURFACE_CONTOUR_BUILDER_drive_method_types_edge_finish},
};
} // namespace

void SurfaceContourBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "SurfaceContourBuilder class received no PARAM object.");
    MillOperationBuilder::InitCreate(param);
    if (!OM::IsSubClass(param->GetClassId(), SCOPR::ClassId))
        return;
    if (param->ask_status(kScbDriveCode) != PARAM_STATUS_NOT_APPLICABLE)
        SetDriveMethod(param->ask_int(kScbDriveCode));
    if (param->ask_status(kScbMethod) != PARAM_STATUS_NOT_APPLICABLE)
        SetScMethod(param->ask_int(kScbMethod));
}

char* SurfaceContourBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SurfaceContourBuilder"); }

Option SurfaceContourBuilder::GetDriveMethodOption()
{
    if (m_scMethod != 0)
        return m_scMethod == kScbFlowCut ? JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut
                                         : JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary;
    for (const ScbDriveOption& d : kScbDriveOptions)
        if (d.code == m_driveMethod)
            return d.option;
    return JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary;
}

JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type SurfaceContourBuilder::GetAccessVectorMethod()
{
    return m_accessVectorMethod == 1 || m_accessVectorMethod == 2 ? m_accessVectorMethod
                                                                  : JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type_0;
}

void SurfaceContourBuilder::SetAccessVectorMethod(JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type method)
{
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
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    std::copy(vector, vector + 3, m_accessVector);
}

DmSpiralBuilder* SurfaceContourBuilder::GetDmSpiralBuilder() const { return m_spiralBuilder.get(); }
DmRadBuilder* SurfaceContourBuilder::GetDmRadBuilder() const { return m_dmRadBuilder.get(); }
DmUserParmsCiBuilder* SurfaceContourBuilder::GetDmUserParmsCiBuilder() const { return m_dmUserParmsCiBuilder.get(); }
DmUserExitCiBuilder* SurfaceContourBuilder::GetDmUserExitCiBuilder() const { return m_dmUserExitCiBuilder.get(); }
InheritableDoubleBuilder* SurfaceContourBuilder::GetStockPartBuilder() const { return m_stockPartBuilder.get(); }
ToolAxisFixed* SurfaceContourBuilder::GetToolAxisFixed() const { return m_toolAxisFixed.get(); }
InheritableIntBuilder* SurfaceContourBuilder::GetNumberOfBlades() const { return m_numberOfBlades.get(); }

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

bool SccIsScopr(const PARAM* param) { return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId); }
bool SccApplies(const PARAM* param, int index) { return param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE; }
// Outside [low, high]; NaN is outside every range.
bool SccOutside(double value, double low, double high) { return !(value >= low && value <= high); }
bool SccBelow(double value, double low) { return !(value >= low); }
// More than 1e-10 apart; NaN differs from everything.
bool SccDiffer(double a, double b) { return !(std::fabs(a - b) <= kSccSmallest); }

// An item read and written as its value type.
template <class T>
T SccAskItem(PARAM* param, int index)
{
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
    return Ask(param);
}
template <class T, void (*Set)(PARAM*, T)>
void SccSetService(PARAM* param, int, T value)
{
    Set(param, value);
}

MillCutParameters* SccSelf(MillCutParameters* cut) { return cut; }
template <auto Getter>
auto SccGroup(MillCutParameters* cut)
{
    return (cut->*Getter)();
}

// One value of the cut parameters and where the operation keeps it: read at init when its item applies, written
// at commit with or without that test.
template <class Group, class T>
struct SccValue {
    int item;
    T (*ask)(PARAM*, int);
    void (*set)(PARAM*, int, T);
    Group* (*group)(MillCutParameters*);
    T (Group::*get)() const;
    void (Group::*store)(T);
};

template <class T, class Group>
constexpr SccValue<Group, T> SccOnItem(int item, Group* (*group)(MillCutParameters*), T (Group::*get)() const,
                                       void (Group::*store)(T))
{
    return {item, &SccAskItem<T>, &SccSetItem<T>, group, get, store};
}
template <auto Ask, auto Set, class T, class Group>
constexpr SccValue<Group, T> SccOnService(int item, Group* (*group)(MillCutParameters*), T (Group::*get)() const,
                                          void (Group::*store)(T))
{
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
    if (Group* group = value.group(cut); group && SccApplies(param, value.item))
        (group->*value.store)(value.ask(param, value.item));
}

template <class... Values>
void SccReadAll(MillCutParameters* cut, PARAM* param, const Values&... values)
{
    (SccRead(cut, param, values), ...);
}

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
    int item;
    double (MillCutParameters::*get)() const;
};
constexpr SccAngle kSccAngles[] = {
    {kSccBladeRollAngleItem, &MillCutParameters::GetTlaxisBladeRollAngle},
    {kSccRotaryMaxAngleItem, &MillCutParameters::GetRotaryMaxAngleLimit},
    {kSccRotaryMinAngleItem, &MillCutParameters::GetRotaryMinAngleLimit},
};

double SccValueOf(InheritableDoubleBuilder* builder) { return builder ? builder->GetValue() : 0.0; }

// Passes of the depth at the increment; no increment is one pass. Beyond an int the count stops at its limits.
int SccPasses(double depth, double increment)
{
    if (!(increment > 0))
        return 1;
    const double passes = std::ceil(depth / increment);
    if (std::isnan(passes))
        return 1;
    return static_cast<int>(std::clamp(passes, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void SccRenewStamp(RING_header_s* list)
{
    if (list)
        CAMGEOM_new_list_time_stamp(list);
}

// Area milling whose stepover applies option 1 takes no multiple depths of its own.
bool SccMultiDepthSuppressed(int driveMethod, DmAmBuilder* areaMilling)
{
    if (driveMethod != kSccAreaMilling || !areaMilling)
        return false;
    MillingStepoverBuilder* stepover = areaMilling->GetDpmStepoverBuilder();
    return stepover && stepover->GetAppliedOption() == 1;
}

} // namespace SurfaceContourCutLocal

using namespace SurfaceContourCutLocal;

void SurfaceContourBuilder::CutParamsInit()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // On another PARAM the milling base still reads what its own commit writes back.
    MillOperationBuilder::CutParamsInit();
    MillCutParameters* cut = GetMillCutParameters();
    if (!cut || !SccIsScopr(param))
        return;

    SccReadAll(cut, param, kSccUpdownOption, kSccUpdownOptimize, kSccUpdownExtend, kSccAxisChangeType, kSccConvexExtend,
               kSccConvexLift, kSccGouging, kSccBodySurface);
    if (SccApplies(param, kSccEdgeTraceItem))
        cut->SetRollToolOverEdges(SCOPR_ask_edge_trace(param) ? 0 : 1);
    SccReadAll(cut, param, kSccGlobalOptimisation, kSccLastPass, kSccPathSmoothing, kSccAxisSmoothing, kSccDiredSteep);

    if (CleanupSettings* cleanup = cut->GetCleanupSettings()) {
        cleanup->SetExtraCrossMethod(false);
        const int type = SCOPR_ask_cleanup_type(param);
        if (SCOPR_ask_method(param) == kSccFlowCutMethod) {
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
        depths->SetCutMultiDepthMethod(0);
        depths->SetMcutty(1);
        if (SccApplies(param, kSccMultipleCutItem)) {
            depths->SetCutMultiDepthMethod(SCOPR_ask_is_multiple_cut(param));
            if (const int type = SCOPR_ask_multiple_cut_type(param); type == 0 || type == 1)
                depths->SetMcutty(type);
        }
    }

    SccRead(cut, param, kSccBoundaryStock);
    if (SccApplies(param, kSccTrimTolerancesItem)) {
        double tolerances[2];
        param->ask_double_pair(kSccTrimTolerancesItem, tolerances);
        cut->SetBoundaryInTol(tolerances[0]);
        cut->SetBoundaryOutTol(tolerances[1]);
    }
    SccRead(cut, param, kSccCornerFindingOptions);
}

void SurfaceContourBuilder::CutParamsCommit()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    MillOperationBuilder::CutParamsCommit();
    MillCutParameters* cut = GetMillCutParameters();
    if (!cut || !SccIsScopr(param))
        return;
    CommitIfAny(cut->GetMinMaterialThickness());

    SccWriteValue(cut, param, kSccGlobalOptimisation, SccWrite::Always);
    SccWriteValue(cut, param, kSccLastPass, SccWrite::Always);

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
        SccWriteValue(cut, param, kSccConvexExtend);
        CommitIfAny(change->GetMaxCornerAngle());
        SccWriteValue(cut, param, kSccConvexLift);
        CommitIfAny(change->GetMinToolAxisChange());
        if (m_driveMethod == kSccContourProfile)
            CommitIfAny(change->GetTiltAngle());
    }

    for (CamBaseBuilder* stock :
         {static_cast<CamBaseBuilder*>(cut->GetPartStockOffset()), static_cast<CamBaseBuilder*>(cut->GetBlankStock()),
          static_cast<CamBaseBuilder*>(cut->GetShroudStock()), static_cast<CamBaseBuilder*>(cut->GetBladeStock()),
          static_cast<CamBaseBuilder*>(cut->GetBlendStock()), static_cast<CamBaseBuilder*>(cut->GetHubStock()),
          static_cast<CamBaseBuilder*>(cut->GetCheckSafeClearance()),
          static_cast<CamBaseBuilder*>(cut->GetMaxCutStep())})
        CommitIfAny(stock);

    SCOPR_set_edge_trace(param, cut->GetRollToolOverEdges() == 0);
    SccWriteValue(cut, param, kSccPathSmoothing);
    SccWriteValue(cut, param, kSccAxisSmoothing);
    SccWriteValue(cut, param, kSccGouging);
    SccWriteValue(cut, param, kSccBodySurface);

    CommitIfAny(cut->GetTolerances());

    // Contour profile keeps its part stock apart (the cut parameters show it as 0), so it is not written here.
    if (m_driveMethod != kSccContourProfile) {
        InheritableDoubleBuilder* partStock = cut->GetPartStock();
        if (partStock && SCOPR_ask_geom_is_loaded(param, kSccPartGeometry) &&
            SccDiffer(SCOPR_ask_part_stock(param), partStock->GetValue()))
            SccRenewStamp(SCOPR_ask_part_ptr(param));
        CommitIfAny(partStock);
    }

    if (CleanupSettings* cleanup = cut->GetCleanupSettings()) {
        SCOPR_set_cleanup_auto_save(param, cleanup->GetCleanupAutoSave());
        if (m_scMethod != kSccFlowCutMethod) {
            CommitIfAny(cleanup->GetValleySteepAngleBuilder());
            SCOPR_set_cleanup_extra_cross(param, cleanup->GetExtraCrossMethod());
            SccWriteValue(cut, param, kSccDiredSteep, SccWrite::Always);
        }
    }
    if (CleanupOutput* output = cut->GetCleanupOutput()) {
        if (SccApplies(param, kSccCleanupGeomTypeItem))
            SCOPR_set_cleanup_geom_type(param, output->GetCleanupGeomType());
        CommitIfAny(output->GetSteepOverlapDistBuilder());
        CommitIfAny(output->GetSteepMergeDistBuilder());
        CommitIfAny(output->GetValleyOverlapDistBuilder());
        CommitIfAny(output->GetValleyMergeDistBuilder());
    }

    if (MultiDepthCut* depths = cut->GetMultiDepthCut()) {
        const double depth = SccValueOf(cut->GetPartStockOffset());
        if (SccApplies(param, kSccMultipleCutItem))
            SCOPR_set_is_multiple_cut(param, depths->GetCutMultiDepthMethod());
        const bool active = depths->GetCutMultiDepthMethod() != 0 &&
                            !SccMultiDepthSuppressed(m_driveMethod, m_areaMillingBuilder.get());
        InheritableDoubleBuilder* increment = depths->GetCutMultiDepthIncrBuilder();
        InheritableIntBuilder* passes = depths->GetCutMultiDepthPassesBuilder();
        if ((active || m_driveMethod == kSccContourProfile) && depths->GetMcutty() == 0) {
            SCOPR_set_multiple_cut_type(param, 0);
            CommitIfAny(increment);
            if (passes) {
                passes->SetValue(SccPasses(depth, SccValueOf(increment)));
                passes->CommitTo();
            }
        } else if ((active || m_driveMethod == kSccContourProfile) && depths->GetMcutty() == 1) {
            SCOPR_set_multiple_cut_type(param, 1);
            CommitIfAny(passes);
            if (increment) {
                const int count = passes ? passes->GetValue() : 0;
                increment->SetValue(count >= 1 ? depth / count : depth);
                increment->CommitTo();
            }
        }
    }

    const bool trimLoaded = SCOPR_ask_geom_is_loaded(param, kSccTrimGeometry);
    if (trimLoaded && SccDiffer(SCOPR_ask_trim_stock(param), cut->GetBoundaryStock()))
        SccRenewStamp(SCOPR_ask_trim_ptr(param));
    SccWriteValue(cut, param, kSccBoundaryStock);
    if (trimLoaded && SccDiffer(SCOPR_ask_trim_intol(param), cut->GetBoundaryInTol()))
        SccRenewStamp(SCOPR_ask_trim_ptr(param));
    if (trimLoaded && SccDiffer(SCOPR_ask_trim_outol(param), cut->GetBoundaryOutTol()))
        SccRenewStamp(SCOPR_ask_trim_ptr(param));
    if (SccApplies(param, kSccTrimTolerancesItem)) {
        const double tolerances[2] = {cut->GetBoundaryInTol(), cut->GetBoundaryOutTol()};
        param->set_double_pair(kSccTrimTolerancesItem, tolerances);
    }

    if (CornerControlBuilder* corner = cut->GetCornerControlBuilder();
        corner && corner->GetFilletSupported() && corner->GetCornerFilletType() != 0)
        CommitIfAny(cut->GetStepoverLimit());

    SccWriteValue(cut, param, kSccCornerFindingOptions);
}

int SurfaceContourBuilder::CutParamsValidateNoThrow()
{
    PARAM* param = GetParamObject();
    MillCutParameters* cut = GetMillCutParameters();
    if (!cut || !SccIsScopr(param))
        return MillOperationBuilder::CutParamsValidateNoThrow();
    const double tol = EQ_ask_number_tolerance();
    const int subtype = static_cast<OPR*>(param)->ask_subtype();
    ToolAxisChange* change = cut->GetToolAxisChange();

    if (UpDownCutting* updown = cut->GetUpDownCutting(); updown && subtype != kSccSubtypeAxisLimited) {
        InheritableDoubleBuilder* up = updown->GetRampUpAngle();
        InheritableDoubleBuilder* down = updown->GetRampDownAngle();
        if (up && SccOutside(up->GetValue(), -tol, 90 + tol))
            return 3775720;
        if (down && SccOutside(down->GetValue(), -tol, 90 + tol))
            return 3775721;
        if (up && down && std::fabs(up->GetValue()) <= tol && std::fabs(down->GetValue()) <= tol)
            return 3775722;
    }
    if (change && subtype == kSccSubtypeAxisLimited && change->GetMaxToolAxisChange() &&
        SccBelow(change->GetMaxToolAxisChange()->GetValue(), kSccSmallest))
        return 3775723;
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
    if (InheritableDoubleBuilder* step = cut->GetMaxCutStep(); step && SccBelow(step->GetValue(), kSccSmallest))
        return 3775711;
    if (SccBelow(cut->GetPartInTol(), -kSccSmallest))
        return 3775732;
    if (SccBelow(cut->GetPartOutTol(), -kSccSmallest))
        return 3775733;

    if (CleanupOutput* output = cut->GetCleanupOutput();
        output && output->GetCleanupGeomType() == 1 && m_scMethod != kSccFlowCutMethod && m_cleanupType != 0) {
        const std::pair<InheritableDoubleBuilder*, int> distances[] = {
            {output->GetValleyOverlapDistBuilder(), 3775728},
            {output->GetValleyMergeDistBuilder(), 3775729},
            {output->GetSteepOverlapDistBuilder(), 3775728},
            {output->GetSteepMergeDistBuilder(), 3775729},
        };
        for (const auto& [distance, code] : distances)
            if (distance && SccBelow(distance->GetValue(), -kSccSmallest))
                return code;
    }

    if (MultiDepthCut* depths = cut->GetMultiDepthCut();
        depths && depths->GetCutMultiDepthMethod() != 0 &&
        !SccMultiDepthSuppressed(m_driveMethod, m_areaMillingBuilder.get())) {
        InheritableDoubleBuilder* increment = depths->GetCutMultiDepthIncrBuilder();
        InheritableIntBuilder* passes = depths->GetCutMultiDepthPassesBuilder();
        if (depths->GetMcutty() == 0 && increment && SccBelow(increment->GetValue(), -kSccSmallest))
            return 3775713;
        if (depths->GetMcutty() == 1 && passes && passes->GetValue() < 1)
            return 3775714;
    }

    if (!(cut->GetBoundaryInTol() > -kSccSmallest))
        return 3775701;
    if (!(cut->GetBoundaryOutTol() > -kSccSmallest))
        return 3775702;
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
    if (SccOutside(rotaryMax, -kSccSmallest, 180.0000000001) || SccOutside(rotaryMin, -kSccSmallest, 180.0000000001))
        return 3779232;
    if (rotaryMax < rotaryMin + kSccSmallest)
        return 3779231;
    return MillOperationBuilder::CutParamsValidateNoThrow();
}

void SurfaceContourBuilder::SetMachiningData(PARAM_set_machining_data_s* data)
{
    if (!data)
        return;
    const Option option = GetDriveMethodOption();
    const bool blade = option == JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_rough ||
                       option == JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_finish;
    if (BladeCutLevels* levels = m_cutLevels.get(); blade && levels) {
        if (InheritableToolDepBuilder* distance = levels->GetDistance()) {
            distance->SetValue(data->depthPerCut);
            distance->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_absolute);
        }
        levels->SetDepthPerCut(JA_BLADE_CUT_LEVELS_depth_per_cut_types{0});
    } else if (MultiDepthCut* depths = GetMillCutParameters() ? GetMillCutParameters()->GetMultiDepthCut() : nullptr;
               !blade && depths) {
        if (InheritableDoubleBuilder* increment = depths->GetCutMultiDepthIncrBuilder())
            increment->SetValue(data->depthPerCut);
        depths->SetMcutty(0);
    }

    // The drives with a stepover of their own; the multi-blade ones are reached through their base.
    tag_t drive = NULL_TAG;
    switch (option) {
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_spiral: drive = m_spiralBuilder.tag(); break;
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary: drive = m_boundaryBuilder.tag(); break;
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_area_milling: drive = m_areaMillingBuilder.tag(); break;
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_radial_cut: drive = m_dmRadBuilder.tag(); break;
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut: drive = m_dmFlowBuilder.tag(); break;
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_rough: drive = m_bladeRough.tag(); break;
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_hub_finish: drive = m_hubFinish.tag(); break;
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blend_finish: drive = m_blendFinish.tag(); break;
    case JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_35:
        if (PARAM* param = GetParamObject(); SccIsScopr(param))
            if (DPM* dpm = SCOPR_ask_dpm(param)) {
                dpm->set_real_value(kSccDriveStepoverItem, data->stepover);
                dpm->set_value_mode(kSccDriveStepoverItem, 0);
                dpm->set_int(kSccDriveStepoverTypeItem, 1);
            }
        break;
    default: break;
    }
    const auto constant = [&](MillingStepoverBuilder* stepover, bool setType) {
        if (!stepover)
            return;
        if (setType)
            stepover->SetStepoverType(JA_STEPOVER_BUILDER_stepover_types_constant);
        if (InheritableToolDepBuilder* distance = stepover->GetDistanceBuilder()) {
            distance->SetValue(data->stepover);
            distance->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_absolute);
        }
    };
    if (auto* dpm = dynamic_cast<SCDriveMethodBuilder*>(TAG_ask_pointer_of_tag(drive)))
        constant(dpm->GetDpmStepoverBuilder(), true);
    if (FlowBuilder* flow = m_dmFlowBuilder.get();
        flow && option == JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut)
        if (FlowCutSteepContainment* steep = flow->GetSteepCutting())
            constant(steep->GetStepoverBuilder(), false);
}

void SurfaceContourBuilder::CommitIpwType()
{
    CutParameters* cut = GetCutParameters();
    PARAM* param = GetParamObject();
    if (cut && m_driveMethod == kSccBladeRough && SccIsScopr(param) &&
        cut->GetIpwType() != param->ask_int(kSccIpwTypeItem))
        SCOPR_set_geom_is_edited(param, kSccIpwTypeItem, 1);
    MillOperationBuilder::CommitIpwType();
}

} // namespace VORN::CamBuilder
