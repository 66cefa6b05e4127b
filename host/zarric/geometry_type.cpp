#include "geometry_type.hpp"
#include "lurrin/plane.hpp"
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
    return PLANE_create(origin, matrix + 6);
}

void HOST_fail_plane_from_xform(bool fail) { g_fail = fail; }
