#include "mark_names.hpp"
#include "dostrel/om.hpp"

#include <string>
#include <utility>
#include <vector>

namespace {
// Oldest first. A mark goes with every later one, so gone marks are always at the end: dropping them there
// before each new mark keeps the list as long as the marks that exist.
std::vector<std::pair<UNDO_PYX_mark_t, std::string>> g_names;
const bool g_hook = (HOST_on_reset([] { g_names.clear(); }), true);

void dropGone()
{
    while (!g_names.empty() && !UNDO_PYX_ask_mark_exist(g_names.back().first))
        g_names.pop_back();
}
} // namespace

void fendrel::RememberMarkName(UNDO_PYX_mark_t mark, const char* name)
{
    dropGone();
    g_names.emplace_back(mark, name ? name : "");
}

UNDO_PYX_mark_t HOST_find_mark(const char* name)
{
    const std::string wanted = name ? name : "";
    for (auto it = g_names.rbegin(); it != g_names.rend(); ++it)
        if (it->second == wanted && UNDO_PYX_ask_mark_exist(it->first))
            return it->first;
    return 0;
}
