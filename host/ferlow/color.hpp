#pragma once
// Colours of the displayed part.
#include "dostrel/host_export.hpp"

// The displayed part's colour closest to the colour; the colour itself unless a test maps it.
HOST_API int COLOR_ask_closest_color_in_displayed_part(int color);

// Test surface; forgotten at the reset.
HOST_API void HOST_set_closest_color(int color, int closest);
