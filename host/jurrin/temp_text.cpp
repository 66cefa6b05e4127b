#include "jurrin/temp_text.hpp"
#include "dostrel/om.hpp"

namespace {
std::vector<HOST_TempText> g_texts;
const bool g_resetHook = (HOST_on_reset([] { g_texts.clear(); }), true);
} // namespace

void DSS_TEMP_display_text(const char* text, const double point[3], int context, double size, int color)
{
    g_texts.push_back({text ? text : "", {point[0], point[1], point[2]}, context, size, color});
}

std::vector<HOST_TempText> HOST_temp_texts() { return g_texts; }
