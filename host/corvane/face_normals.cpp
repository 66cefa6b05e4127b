/*
 * Answers normal lookups on CAM geometry lists from values registered beforehand, not from real
 * geometry. HOST_set_planar_face and HOST_script_boundary_normal fill two maps in one shared
 * state, which the two lookups read. Planar faces are found by entity tag, boundaries by the
 * address of the list itself.
 */
#include "corvane/face_normals.hpp"
#include "corvane/geomlist.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

struct Scripted {
    std::array<double, 3> normal;
    tag_t object;
};

struct FaceNormalsState {
    std::map<tag_t, std::array<double, 3>> planarFaces;
    std::map<const RING_header_s*, Scripted> boundaries;
    std::vector<HOST_BoundaryNormalQuery> queries;
};

FaceNormalsState& faceNormalsState()
{
    static auto* s = new FaceNormalsState; // outlives the objects destroyed at exit
    return *s;
}

HOST_RESET_HOOK([] { faceNormalsState() = FaceNormalsState{}; });

// Leaves normal and face untouched on a miss, so the caller can try the next entity with the same
// buffers.
bool planar(tag_t entity, double normal[3], tag_t* face)
{
    const auto it = faceNormalsState().planarFaces.find(entity);
    if (it == faceNormalsState().planarFaces.end())
        return false;
    std::copy(it->second.begin(), it->second.end(), normal);
    *face = entity;
    return true;
}

} // namespace

bool CAMGEOM_get_first_planar_face_normal(RING_header_s* list, double normal[3], tag_t* face)
{
    if (!list)
        return false;
    for (const RING_node_s* node = list->first; node; node = node->next) {
        // An item with a member list is judged by its members alone, even when that list is empty.
        if (const RING_header_s* members = CAMGEOM_ask_itemdatalist(node)) {
            for (const RING_node_s* m = members->first; m; m = m->next)
                if (planar(static_cast<const CAMGEOM_itemdata_s*>(m->data)->entity, normal, face))
                    return true;
        } else if (planar(static_cast<const CAMGEOM_item_s*>(node->data)->entity, normal, face)) {
            return true;
        }
    }
    return false;
}

bool GM_get_first_boundary_normal(RING_header_s* list, bool outward, double normal[3], tag_t* object)
{
    // Noted before the list is checked, so null and unscripted lists appear among the queries too.
    faceNormalsState().queries.push_back({list, outward});
    const auto it = faceNormalsState().boundaries.find(list);
    if (!list || it == faceNormalsState().boundaries.end())
        return false;
    std::copy(it->second.normal.begin(), it->second.normal.end(), normal);
    *object = it->second.object;
    return true;
}

void HOST_set_planar_face(tag_t face, std::array<double, 3> normal)
{
    // (0, 3, 4) has length 5 and is stored as (0, 0.6, 0.8); a zero vector is stored unchanged,
    // which avoids dividing by 0.
    const double n = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    if (n > 0)
        for (double& c : normal)
            c /= n;
    faceNormalsState().planarFaces[face] = normal;
}

void HOST_script_boundary_normal(const RING_header_s* list, std::array<double, 3> normal, tag_t object)
{
    // Kept as given, without scaling to unit length; a second script for the same list replaces
    // the first.
    faceNormalsState().boundaries[list] = {normal, object};
}

const std::vector<HOST_BoundaryNormalQuery>& HOST_boundary_normal_queries() { return faceNormalsState().queries; }
