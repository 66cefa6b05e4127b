#include "globap.hpp"
#include "dostrel/om.hpp"

GLOBAP_TAG globap = {};

namespace {
const bool g_resetHook = (HOST_on_reset([] { globap = GLOBAP_TAG{}; }), true);
} // namespace
