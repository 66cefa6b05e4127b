#pragma once
// The side profile of a form mill: segments in the profile plane, X across from the tool's centre line, Y up from
// its tip. A segment is a line of a length and an angle (radians, from +X towards +Y), which may end in an arc
// tangent to it of a radius and a sweep (radians, positive to the left). Points are (x, y, 0).
#include "dostrel/host_export.hpp"

#include <array>
#include <vector>

// The end of the line from start.
HOST_API void TOOL_ud_compute_line_end(double angle, double length, const double start[3], double end[3]);
// The centre and the end of the arc that leaves lineEnd in the line's direction.
HOST_API void TOOL_ud_compute_arc_end(double sweep, double radius, double angle, const double lineEnd[3],
                                      double centre[3], double end[3]);
// 1 for an arc to the left (sweep above 0), -1 to the right, 0 for none.
HOST_API int TOOL_ud_ask_arc_direction(double sweep);
// How far the segment rises: the Y of its end when it starts at the origin.
HOST_API double TOOL_ask_udt_section_height(double length, double angle, double radius, double sweep);

// The core's check of a form mill: flute length and profile height. 0 for a good tool, else the fault's number.
// Answers what HOST_script_mill_form_check set (0 by default) and keeps every record it received.
HOST_API int CUTTER_validate_mill_form(const double record[2]);

// Test surface; every host reset forgets it.
HOST_API void HOST_script_mill_form_check(int result);
HOST_API const std::vector<std::array<double, 2>>& HOST_mill_form_checks();
