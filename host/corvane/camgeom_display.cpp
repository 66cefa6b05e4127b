#include "corvane/camgeom_display.hpp"

namespace {
std::vector<HOST_EntityDisplay> g_displays;
const bool g_resetHook = (HOST_on_reset([] { g_displays.clear(); }), true);
} // namespace

void CAMGEOM_display_entity(void* view, void* options, tag_t entity, int color, int mode)
{
    g_displays.push_back({view != nullptr, options != nullptr, entity, color, mode});
}

std::vector<HOST_EntityDisplay> HOST_entity_displays() { return g_displays; }
