#pragma once
// Items of a temporary boundary list that a trim dialog makes: each node holds a GM_item_s, and its boundary as the
// node's sub-list.
#include "dostrel/host_export.hpp"

struct RING_header_s;
struct RING_node_s;

struct GM_item_s {
    int kind;   // 2: a closed boundary
    bool valid;
};

// The node holds an item with a non-empty boundary.
HOST_API bool GM_has_boundary(const RING_node_s* item);
// The node holds an item marked valid.
HOST_API bool GM_item_is_valid(const RING_node_s* item);

// Test surface: a new last item of the list (in its pool) of that kind and validity, with the boundary (null: none)
// as its sub-list.
HOST_API RING_node_s* HOST_add_boundary_item(RING_header_s* list, int kind, bool valid, RING_header_s* boundary);
