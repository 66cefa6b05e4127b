#pragma once
// Geometry-type helpers of the CAM utilities.
#include "dostrel/om.hpp"

// A new plane through the XForm's origin, normal to its Z axis; 0 for a tag that names no XForm, or while a
// test makes the conversion fail.
HOST_API tag_t CAM_GEOMETRY_TYPE_create_plane_from_xform(tag_t xform);

// Test surface: the conversion gives 0 while on.
HOST_API void HOST_fail_plane_from_xform(bool fail);
