#pragma once
// Ring lists: ordered nodes that carry main data, an optional sub-list and application data by key.
#include "dostrel/host_export.hpp"
#include "hambry/cmem.hpp"

struct RING_header_s;

// One block of application data under its key; a node's blocks are chained.
struct APP_DATA_s {
    int key;
    void* data;
    APP_DATA_s* next;
};

struct RING_node_s {
    RING_node_s* next; // null after the last node
    RING_node_s* prev; // null before the first
    RING_header_s* ring;
    void* data; // main data; its type is the list's (a CAM geometry item, an item-data entry, a hole)
    APP_DATA_s* app;
};

struct RING_header_s {
    RING_node_s* first;
    RING_node_s* last;
    int count;
    CMEM_pool_t pool; // nodes, their data and application data live here
    void* data;       // the list's own data
    APP_DATA_s* app;  // application data of the list itself, by key (RING_put_list_app_data)
    // Called by RING_delete on each node's main data and sub-list of a list in a shared pool; null: none.
    void (*mainDataDelete)(void* data);
    void (*subRingDelete)(RING_header_s* subring);
};

// The block stored under key, or null.
HOST_API void* APP_DATA__ask_app_data(const APP_DATA_s* app, int key);
// Stores data under key on the node, replacing a block of the same key; the chain entry comes from the
// node's list pool.
HOST_API void RING_put_node_app_data(RING_node_s* node, int key, void* data);
// The same for the list itself: APP_DATA__ask_app_data(list->app, key) finds it.
HOST_API void RING_put_list_app_data(RING_header_s* list, int key, void* data);

// Deletes a list: one made with its own pool (hambry::NewOwnRing) goes with the pool, everything of it freed;
// a list in a pool it shares is only emptied (its nodes stay in the pool until the pool goes). Null: nothing.
HOST_API void RING_delete(RING_header_s* list);
// Takes every node out of the list; their memory stays in the pool. Null: nothing.
HOST_API void RING_delete_all_nodes(RING_header_s* list);

// A private list in a pool of its own ("private ring"), which RING_delete deletes with it.
HOST_API RING_header_s* RING_create_private();
// A new last node of the list holding data; the node comes from the list's pool.
HOST_API RING_node_s* RING_append(RING_header_s* list, void* data);

// A list in the caller's pool, deleted with it (RING_delete only empties it).
HOST_API RING_header_s* RING_create_in_pool_private(CMEM_pool_t pool);
// A node holding data put after `after` (a node of the list); null puts it first.
HOST_API RING_node_s* RING_insert_after(RING_header_s* list, RING_node_s* after, void* data);
// Gives the node a sub-list (null takes it away), as hambry::PutSubring.
HOST_API void RING_set_node_subring(RING_node_s* node, RING_header_s* subring);
// The functions RING_delete calls on the nodes' main data and sub-lists; null: none.
HOST_API void RING_set_main_data_delfunc(RING_header_s* list, void (*fn)(void* data));
HOST_API void RING_set_sub_ring_delfunc(RING_header_s* list, void (*fn)(RING_header_s* subring));

// The sub-list a node holds (hambry::PutSubring), or null; not counted as an application-data query.
HOST_API RING_header_s* RING_ask_node_subring(const RING_node_s* node);

// Test surface: calls of APP_DATA__ask_app_data since the reset.
HOST_API int HOST_app_data_queries();

// For the host's own lists: a list in the pool, and nodes appended to or taken out of it.
namespace hambry {
HOST_API RING_header_s* NewRing(CMEM_pool_t pool);
// A list in a pool of its own, named poolName, which RING_delete deletes with it.
HOST_API RING_header_s* NewOwnRing(const char* poolName);
// Such a list that RING_delete has not deleted yet.
HOST_API bool OwnRingAlive(const RING_header_s* ring);
HOST_API RING_node_s* Append(RING_header_s* ring, void* data);
// A node put in front of `before` (a node of the list; null appends).
HOST_API RING_node_s* InsertBefore(RING_header_s* ring, RING_node_s* before, void* data);
HOST_API void Unlink(RING_node_s* node);
// Gives the node a sub-list, kept as the node's application data under a key of the host's own.
HOST_API void PutSubring(RING_node_s* node, RING_header_s* subring);
} // namespace hambry
