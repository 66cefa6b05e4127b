#pragma once
// Points and vectors of the host's math library.

namespace VORN::Math {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

struct Vector3 {
    double x = 0, y = 0, z = 0;
};

} // namespace VORN::Math
