#pragma once
// What the core tells of a planar-type operation's frame and floor, and the geometry lists a tool axis normal to a
// face or boundary is taken from (PMOP::ask_cut_area_list, PMOP::ask_boundary_list).
#include "corvane/operations.hpp"

#include <array>

// The operation's machine coordinate system, its rows X, Y, Z: the absolute system unless a test sets one. A null
// operation raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API void PMOP_ask_machcs(PMOP* pmop, double matrix[9]);
// The normal of the operation's floor plane: (0, 0, 1) unless a test sets one; as given, not made a unit vector.
// A null operation raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API void PMOP_ask_floor(PMOP* pmop, double normal[3]);

// A planar-type operation the core holds as a placeholder, its class not loaded: of a PMOP class to the object
// manager, and no PMOP object.
class HOST_API PMOP_placeholder : public OPR {
public:
    using BaseKind = PMOP;
    static constexpr const char* ClassName = "VORN::PMOP_placeholder";
    static int ClassId;
    PMOP_placeholder(int a, void* b) : OPR(a, b) {}
};

// Test surface; every host reset takes them back.
// A frame with these X and Y axes (made orthonormal; Z = X × Y).
HOST_API void HOST_set_machcs(PMOP* pmop, std::array<double, 3> xAxis, std::array<double, 3> yAxis);
HOST_API void HOST_set_floor(PMOP* pmop, std::array<double, 3> normal);
// The lists the operation answers (null: none); the test keeps them alive.
HOST_API void HOST_set_cut_area_list(PMOP* pmop, RING_header_s* list);
HOST_API void HOST_set_boundary_list(PMOP* pmop, RING_header_s* list);
