/*
 * Measures, normalises and compares plain arrays of three doubles, and finds a direction at right
 * angles to one. Everything rests on Length; the two angle tests divide by both lengths, so their
 * tolerance concerns the angle alone and not the size of the vectors.
 */
#include "vec3.hpp"

#include <cmath>

namespace {
constexpr double kShortest = 1e-300;

double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
} // namespace

bool VEC3_unitize(const double vec[3], double tolerance, double* magnitude, double unit[3])
{
    const double length = Length(vec);
    if (magnitude)
        *magnitude = length;
    // The second condition matters for a tolerance of 0 or less: a zero vector would pass the
    // first one and be divided by its zero length.
    const bool ok = length >= tolerance && length > 0;
    if (unit)
        for (int k = 0; k < 3; ++k)
            unit[k] = ok ? vec[k] / length : 0.0;
    return ok;
}

bool VEC3_is_parallel(const double a[3], const double b[3], double tolerance)
{
    const double la = Length(a), lb = Length(b);
    if (la < kShortest || lb < kShortest)
        return false;
    const double cross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return Length(cross) / (la * lb) <= tolerance;
}

bool VEC3_is_perpendicular(const double a[3], const double b[3], double tolerance)
{
    const double la = Length(a), lb = Length(b);
    if (la < kShortest || lb < kShortest)
        return false;
    return std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb) <= tolerance;
}

void VEC3_ask_perpendicular(const double vec[3], double perp[3])
{
    if (Length(vec) < kShortest) {
        perp[0] = 1.0;
        perp[1] = perp[2] = 0.0;
        return;
    }
    // Crossing with the axis of the smallest component keeps the product away from zero. For (0,
    // 0, 5) least stays 0, the cross product is (0, 5, 0) and perp becomes (0, 1, 0).
    int least = 0;
    for (int k = 1; k < 3; ++k)
        if (std::fabs(vec[k]) < std::fabs(vec[least]))
            least = k;
    double axis[3] = {0.0, 0.0, 0.0};
    axis[least] = 1.0;
    const double cross[3] = {vec[1] * axis[2] - vec[2] * axis[1], vec[2] * axis[0] - vec[0] * axis[2],
                             vec[0] * axis[1] - vec[1] * axis[0]};
    const double length = Length(cross);
    for (int k = 0; k < 3; ++k)
        perp[k] = cross[k] / length;
}
