#pragma once
// The core's check of a drill, and the subtype it gives each kind of drill.
#include "corvane/param.hpp"

#include <vector>

// The tool type of the drills (HOST_set_tool_type), and the subtype of each kind (CUTTER_set_subtype). A drill of
// subtype 0 is one of the older records: the core checks it with um025r (corvane/cutter_checks.hpp) in place of
// CUTTER_validate_drill.
constexpr int CUTTER_TYPE_DRILL = 3;
enum CUTTER_drill_subtype : int {
    CUTTER_DRILL_SUBTYPE_LEGACY = 0,
    CUTTER_DRILL_SUBTYPE_STANDARD = 1,
    CUTTER_DRILL_SUBTYPE_STEP = 2,
    CUTTER_DRILL_SUBTYPE_CENTER_BELL = 3,
    CUTTER_DRILL_SUBTYPE_COUNTERSINK = 4,
    CUTTER_DRILL_SUBTYPE_COUNTERBORE = 5,
    CUTTER_DRILL_SUBTYPE_SPOT_DRILL = 6,
    CUTTER_DRILL_SUBTYPE_SPOT_FACE = 7,
    CUTTER_DRILL_SUBTYPE_REAMER = 8,
    CUTTER_DRILL_SUBTYPE_TAP = 9,
    CUTTER_DRILL_SUBTYPE_THREAD_MILL = 10,
    CUTTER_DRILL_SUBTYPE_BORE = 11,
    CUTTER_DRILL_SUBTYPE_BACK_SPOT_FACING = 12,
    CUTTER_DRILL_SUBTYPE_BURNISHING = 13,
};

// The check of a drill of a non-zero subtype, from the values the tool stores: 0 for a good drill, a positive number
// for the first fault, negative for a drill the core could not judge. Answers what HOST_script_drill_check set (0 by
// default) and keeps the tool of every call. A null tool raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API int CUTTER_validate_drill(CUTTER* tool);

// Test surface; every host reset forgets it.
HOST_API void HOST_script_drill_check(int result);
HOST_API const std::vector<tag_t>& HOST_drill_checks();
