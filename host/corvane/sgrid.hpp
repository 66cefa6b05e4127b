#pragma once
// Surface grids of a drive-surface area: the ordered list of grid surfaces and its two directions.
#include "dostrel/host_export.hpp"
#include "hambry/ring.hpp"

// Directions across a surface grid; 0 is none.
enum CUT_DIRECTION_t : int {
    CUT_DIRECTION_none = 0,
    CUT_DIRECTION_1 = 1,
    CUT_DIRECTION_2 = 2,
    CUT_DIRECTION_3 = 3,
    CUT_DIRECTION_4 = 4,
};

// Reorders the grid list for the two directions; *list receives the new head.
HOST_API void SGRID_rearrange_list(RING_header_s** list, int* first, int* second);

// Test surface: the head the next rearrangements hand back (null keeps the list given); cleared at reset.
HOST_API void HOST_set_rearranged_list(RING_header_s* head);
