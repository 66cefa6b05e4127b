/*
 * Gives an entity's own colour from its display record, or else the inherited colour held in a
 * separate map.
 */
#include "kelmora/entity_display.hpp"

#include <unordered_map>

namespace {
std::unordered_map<tag_t, int>& inheritedColors()
{
    static auto* c = new std::unordered_map<tag_t, int>; // outlives the objects destroyed at exit
    return *c;
}
HOST_RESET_HOOK([] { inheritedColors().clear(); });
} // namespace

int ES_ask_color_with_inheritance(tag_t entity)
{
    // An own colour of 0 counts as none, so writing 0 lets the inherited colour show again.
    if (int own = HOST_entity_display(entity).color)
        return own;
    auto it = inheritedColors().find(entity);
    return it == inheritedColors().end() ? 0 : it->second;
}

void HOST_set_inherited_color(tag_t entity, int color) { inheritedColors()[entity] = color; }
