#pragma once
// The tool-axis record of a surface-contouring operation (SCOPR, corvane/operations.hpp).
#include "corvane/operations.hpp"

#include <string>
#include <vector>

// Its type (2: one fixed axis), the direction object of the fixed axis and that axis; for the variable axis (angles in
// radians) a point and a direction (types 50 to 53), a second direction with lead and tilt (41), the limits of lead
// and tilt (11), the zig direction, angle, tilt and lead (20 to 22: 21 and 41 keep lead and tilt in the plain
// values) and the zag ones (22). Writes are undoable and journalled with the operation's name and the arguments:
// "TAXPS_s::set_fixed_axis_tag(S, 12)", "TAXPS_s::set_fixed_axis(S, (0, 0, 1))", "TAXPS_s::clear_fixed_axis(S)",
// "TAXPS_s::set_zig_axis(S, 1, (0, 0, 1), 0.1, 0.2, 0.3)".
struct HOST_API TAXPS_s {
    static constexpr int kFixedAxis = 2;

    int type = 0;
    tag_t fixedAxisTag = NULL_TAG;
    double fixedAxis[3] = {};
    double point[3] = {};
    double direction[3] = {};
    double vector[3] = {}; // the second direction (41)
    double lead = 0, tilt = 0, maxLead = 0, minLead = 0, maxTilt = 0, minTilt = 0;
    double zigDirection[3] = {};
    double zigAngle = 0, zigTilt = 0, zigLead = 0;
    double zagDirection[3] = {};
    double zagAngle = 0, zagTilt = 0, zagLead = 0;

    void set_fixed_axis_tag(tag_t direction);
    // The record keeps one fixed axis: type 2 and that direction.
    void set_fixed_axis(const double axis[3]);
    // No fixed axis: type 0 and (0, 0, 0).
    void clear_fixed_axis();

    // Type 50 (flag 1) or 51 through a point, 52 or 53 with a direction (null: none).
    void set_point_axis(int flag, const double point[3], const double* direction);
    // Type 41.
    void set_vector_lead_tilt(const double direction[3], double lead, double tilt);
    // Type 1 (the drive's default axis), the rest kept.
    void set_default_axis();
    // Type 11.
    void set_lead_tilt_limits(double lead, double tilt, double maxLead, double minLead, double maxTilt, double minTilt);
    // Type 20 (flag 1: the zig lead and tilt) or 21 (flag 0: the plain lead and tilt).
    void set_zig_axis(int flag, const double direction[3], double lead, double tilt, double angle);
    // Type 22.
    void set_zig_zag_axis(const double zigDirection[3], double zigLead, double zigTilt, double zigAngle,
                          const double zagDirection[3], double zagLead, double zagTilt, double zagAngle);
    // Type 0 and the values of the variable axis 0; the fixed axis kept.
    void reset_axis();
    // The type alone ("TAXPS_s::set_type(S, 60)").
    void set_type(int type);

    tag_t owner = NULL_TAG; // the operation
};

// The operation's record; a new operation's has type 0, no tag and (0, 0, 0). A PARAM that is none raises
// PARAM_ERROR_BAD_ARGUMENT (null) or PARAM_ERROR_BAD_CLASS.
HOST_API TAXPS_s* SCOPR_ask_taxps(PARAM* param);

// Test surface: the record's type alone (not undoable). HOST_param_text of the operation shows the record through
// HOST_taxps_text, with its direction object among the tags.
HOST_API void HOST_set_taxps_type(SCOPR* operation, int type);
// Test surface: the whole record (the owner is the operation's); not undoable.
HOST_API void HOST_set_taxps(SCOPR* operation, const TAXPS_s& record);
HOST_API std::string HOST_taxps_text(const PARAM* operation, std::vector<tag_t>* tags);
// The direction the operation's record names, live or not; 0 without a record (none is made).
HOST_API tag_t HOST_taxps_direction(const PARAM* operation);
