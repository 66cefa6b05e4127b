/*
 * Multiplies 3x3 matrices and builds one whose rows are given axes scaled to unit length.
 */
#include "wendal/mtx3.hpp"

#include <cmath>

void MTX3_multiply(const MTX3_s* a, const MTX3_s* b, MTX3_s* product)
{
    const double* x = &a->xx;
    const double* y = &b->xx;
    // Collected apart from the inputs, so product may be the same matrix as a or b.
    double p[9];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p[row * 3 + column] =
                x[row * 3] * y[column] + x[row * 3 + 1] * y[3 + column] + x[row * 3 + 2] * y[6 + column];
    *product = {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]};
}

void MTX3_init_x_y_z(const double x[3], const double y[3], const double z[3], MTX3_s* matrix)
{
    double* rows = &matrix->xx;
    const double* axes[3] = {x, y, z};
    for (int row = 0; row < 3; ++row) {
        const double* a = axes[row];
        const double length = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        // An axis of length 0 gives a zero row, avoiding a division by zero.
        for (int k = 0; k < 3; ++k)
            rows[row * 3 + k] = length > 0 ? a[k] / length : 0;
    }
}
