#pragma once
// The math library's global tolerance record.
#include "dostrel/host_export.hpp"

struct acom_s {
    double distanceTolerance;        // 0.001
    double distanceToleranceSquared; // 1e-6: the square of it, as the kernel's comparisons use it
    double angleTolerance;           // radians, 1e-8
    int units;                       // the unit system of the work: 1 (the default) or 0
};
// Tests write it directly; every host reset puts the defaults back.
HOST_API extern acom_s acom;
