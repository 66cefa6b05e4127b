/*
 * Computes the end points and height of form mill profile segments, and answers the mill form
 * check with a scripted result. A segment's height comes from chaining the line end into the arc
 * end; the check just records its input.
 */
#include "form_mill.hpp"
#include "dostrel/om.hpp"

#include <cmath>

namespace {
struct FormMillState {
    int formResult = 0;
    std::vector<std::array<double, 2>> formChecks;
};

FormMillState& formMillState()
{
    static FormMillState* s = new FormMillState; // outlives the objects destroyed at exit
    return *s;
}
HOST_RESET_HOOK([] { formMillState() = FormMillState{}; });
} // namespace

void TOOL_ud_compute_line_end(double angle, double length, const double start[3], double end[3])
{
    end[0] = start[0] + length * std::cos(angle);
    end[1] = start[1] + length * std::sin(angle);
    end[2] = 0.0;
}

// With lineEnd (10, 0), angle 0, radius 2 and sweep pi/2 the centre is (10, 2) and the end (12,
// 2); a sweep of -pi/2 mirrors them to (10, -2) and (12, -2). The centre must not share storage
// with lineEnd, which is read again after the centre is written.
void TOOL_ud_compute_arc_end(double sweep, double radius, double angle, const double lineEnd[3], double centre[3],
                             double end[3])
{
    // The centre lies on the side the arc turns to; the end is the line's end turned about it by the sweep.
    const double side = sweep < 0 ? -1.0 : 1.0;
    centre[0] = lineEnd[0] - side * radius * std::sin(angle);
    centre[1] = lineEnd[1] + side * radius * std::cos(angle);
    centre[2] = 0.0;
    const double dx = lineEnd[0] - centre[0];
    const double dy = lineEnd[1] - centre[1];
    const double c = std::cos(sweep);
    const double s = std::sin(sweep);
    end[0] = centre[0] + dx * c - dy * s;
    end[1] = centre[1] + dx * s + dy * c;
    end[2] = 0.0;
}

int TOOL_ud_ask_arc_direction(double sweep) { return sweep > 0 ? 1 : sweep < 0 ? -1 : 0; }

double TOOL_ask_udt_section_height(double length, double angle, double radius, double sweep)
{
    const double origin[3] = {};
    double lineEnd[3];
    TOOL_ud_compute_line_end(angle, length, origin, lineEnd);
    // Without a sweep the segment ends with its line, so the radius plays no part.
    if (sweep == 0)
        return lineEnd[1];
    double centre[3];
    double end[3];
    TOOL_ud_compute_arc_end(sweep, radius, angle, lineEnd, centre, end);
    return end[1];
}

// The result does not depend on the record, which is kept whatever the answer.
int CUTTER_validate_mill_form(const double record[2])
{
    FormMillState& s = formMillState();
    s.formChecks.push_back({record[0], record[1]});
    return s.formResult;
}

void HOST_script_mill_form_check(int result) { formMillState().formResult = result; }
const std::vector<std::array<double, 2>>& HOST_mill_form_checks() { return formMillState().formChecks; }
