#pragma once
// Questions to a tool and the core's tool-shape computations.
#include "corvane/param.hpp"
#include "hambry/cmem.hpp"

#include <vector>

// The length that a tool's percentage values refer to; 0 unless a test sets it.
HOST_API double CUTTER_ask_reference_length(const CUTTER* tool);

// The tool's subtype within its type (the core's kinds of milling tool); 0 unless a test sets it. A null tool
// raises 1630004.
HOST_API int CUTTER_ask_subtype(const CUTTER* tool);

// Tracking points of a tool: PARAMs named by the tool's tag array item 1060, in that order.
CORVANE_DECLARE_KIND(TRACKPOINT, PARAM, "VORN::TRACKPOINT");
constexpr int CUTTER_TRACKPOINT_NAME_BUFSIZE = 33; // callers' buffers of the names
HOST_API int CUTTER_ask_tracking_point_num(CUTTER* tool);
// For each tracking point in the tool's order: its number (1 up), its name (at most 32 bytes and a NUL, into the
// caller's buffers) and two values (diameter and length offset; 0 here). Null arrays are left out.
HOST_API void CUTTER_ask_mill_trackpoint_data(CUTTER* tool, int* ids, char** names, double* diameters,
                                              double* lengths);

// The milling shape of a tool, made in a memory pool: the tool and the shape's values.
struct TOOL_shape_s {
    tag_t tool;
    int count;
    double values[8];
};
typedef TOOL_shape_s* TOOL_shape_t;
HOST_API TOOL_shape_t CUTTER_create_mill_tool_shape(CUTTER* tool, CMEM_pool_t pool);

// A coordinate system: origin and rows X, Y, Z (row-major).
struct TOOL_csys_s {
    double origin[3];
    double matrix[9];
};
// The stepover that leaves the given scallop height on a plane.
HOST_API double TOOL_get_stepover_on_plane(TOOL_shape_t shape, const double direction[3], const TOOL_csys_s* csys,
                                           bool flag1, const double vector[2], bool flag2, double value,
                                           double scallop);

// Test surface; every host reset clears it.
// A new tracking point of the tool, appended to its item 1060.
HOST_API TRACKPOINT* HOST_add_tracking_point(CUTTER* tool, const char* name);
HOST_API void HOST_set_tool_reference_length(const CUTTER* tool, double length);
HOST_API void HOST_set_cutter_subtype(const CUTTER* tool, int subtype);
// The values of every shape made from now on (at most 8; none by default).
HOST_API void HOST_script_mill_tool_shape(const std::vector<double>& values);
// The next CUTTER_create_mill_tool_shape (or TOOL_get_stepover_on_plane) raises this number, once.
HOST_API void HOST_fail_mill_tool_shape(int number);
HOST_API void HOST_fail_stepover_on_plane(int number);
// What TOOL_get_stepover_on_plane answers from now on (0 by default).
HOST_API void HOST_script_stepover_on_plane(double result);

// The calls made, with their arguments.
struct HOST_MillToolShapeCall {
    tag_t tool;
    CMEM_pool_t pool;
};
struct HOST_StepoverOnPlaneCall {
    tag_t tool; // of the shape
    double direction[3];
    TOOL_csys_s csys;
    bool flag1;
    double vector[2];
    bool flag2;
    double value;
    double scallop;
};
HOST_API const std::vector<HOST_MillToolShapeCall>& HOST_mill_tool_shape_calls();
HOST_API const std::vector<HOST_StepoverOnPlaneCall>& HOST_stepover_on_plane_calls();
