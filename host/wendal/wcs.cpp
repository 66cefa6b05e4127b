#include "wcs.hpp"
#include "dostrel/om.hpp"

#include <algorithm>

namespace {
struct Wcs {
    double origin[3] = {0, 0, 0};
    double matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};
Wcs g_wcs;
const bool g_resetHook = (HOST_on_reset([] { g_wcs = Wcs{}; }), true);
} // namespace

void WCS_ask_matrix(double matrix[9]) { std::copy(g_wcs.matrix, g_wcs.matrix + 9, matrix); }
void WCS_ask_origin(double origin[3]) { std::copy(g_wcs.origin, g_wcs.origin + 3, origin); }
void WCS_ask_z_axis(double axis[3]) { std::copy(g_wcs.matrix + 6, g_wcs.matrix + 9, axis); }

void HOST_set_wcs(const double origin[3], const double matrix[9])
{
    std::copy(origin, origin + 3, g_wcs.origin);
    std::copy(matrix, matrix + 9, g_wcs.matrix);
}
