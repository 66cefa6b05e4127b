#pragma once
// Trees of levels: an ordered row of level nodes, each with an ordered layer of child nodes.
#include "dostrel/host_export.hpp"
#include "hambry/cmem.hpp"

struct TREE_node_s {
    TREE_node_s* parent; // the level node of a child; null for a level node
    TREE_node_s* next;   // the next node of the same row or layer
    TREE_node_s* first;  // a level node's first child
    TREE_node_s* last;
    void* data;
};

struct TREE_s {
    TREE_node_s* first; // level nodes
    TREE_node_s* last;
    int levels;
    CMEM_pool_t pool;
};

// The level node after `level`; the first one for null. Null past the last (or for a null tree).
HOST_API TREE_node_s* TREE_ask_next_level_node(const TREE_s* tree, const TREE_node_s* level);
// Calls fn on each child of the level node in order until it answers true; that node, or null.
typedef bool (*TREE_scan_fn)(TREE_node_s* node, void* user);
HOST_API TREE_node_s* TREE_scan_layer(TREE_node_s* level, TREE_scan_fn fn, void* user);
// The number of level nodes; 0 for a null tree.
HOST_API int TREE_ask_level_count(const TREE_s* tree);

// For the host's own trees, in a pool.
namespace hambry {
HOST_API TREE_s* NewTree(CMEM_pool_t pool);
HOST_API TREE_node_s* AddTreeLevel(TREE_s* tree, void* data);
HOST_API TREE_node_s* AddTreeChild(TREE_s* tree, TREE_node_s* level, void* data);
} // namespace hambry
