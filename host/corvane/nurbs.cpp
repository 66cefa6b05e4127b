/*
 * Answers the default angle and fit tolerances, each from an optional override that the host reset
 * drops; without one, intol 0.03 and outtol 0.06 give a fit of 0.03.
 */
#include "nurbs.hpp"
#include "dostrel/om.hpp"

#include <optional>

namespace {
std::optional<double> g_angle, g_fit;
HOST_RESET_HOOK([] { g_angle = g_fit = std::nullopt; });
} // namespace

double OPR_ask_nurbs_default_ang_tol() { return g_angle.value_or(0.1); }

double OPR_ask_nurbs_default_fit_tol(double intol, double outtol)
{
    return g_fit ? *g_fit : (intol + outtol) / 3.0;
}

void HOST_set_nurbs_default_ang_tol(double angle) { g_angle = angle; }
void HOST_set_nurbs_default_fit_tol(double fit) { g_fit = fit; }
