#pragma once
// Colours of the displayed part.
#include "dostrel/host_export.hpp"
#include "dostrel/om.hpp"

#include <vector>

// The displayed part's colour closest to the colour; the colour itself unless a test maps it.
HOST_API int COLOR_ask_closest_color_in_displayed_part(int color);

// Test surface; forgotten at the reset.
HOST_API void HOST_set_closest_color(int color, int closest);

// Sets (mode 0) or clears (mode 1) the override colour an entity is displayed in; only recorded here.
HOST_API void DSS_OCL_set_override_color(tag_t entity, int mode, int color);
// Test surface: the calls so far, in order; forgotten at the reset.
struct HOST_OverrideColor {
    tag_t entity;
    int mode;
    int color;
};
HOST_API std::vector<HOST_OverrideColor> HOST_override_colors();

// Shows the object in the colour for now, without changing its own colour (ES_write_color); not undoable.
// Journal "BASE_OBJECT_set_color(<tag>, <colour>)".
HOST_API void BASE_OBJECT_set_color(tag_t object, int color);
// Test surface: the colour the object was last shown in this way, -1 for none; forgotten at the reset.
HOST_API int HOST_shown_color(tag_t object);
