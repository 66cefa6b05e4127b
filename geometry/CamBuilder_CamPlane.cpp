/*
 * Loads one plane for a PARAM, tracks whether it was changed and passes it on at commit.
 * InitCreate asks the subclass for the initial tag and, when that is an XForm, works on a plane
 * made from it. SetPlane and MarkAsModified set the modified flag, which CommitToImpl consults
 * only in the XForm case; a plane that was stored as a plane is committed whatever the flag says.
 */
#include "geometry/CamBuilder_CamPlane.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "lurrin/plane.hpp"
#include "zarric/geometry_type.hpp"

namespace VORN::CamBuilder {

namespace {
PLANE* PlaneOf(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), PLANE::ClassId) ? static_cast<PLANE*>(o) : nullptr;
}
} // namespace

void CamPlane::InitCreate(PARAM* param)
{
    PART_part* part = OwningPart(param, MERROW_FILE, __LINE__);
    init_object(part);
    // Bound before GetInitialPlaneTag is called, so that an override can already ask for the
    // PARAM.
    SetParamObject(param);

    tag_t plane = GetInitialPlaneTag();
    if (!plane) {
        SetPlanePrivate(NULL_TAG);
        return;
    }
    // Type 219 is handled as an XForm and type 46 as a plane; a tag of another type is an error.
    if (RM_ask_entity_type(plane) == 219) {
        merrow::glue::Store(this, m_wasXform, true);
        SetInitialPlaneXform(plane);
        plane = CAM_GEOMETRY_TYPE_create_plane_from_xform(plane);
        if (!plane)
            ERROR_internal(MERROW_FILE, __LINE__, "CamPlane::InitCreate: cannot convert XForm to Plane type");
        merrow::glue::KeepMade(this, &CamPlane::m_madePlane, plane);
    } else if (RM_ask_entity_type(plane) != 46) {
        ERROR_internal(MERROW_FILE, __LINE__, "CamPlane::InitCreate: invalid plane tag given.");
    }
    SetPlanePrivate(plane);
    if (PLANE* object = PlaneOf(plane))
        object->WatchModifications(true);
}

// A tag that no longer resolves to an object reads as NULL_TAG, so a commit does not pass on a
// plane that is gone.
tag_t CamPlane::GetPlanePrivate() const { return TAG_ask_pointer_of_tag(m_plane.tag()) ? m_plane.tag() : NULL_TAG; }

tag_t CamPlane::GetPlane() { return GetPlanePrivate(); }

void CamPlane::SetPlane(tag_t plane)
{
    tag_t old = m_plane.tag();
    SetPlanePrivate(plane);
    if (!old && plane)
        if (PLANE* object = PlaneOf(plane))
            object->MarkAsModified();
    // Without this, another plane over an XForm would be neither written nor kept.
    if (plane != old)
        merrow::glue::Store(this, m_modified, true);
}

void CamPlane::MarkAsModified() { merrow::glue::Store(this, m_modified, true); }

void CamPlane::SetPlanePrivate(tag_t plane) { OM::SetReferencedObject(this, m_planeAttId, plane); }

void CamPlane::SetInitialPlaneXform(tag_t xform) { OM::SetReferencedObject(this, m_initialPlaneXformAttId, xform); }

void CamPlane::CommitToImpl()
{
    if (m_wasXform) {
        if (!m_modified)
            return; // the plane made from the XForm goes with the builder
        // The reference is dropped before the XForm is logged for deletion, so this builder no
        // longer names it. An XForm the PARAM does not own is left alone, and only the plane is
        // committed.
        if (tag_t xform = m_initialPlaneXform.tag(); xform && OwnsInitialPlane()) {
            SetInitialPlaneXform(NULL_TAG);
            UPDATE_log_entity_to_delete(xform);
        }
    }
    CommitPlaneTag(GetPlanePrivate());
}

void CamPlane::implement_destroy()
{
    if (m_planeReferencers) {
        SM_free(m_planeReferencers);
        m_planeReferencers = nullptr;
    }
}

void CamPlane::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
