#include "ferlow/color.hpp"
#include "dostrel/om.hpp"

#include <map>

namespace {
std::map<int, int> g_closest;
std::vector<HOST_OverrideColor> g_overrides;
HOST_RESET_HOOK([] {
    g_closest.clear();
    g_overrides.clear();
});
} // namespace

int COLOR_ask_closest_color_in_displayed_part(int color)
{
    auto it = g_closest.find(color);
    return it == g_closest.end() ? color : it->second;
}

void HOST_set_closest_color(int color, int closest) { g_closest[color] = closest; }

void DSS_OCL_set_override_color(tag_t entity, int mode, int color) { g_overrides.push_back({entity, mode, color}); }

std::vector<HOST_OverrideColor> HOST_override_colors() { return g_overrides; }
