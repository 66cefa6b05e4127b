#pragma once
// Wall geometry the CAM core derives from a part and its cut area.
#include "corvane/geomlist.hpp"

#include <vector>

// Appends to walls the part's faces that stand as walls around the cut area, within the distance tolerance and
// the angle tolerance (radians). 0 on success, else the core's error number (walls then unchanged).
HOST_API int WGEOM_compute_wall(RING_header_s* part, RING_header_s* cutArea, double distanceTolerance,
                                double angleTolerance, RING_header_s* walls);

// Test surface, cleared at the reset: what the next calls answer (0 and no walls by default), and every call
// with its arguments.
HOST_API void HOST_script_compute_wall(int result, std::vector<tag_t> walls);
struct HOST_WallCall {
    std::vector<tag_t> part, cutArea; // the entities of the items, in order
    double distanceTolerance;
    double angleTolerance;
    bool walls; // a walls list was given
};
HOST_API std::vector<HOST_WallCall> HOST_compute_wall_calls();
