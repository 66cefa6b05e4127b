#pragma once
// The CAM core's view of a smart collector's members.
#include "dostrel/om.hpp"

#include <vector>

// The displayed entities of the collector's members, in member order; 0 stands for a member whose object is
// gone. Empty for a tag that is no collector.
HOST_API void CAMGEOM_GetPyxEidOfCollector(tag_t collector, std::vector<tag_t>& entities);
