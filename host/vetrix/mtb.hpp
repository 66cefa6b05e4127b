#pragma once
// The machine tool builder of a part: the kinematic machine a part was set up with, if any.
#include "dostrel/om.hpp"

// The machine tool builder of the part; 0 unless a test gave the part one.
HOST_API tag_t SV_MTB_find_in_part(tag_t part);

// Test surface (0 takes it away); forgotten at the host reset.
HOST_API void HOST_set_machine_tool_builder(tag_t part, tag_t builder);
