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
