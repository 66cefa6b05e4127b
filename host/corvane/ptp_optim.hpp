#pragma once
// Point-to-point ordering of the CAM core: orders a list of points for short travel between them.
#include "dostrel/host_export.hpp"

#include <vector>

struct RING_header_s;
struct RING_node_s;

// The distance between the points two nodes stand for.
using PtpDistance = double (*)(const RING_node_s* from, const RING_node_s* to);

// Reorders the list's nodes by nearest neighbour from `first` (the list's first node when null): each next node is
// the nearest of those left by `distance`, the earliest in the list among equals. The level is only recorded.
HOST_API void PtpOptim(RING_header_s* list, int level, RING_node_s* first, void* reserved, PtpDistance distance);

// Test surface: the levels of the calls so far, in order; the host reset forgets them.
HOST_API std::vector<int> HOST_ptp_optim_levels();
