#pragma once
// For host libraries that keep answers derived from the class registry.
#include "om.hpp"

namespace VORN::OM {

// Changes whenever a class is registered or released (or its layout changes): an answer cached
// under one value holds while it stays the same.
HOST_API unsigned int ClassRegistryGeneration();

} // namespace VORN::OM
