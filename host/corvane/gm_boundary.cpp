/*
 * Builds list nodes that pair an item record with an optional sub-list for its boundary, and
 * answers questions about such nodes that tolerate null.
 */
#include "corvane/gm_boundary.hpp"
#include "hambry/ring.hpp"

bool GM_has_boundary(const RING_node_s* item)
{
    // A node without data counts as having no boundary, even when a sub-list hangs on it.
    const RING_header_s* boundary = item && item->data ? RING_ask_node_subring(item) : nullptr;
    return boundary && boundary->count > 0;
}

bool GM_item_is_valid(const RING_node_s* item)
{
    return item && item->data && static_cast<const GM_item_s*>(item->data)->valid;
}

RING_node_s* HOST_add_boundary_item(RING_header_s* list, int kind, bool valid, RING_header_s* boundary)
{
    auto* item = static_cast<GM_item_s*>(CMEM_private_alloc_in_pool(list->pool, sizeof(GM_item_s)));
    item->kind = kind;
    item->valid = valid;
    RING_node_s* node = RING_append(list, item);
    if (boundary)
        RING_set_node_subring(node, boundary);
    return node;
}
