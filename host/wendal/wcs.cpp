#include "wcs.hpp"
#include "dostrel/om.hpp"
#include "wendal/globat.hpp"

#include <algorithm>

// The WCS lives in the global record alone, its axes as columns there.
globat_s globat = {{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};

namespace {
const bool g_resetHook = (HOST_on_reset([] { globat = globat_s{{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}}; }), true);
} // namespace

void WCS_ask_matrix(double matrix[9])
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            matrix[row * 3 + column] = globat.wcsMatrix[column * 3 + row];
}

void WCS_ask_origin(double origin[3]) { std::copy(globat.wcsOrigin, globat.wcsOrigin + 3, origin); }

void WCS_ask_z_axis(double axis[3])
{
    double matrix[9];
    WCS_ask_matrix(matrix);
    std::copy(matrix + 6, matrix + 9, axis);
}

void HOST_set_wcs(const double origin[3], const double matrix[9])
{
    std::copy(origin, origin + 3, globat.wcsOrigin);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            globat.wcsMatrix[column * 3 + row] = matrix[row * 3 + column];
}
