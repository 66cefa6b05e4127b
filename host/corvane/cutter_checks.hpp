#pragma once
// The core's checks of a milling tool's data, and the groups of items each kind of tool has.
#include "corvane/param.hpp"

#include <array>
#include <vector>

// The check of a tapered shank: its diameter, length and taper length. 0 for a good shank, a positive number for
// the first fault found, negative for a shank the core could not judge. Answers what HOST_script_tapered_shank_check
// set (0 by default) and keeps every record it received.
HOST_API int CUTTER_validate_tapered_shank(const double record[3]);

// Test surface; every host reset forgets it.
// Tools of this type and subtype (PARAM::supports_tapered_shank, PARAM::supports_machining_parameters) have the
// tapered-shank items and the helical machining items; subtype -1 stands for every subtype of the type that has no
// setting of its own. No kind has either until a test says so.
HOST_API void HOST_set_tool_kind_supports(int type, int subtype, bool taperedShank, bool machiningParameters);
// The same for one tool, ahead of the setting of its type and subtype: tools made later of the same kind keep
// theirs. A null tool raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API void HOST_set_tool_supports(const CUTTER* tool, bool taperedShank, bool machiningParameters);
HOST_API void HOST_script_tapered_shank_check(int result);
HOST_API const std::vector<std::array<double, 3>>& HOST_tapered_shank_checks();

// ---- The checks of the end mill, barrel and T-cutter kinds. Each answers what its HOST_script_* set (0 by default)
// and keeps every record it received; the host reset forgets both.

// The core's legacy check of an end mill: the tool's type, 13 reals (diameter, corner radius, length, taper and tip
// angle in degrees, flute length, Z offset, an unused entry, the corner centres and the second corner) and the
// 15-int cutter record. *result is 0 for a good tool, else the number of the first fault.
HOST_API void um025r(const int* type, const double record[13], const int intRecord[15], int* result);
// The check of a barrel (the 15-real cutter record) or a T-cutter (a 13-real record): only the first 13 reals are
// read, which both have.
HOST_API int CUTTER_validate_barrel_or_t(int type, const double* realRecord, const int intRecord[15]);
HOST_API int CUTTER_validate_chamfer_mill(const double realRecord[15]);
HOST_API int CUTTER_validate_spherical_mill(const double realRecord[15]);

// Test surface.
HOST_API void HOST_script_um025r(int result);
HOST_API void HOST_script_barrel_or_t_check(int result);
HOST_API void HOST_script_chamfer_mill_check(int result);
HOST_API void HOST_script_spherical_mill_check(int result);
struct HOST_MillKindCheck {
    int type;                     // 0 for the chamfer and spherical checks, which take none
    std::array<double, 15> reals; // the um025r and barrel-or-T records fill the first 13, the rest -939
    std::array<int, 15> ints;     // all -939 for the chamfer and spherical checks
};
HOST_API const std::vector<HOST_MillKindCheck>& HOST_um025r_calls();
HOST_API const std::vector<HOST_MillKindCheck>& HOST_barrel_or_t_checks();
HOST_API const std::vector<HOST_MillKindCheck>& HOST_chamfer_mill_checks();
HOST_API const std::vector<HOST_MillKindCheck>& HOST_spherical_mill_checks();
