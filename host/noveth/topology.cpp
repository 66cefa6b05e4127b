/*
 * Holds one process-wide flag that starts false and returns to false at each host reset.
 */
#include "topology.hpp"
#include "dostrel/om.hpp"

namespace {
bool g_zigTopology = false;
HOST_RESET_HOOK([] { g_zigTopology = false; });
} // namespace

bool CAM_env_run_zig_topology() { return g_zigTopology; }

void HOST_set_run_zig_topology(bool on) { g_zigTopology = on; }
