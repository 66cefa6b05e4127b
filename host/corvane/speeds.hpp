#pragma once
// Speeds, feeds and machining time of the CAM core.
#include "dostrel/host_export.hpp"

class OPR;

// The spindle speed (revolutions per minute) that gives a surface speed on a tool of this diameter:
// surface speed × k ÷ (π × diameter), k 12 on an inch work part, else 1000; 0 for a diameter of 0.
HOST_API double PARAM_compute_spindle_speed(double surfaceSpeed, double diameter);
// The cut feed in the given unit: feed per tooth × teeth per revolution (unit 2), else also × spindle speed.
HOST_API double PARAM_compute_cut_feed_rate(double feedPerTooth, int teeth, double spindleSpeed, int unit);

// A list of machining features, through which the machining time of tool paths is worked out.
struct MF_list_s;
// A new list on the host heap; null when a test made it fail.
HOST_API MF_list_s* MF_create_mf_list();
// A list not made by MF_create_mf_list, or deleted, raises PARAM_ERROR_BAD_ARGUMENT in these three.
HOST_API void MF_add_toolpath_time_calculation(MF_list_s* list, OPR* operation);
HOST_API void MF_output_path(OPR* operation, MF_list_s* list);
HOST_API void MF_delete_mf_list(MF_list_s* list);

// Test surface: the next MF_create_mf_list answers null; a host reset clears it. Lists made and not
// yet deleted.
HOST_API void HOST_fail_next_mf_list();
HOST_API int HOST_mf_lists_alive();
// The next call of that name ("MF_create_mf_list", "MF_add_toolpath_time_calculation", "MF_output_path" or
// "MF_delete_mf_list") fails before it does anything or is journalled: it raises the host error numbered error,
// or, for error 0, fails outside the host's error service (std::bad_alloc, as a failed allocation in the core
// would). Once; a host reset clears it.
HOST_API void HOST_fail_next_mf_call(const char* call, int error);
