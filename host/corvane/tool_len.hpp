#pragma once
// The CAM core's minimum tool length: how long a tool must be to cut a motion path without its holder touching.
#include "dostrel/host_export.hpp"

#include <vector>

namespace Cam {
class IMotionPath;
}

// The core's record of a tool-length analysis; the test's own.
struct TOOL_LEN_s {
    int id = 0;
};

// The minimum length for the path: the test's scripted answers in order (HOST_script_min_tool_lengths), 0 once
// they run out. Each call is recorded.
HOST_API double TOOL_LEN_calc_min_length(TOOL_LEN_s* toolLen, Cam::IMotionPath* path);

// Test surface.
HOST_API void HOST_script_min_tool_lengths(std::vector<double> answers);
struct HOST_MinToolLenCall {
    const TOOL_LEN_s* toolLen;
    int events; // the events the path held
};
HOST_API std::vector<HOST_MinToolLenCall> HOST_min_tool_len_calls();
