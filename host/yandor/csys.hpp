#pragma once
// The part utilities' query of a coordinate system (lurrin/csys.hpp makes them).
#include "dostrel/om.hpp"

// The orientation matrix (rows X, Y, Z) and origin of the coordinate system *csys; a tag that names none raises
// 580106.
HOST_API void v6062(const tag_t* csys, double matrix[9], double origin[3]);
