/*
 * Creates and deletes geometry lists in a caller's pool and keeps a registry from list address to
 * geometry type. Creation adds the entry, deletion takes it out, and the HOST_ queries go by the
 * registry. The host reset clears the registry alone and leaves the lists themselves untouched.
 */
#include "gm_list.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/items.hpp"
#include "dostrel/error.hpp"

#include <unordered_map>

namespace {

const char* const kGmListFile = "gm_list";

// The lists the service made and has not deleted, with their geometry type.
std::unordered_map<const RING_header_s*, int>& gmListTypes()
{
    static auto* types = new std::unordered_map<const RING_header_s*, int>;
    return *types;
}
HOST_RESET_HOOK([] { gmListTypes().clear(); });

} // namespace

RING_header_s* GM_create_list(CMEM_pool_s* pool, int geometryType)
{
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_list_custom(list, false, 0);
    // A pool deleted without its list leaves a stale entry whose address may come back.
    gmListTypes()[list] = geometryType;
    return list;
}

void GM_delete_list(RING_header_s* list)
{
    if (!list)
        return;
    // Erasing doubles as the membership test: it looks the address up without reading the list, so
    // a second delete of the same pointer is reported.
    if (!gmListTypes().erase(list))
        ERROR_raise(kGmListFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "GM_delete_list: no such list.");
    CAMGEOM_delete_all_items_in_list(list);
    RING_delete(list);
}

int GM_ask_count_of_items_in_list(RING_header_s* list) { return list ? list->count : 0; }

int HOST_gm_list_type(const RING_header_s* list)
{
    auto it = gmListTypes().find(list);
    return it == gmListTypes().end() ? -1 : it->second;
}

int HOST_gm_lists_alive() { return static_cast<int>(gmListTypes().size()); }

std::vector<tag_t> HOST_gm_list_entities(const RING_header_s* list)
{
    std::vector<tag_t> entities;
    // The registry is asked before the list is read, so an unregistered pointer gives an empty
    // vector.
    if (gmListTypes().count(list))
        for (const RING_node_s* n = list->first; n; n = n->next)
            entities.push_back(static_cast<const CAMGEOM_item_s*>(n->data)->entity);
    return entities;
}
