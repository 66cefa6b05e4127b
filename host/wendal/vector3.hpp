#pragma once
// A vector of three doubles, as the math library passes them by value.
namespace VORN::Math {

struct Vector3 {
    double x = 0, y = 0, z = 0;
};

} // namespace VORN::Math
