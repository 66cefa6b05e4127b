#pragma once
// The workspace of a turning tool and the core's maps between the two sides of it: the work side (w), as the user
// sees the tool in the work coordinate system, and the stored side (s), as the tool's items and tracking points
// hold it. A workspace whose determinant is negative is mirrored: the tool is seen across its Y axis, so that
// tracking points 1 and 2, 3 and 4, 5 and 7 change places (6, 8 and 9 stay), an X offset changes its sign and an
// angle a (degrees from X) becomes 180 - a. Any other workspace maps everything as it is. Each map is its own
// inverse. The tool's turning orientation group and its refresh are members of CUTTER (corvane/param.hpp).
#include "corvane/param.hpp"
#include "wendal/mtx3.hpp"

// The tool's workspace: the identity unless a test sets another (HOST_set_tool_workspace). A null tool raises
// PARAM_ERROR_BAD_ARGUMENT.
HOST_API void CUTTER_ask_tool_workspace(const CUTTER* tool, MTX3_s* workspace);
// Whether the tool's workspace is mirrored against the given orientation (rows X, Y, Z, as WCS_ask_matrix gives
// them): their handedness differs. Returns 0; a null tool raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API int CUTTER_check_tool_workspace(const CUTTER* tool, const double matrix[9], bool* mirrored);

// Tracking-point numbers (1 to 9; others are given back as they are).
HOST_API int TURN_map_toolTP_w_s(const MTX3_s* workspace, int pointNumber);
HOST_API int TURN_map_toolTP_s_w(const MTX3_s* workspace, int pointNumber);
// X and Y offsets, in place.
HOST_API void TURN_map_toolOffset_w_s(const MTX3_s* workspace, double* x, double* y);
HOST_API void TURN_map_toolOffset_s_w(const MTX3_s* workspace, double* x, double* y);
// Angles in degrees.
HOST_API double TURN_map_angle_w_s(const MTX3_s* workspace, double degrees);
HOST_API double TURN_map_angle_s_w(const MTX3_s* workspace, double degrees);

// Test surface; every host reset forgets it.
HOST_API void HOST_set_tool_workspace(const CUTTER* tool, const MTX3_s& workspace);
// A workspace the maps take as mirrored: X turned over.
inline constexpr MTX3_s HOST_MIRRORED_WORKSPACE = {-1, 0, 0, 0, 1, 0, 0, 0, 1};

// The spindle frame of a turning operation: the identity unless a test sets another (HOST_set_spindle_matrix);
// the angle maps above take it as they take a workspace. A null PARAM raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API void TURN_ask_spindleCS_matrix(const PARAM* operation, MTX3_s* matrix);
// Test surface; every host reset forgets it.
HOST_API void HOST_set_spindle_matrix(const PARAM* operation, const MTX3_s& matrix);
