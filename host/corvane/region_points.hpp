#pragma once
// Region start points and predrill points of a planar-type operation, and the list of custom points that the
// core builds from the region start points.
#include "corvane/operations.hpp"
#include "hambry/ring.hpp"

#include <vector>

// The points as a host-heap array the caller frees with SM_free (null for none); returns their number. A new
// operation has none.
HOST_API int PMOP_read_reg_start_points(PMOP* operation, tag_t** points);
HOST_API int PMOP_read_predrill_points(PMOP* operation, tag_t** points);
// Replace the operation's points by count tags (none for count 0 or below); undone with the step. Journal
// "PMOP_write_reg_start_points(P, 2, [5, 6])".
HOST_API void PMOP_write_reg_start_points(PMOP* operation, int count, const tag_t* points);
HOST_API void PMOP_write_predrill_points(PMOP* operation, int count, const tag_t* points);

// The operation's list of region start points (each node's data a tag_t of a point), null until one is made.
HOST_API RING_header_s* PMOP_ask_region_start_pt_list(PMOP* operation);
// A new, empty list in a pool of its own becomes the operation's; the one it held is no longer its (RING_delete
// it first). Journal "PMOP_create_region_start_pt_list(P)".
HOST_API RING_header_s* PMOP_create_region_start_pt_list(PMOP* operation);
// Type 1 (the region start points): the operation's list again from its stored region start points; nothing
// without a list. Other types keep no list here. Journal "PMOP_read_custom_points(P, 1)".
HOST_API void PMOP_read_custom_points(PMOP* operation, int type);

// Test surface, cleared at the host reset: the stored points; the operation's list as tags.
HOST_API std::vector<tag_t> HOST_reg_start_points(PMOP* operation);
HOST_API std::vector<tag_t> HOST_predrill_points(PMOP* operation);
HOST_API std::vector<tag_t> HOST_region_start_list(PMOP* operation);
