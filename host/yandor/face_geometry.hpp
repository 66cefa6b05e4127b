#pragma once
// What the model tells of a solid face or edge beyond its topology (yandor/brep.hpp): its form, its type, its radius,
// the kernel's sphere, and the face-solid test. Every answer is what a test set; the host reset forgets them all.
#include "dostrel/om.hpp"

// Form of a solid entity (3 a circular edge, 21 and 24 faces, …); 0 unless a test set one.
HOST_API int es_solid_read_entity_form(tag_t entity);
// Edge type (3002 a circle); 0 unless a test set one.
HOST_API int PX_edge_ask_type(tag_t edge);
// Radius of a circular edge: 0 on success; 1 (radius untouched) for an edge that is no circle.
HOST_API int PX_edge_ask_circle_radius(tag_t edge, double* radius);
// Radius that the face's data reports: 0 on success; 1 (radius untouched) for a face without one.
HOST_API int PX_face_ask_radius(tag_t face, double* radius);
// Face type (4004 spherical); 0 unless a test set one.
HOST_API int PX_face_ask_type(tag_t face);
// The kernel's surface of a face, here the face's own tag; 0 on success, else the failure a test armed.
HOST_API int BX_FACE_ask_surf(tag_t face, tag_t* surface);
struct BX_SPHERE_sf_t {
    double centre[3];
    double radius;
};
// The sphere of a surface: 0 on success; the armed failure, or 1 for a surface without sphere (sphere untouched).
HOST_API int BX_SPHERE_ask(tag_t surface, BX_SPHERE_sf_t* sphere);
// Whether the face is a face-solid constraint; false unless a test said so.
HOST_API bool CONSTRAINT_is_face_solid(tag_t face);

// Test surface.
HOST_API void HOST_set_solid_entity_form(tag_t entity, int form);
HOST_API void HOST_set_edge_type(tag_t edge, int type);
// Makes the edge a circle of the radius: edge type 3002 and form 3.
HOST_API void HOST_set_edge_circle(tag_t edge, double radius);
HOST_API void HOST_set_face_radius(tag_t face, double radius);
HOST_API void HOST_set_face_type(tag_t face, int type);
// Makes the face a sphere: face type 4004 and the kernel's sphere of that centre and radius.
HOST_API void HOST_set_face_sphere(tag_t face, const double centre[3], double radius);
HOST_API void HOST_set_face_solid(tag_t face, bool solid);
// BX_FACE_ask_surf and BX_SPHERE_ask answer the status (0 lifts it).
HOST_API void HOST_fail_kernel_calls(int status);

namespace yandor {
// For the host's own libraries: the sphere a test gave the face, whatever the kernel calls answer.
HOST_API bool SphereOf(tag_t face, BX_SPHERE_sf_t* sphere);
} // namespace yandor
