#pragma once
// The rows of a right-handed frame from an X axis and a direction in its XY plane, as coordinate systems and
// XForms of the model keep them.
#include <array>
#include <cmath>

namespace lurrin {

inline void FrameMatrix(const std::array<double, 3>& xAxis, const std::array<double, 3>& yAxis, double matrix[9])
{
    using V = std::array<double, 3>;
    auto cross = [](const V& a, const V& b) {
        return V{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    auto unit = [](const V& a) {
        double n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        return n > 0 ? V{a[0] / n, a[1] / n, a[2] / n} : a;
    };
    const V x = unit(xAxis);
    const V z = unit(cross(x, yAxis));
    const V y = cross(z, x);
    for (int k = 0; k < 3; ++k) {
        matrix[k] = x[k];
        matrix[3 + k] = y[k];
        matrix[6 + k] = z[k];
    }
}

} // namespace lurrin
