/*
 * Holds a fixed tool axis as a type and a direction tag, and moves both between the builder and
 * its operation. The class of the parameter object picks the path: items 280 and 1202 for a PMOP,
 * the TAXPS_s record for a SCOPR, both when loading in Initialize and when writing in
 * CommitToImpl. A planar operation's inherited direction is loaded as a copy, which the commit
 * compares with the inherited one to decide whether anything needs writing. GetToolAxis works out
 * the vector for the current type on request and stores nothing. Validation and commit both ask
 * NoDirection, so they refuse the same tags.
 */
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/face_normals.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/planar_axis.hpp"
#include "corvane/smart_object.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "pellarn/taxps.hpp"
#include "wendal/eq.hpp"
#include "wendal/globat.hpp"

#include <algorithm>
#include <cmath>

namespace VORN::CamBuilder {

namespace {
enum TafItem : int { kTafType = 280, kTafDirection = 1202 };
enum TafGeometry : int { kTafBoundaryGeometry = 3001, kTafCutAreaGeometry = 3008 };
constexpr int kTafFixedAxisContour = 210;
// Limit on the length of the difference between two direction vectors, not on an angle.
constexpr double kTafSameDirection = 1e-10;

bool TafIsKind(const PARAM* param, int classId) { return param && OM::IsSubClass(param->GetClassId(), classId); }

bool TafIsDirection(tag_t tag)
{
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    return object && OM::IsSubClass(object->GetClassId(), DIRR::ClassId);
}

void TafMachineZ(PMOP* pmop, double z[3])
{
    double matrix[9];
    PMOP_ask_machcs(pmop, matrix);
    // The Z axis is the third row of the matrix, elements 6, 7 and 8.
    for (int k = 0; k < 3; ++k)
        z[k] = matrix[6 + k];
}

// The list of one geometry type as the owning operation builder edits it, else as the core keeps it.
RING_header_s* TafGeometryList(CamBuilder* owner, int type, PMOP* pmop, RING_header_s* (PMOP::*core)() const)
{
    if (auto* operation = dynamic_cast<OperationBuilder*>(owner))
        if (Geometry* geometry = operation->GetGeometry(type)) {
            // The rebuild comes before the list is asked for, so that edits still held in the
            // operation builder count. A null list falls through to the core's own.
            geometry->RebuildDecomposedGeomList();
            if (RING_header_s* list = geometry->GetDecomposedGeomList())
                return list;
        }
    return (pmop->*core)();
}
} // namespace

void ToolAxisFixed::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "ToolAxisFixed class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    Initialize();
}

char* ToolAxisFixed::ask_journal_class_name() { return SM_string_copy("CAM.ToolAxisFixed"); }

// Loading again replaces a type or direction that was edited but not yet committed.
void ToolAxisFixed::UpdateData() { Initialize(); }

JA_TOOL_AXIS_FIXED_types ToolAxisFixed::GetToolAxisType()
{
    const int type = GetTlaxisType();
    return type >= 1 && type <= 4 ? static_cast<JA_TOOL_AXIS_FIXED_types>(type) : JA_TOOL_AXIS_FIXED_types_default;
}

void ToolAxisFixed::SetToolAxisType(JA_TOOL_AXIS_FIXED_types type)
{
    SetTlaxisType(type >= 1 && type <= 4 ? type : JA_TOOL_AXIS_FIXED_types_default);
}

void ToolAxisFixed::Initialize()
{
    PARAM* param = GetParamObject();
    if (TafIsKind(param, PMOP::ClassId))
        InitializePlanar(param);
    else if (TafIsKind(param, SCOPR::ClassId))
        InitializeContour(param);
}

void ToolAxisFixed::InitializePlanar(PARAM* param)
{
    // The type is loaded first because the choice of direction below depends on it. Where item 280
    // does not apply, the type already in the builder decides.
    if (AskParamStatus(kTafType) != PARAM_STATUS_NOT_APPLICABLE)
        SetTlaxisType(param->ask_int(kTafType));
    auto* pmop = dynamic_cast<PMOP*>(param);
    if (!pmop)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "ToolAxisFixed class received no PMOP object.");
    tag_t direction = NULL_TAG;
    // A specified type takes the operation's own tool axis. Any other type still picks up an
    // inherited item 1202, and otherwise the vector is cleared.
    if (GetTlaxisType() == JA_TOOL_AXIS_FIXED_types_specified)
        direction = PMOP_ask_tool_axis(pmop);
    else if (AskParamStatus(kTafDirection) == PARAM_STATUS_INHERITED)
        direction = param->ask_tag_value(kTafDirection);
    // Editing the inherited object itself would change the direction of the parent that owns it,
    // so the builder works on a copy.
    if (direction && param->is_inherited(kTafDirection))
        direction = LocalCopy(direction);
    SetVector(direction);
    SetNormalToFloorOpt(TafIsKind(param, PMOP_pme::ClassId) ||
                        (PMOP_is_planar_milling(param) && !PMOP_is_3d_curve_profile(param) &&
                         !PMOP_is_profile_drive_point(param)));
    SetNormalToFirstFaceOpt(TafIsKind(param, PMOP_fc::ClassId));
}

void ToolAxisFixed::InitializeContour(PARAM* param)
{
    const TAXPS_s* record = SCOPR_ask_taxps(param);
    tag_t direction = record->fixedAxisTag;
    // The record's own tag wins; the inherited item is asked only when the record has none.
    if (!direction && AskParamStatus(kTafDirection) == PARAM_STATUS_INHERITED)
        direction = param->ask_tag_value(kTafDirection);
    SetTlaxisType(record->type == TAXPS_s::kFixedAxis ? JA_TOOL_AXIS_FIXED_types_specified
                                                       : JA_TOOL_AXIS_FIXED_types_default);
    // With no direction found, the vector already in the builder stays, unlike the planar path,
    // which stores the null.
    if (direction)
        SetVector(direction);
}

tag_t ToolAxisFixed::LocalCopy(tag_t inherited)
{
    tag_t copy = NULL_TAG;
    PARAM_copy_smart_object(inherited, &copy);
    // When the smart copy yields nothing, a plain direction with the same components is made at
    // the origin, so the caller still gets an object separate from the inherited one.
    if (!copy) {
        const double origin[3] = {0, 0, 0};
        double vector[3];
        DIRR_ask_direction(inherited, vector);
        copy = DIRR_create_doubles(inherited, 0, origin, vector);
    }
    // Noted as made here, which gives the builder the duty to delete it and lets CommitPlanar tell
    // it from a direction that was handed in.
    merrow::glue::KeepMade(this, &ToolAxisFixed::m_madeDirections, copy);
    return copy;
}

tag_t ToolAxisFixed::GetToolAxis(Math::Vector3* axis)
{
    double v[3] = {0, 0, 1};
    tag_t tag = NULL_TAG;
    PARAM* param = GetParamObject();
    auto* pmop = dynamic_cast<PMOP*>(param);
    switch (GetTlaxisType()) {
    case JA_TOOL_AXIS_FIXED_types_specified:
    case JA_TOOL_AXIS_FIXED_types_specified_once:
        tag = GetVector();
        // A tag that is no direction is still returned, but the vector stays (0, 0, 1).
        if (TafIsDirection(tag))
            DIRR_ask_direction(tag, v);
        break;
    case JA_TOOL_AXIS_FIXED_types_normal_to_floor:
        if (!pmop)
            break;
        TafMachineZ(pmop, v);
        // For a profile drive point the machine Z is the answer and the floor is not asked.
        if (!PMOP_is_profile_drive_point(pmop)) {
            double floor[3];
            PMOP_ask_floor(pmop, floor);
            const double dot = floor[0] * v[0] + floor[1] * v[1] + floor[2] * v[2];
            // Turns the floor normal to the machine Z side. With Z (0, 0, 1) and floor (0, 0, -1),
            // dot is -1, sign is -1 and the axis becomes (0, 0, 1). A floor normal at right angles
            // to Z gives a dot near 0 and keeps its direction.
            const double sign = dot < -EQ_ask_number_tolerance() ? -1.0 : 1.0;
            for (int k = 0; k < 3; ++k)
                v[k] = sign * floor[k];
        }
        break;
    case JA_TOOL_AXIS_FIXED_types_normal_to_first_face:
        if (!pmop)
            break;
        // Cut-area faces come first, then the boundary, then the machine Z; the first search that
        // succeeds fills both the vector and the tag.
        if (CAMGEOM_get_first_planar_face_normal(
                TafGeometryList(GetParentBuilder(), kTafCutAreaGeometry, pmop, &PMOP::ask_cut_area_list), v, &tag))
            break;
        if (GM_get_first_boundary_normal(
                TafGeometryList(GetParentBuilder(), kTafBoundaryGeometry, pmop, &PMOP::ask_boundary_list), true, v, &tag))
            break;
        // Clears anything a failed search may have put into the tag, since the machine Z comes
        // from no object.
        tag = NULL_TAG;
        TafMachineZ(pmop, v);
        break;
    case JA_TOOL_AXIS_FIXED_types_default:
        if (pmop) {
            TafMachineZ(pmop, v);
        } else if (TafIsKind(param, SCOPR::ClassId)) {
            // Here Z is the third column, elements 2, 5 and 8, not the third row as in
            // TafMachineZ.
            for (int k = 0; k < 3; ++k)
                v[k] = globat.wcsMatrix[k * 3 + 2];
        }
        break;
    default:
        break;
    }
    if (axis) {
        // Rounding touches only the vector handed out, and turns a component such as -0.0 into
        // plain 0.
        const double tol = EQ_ask_length_tolerance();
        for (double& c : v)
            if (std::fabs(c) <= tol)
                c = 0.0;
        *axis = {v[0], v[1], v[2]};
    }
    return tag;
}

tag_t ToolAxisFixed::NoDirection()
{
    PARAM* param = GetParamObject();
    // The checks follow the order of the reads in CommitPlanar, so a change to one needs the same
    // change in the other. A tag counts as wrong only if that commit would reach it.
    if (!dynamic_cast<PMOP*>(param) || AskParamStatus(kTafDirection) == PARAM_STATUS_NOT_APPLICABLE)
        return NULL_TAG;
    const tag_t vector = GetVector();
    if (!vector)
        return NULL_TAG;
    const tag_t inherited = param->is_inherited(kTafDirection) ? param->ask_tag_value(kTafDirection) : NULL_TAG;
    // The commit returns on this equality before it reads any direction, so the tag's class does
    // not matter.
    if (inherited == vector)
        return NULL_TAG;
    if (!TafIsDirection(vector))
        return vector;
    // The inherited tag is read only for the comparison, yet a wrong class there would stop the
    // commit as well.
    return inherited && !TafIsDirection(inherited) ? inherited : NULL_TAG;
}

int ToolAxisFixed::validate_nothrow()
{
    if (int code = ToolAxisBase::validate_nothrow())
        return code;
    return NoDirection() ? OM::ErrorWrongClass : 0;
}

void ToolAxisFixed::CommitToImpl()
{
    // Refused before the first write: the host's own error for the tag that is no direction.
    if (const tag_t wrong = NoDirection()) {
        double unused[3];
        DIRR_ask_direction(wrong, unused);
    }
    // Must come before the writes: item 280 would otherwise receive 4, and CommitContour, which
    // tests for type 1, would clear the record instead of filling it.
    if (GetTlaxisType() == JA_TOOL_AXIS_FIXED_types_specified_once)
        SetToolAxisType(JA_TOOL_AXIS_FIXED_types_specified);
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (TafIsKind(param, PMOP::ClassId))
        CommitPlanar(param);
    else if (TafIsKind(param, SCOPR::ClassId))
        CommitContour(param);
}

void ToolAxisFixed::CommitPlanar(PARAM* param)
{
    auto* pmop = dynamic_cast<PMOP*>(param);
    if (!pmop)
        return;
    if (AskParamStatus(kTafType) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_int(kTafType, GetTlaxisType());
    if (AskParamStatus(kTafDirection) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    const tag_t vector = GetVector();
    // No direction means no local value, so the item's local value is removed rather than set to a
    // null tag.
    if (!vector) {
        param->remove_local_value(kTafDirection);
        return;
    }
    if (param->is_inherited(kTafDirection)) {
        const tag_t inherited = param->ask_tag_value(kTafDirection);
        // The inherited direction itself is the parent's, never this builder's to drop.
        if (inherited == vector)
            return;
        // With nothing inherited, the builder's direction is written below.
        if (inherited) {
            double a[3], b[3];
            DIRR_ask_direction(inherited, a);
            DIRR_ask_direction(vector, b);
            // For example, (0, 0, 1) against (0, 0.000001, 1) gives 0.000001, which is above the
            // limit, so the direction is written; an untouched copy gives 0 and is not.
            const double distance = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                              (a[2] - b[2]) * (a[2] - b[2]));
            // Left unwritten: the builder goes on naming it, as a fresh one names its copy of the inherited
            // direction. Its own copy goes with it; one it was given becomes its own, kept while another holds it.
            if (distance <= kTafSameDirection) {
                if (std::find(m_madeDirections.begin(), m_madeDirections.end(), vector) == m_madeDirections.end())
                    merrow::glue::KeepTaken(this, &ToolAxisFixed::m_takenDirections, vector);
                return;
            }
        }
    }
    PMOP_set_smart_taxis(pmop, vector);
}

void ToolAxisFixed::CommitContour(PARAM* param)
{
    auto* scopr = dynamic_cast<SCOPR*>(param);
    // Other subtypes leave before the record is fetched, so their data stay as they are.
    if (!scopr || scopr->ask_subtype() != kTafFixedAxisContour)
        return;
    TAXPS_s* record = SCOPR_ask_taxps(param);
    // The tag and the stored components are cleared together, so no old vector is left behind
    // without its object.
    if (GetTlaxisType() != JA_TOOL_AXIS_FIXED_types_specified) {
        record->set_fixed_axis_tag(NULL_TAG);
        record->clear_fixed_axis();
        return;
    }
    const tag_t vector = GetVector();
    double direction[3] = {0, 0, 0};
    if (TafIsDirection(vector))
        DIRR_ask_direction(vector, direction);
    record->set_fixed_axis_tag(vector);
    record->set_fixed_axis(direction);
}

} // namespace VORN::CamBuilder
