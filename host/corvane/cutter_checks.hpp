#pragma once
// The core's checks of a milling tool's data, and the groups of items each kind of tool has.
#include "corvane/param.hpp"

#include <array>
#include <vector>

// The check of a tapered shank: its diameter, length and taper length. 0 for a good shank, a positive number for
// the first fault found, negative for a shank the core could not judge. Answers what HOST_script_tapered_shank_check
// set (0 by default) and keeps every record it received.
HOST_API int CUTTER_validate_tapered_shank(const double record[3]);

// Test surface; every host reset forgets it.
// Tools of this type and subtype (PARAM::supports_tapered_shank, PARAM::supports_machining_parameters) have the
// tapered-shank items and the helical machining items; subtype -1 stands for every subtype of the type that has no
// setting of its own. No kind has either until a test says so.
HOST_API void HOST_set_tool_kind_supports(int type, int subtype, bool taperedShank, bool machiningParameters);
HOST_API void HOST_script_tapered_shank_check(int result);
HOST_API const std::vector<std::array<double, 3>>& HOST_tapered_shank_checks();
