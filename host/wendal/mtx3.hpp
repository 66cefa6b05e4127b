#pragma once
// A 3 × 3 orientation matrix, stored row by row: the rows are the X, Y and Z axes in absolute coordinates.
struct MTX3_s {
    double xx, xy, xz;
    double yx, yy, yz;
    double zx, zy, zz;
};
