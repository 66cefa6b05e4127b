#include "millgp.hpp"
#include "dostrel/om.hpp"

millgp_s millgp = {};

namespace {
const bool g_resetHook = (HOST_on_reset([] { millgp = millgp_s{}; }), true);
} // namespace
