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

// Grid lists: a CAM geometry list (corvane/geomlist.hpp; custom, items with application data) whose list
// application data under SGRID_DATA_KEY (APP_DATA__ask_app_data(list->app, 26)) are its grid data. Rows and columns are 0 on a new list.
constexpr int SGRID_DATA_KEY = 26;
struct SGRID_data_s {
    int numRows;
    int numCols;
    bool reverseRacetrack;
    double tolerance;
    int materialSide; // the tool-position value SGRID_set_material_side gave; 0 on a new list
};
// A new grid list in the pool (list, items and grid data); the flag is kept, not used. Journal
// "SGRID_create_init_list(0.001, 0)".
HOST_API RING_header_s* SGRID_create_init_list(double tolerance, int flag, CMEM_pool_t pool);
// The material side of the grid (the drive's tool-position value, 1 to 4) into its grid data; nothing for a list
// without. Journal "SGRID_set_material_side(2)".
HOST_API void SGRID_set_material_side(RING_header_s* list, int side);
