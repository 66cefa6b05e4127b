#pragma once
// Vectors of three doubles, as the math library takes them.
#include "dostrel/host_export.hpp"

// The unit vector of vec into unit and its length into magnitude (either may be null). False, with unit
// (0, 0, 0), when the length is below tolerance.
HOST_API bool VEC3_unitize(const double vec[3], double tolerance, double* magnitude, double unit[3]);

// True when a and b point the same way or opposite ways within tolerance: the sine of the angle between
// them is at most tolerance. A vector shorter than 1e-300 is parallel to none.
HOST_API bool VEC3_is_parallel(const double a[3], const double b[3], double tolerance);

// True when a and b are at right angles within tolerance: the cosine of the angle between them is at most
// tolerance in size. A vector shorter than 1e-300 is perpendicular to none.
HOST_API bool VEC3_is_perpendicular(const double a[3], const double b[3], double tolerance);

// A unit vector at right angles to vec into perp: vec crossed with the axis that vec is least along. (1, 0, 0)
// for a vector shorter than 1e-300.
HOST_API void VEC3_ask_perpendicular(const double vec[3], double perp[3]);
