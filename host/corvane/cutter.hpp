#pragma once
// Questions to a tool and the core's tool-shape computations.
#include "corvane/cso.hpp"
#include "corvane/param.hpp"
#include "hambry/cmem.hpp"

#include <vector>

// The length that a tool's percentage values refer to; 0 unless a test sets it.
HOST_API double CUTTER_ask_reference_length(const CUTTER* tool);

class TRACKPOINT;
namespace corvane {
class TrackpointUndo;
}
// Test surface: a new tracking point has diameter 0 and answers 0 to its three questions.
HOST_API void HOST_set_tracking_point_diameter(TRACKPOINT* point, double diameter);
HOST_API void HOST_set_tracking_point_answers(TRACKPOINT* point, int zOffset, int adjustRegister, int cutcomRegister);
namespace corvane {
// The diameter without a traced read, for the host's own answers.
HOST_API double DiameterOf(const TRACKPOINT* point);
// A new tracking point of the class for the tool: named "<tool>.trackpoint", in the tool's part, journalled as
// "<factory>(T, <tag>)". Null unless the tag names a CUTTER.
HOST_API PARAM* NewTrackpointOf(int classId, tag_t tool, const char* factory);
}

// Tracking points of a tool: PARAMs named by the tool's tag array item 1060, in that order. Each has a diameter
// and tells (0 or not) whether it brings its own Z offset, adjust register and cutcom register.
class HOST_API TRACKPOINT : public CSO {
public:
    using BaseKind = CSO;
    static constexpr const char* ClassName = "VORN::TRACKPOINT";
    static int ClassId;
    TRACKPOINT(int a, void* b) : CSO(a, b) {}
    double ask_diameter() const
    {
        trace_read("ask_diameter");
        return m_diameter;
    }
    int ask_z_offset_status() const
    {
        trace_read("ask_z_offset_status");
        return m_answers[0];
    }
    int ask_adjust_register_status() const
    {
        trace_read("ask_adjust_register_status");
        return m_answers[1];
    }
    int ask_cutcom_register_status() const
    {
        trace_read("ask_cutcom_register_status");
        return m_answers[2];
    }

private:
    friend void HOST_set_tracking_point_diameter(TRACKPOINT* point, double diameter);
    friend void HOST_set_tracking_point_answers(TRACKPOINT* point, int zOffset, int adjustRegister,
                                                int cutcomRegister);
    friend double corvane::DiameterOf(const TRACKPOINT* point);
    double m_diameter = 0.0;
    int m_answers[3] = {};

    // ---- The point's two registers (corvane/solid_trackpoint.cpp).
public:
    // 0 on a new point. Undoable; journal "TRACKPOINT::set_adjust_register(<tag>, 3)" and the cutcom form.
    int ask_adjust_register() const;
    void set_adjust_register(int value);
    int ask_cutcom_register() const;
    void set_cutcom_register(int value);

private:
    friend class corvane::TrackpointUndo;
    int m_registers[2] = {}; // adjust, cutcom
};
constexpr int CUTTER_TRACKPOINT_NAME_BUFSIZE = 33; // callers' buffers of the names
HOST_API int CUTTER_ask_tracking_point_num(CUTTER* tool);
// For each tracking point in the tool's order: its number (1 up), its name (at most 32 bytes and a NUL, into the
// caller's buffers) and two values (its diameter, and a length offset, 0 here). Null arrays are left out.
HOST_API void CUTTER_ask_mill_trackpoint_data(CUTTER* tool, int* ids, char** names, double* diameters,
                                              double* lengths);
// The same with the tracking points' tags in place of their numbers.
HOST_API void CUTTER_ask_mill_trackpoint_data(CUTTER* tool, tag_t* points, char** names, double* diameters,
                                              double* lengths);

// The type and subtype of a tool, 0 and 0 unless a test sets them (HOST_set_tool_type). A null tool raises
// PARAM_ERROR_BAD_ARGUMENT.
HOST_API int CUTTER_ask_type(const CUTTER* tool);
HOST_API int CUTTER_ask_subtype(const CUTTER* tool);

// The milling shape of a tool, made in a memory pool: the tool and the shape's values.
struct TOOL_shape_s {
    tag_t tool;
    int count;
    double values[8];
    double length; // the tool's length as its shape gives it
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
HOST_API void HOST_set_tool_type(const CUTTER* tool, int type, int subtype);
// The values of every shape made from now on (at most 8; none by default).
HOST_API void HOST_script_mill_tool_shape(const std::vector<double>& values);
// The length of every shape made from now on (0 by default).
HOST_API void HOST_script_mill_tool_shape_length(double length);
// CUTTER_create_mill_tool_shape makes no shape for this tool (null: for every tool) and answers null.
HOST_API void HOST_script_no_mill_tool_shape(const CUTTER* tool);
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

// ---- The library link, the kind and the tool part of a tool.

// Whether the tool came from the tool library; false unless a test says so (HOST_set_library_tool).
HOST_API bool CUTTER_is_library_tool(CUTTER* tool);
// The tool is no longer a library tool; its items stay. Undoable; journal "CUTTER_remove_libref(T1)".
HOST_API void CUTTER_remove_libref(CUTTER* tool);
// A new subtype, the type kept. Undoable; journal "CUTTER_set_subtype(T1, 3)".
HOST_API void CUTTER_set_subtype(CUTTER* tool, int subtype);
// Whether the tool is a turning tool; false unless a test says so (HOST_set_turning_tool).
HOST_API bool CUTTER_is_turning_tool(CUTTER* tool);
// The step in the plane from tracking point `from` to tracking point `to` (numbers 1 to 9) of the two circles
// (centres and radii) of a turning tool's nose: what HOST_script_tp_delta gave for the pair, else (0, 0).
// Returns 0.
HOST_API int CUTTER__turn_compute_tp_delta_at_circles(const double centre1[2], const double centre2[2],
                                                      double radius1, double radius2, int from, int to,
                                                      double delta[2]);

// Test surface, forgotten at the host reset.
HOST_API void HOST_set_library_tool(CUTTER* tool, bool library);
HOST_API void HOST_set_turning_tool(const CUTTER* tool, bool turning);
HOST_API void HOST_script_tp_delta(int from, int to, double dx, double dy);
struct HOST_TpDeltaCall {
    double centre1[2];
    double centre2[2];
    double radius1;
    double radius2;
    int from;
    int to;
};
HOST_API const std::vector<HOST_TpDeltaCall>& HOST_tp_delta_calls();
