#pragma once
// A 4 × 4 transformation matrix, stored row by row.
struct MTX4_s {
    double m[16];
};
