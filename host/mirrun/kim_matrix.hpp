#pragma once
// Matrices of the machine's kinematic model (the simulation services).
#include "dostrel/om.hpp"

// The 4 × 4 transformation of a coordinate system, row by row: the upper 3 × 3 holds the system's X, Y and Z
// axes as its columns, the fourth column its origin, the last row 0, 0, 0, 1. A tag that names no coordinate
// system raises 580106.
HOST_API void SV_KIM_create_mtx4_from_csys(tag_t csys, double matrix[16]);
