/*
 * Records each entity display call in a list that tests read as a copy and the host reset empties.
 */
#include "corvane/camgeom_display.hpp"

namespace {
std::vector<HOST_EntityDisplayCall> g_displays;
HOST_RESET_HOOK([] { g_displays.clear(); });
} // namespace

void CAMGEOM_display_entity(void* view, void* options, tag_t entity, int color, int mode)
{
    g_displays.push_back({view != nullptr, options != nullptr, entity, color, mode});
}

std::vector<HOST_EntityDisplayCall> HOST_entity_displays() { return g_displays; }
