#include "topology.hpp"
#include "dostrel/om.hpp"

namespace {
bool g_zigTopology = false;
const bool g_resetHook = (HOST_on_reset([] { g_zigTopology = false; }), true);
} // namespace

bool CAM_env_run_zig_topology() { return g_zigTopology; }

void HOST_set_run_zig_topology(bool on) { g_zigTopology = on; }
