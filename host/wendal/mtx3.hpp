#pragma once
// A 3 × 3 orientation matrix, stored row by row: the rows are the X, Y and Z axes in absolute coordinates.
#include "dostrel/host_export.hpp"

struct MTX3_s {
    double xx, xy, xz;
    double yx, yy, yz;
    double zx, zy, zz;
};

// product = a · b (product may be a or b).
HOST_API void MTX3_multiply(const MTX3_s* a, const MTX3_s* b, MTX3_s* product);

// The matrix whose rows are the given X, Y and Z axes, each made a unit vector (a zero axis stays zero). The axes
// are taken as they are: the caller gives them at right angles.
HOST_API void MTX3_init_x_y_z(const double x[3], const double y[3], const double z[3], MTX3_s* matrix);
