/*
 * Stands in for the display's colour calls with three stores that the host reset empties: a
 * closest-colour map, a list of override calls and the last shown colour by tag. Nothing is drawn;
 * setters write a store, and the matching queries read it back.
 */
#include "ferlow/color.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <string>
#include <unordered_map>
#include <utility>

#include <map>

namespace {
std::map<int, int> g_closest;
std::vector<HOST_OverrideColor> g_overrides;
std::unordered_map<tag_t, int> g_shownColors;
HOST_RESET_HOOK([] {
    g_closest.clear();
    g_overrides.clear();
    g_shownColors.clear();
});
} // namespace

int COLOR_ask_closest_color_in_displayed_part(int color)
{
    auto it = g_closest.find(color);
    return it == g_closest.end() ? color : it->second;
}

void HOST_set_closest_color(int color, int closest) { g_closest[color] = closest; }

// Repeated calls for one entity are all kept, in call order.
void DSS_OCL_set_override_color(tag_t entity, int mode, int color) { g_overrides.push_back({entity, mode, color}); }

std::vector<HOST_OverrideColor> HOST_override_colors() { return g_overrides; }

void BASE_OBJECT_set_color(tag_t object, int color)
{
    // Stored before the journal check, so HOST_shown_color answers with the journal off too.
    g_shownColors[object] = color;
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = "BASE_OBJECT_set_color";
    e.value = std::to_string(object) + ", " + std::to_string(color);
    HOST_journal_record(std::move(e));
}

int HOST_shown_color(tag_t object)
{
    auto it = g_shownColors.find(object);
    return it == g_shownColors.end() ? -1 : it->second;
}
