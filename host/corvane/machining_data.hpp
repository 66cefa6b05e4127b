#pragma once
// Machining data that a dialog applies to an operation: a depth per cut and a stepover, and a
// record of speeds, feed per tooth and feed percentages.
#include "dostrel/om.hpp"

#include <vector>

struct PARAM_machining_data_s {
    double surfaceSpeed;
    double feedPerTooth;
    // Percentages of the cut feed; 0 leaves the feed rapid, or at 100 percent for the first cut and
    // stepover feeds.
    int engagePercent;
    int firstCutPercent;
    int approachPercent;
    int stepoverPercent;
    int retractPercent;
    int departurePercent;
    int returnPercent;
    double spindleSpeed;
};

struct PARAM_set_machining_data_s {
    double depthPerCut;
    double stepover;
    PARAM_machining_data_s* data; // null when the dialog has no record
};

// Shows the outcome of setting an operation's machining data (the code the core gave for it). Journal
// "OPR_report_set_mach_data_error(O, <code>)".
class OPR;
HOST_API void OPR_report_set_mach_data_error(OPR* operation, int code);

// Test surface: every report since the host reset, in order.
struct HOST_MachDataReport {
    tag_t operation;
    int code;
};
HOST_API const std::vector<HOST_MachDataReport>& HOST_mach_data_reports();
