#pragma once
// The tool-axis record of a surface-contouring operation (SCOPR, corvane/operations.hpp).
#include "corvane/operations.hpp"

#include <string>
#include <vector>

// Its type (2: one fixed axis), the direction object of the fixed axis and that axis. Writes are undoable and
// journalled with the operation's name: "TAXPS_s::set_fixed_axis_tag(S, 12)",
// "TAXPS_s::set_fixed_axis(S, (0, 0, 1))", "TAXPS_s::clear_fixed_axis(S)".
struct HOST_API TAXPS_s {
    static constexpr int kFixedAxis = 2;

    int type = 0;
    tag_t fixedAxisTag = NULL_TAG;
    double fixedAxis[3] = {};

    void set_fixed_axis_tag(tag_t direction);
    // The record keeps one fixed axis: type 2 and that direction.
    void set_fixed_axis(const double axis[3]);
    // No fixed axis: type 0 and (0, 0, 0).
    void clear_fixed_axis();

    tag_t owner = NULL_TAG; // the operation
};

// The operation's record; a new operation's has type 0, no tag and (0, 0, 0). A PARAM that is none raises
// PARAM_ERROR_BAD_ARGUMENT (null) or PARAM_ERROR_BAD_CLASS.
HOST_API TAXPS_s* SCOPR_ask_taxps(PARAM* param);

// Test surface: the record's type alone (not undoable). HOST_param_text of the operation shows the record through
// HOST_taxps_text, with its direction object among the tags.
HOST_API void HOST_set_taxps_type(SCOPR* operation, int type);
HOST_API std::string HOST_taxps_text(const PARAM* operation, std::vector<tag_t>* tags);
