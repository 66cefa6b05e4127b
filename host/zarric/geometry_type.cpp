/*
 * Turns CAM geometry tags into plain coordinates and builds planes from XForms. The two ask
 * functions share one path: a helper resolves the tag and checks its class against a list, then a
 * chain of class tests picks the member to copy out. A wrong tag raises there, while the plane
 * conversion answers NULL_TAG instead, also when the test switch is on.
 */
#include "geometry_type.hpp"
#include "dostrel/error.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"

namespace {
bool g_fail = false;
HOST_RESET_HOOK([] { g_fail = false; });
} // namespace

tag_t CAM_GEOMETRY_TYPE_create_plane_from_xform(tag_t xform)
{
    VORN::OM::Object* o = TAG_ask_pointer_of_tag(xform);
    if (g_fail || !o || !VORN::OM::IsSubClass(o->GetClassId(), XFORM::ClassId))
        return NULL_TAG;
    double origin[3], matrix[9];
    XFORM_ask_origin_and_matrix(xform, origin, matrix);
    // Elements 6 to 8 of the matrix hold the Z axis, which becomes the plane's normal.
    return PLANE_create(origin, matrix + 6);
}

void HOST_fail_plane_from_xform(bool fail) { g_fail = fail; }

namespace {
// Gives the object if it is of one of the classes or a subclass of one. A null object or no match
// raises, so callers use the result without a null check.
VORN::OM::Object* geometryTypeObject(tag_t tag, std::initializer_list<int> classIds)
{
    VORN::OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (o)
        for (int classId : classIds)
            if (VORN::OM::IsSubClass(o->GetClassId(), classId))
                return o;
    ERROR_raise("geometry_type", __LINE__, VORN::OM::ErrorWrongClass, "Tag %u is no CAM geometry object.", tag);
}

void geometryTypeCopy(const double* from, double to[3])
{
    for (int k = 0; k < 3; ++k)
        to[k] = from[k];
}
} // namespace

void CAM_GEOMETRY_TYPE_ask_point(tag_t object, double point[3])
{
    // The last branch below casts to AXIS untested, so a class added to this list needs its own
    // branch before it.
    VORN::OM::Object* o = geometryTypeObject(object, {PLANE::ClassId, ES_point::ClassId, DIRR::ClassId, AXIS::ClassId});
    if (VORN::OM::IsSubClass(o->GetClassId(), PLANE::ClassId))
        geometryTypeCopy(static_cast<PLANE*>(o)->m_origin, point);
    else if (VORN::OM::IsSubClass(o->GetClassId(), ES_point::ClassId))
        geometryTypeCopy(static_cast<ES_point*>(o)->m_coordinates, point);
    else if (VORN::OM::IsSubClass(o->GetClassId(), DIRR::ClassId))
        geometryTypeCopy(static_cast<DIRR*>(o)->m_origin, point);
    else
        geometryTypeCopy(static_cast<AXIS*>(o)->m_origin, point);
}

void CAM_GEOMETRY_TYPE_ask_direction(tag_t object, double direction[3])
{
    // ES_point is left out on purpose of the list: a point has no direction, so its tag raises
    // here.
    VORN::OM::Object* o = geometryTypeObject(object, {PLANE::ClassId, DIRR::ClassId, AXIS::ClassId});
    if (VORN::OM::IsSubClass(o->GetClassId(), PLANE::ClassId))
        geometryTypeCopy(static_cast<PLANE*>(o)->m_normal, direction);
    else if (VORN::OM::IsSubClass(o->GetClassId(), DIRR::ClassId))
        geometryTypeCopy(static_cast<DIRR*>(o)->m_vector, direction);
    else
        geometryTypeCopy(static_cast<AXIS*>(o)->m_vector, direction);
}
