#include "eq.hpp"
#include "dostrel/om.hpp"

namespace {
constexpr double kDefaultLengthTolerance = 0.001;
double g_lengthTolerance = kDefaultLengthTolerance;
const bool g_resetHook = (HOST_on_reset([] { g_lengthTolerance = kDefaultLengthTolerance; }), true);
} // namespace

double EQ_ask_length_tolerance() { return g_lengthTolerance; }

void HOST_set_length_tolerance(double tolerance) { g_lengthTolerance = tolerance; }
