/*
 * Builds doubly linked lists whose headers, nodes and data entries all come from a memory pool, so
 * taking a node out frees nothing. Public calls check their arguments and pass to the hambry
 * functions, where Append, InsertBefore and Unlink keep the links, the ends and the count in step.
 * A sub-list hangs on its node as application data under a reserved key. The set of lists with
 * their own pool decides whether RING_delete drops the pool or just empties the list.
 */
#include "ring.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"

#include <set>

namespace {
int g_queries = 0;
// Lists that own their pool; the reset deletes the pools with every other.
std::set<RING_header_s*>& ownRings()
{
    static auto* rings = new std::set<RING_header_s*>; // outlives the objects destroyed at exit
    return *rings;
}
HOST_RESET_HOOK([] {
    g_queries = 0;
    ownRings().clear();
});

template <class T>
T* ringInPool(CMEM_pool_t pool)
{
    // No constructor runs here: T must be a plain struct for which zeroed memory is a valid start.
    // The functions below rely on that and set just the fields that differ from zero.
    return static_cast<T*>(CMEM_private_alloc_in_pool(pool, sizeof(T)));
}
} // namespace

void* APP_DATA__ask_app_data(const APP_DATA_s* app, int key)
{
    ++g_queries;
    for (; app; app = app->next)
        if (app->key == key)
            return app->data;
    return nullptr;
}

void RING_put_node_app_data(RING_node_s* node, int key, void* data)
{
    // Unlink clears node->ring, so a node taken out of its list is refused here as well.
    if (!node || !node->ring)
        ERROR_raise("ring", __LINE__, 1990103, "The node belongs to no list.");
    for (APP_DATA_s* a = node->app; a; a = a->next)
        if (a->key == key) {
            a->data = data;
            return;
        }
    // The key is new to the node, so its entry goes to the front of the chain.
    auto* a = ringInPool<APP_DATA_s>(node->ring->pool);
    *a = {key, data, node->app};
    node->app = a;
}

void RING_put_list_app_data(RING_header_s* list, int key, void* data)
{
    if (!list)
        ERROR_raise("ring", __LINE__, 1990104, "No list given.");
    for (APP_DATA_s* a = list->app; a; a = a->next)
        if (a->key == key) {
            a->data = data;
            return;
        }
    auto* a = ringInPool<APP_DATA_s>(list->pool);
    *a = {key, data, list->app};
    list->app = a;
}

int HOST_app_data_queries() { return g_queries; }

RING_header_s* RING_create_private() { return hambry::NewOwnRing("private ring"); }

RING_node_s* RING_append(RING_header_s* list, void* data) { return hambry::Append(list, data); }

RING_header_s* hambry::NewRing(CMEM_pool_t pool)
{
    auto* ring = ringInPool<RING_header_s>(pool);
    ring->pool = pool;
    return ring;
}

RING_header_s* hambry::NewOwnRing(const char* poolName)
{
    CMEM_pool_t pool = CMEM_private_create_pool(8, poolName);
    // From here the reset frees the pool if RING_delete does not come first.
    KeepPoolUntilReset(pool);
    RING_header_s* ring = NewRing(pool);
    ownRings().insert(ring);
    return ring;
}

bool hambry::OwnRingAlive(const RING_header_s* ring)
{
    // Looks the address up without reading through it, so a list already deleted can be asked
    // about.
    return ring && ownRings().count(const_cast<RING_header_s*>(ring));
}

void RING_delete(RING_header_s* list)
{
    if (!list)
        return;
    // The header lies in the pool that goes, so nothing may read the list after this. The delete
    // functions are not called on this path.
    if (ownRings().erase(list)) {
        CMEM_private_delete_pool(list->pool);
        return;
    }
    // Each pass handles the first node while it is still linked, main data before sub-list; Unlink
    // then moves list->first on, which ends the loop.
    while (RING_node_s* node = list->first) {
        if (list->mainDataDelete && node->data)
            list->mainDataDelete(node->data);
        if (RING_header_s* sub = list->subRingDelete ? RING_ask_node_subring(node) : nullptr)
            list->subRingDelete(sub);
        hambry::Unlink(node);
    }
    // The pool and the delete functions stay set, so the emptied list can be filled again.
    list->data = nullptr;
    list->app = nullptr;
}

void RING_delete_all_nodes(RING_header_s* list)
{
    while (list && list->first)
        hambry::Unlink(list->first);
}

RING_node_s* hambry::Append(RING_header_s* ring, void* data)
{
    auto* node = ringInPool<RING_node_s>(ring->pool);
    node->ring = ring;
    node->data = data;
    node->prev = ring->last;
    (ring->last ? ring->last->next : ring->first) = node;
    ring->last = node;
    ++ring->count;
    return node;
}

RING_node_s* hambry::InsertBefore(RING_header_s* ring, RING_node_s* before, void* data)
{
    if (!before)
        return Append(ring, data);
    auto* node = ringInPool<RING_node_s>(ring->pool);
    node->ring = ring;
    node->data = data;
    node->next = before;
    // `before` has to be a node of this same ring; that is not checked here, and a node of another
    // ring would mix the links of both.
    node->prev = before->prev;
    (before->prev ? before->prev->next : ring->first) = node;
    before->prev = node;
    ++ring->count;
    return node;
}

void hambry::Unlink(RING_node_s* node)
{
    RING_header_s* ring = node->ring;
    if (!ring)
        return;
    (node->prev ? node->prev->next : ring->first) = node->next;
    (node->next ? node->next->prev : ring->last) = node->prev;
    // With the ring cleared, a second Unlink of the node returns early and the count drops once.
    // Its data and application data stay on it.
    node->next = node->prev = nullptr;
    node->ring = nullptr;
    --ring->count;
}

namespace {
constexpr int kSubringKey = -0x5b1; // no application's key
}

void hambry::PutSubring(RING_node_s* node, RING_header_s* subring) { RING_put_node_app_data(node, kSubringKey, subring); }

RING_header_s* RING_ask_node_subring(const RING_node_s* node)
{
    for (const APP_DATA_s* a = node ? node->app : nullptr; a; a = a->next)
        if (a->key == kSubringKey)
            return static_cast<RING_header_s*>(a->data);
    return nullptr;
}

RING_header_s* RING_create_in_pool_private(CMEM_pool_t pool)
{
    if (!pool)
        ERROR_raise("ring", __LINE__, 1990105, "No pool given.");
    return hambry::NewRing(pool);
}

RING_node_s* RING_insert_after(RING_header_s* list, RING_node_s* after, void* data)
{
    if (!list)
        ERROR_raise("ring", __LINE__, 1990104, "No list given.");
    if (after && after->ring != list)
        ERROR_raise("ring", __LINE__, 1990103, "The node belongs to no list.");
    // After the last node, after->next is null, and in an empty list list->first is null; both
    // make InsertBefore append.
    return hambry::InsertBefore(list, after ? after->next : list->first, data);
}

void RING_set_node_subring(RING_node_s* node, RING_header_s* subring) { hambry::PutSubring(node, subring); }

void RING_set_main_data_delfunc(RING_header_s* list, void (*fn)(void* data))
{
    if (list)
        list->mainDataDelete = fn;
}

void RING_set_sub_ring_delfunc(RING_header_s* list, void (*fn)(RING_header_s* subring))
{
    if (list)
        list->subRingDelete = fn;
}
