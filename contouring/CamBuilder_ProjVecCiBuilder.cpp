/*
 * Holds the projection type of an operation with its point and vector, and judges which types suit
 * the drive method. Creation loads the type from item 1700, the methods from a contouring owner
 * and the geometry from the drive data; UpdateData runs the same path again. The type is kept in
 * the core's code and translated on each get and set. CheckProjectVector serves both creation and
 * validation and may itself change the type. A commit reads the geometry first, writes the type,
 * then gives the drive data only what that type uses.
 */
#include "contouring/CamBuilder_ProjVecCiBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "corvane/operations.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "pellarn/scopr.hpp"
#include "wendal/vec3.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace VORN::CamBuilder {

namespace {

constexpr int kPvProjTypeItem = 1700;
constexpr int kPvFlowCut = 10;
constexpr int kPvSpiral = 70;
constexpr int kPvUserFunction = 90;
constexpr int kPvSubtypeNonSpiralDefault = 211;
constexpr int kPvSurfaceAreaAxisType = 12;
constexpr double kPvUnsetComponent = 1e19;
constexpr double kPvUnitizeTolerance = 1e-10;

using Option = JA_SURFACE_CONTOUR_BUILDER_drive_method_types;
using ProjType = JA_PROJ_VEC_CI_BUILDER_dpm_proj_types;

// The core's code of each caller type.
constexpr int kPvCoreCode[10] = {1, 2, 3, 4, 5, 6, 8, 10, 7, 9};

// The drive code of each option under contouring method 0.
struct PvDriveOption {
    int option;
    int code;
};
constexpr PvDriveOption kPvDriveOptions[] = {{1, 20}, {2, 70}, {3, 40},   {4, 100},  {5, 30}, {6, 35},
                                             {7, 50}, {8, 60}, {9, 120}, {11, 110}, {12, 90}};
constexpr int kPvAreaMilling = 4;

bool PvIsScopr(const PARAM* param) { return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId); }
bool PvIsKind(tag_t tag, int classId)
{
    const OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), classId);
}

// The direction can be made into an object: no unset component, and a length.
bool PvUsableDirection(const double direction[3])
{
    // The negated comparison also refuses a NaN component, for which every comparison is false.
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(direction[i]) < kPvUnsetComponent))
            return false;
    double unit[3];
    return VEC3_unitize(direction, kPvUnitizeTolerance, nullptr, unit);
}

} // namespace

void ProjVecCiBuilder::InitCreate(PARAM* param, JAX_BASE_BUILDER* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ProjVecCiBuilder class received no PARAM object.");
    SetParentBuilder(owner);
    CamCiBaseBuilder::InitCreate(param);
    if (AskParamStatus(kPvProjTypeItem) != PARAM_STATUS_NOT_APPLICABLE)
        merrow::glue::Store(this, m_dpmProjType, param->ask_int(kPvProjTypeItem));
    // The methods must be in place before CheckProjectVector, which judges the type by them. With
    // any other owner the two fields keep their values.
    if (owner && OM::IsSubClass(owner->GetClassId(), SurfaceContourBuilderClassId)) {
        auto* operation = static_cast<SurfaceContourBuilder*>(owner);
        SetScMethod(operation->GetScMethod());
        SetDriveMethod(operation->GetDriveMethod());
    }
    if (CheckProjectVector())
        SetDpmProjType(static_cast<ProjType>(1));

    DPM* dpm = DriveData();
    double point[3] = {0, 0, 0};
    if (dpm)
        DPM_ask_proj_point(dpm, point);
    // Made on each run, also when UpdateData comes back here, and at the origin when there are no
    // drive data. Recording it in m_made keeps track of what this builder created.
    const tag_t madePoint = ES_create_point_in_part_condemn(CONTEXT_ask_work_part(), point);
    merrow::glue::KeepMade(this, &ProjVecCiBuilder::m_made, madePoint);
    SetPoint(madePoint);

    // This default along negative Z stands for every type except 4 and 5, whose direction comes
    // from the drive data. Type 0 takes the stored vector tag instead.
    double direction[3] = {0, 0, -1};
    if (dpm) {
        const int type = GetDpmProjType();
        if (type == 4 || type == 5)
            DPM_ask_proj_direction(dpm, direction);
        else if (type == 0)
            SetVector(DPM_ask_proj_vec(dpm));
    }
    // A vector from the drive data or from an earlier run is kept; only a missing one is replaced
    // by a new direction.
    if (m_vector != NULL_TAG)
        return;
    // The vector then stays null, and a commit under type 4 or 5 falls back to (0, 0, -1).
    if (!PvUsableDirection(direction)) {
        SetVector(NULL_TAG);
        return;
    }
    const tag_t madeDirection = DIRR_create_doubles(param->ask_object_tag(), 0, point, direction);
    merrow::glue::KeepMade(this, &ProjVecCiBuilder::m_made, madeDirection);
    SetVector(madeDirection);
}

DPM* ProjVecCiBuilder::DriveData()
{
    PARAM* param = GetParamObject();
    return PvIsScopr(param) ? SCOPR_ask_dpm(param) : nullptr;
}

// Where item 1700 applies, a type set but not committed is overwritten by the stored one. A vector
// already set survives unless the type is 0 and there are drive data to read it from.
void ProjVecCiBuilder::UpdateData()
{
    // The owner is a plain pointer: one destroyed since is not followed.
    InitCreate(GetParamObject(), OM_valid_pointer(m_parentBuilder) ? m_parentBuilder : nullptr);
}

ProjType ProjVecCiBuilder::GetDpmProjType()
{
    // Looks up the index of the stored code: code 8 is type 6, while code 7 is type 8.
    for (int type = 0; type < 10; ++type)
        if (kPvCoreCode[type] == m_dpmProjType)
            return static_cast<ProjType>(type);
    // A code of its own: the default of the operation kind, and only a contouring operation has a drive.
    PARAM* param = GetParamObject();
    const bool nonSpiral = param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) &&
                           static_cast<OPR*>(param)->ask_subtype() == kPvSubtypeNonSpiralDefault &&
                           !(PvIsScopr(param) && SCOPR_ask_dpm_type(param) == kPvSpiral);
    return static_cast<ProjType>(nonSpiral ? 1 : 0);
}

void ProjVecCiBuilder::SetDpmProjType(ProjType type)
{
    merrow::glue::Store(this, m_dpmProjType, type >= 1 && type <= 9 ? kPvCoreCode[type] : kPvCoreCode[0]);
}

Option ProjVecCiBuilder::GetDriveMethodOption()
{
    // Drive codes have a meaning only under contouring method 0. Of the other methods just 10 has
    // an option, and it uses the same number.
    if (m_scMethod != 0)
        return static_cast<Option>(m_scMethod == kPvFlowCut ? kPvFlowCut : 0);
    for (const PvDriveOption& d : kPvDriveOptions)
        if (d.code == m_driveMethod)
            return static_cast<Option>(d.option);
    return static_cast<Option>(0);
}

void ProjVecCiBuilder::SetDriveMethodOption(Option option)
{
    // Option 10 is a contouring method rather than a drive code, so it is missing from the table
    // and handled first. CommitToImpl writes neither field; they serve to judge the type.
    if (option == kPvFlowCut) {
        SetScMethod(kPvFlowCut);
        SetDriveMethod(0);
        return;
    }
    for (const PvDriveOption& d : kPvDriveOptions)
        if (d.option == option) {
            SetDriveMethod(d.code);
            SetScMethod(0);
            // A spiral takes a vector; with a fixed axis also the type that projects along it.
            if (d.code == kPvSpiral && (!SCOPR_is_fixed_taxis(GetParamObject()) || GetDpmProjType() > 1))
                SetDpmProjType(static_cast<ProjType>(0));
            return;
        }
    SetScMethod(0);
    SetDriveMethod(0);
}

bool ProjVecCiBuilder::CheckProjectVector()
{
    // Every type starts as allowed and the drive method strikes some out. Outside a contouring
    // operation, or under a nonzero method, none is struck out here.
    bool allowed[10];
    std::fill(std::begin(allowed), std::end(allowed), true);
    PARAM* param = GetParamObject();
    if (PvIsScopr(param) && m_scMethod == 0) {
        if (m_driveMethod == 30 || m_driveMethod == 35) {
            DPM* dpm = SCOPR_ask_dpm(param);
            const bool surfaceArea = dpm && OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId);
            TAXDS_s* axis = surfaceArea ? DPMSA_ask_taxds(static_cast<DPMSA*>(dpm)) : nullptr;
            // Type 8 needs a surface-area drive whose axis has type 12. Since the type is reset
            // before it is judged below, drive code 30 with type 8 and no such axis ends as type 1
            // and passes.
            if (!axis || axis->type != kPvSurfaceAreaAxisType) {
                allowed[8] = false;
                if (GetDpmProjType() == 8)
                    SetDpmProjType(static_cast<ProjType>(1));
            }
        } else {
            allowed[6] = allowed[7] = allowed[8] = false;
            // A spiral leaves type 0, and type 1 only with a fixed axis; type 9 falls out below
            // because the drive code is 70, not 90.
            if (m_driveMethod == kPvSpiral) {
                allowed[2] = allowed[3] = allowed[4] = allowed[5] = false;
                if (!SCOPR_is_fixed_taxis(param))
                    allowed[1] = false;
            }
        }
        allowed[9] = m_driveMethod == kPvUserFunction;
    }
    const int type = GetDpmProjType();
    const int option = GetDriveMethodOption();
    // Area milling and flow cut accept type 1 alone, whatever the table allows.
    if (option == kPvAreaMilling || option == kPvFlowCut)
        return type != 1 || !allowed[1];
    return !allowed[type];
}

int ProjVecCiBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // Not a pure query: this call can reset a type 8 to 1, so validating may change the builder.
    if (CheckProjectVector())
        return 3775744;
    return CommitRefusal();
}

int ProjVecCiBuilder::AskCommitRefusal(bool raise)
{
    if (!GetParamObject())
        return 0;
    // A null tag is no error, because the commit has defaults for it. Only a tag that leads to no
    // object, or to one of another class, is refused.
    const bool badPoint = m_point != NULL_TAG && !PvIsKind(m_point, ES_point::ClassId);
    const bool badVector = m_vector != NULL_TAG && !PvIsKind(m_vector, DIRR::ClassId);
    if (!badPoint && !badVector)
        return 0;
    // The point is read before the vector, in the order the commit uses, so that the same read
    // fails first.
    if (raise) {
        double read[3];
        if (badPoint)
            ES_ask_coordinates_of_point(m_point, read);
        DIRR_ask_direction(m_vector, read);
    }
    return OM::ErrorWrongClass;
}

void ProjVecCiBuilder::CommitToImpl()
{
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Read before anything is written, so that a point or direction gone since leaves the PARAM as it was.
    double point[3] = {0, 0, 0};
    if (m_point != NULL_TAG)
        ES_ask_coordinates_of_point(m_point, point);
    double direction[3] = {0, 0, -1};
    if (m_vector != NULL_TAG)
        DIRR_ask_direction(m_vector, direction);

    if (AskParamStatus(kPvProjTypeItem) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_int(kPvProjTypeItem, m_dpmProjType);
    // Only a contouring operation keeps a projection.
    if (!PvIsScopr(param))
        return;
    // Types 2 and 3 store a point, 4 and 5 a direction and a point, and 0 the vector tag, even a
    // null one. Types 1 and 6 to 9 are complete with the item written above.
    switch (GetDpmProjType()) {
    case 0:
        SCOPR_set_proj_vec_tag(param, m_vector);
        // The drive data keep it now: the builder forgets it, so that a copy commits the same vector.
        merrow::glue::HandOverMade(this, &ProjVecCiBuilder::m_made, m_vector);
        break;
    case 2:
    case 3: SCOPR_set_proj_point(param, point); break;
    case 4:
    case 5:
        SCOPR_set_proj_direction(param, direction);
        SCOPR_set_proj_point(param, point);
        break;
    default: break;
    }
}

char* ProjVecCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ProjVecCiBuilder"); }

} // namespace VORN::CamBuilder
