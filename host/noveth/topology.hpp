#pragma once
// Environment switches of the CAM utilities.
#include "dostrel/host_export.hpp"

// Whether zig cuts run through the topology engine; off unless a test switches it on.
HOST_API bool CAM_env_run_zig_topology();

// Test surface; off again at every host reset.
HOST_API void HOST_set_run_zig_topology(bool on);
