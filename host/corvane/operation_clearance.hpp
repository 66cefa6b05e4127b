#pragma once
// The clearance plane of a planar-type operation, as the core keeps it beside the operation's items.
#include "dostrel/host_export.hpp"

#include <array>

class PMOP;

// The clearance status (1: the operation has a clearance plane), its point and its normal: 0, (0, 0, 0) and
// (0, 0, 1) unless a test set them.
HOST_API int PMOP_ask_clrst(PMOP* pmop);
HOST_API void PMOP_ask_clrpt(PMOP* pmop, double point[3]);
HOST_API void PMOP_ask_clrnr(PMOP* pmop, double normal[3]);

// Test surface: the operation's answers (by its tag); the host reset forgets them.
HOST_API void HOST_set_pmop_clearance(PMOP* pmop, int status, std::array<double, 3> point,
                                      std::array<double, 3> normal);
