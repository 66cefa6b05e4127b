/*
 * Builds grid lists on top of the CAM geometry lists and hangs their grid data on the list under a
 * fixed key, where SGRID_set_material_side finds it again. Rearranging swaps in the head a test
 * has supplied.
 */
#include "sgrid.hpp"
#include "corvane/geomlist.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <cstdio>
#include <string>

namespace {
RING_header_s* g_rearranged = nullptr;
HOST_RESET_HOOK([] { g_rearranged = nullptr; });
} // namespace

void SGRID_rearrange_list(RING_header_s** list, int* first, int* second)
{
    if (HOST_journal_on()) {
        HOST_JournalEntry e;
        e.call = "SGRID_rearrange_list";
        // Null directions are journaled as 0. Both directions are only read, never changed.
        e.value = std::to_string(first ? *first : 0) + ", " + std::to_string(second ? *second : 0);
        HOST_journal_record(std::move(e));
    }
    if (list && g_rearranged)
        *list = g_rearranged;
}

void HOST_set_rearranged_list(RING_header_s* head) { g_rearranged = head; }

// Grid lists.

RING_header_s* SGRID_create_init_list(double tolerance, int flag, CMEM_pool_t pool)
{
    if (HOST_journal_on()) {
        char text[48];
        std::snprintf(text, sizeof text, "%.10g, %d", tolerance, flag);
        HOST_journal_record({"SGRID_create_init_list", "", 0, -1, text});
    }
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    CAMGEOM_init_list(list, true, true, 0);
    auto* grid = static_cast<SGRID_data_s*>(CMEM_private_alloc_in_pool(pool, sizeof(SGRID_data_s)));
    // Only the tolerance is written here; the zeros in the other fields rest on the pool's
    // allocation.
    grid->tolerance = tolerance;
    RING_put_list_app_data(list, SGRID_DATA_KEY, grid);
    return list;
}

void SGRID_set_material_side(RING_header_s* list, int side)
{
    // Journaled before the list is checked, so a call that changes nothing still appears.
    if (HOST_journal_on())
        HOST_journal_record({"SGRID_set_material_side", "", 0, -1, std::to_string(side)});
    if (auto* grid = list ? static_cast<SGRID_data_s*>(APP_DATA__ask_app_data(list->app, SGRID_DATA_KEY)) : nullptr)
        grid->materialSide = side;
}
