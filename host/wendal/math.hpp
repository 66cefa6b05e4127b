#pragma once
// Points and vectors of the host's math library.
#include "wendal/vector3.hpp"

namespace VORN::Math {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

} // namespace VORN::Math
