#pragma once
// The work coordinate system of the work part.
#include "dostrel/host_export.hpp"

// Rows of the WCS orientation: row k is axis k in absolute coordinates (row-major, 9 values).
HOST_API void WCS_ask_matrix(double matrix[9]);
HOST_API void WCS_ask_origin(double origin[3]);
// The Z axis of the WCS in absolute coordinates (row 2 of the matrix).
HOST_API void WCS_ask_z_axis(double axis[3]);

// A direction in absolute coordinates into work coordinates, in place: component k becomes its projection on
// WCS axis k (row k of WCS_ask_matrix). The origin plays no part.
HOST_API void map11(double vector[3]);

// Test surface; back to the absolute system at every host reset.
HOST_API void HOST_set_wcs(const double origin[3], const double matrix[9]);

struct MTX3_s;
// Makes the WCS the system of that origin and orientation (rows X, Y, Z); undoable; journal
// "WCS_set_origin_and_orientation((x, y, z), (xx, xy, xz, yx, yy, yz, zx, zy, zz))".
HOST_API void WCS_set_origin_and_orientation(const double origin[3], const MTX3_s* orientation);
// Shows the WCS at its origin. Recorded only: journal "base_WCS_Origin()".
HOST_API void base_WCS_Origin();

// ---- The WCS as a coordinate-system record.
struct CSYS_s;
// The WCS's origin and orientation (rows X, Y, Z) into *csys.
HOST_API void WCS_ask_coordinate_system(CSYS_s* csys);
