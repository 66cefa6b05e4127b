#pragma once
// The host's global record of the session's modelling state.
#include "dostrel/host_export.hpp"

struct globat_s {
    // The work coordinate system: its origin, and its axes as the columns of the matrix (row-major, 9 values),
    // so that column 2 is its Z axis. HOST_set_wcs (wendal/wcs.hpp) keeps it.
    double wcsOrigin[3];
    double wcsMatrix[9];
    // The machine coordinate system, stored the same way: its origin, and its X, Y and Z axes as the columns of
    // the matrix (row by row), so that a point with machine coordinates c lies at mcsOrigin + mcsMatrix·c.
    // HOST_set_mcs keeps it; the absolute system after every host reset.
    double mcsOrigin[3];
    double mcsMatrix[9];
};

HOST_API extern globat_s globat;

// Test surface: the machine coordinate system's origin and matrix, as globat stores them (row by row, the
// columns the axes).
HOST_API void HOST_set_mcs(const double origin[3], const double matrix[9]);
