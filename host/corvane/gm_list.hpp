#pragma once
// The geometry-list service of the CAM core: a CAM geometry list (corvane/geomlist.hpp) of one geometry type,
// made in a caller's pool. Deleting a list empties it; its memory goes with the pool, which stays the caller's.
#include "dostrel/om.hpp"

#include <vector>

struct RING_header_s;
struct CMEM_pool_s;

// A new empty list whose list and items live in the pool; a null pool raises 1990102.
HOST_API RING_header_s* GM_create_list(CMEM_pool_s* pool, int geometryType);
// Takes every item out and ends the list; null does nothing; a list the service does not hold (deleted before)
// raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API void GM_delete_list(RING_header_s* list);
// The number of items; 0 for null.
HOST_API int GM_ask_count_of_items_in_list(RING_header_s* list);

// Test surface, cleared at the reset: the geometry type of a list not yet deleted (-1 for any other), the number
// of such lists, and the entities of a list's items in order.
HOST_API int HOST_gm_list_type(const RING_header_s* list);
HOST_API int HOST_gm_lists_alive();
HOST_API std::vector<tag_t> HOST_gm_list_entities(const RING_header_s* list);
