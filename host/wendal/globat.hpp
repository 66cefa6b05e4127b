#pragma once
// The host's global record of the session's modelling state.
#include "dostrel/host_export.hpp"

struct globat_s {
    // The work coordinate system: its origin, and its axes as the columns of the matrix (row-major, 9 values),
    // so that column 2 is its Z axis. HOST_set_wcs (wendal/wcs.hpp) keeps it.
    double wcsOrigin[3];
    double wcsMatrix[9];
};

HOST_API extern globat_s globat;
