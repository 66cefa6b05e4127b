/*
 * Reads, edits and writes the top or bottom surface of drilling as a pair of PARAM items, one for
 * the type and one for the surface. InitCreate picks the pair and loads the option; the commit
 * checks for refusals, then writes through WriteSurface. A constant Z is turned into a real plane
 * on commit and stored with the plane type, so a later load derives the height again from that
 * plane. The builder remembers the planes it made, which lets a later commit delete the one it
 * replaces.
 */
#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "holes/CamBuilder_DrillSurfacePlane.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "lurrin/plane.hpp"
#include "ulmark/interfaces.hpp"
#include "wendal/eq.hpp"
#include "wendal/wcs.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace VORN::CamBuilder {

namespace {
constexpr int kDsTopSurface = 856;
constexpr int kDsBottomSurface = 857;
constexpr int kDsTopSurfaceType = 3011;
constexpr int kDsBottomSurfaceType = 3012;
// Type item values.
constexpr int kDsTypeNone = 0;
constexpr int kDsTypeFace = 1;
constexpr int kDsTypePlane = 2;
constexpr int kDsPlaneEntity = 46;

// A plane that was made for a constant Z and is held by no item any more.
bool DsUnheldPlane(tag_t plane)
{
    OM::Object* object = plane != NULL_TAG ? TAG_ask_pointer_of_tag(plane) : nullptr;
    // Both kinds of holder must be gone, parameter items and other objects. Whether the plane was
    // made for a constant Z is not tested here; CommitToImpl looks that up in m_madePlanes.
    return object && RM_ask_item_references(plane).empty() &&
           OM_count_referencing_top_objects(object, merrow::glue::AnyObjectClass()) == 0;
}

double DsDot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
} // namespace

char* DrillSurfaceBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillSurfaceBuilder"); }

DrillSurfacePlane* DrillSurfaceBuilder::GetPlaneBuilder() const { return m_plane.get(); }

void DrillSurfaceBuilder::InitCreate(PARAM* param, int item)
{
    PART_part* part = OwningPart(param, MERROW_FILE, __LINE__);
    init_object(part);
    const bool bottom = item == kDsBottomSurface;
    merrow::glue::Store(this, m_surfaceIndex, bottom ? kDsBottomSurface : kDsTopSurface);
    merrow::glue::Store(this, m_surfaceTypeIndex, bottom ? kDsBottomSurfaceType : kDsTopSurfaceType);
    SetParamObject(param);
    // Needs m_surfaceIndex, so it follows the stores above. It is made whatever the stored type,
    // so the plane option can be chosen later.
    OM::SetReferencedObject(this, m_planeAttId, DrillSurfacePlaneFactory::Create(param, m_surfaceIndex));

    // A constant Z is never read: it comes back as the plane it made.
    switch (param ? param->ask_int(m_surfaceTypeIndex) : kDsTypeNone) {
    case kDsTypeFace:
        SetSurfaceOption(JA_DRILL_SURFACE_BUILDER_surface_type_face);
        SetFace(param->ask_tag(m_surfaceIndex));
        break;
    case kDsTypePlane:
        SetSurfaceOption(JA_DRILL_SURFACE_BUILDER_surface_type_plane);
        // A surface committed at constant Z 25 loads with the plane option, and this sets the
        // constant back to 25 if the work coordinates are unchanged.
        CalculateZcConstant();
        break;
    default: SetSurfaceOption(JA_DRILL_SURFACE_BUILDER_surface_type_none); break;
    }
}

void DrillSurfaceBuilder::SetSurface(tag_t surface)
{
    if (m_surfaceOption == JA_DRILL_SURFACE_BUILDER_surface_type_face)
        SetFace(surface);
    else if (m_surfaceOption == JA_DRILL_SURFACE_BUILDER_surface_type_plane)
        if (DrillSurfacePlane* plane = GetPlaneBuilder())
            plane->SetPlane(surface);
}

tag_t DrillSurfaceBuilder::GetSurface()
{
    if (m_surfaceOption == JA_DRILL_SURFACE_BUILDER_surface_type_face)
        return m_face;
    if (m_surfaceOption == JA_DRILL_SURFACE_BUILDER_surface_type_plane)
        if (DrillSurfacePlane* plane = GetPlaneBuilder())
            return plane->GetPlane();
    return NULL_TAG;
}

void DrillSurfaceBuilder::CalculateZcConstant()
{
    // Cleared first so that the early returns leave 0 and not the height of an earlier plane.
    SetZcConstant(0);
    DrillSurfacePlane* item = GetPlaneBuilder();
    const tag_t plane = item ? item->GetPlane() : NULL_TAG;
    if (!plane || RM_ask_entity_type(plane) != kDsPlaneEntity)
        return;
    double point[3], normal[3], origin[3], wcs[9];
    PLANE_ask_point(plane, point);
    PLANE_ask_direction(plane, normal);
    WCS_ask_matrix(wcs);
    WCS_ask_origin(origin);
    const double tolerance = EQ_ask_number_tolerance();
    // The matrix holds the work axes as rows: elements 0 to 2 are X, 3 to 5 are Y and 6 to 8 are
    // Z.
    const double* x = wcs;
    const double* y = wcs + 3;
    const double* z = wcs + 6;
    // The normal may point either way along work Z: (0, 0, -1) against Z (0, 0, 1) passes, while
    // (0.6, 0, 0.8) fails on X.
    if (std::fabs(DsDot(normal, x)) > tolerance || std::fabs(DsDot(normal, y)) > tolerance ||
        std::fabs(std::fabs(DsDot(normal, z)) - 1) > tolerance)
        return;
    // Measured in work coordinates, where CreateZCPlane places it again.
    const double offset[3] = {point[0] - origin[0], point[1] - origin[1], point[2] - origin[2]};
    // With origin (0, 0, 10), Z (0, 0, 1) and point (5, 5, 35) the offset is (5, 5, 25) and the
    // result 25. Another point of the same plane gives the same height.
    SetZcConstant(DsDot(offset, z));
}

tag_t DrillSurfaceBuilder::CreateZCPlane()
{
    double origin[3], wcs[9];
    WCS_ask_origin(origin);
    WCS_ask_matrix(wcs);
    const double* z = wcs + 6;
    // The reverse of CalculateZcConstant: origin (0, 0, 10) and constant 25 give the point (0, 0,
    // 35).
    const double point[3] = {origin[0] + m_zcConstant * z[0], origin[1] + m_zcConstant * z[1],
                             origin[2] + m_zcConstant * z[2]};
    auto* planes = static_cast<IPlaneCollection*>(ZELTA::ClassInitializer::GetUnjournalledInterface("PlaneCollection"));
    auto* plane = static_cast<IPlane*>(ZELTA::ClassInitializer::GetUnjournalledInterface("IPlane"));
    // Tested before CreatePlane, so that a missing interface raises without leaving a plane
    // behind.
    if (!planes || !plane)
        ERROR_internal(MERROW_FILE, __LINE__, "DrillSurfaceBuilder::CreateZCPlane: no plane interfaces.");
    const tag_t made = planes->CreatePlane(CONTEXT_ask_work_part(), point, z, 3);
    plane->Configure(made, 31);
    return made;
}

int DrillSurfaceBuilder::AskCommitRefusal(bool raise)
{
    PARAM* param = GetParamObject();
    // Without a PARAM the commit writes nothing, so there is nothing to refuse.
    if (!param)
        return 0;
    switch (m_surfaceOption) {
    // A face deleted since it was set: the type item would be written before the face is refused.
    case JA_DRILL_SURFACE_BUILDER_surface_type_face:
        return DeadTagRefusal(raise, DeadTagToStore(param, m_surfaceIndex, m_face));
    case JA_DRILL_SURFACE_BUILDER_surface_type_plane:
        return OwnerCheckedRefusalOf(raise, CanSkipValidationOnCommit(), GetPlaneBuilder());
    default: return 0;
    }
}

void DrillSurfaceBuilder::CommitToImpl()
{
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Must be read before WriteSurface overwrites the item. If one commit made plane A and the
    // next makes B, A is what this holds; it is in m_madePlanes and is deleted if nothing else
    // holds it. A plane that is not in that list is left alone.
    const tag_t replaced = param->ask_tag(m_surfaceIndex);
    WriteSurface(param);
    // A constant-Z plane an earlier commit made and gave the item goes with the commit that replaces it, once
    // nothing names it.
    if (replaced != param->ask_tag(m_surfaceIndex) &&
        std::find(m_madePlanes.begin(), m_madePlanes.end(), replaced) != m_madePlanes.end() && DsUnheldPlane(replaced))
        UPDATE_log_object_to_delete(TAG_ask_pointer_of_tag(replaced));
}

void DrillSurfaceBuilder::WriteSurface(PARAM* param)
{
    switch (m_surfaceOption) {
    case JA_DRILL_SURFACE_BUILDER_surface_type_face:
        param->set_int(m_surfaceTypeIndex, kDsTypeFace);
        param->set_tag(m_surfaceIndex, m_face);
        break;
    case JA_DRILL_SURFACE_BUILDER_surface_type_plane:
        param->set_int(m_surfaceTypeIndex, kDsTypePlane);
        // The plane builder was created on the surface item, so the plane is left to its commit
        // and no tag is set here.
        CommitIfAny(GetPlaneBuilder(), CanSkipValidationOnCommit());
        break;
    case JA_DRILL_SURFACE_BUILDER_surface_type_zc_constant: {
        param->set_int(m_surfaceTypeIndex, kDsTypePlane);
        const tag_t made = CreateZCPlane();
        // The list is extended as a copy and stored whole through StoreKept, because it is logged
        // for undo; a push_back on the member itself would bypass that.
        std::vector<tag_t> planes = m_madePlanes;
        planes.push_back(made);
        merrow::glue::StoreKept(this, &DrillSurfaceBuilder::m_madePlanes, std::move(planes));
        param->set_tag(m_surfaceIndex, made);
        break;
    }
    default:
        param->set_int(m_surfaceTypeIndex, kDsTypeNone);
        // Clears the tag as well, so that an earlier face or plane does not stay in the item under
        // the type for none.
        param->set_tag(m_surfaceIndex, NULL_TAG);
        break;
    }
}

} // namespace VORN::CamBuilder
