#pragma once
// Display of CAM geometry entities.
#include "dostrel/om.hpp"

#include <vector>

// Displays the entity in the colour; only recorded here.
HOST_API void CAMGEOM_display_entity(void* view, void* options, tag_t entity, int color, int mode);

// Test surface: the calls so far, in order; the host reset forgets them.
struct HOST_EntityDisplayCall {
    bool view, options; // whether each was given
    tag_t entity;
    int color;
    int mode;
};
HOST_API std::vector<HOST_EntityDisplayCall> HOST_entity_displays();
