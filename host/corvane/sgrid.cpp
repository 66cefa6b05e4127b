#include "sgrid.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <string>

namespace {
RING_header_s* g_rearranged = nullptr;
const bool g_resetHook = (HOST_on_reset([] { g_rearranged = nullptr; }), true);
} // namespace

void SGRID_rearrange_list(RING_header_s** list, int* first, int* second)
{
    if (HOST_journal_on()) {
        HOST_JournalEntry e;
        e.call = "SGRID_rearrange_list";
        e.value = std::to_string(first ? *first : 0) + ", " + std::to_string(second ? *second : 0);
        HOST_journal_record(std::move(e));
    }
    if (list && g_rearranged)
        *list = g_rearranged;
}

void HOST_set_rearranged_list(RING_header_s* head) { g_rearranged = head; }
