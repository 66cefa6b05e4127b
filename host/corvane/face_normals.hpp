#pragma once
// Normals the core finds in a CAM geometry list (corvane/geomlist.hpp): that of its first planar face, and that
// of its first boundary.
#include "dostrel/om.hpp"

#include <array>
#include <vector>

struct RING_header_s;

// The first planar face of the list, in item order and, in a collector item, in member order: its unit normal into
// normal and its tag into face; false, and nothing written, when the list (or null) holds none.
HOST_API bool CAMGEOM_get_first_planar_face_normal(RING_header_s* list, double normal[3], tag_t* face);
// The normal of the first boundary of the list and the object it comes from, as a test scripted them for that list;
// false, and nothing written, for a list without a script.
HOST_API bool GM_get_first_boundary_normal(RING_header_s* list, bool outward, double normal[3], tag_t* object);

// Test surface; every host reset forgets them.
// A face (any entity) the core takes as planar, with its normal (made a unit vector).
HOST_API void HOST_set_planar_face(tag_t face, std::array<double, 3> normal);
HOST_API void HOST_script_boundary_normal(const RING_header_s* list, std::array<double, 3> normal, tag_t object);
// The calls of GM_get_first_boundary_normal: list and flag, in order.
struct HOST_BoundaryNormalQuery {
    const RING_header_s* list;
    bool outward;
};
HOST_API const std::vector<HOST_BoundaryNormalQuery>& HOST_boundary_normal_queries();
