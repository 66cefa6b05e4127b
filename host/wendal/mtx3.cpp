#include "wendal/mtx3.hpp"

void MTX3_multiply(const MTX3_s* a, const MTX3_s* b, MTX3_s* product)
{
    const double* x = &a->xx;
    const double* y = &b->xx;
    double p[9];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p[row * 3 + column] =
                x[row * 3] * y[column] + x[row * 3 + 1] * y[3 + column] + x[row * 3 + 2] * y[6 + column];
    *product = {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]};
}
