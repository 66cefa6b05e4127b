#pragma once
// What a tool's tracking point tells a tracking-point change of a manual move: whether it brings an adjust
// register and offsets of its own, the register and the X, Y and Z offsets. Each kind answers what it keeps itself
// (a solid tool's point its three offsets, a turning point its adjust register and X and Y offsets); the rest is
// what a test gave the point.
#include "dostrel/host_export.hpp"

class TRACKPOINT;

struct TRACKPOINT_offset_data_s {
    int adjustRegisterFlag; // TRACKPOINT::ask_adjust_register_status
    int adjustRegister;     // a turning point's own; else TRACKPOINT::ask_adjust_register
    int offsetFlags[3];     // X, Y as given; Z TRACKPOINT::ask_z_offset_status
    double offsets[3];      // X, Y, Z
};

// The point's data. A null point raises PARAM_ERROR_BAD_ARGUMENT. With the read trace on, traced as
// "TRACKPOINT_ask_offset_data(<point>, 0)".
HOST_API TRACKPOINT_offset_data_s TRACKPOINT_ask_offset_data(const TRACKPOINT* point);

// ---- Test surface; the host reset forgets it.

// The X and Y offset flags and the offsets the point gives where its kind keeps none (0 on a new point). The
// Z flag and the adjust register flag are HOST_set_tracking_point_answers' (corvane/cutter.hpp).
HOST_API void HOST_set_tracking_point_offsets(const TRACKPOINT* point, int xFlag, int yFlag, double x, double y,
                                              double z);
