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

// Blend faces between a base (hub) and walls (blade or splitter walls) of a part: appends an item per blend face to
// results[0]; the other seven result lists are the core's own. options and the list between base and walls are not
// used here. 0 on success, else the core's error number (results then unchanged).
HOST_API int WGEOM_build_blend(void* options, RING_header_s* part, RING_header_s* base, RING_header_s* between,
                               RING_header_s* walls, double distanceTolerance, double angleTolerance,
                               RING_header_s* results[8]);

// Test surface, cleared at the reset: what the next calls answer (0 and no faces by default), and every call with
// its arguments.
HOST_API void HOST_script_build_blend(int result, std::vector<tag_t> blends);
struct HOST_BlendCall {
    std::vector<tag_t> part, base, between, walls; // the entities of the items, in order
    double distanceTolerance;
    double angleTolerance;
    int results; // how many of the eight result lists were given
};
HOST_API std::vector<HOST_BlendCall> HOST_build_blend_calls();
