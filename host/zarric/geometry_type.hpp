#pragma once
// Geometry-type helpers of the CAM utilities.
#include "dostrel/om.hpp"

// A new plane through the XForm's origin, normal to its Z axis; 0 for a tag that names no XForm, or while a
// test makes the conversion fail.
HOST_API tag_t CAM_GEOMETRY_TYPE_create_plane_from_xform(tag_t xform);

// Test surface: the conversion gives 0 while on.
HOST_API void HOST_fail_plane_from_xform(bool fail);

// The point of a CAM geometry object: a point's coordinates, a plane's origin, a direction's or an axis's origin.
// Its direction: a plane's normal, a direction's or an axis's vector. Any other tag raises 580106.
HOST_API void CAM_GEOMETRY_TYPE_ask_point(tag_t object, double point[3]);
HOST_API void CAM_GEOMETRY_TYPE_ask_direction(tag_t object, double direction[3]);
