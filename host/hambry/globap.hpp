#pragma once
// The process-wide record of the core's global operation settings.
#include "dostrel/host_export.hpp"

struct GLOBAP_TAG {
    // The feed rates every hole-making operation shares.
    double engageFeed;
    double rapidFeed;
};

// Zero at start and after every host reset.
HOST_API extern GLOBAP_TAG globap;
