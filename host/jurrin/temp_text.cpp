/*
 * Appends each text drawn to one list, which callers read as a copy.
 */
#include "jurrin/temp_text.hpp"
#include "dostrel/om.hpp"

namespace {
std::vector<HOST_TempText> g_tempTextTexts;
HOST_RESET_HOOK([] { g_tempTextTexts.clear(); });
} // namespace

void DSS_TEMP_display_text(const char* text, const double point[3], int context, double size, int color)
{
    // A null text is stored as an empty string; point must hold three values.
    g_tempTextTexts.push_back({text ? text : "", {point[0], point[1], point[2]}, context, size, color});
}

std::vector<HOST_TempText> HOST_temp_texts() { return g_tempTextTexts; }
