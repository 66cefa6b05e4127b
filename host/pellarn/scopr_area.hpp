#pragma once
// The surface-area settings of surface-contouring operations (SCOPR): what they write into the operation's
// surface-area data (trevalt/dpmsa.hpp), and the operation's values the surface-area drive takes as defaults.
#include "corvane/operations.hpp"

// Each raises PARAM_ERROR_BAD_ARGUMENT without a PARAM and PARAM_ERROR_BAD_CLASS for one that is no SCOPR.

// Values of the operation's surface-area data (DPMSA, also drive code 35); journalled, and nothing more when the
// operation has no such data. Undoable. Journal SCOPR_set_gouge_action(S, 2), SCOPR_set_step_points(S, [1, 2, 3, 4,
// 5]), SCOPR_set_boundary_method(S, 10), SCOPR_set_cut_percentages(S, [0, 1, 0, 1, 0, 1]).
HOST_API void SCOPR_set_gouge_action(PARAM* param, int action);
HOST_API void SCOPR_set_step_points(PARAM* param, const int points[5]);
HOST_API void SCOPR_set_boundary_method(PARAM* param, int method);
// Fractions 0 to 1.
HOST_API void SCOPR_set_cut_percentages(PARAM* param, const double fractions[6]);
// The grid directions of the data, which the operation also shows in items 1758 and 1765 (written after the
// journal line SCOPR_set_cut_direction(S, 2) / SCOPR_set_stepover_direction(S, 3), with or without data).
HOST_API void SCOPR_set_cut_direction(PARAM* param, int direction);
HOST_API void SCOPR_set_stepover_direction(PARAM* param, int direction);

// The operation's holder clearance (item 42) and cut feed (item 17: its value and unit).
HOST_API double SCOPR_ask_holder_clearance(PARAM* param);
HOST_API double SCOPR_ask_cut_feedrate_value(PARAM* param);
HOST_API int SCOPR_ask_cut_feedrate_unit(PARAM* param);
// The topology distance and angle tolerances of the operation: 0 on a new operation.
HOST_API double SCOPR_ask_ctp_tol(PARAM* param);
HOST_API double SCOPR_ask_ctp_ang_tol(PARAM* param);
// Their setters, as the part and check geometry store their topology: undoable; journal "SCOPR_set_ctp_tol(S, 0.01)",
// "SCOPR_set_ctp_ang_tol(S, 0.5)".
HOST_API void SCOPR_set_ctp_tol(PARAM* param, double distance);
HOST_API void SCOPR_set_ctp_ang_tol(PARAM* param, double angle);
// The operation's fixed tool axis: (0, 0, 1) on a new operation.
HOST_API void SCOPR_ask_fixed_taxis(PARAM* param, double axis[3]);

// Test surface; forgotten at the reset, not undoable.
HOST_API void HOST_set_scopr_ctp_tols(SCOPR* operation, double distance, double angle);
HOST_API void HOST_set_scopr_fixed_taxis(SCOPR* operation, const double axis[3]);
