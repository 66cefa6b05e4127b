/*
 * Tracks sleeping entities as tags in one set, which the setter changes and a host reset empties.
 */
#include "sleep.hpp"

#include <set>

namespace {
std::set<tag_t> g_asleep;
HOST_RESET_HOOK([] { g_asleep.clear(); });
} // namespace

bool RM_ask_sleep_state(tag_t entity) { return g_asleep.count(entity) > 0; }

void HOST_set_sleep_state(tag_t entity, bool asleep)
{
    if (asleep)
        g_asleep.insert(entity);
    else
        g_asleep.erase(entity);
}
