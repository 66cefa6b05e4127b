/*
 * Keeps the length and number tolerances in two file-local values. The EQ_ask functions return
 * them, the HOST_set functions overwrite them as given, and a host reset brings both defaults
 * back.
 */
#include "eq.hpp"
#include "dostrel/om.hpp"

namespace {
constexpr double kDefaultLengthTolerance = 0.001;
constexpr double kDefaultNumberTolerance = 1e-10;
double g_lengthTolerance = kDefaultLengthTolerance;
double g_numberTolerance = kDefaultNumberTolerance;
HOST_RESET_HOOK([] {
    g_lengthTolerance = kDefaultLengthTolerance;
    g_numberTolerance = kDefaultNumberTolerance;
});
} // namespace

double EQ_ask_length_tolerance() { return g_lengthTolerance; }

void HOST_set_length_tolerance(double tolerance) { g_lengthTolerance = tolerance; }

double EQ_ask_number_tolerance() { return g_numberTolerance; }

void HOST_set_number_tolerance(double tolerance) { g_numberTolerance = tolerance; }
