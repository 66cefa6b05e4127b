#pragma once
// The workspace of a turning tool, the spindle frame of a turning operation, and the core's maps between the two
// sides of such a frame: the work side (w), as the user sees it in the work coordinate system, and the stored side
// (s), as the items hold it. A frame is an orthonormal matrix whose rows are its X, Y and Z axes in absolute
// coordinates. The maps take the turning plane of the frame as its rotation about Z: the angle t of the X row
// seen in the absolute XY plane (of the Y row, turned back by 90 degrees, when X runs along Z). A frame whose
// determinant is negative is mirrored: it is seen across its Y axis, so that tracking points 1 and 2, 3 and 4, 5
// and 7 change places (6, 8 and 9 stay), an X offset changes its sign before it turns by t and an angle a
// (degrees from X) becomes t + 180 - a. Otherwise an angle a becomes a + t and an offset turns by t. Angles are
// not wrapped, so each w_s map is the exact inverse of its s_w map for any such frame; the mirrored maps are
// their own inverses. A null frame maps everything as it is. The tool's turning orientation group and its
// refresh are members of CUTTER (corvane/param.hpp).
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

// The tool's holder angle in degrees, as its turning parameters give it: 0 unless a test sets another
// (HOST_set_turn_holder_angle). Traced as a read, "CUTTER__get_turn_holder_angle_parameter_value(T)". A null tool
// raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API double CUTTER__get_turn_holder_angle_parameter_value(const CUTTER* tool);

// Test surface; every host reset forgets it.
HOST_API void HOST_set_tool_workspace(const CUTTER* tool, const MTX3_s& workspace);
HOST_API void HOST_set_turn_holder_angle(const CUTTER* tool, double degrees);
// A workspace the maps take as mirrored: X turned over.
inline constexpr MTX3_s HOST_MIRRORED_WORKSPACE = {-1, 0, 0, 0, 1, 0, 0, 0, 1};

// The spindle frame of a turning operation or group: any PARAM has one, the identity at the absolute origin unless
// a test sets another (HOST_set_spindle_matrix, HOST_set_spindle_origin). A null PARAM raises
// PARAM_ERROR_BAD_ARGUMENT.
HOST_API void TURN_ask_spindleCS_matrix(const PARAM* operation, MTX3_s* matrix);
// The same frame as a coordinate system: the origin, then the matrix row by row.
struct CSYS_s;
HOST_API void TURN_ask_spindleCS(const PARAM* operation, CSYS_s* csys);
// The (axial, radial) coordinates of a point in the coordinate system: its X and Y there, Z left out. A null
// system raises PARAM_ERROR_BAD_ARGUMENT, a tag that names no point 580106.
HOST_API void TURN_ask_coordinates_of_point(const CSYS_s* csys, tag_t point, double coordinates[2]);
// The (axial, radial) coordinates of a line's start and end in the coordinate system, as for a point. A null
// system raises PARAM_ERROR_BAD_ARGUMENT, a tag that names no line 580106.
HOST_API void TURN_ask_coordinates_of_line(tag_t line, const CSYS_s* csys, double first[2], double second[2]);
// The angle brought into [0, period): an angle within the tolerance below a multiple of the period gives 0, so a
// value a hair under a full turn reads as no turn. A period that is not positive, or an angle that is not
// finite, is given back as it is.
HOST_API double TURN_g2d_normalize_angle(double angle, double period, double tolerance);

// Test surface; every host reset forgets them. The matrix must be orthonormal (a rotation, or a mirrored one such
// as HOST_MIRRORED_WORKSPACE): another raises PARAM_ERROR_BAD_ARGUMENT and changes nothing.
HOST_API void HOST_set_spindle_matrix(const PARAM* operation, const MTX3_s& matrix);
HOST_API void HOST_set_spindle_origin(const PARAM* operation, const double origin[3]);
// The rotation by `degrees` about the axis (made a unit vector), as a frame: its rows are the turned X, Y, Z.
HOST_API MTX3_s HOST_rotation(const double axis[3], double degrees);
