#include "mark_names.hpp"
#include "dostrel/om.hpp"

#include <string>
#include <utility>
#include <vector>

namespace {
// Oldest first. A mark goes with every later one, so gone marks are always at the end: dropping them there
// before each new mark keeps the list as long as the marks that exist.
std::vector<std::pair<UNDO_PYX_mark_t, std::string>> g_markNamesNames;
HOST_RESET_HOOK([] { g_markNamesNames.clear(); });

void dropGone()
{
    while (!g_markNamesNames.empty() && !UNDO_PYX_ask_mark_exist(g_markNamesNames.back().first))
        g_markNamesNames.pop_back();
}
} // namespace

void fendrel::RememberMarkName(UNDO_PYX_mark_t mark, const char* name)
{
    dropGone();
    g_markNamesNames.emplace_back(mark, name ? name : "");
}

UNDO_PYX_mark_t HOST_find_mark(const char* name)
{
    const std::string wanted = name ? name : "";
    for (auto it = g_markNamesNames.rbegin(); it != g_markNamesNames.rend(); ++it)
        if (it->second == wanted && UNDO_PYX_ask_mark_exist(it->first))
            return it->first;
    return 0;
}
