#pragma once
// Temporary display: texts drawn until the next regeneration.
#include "dostrel/host_export.hpp"

#include <array>
#include <string>
#include <vector>

// Draws the text at the point, in the geometry context, size and colour; only recorded here.
HOST_API void DSS_TEMP_display_text(const char* text, const double point[3], int context, double size, int color);

// Test surface: the texts drawn so far, in order; the host reset forgets them.
struct HOST_TempText {
    std::string text;
    std::array<double, 3> point;
    int context;
    double size;
    int color;
};
HOST_API std::vector<HOST_TempText> HOST_temp_texts();
