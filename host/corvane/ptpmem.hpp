#pragma once
// The CAM core's point-to-point memory.
#include "dostrel/host_export.hpp"

// Resets what the core keeps of point-to-point data between operations; journal "ptpmem_reset()".
HOST_API void ptpmem_reset();
