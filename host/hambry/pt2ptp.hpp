#pragma once
// The process-wide point-to-point record, which drilling groups and point-to-point operations share.
#include "dostrel/host_export.hpp"

struct PT2PTP_TAG {
    // The reals of items 855 and 854, as the last drilling group read them.
    double item855;
    double item854;
    // 1 when the arc axis is the tool axis.
    int arcAxis;
};

// Zero at start and after every host reset.
HOST_API extern PT2PTP_TAG pt2ptp;
