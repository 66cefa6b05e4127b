#pragma once
// The process-wide record of the core's milling settings.
#include "dostrel/host_export.hpp"

struct millgp_s {
    // The tool-axis type the last point-to-point commit wrote.
    int toolAxis;
    // The values point-to-point operations copy into items 226 and 229.
    int item226;
    int item229;
};

// Zero at start and after every host reset.
HOST_API extern millgp_s millgp;
