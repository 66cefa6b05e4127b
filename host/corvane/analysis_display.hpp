#pragma once
// Drawing of analysis shapes and of a path at one cut level, the regeneration of one region, and what a test
// reads back of them.
#include "corvane/pm_processor.hpp"
#include "dostrel/host_export.hpp"

#include <string>
#include <vector>

class OPR;

// The colour and font a segment is drawn in, handed to the chain display.
typedef void (*MCHN_color_font_fn)(RING_node_s* segment, int* color, int* font);
HOST_API void MCHN_get_segment_color_and_font(RING_node_s* segment, int* color, int* font);
// The geometry type of a segment (CHAIN_segment_s), 0 for none.
HOST_API int MCHN_ask_segment_geom_type(RING_node_s* segment);

// A chain, or one segment, projected along the direction onto the level's plane.
HOST_API void CHAIN_display_projected_chain(RING_header_s* chain, const double projection[3], const CUT_LEVEL_s* level,
                                            int color, MCHN_color_font_fn colorFont);
HOST_API void CHAIN_display_projected_segment(RING_node_s* segment, const double projection[3],
                                              const CUT_LEVEL_s* level, int color);
HOST_API void CHAIN_display_backward_segment(RING_node_s* segment, int color);
HOST_API void CHAIN_display_vertex(const double point[3], int color);
HOST_API void DSS_refresh_display();
// The system colour; 1 unless a test sets another.
HOST_API int DISPLAY_ask_system_color();
// The operation's path at the level's plane.
HOST_API void PMOP_display_path_at_level(OPR* operation, const CUT_LEVEL_s* level);
// Regenerates one region of the operation; raises what a test asked for.
HOST_API void PMOP_generate_one_region(OPR* operation, TREE_node_s* region);

// Test surface; the host reset forgets it all.
struct HOST_AnalysisDraw {
    std::string call;      // the function's name
    const void* object;    // chain, segment, operation or region; null for a vertex or a refresh
    int color;             // for a path: the machining-function debug status while it was drawn
    double point[3];       // a vertex; a projection's direction
    double distance;       // the level's distance, where a level is given
    bool colorFont;        // a chain drawn with the segment colour-and-font function
};
HOST_API std::vector<HOST_AnalysisDraw> HOST_analysis_draws();
HOST_API void HOST_clear_analysis_draws();
HOST_API void HOST_set_system_color(int color);
// The next PMOP_generate_one_region calls raise this number (0: they regenerate).
HOST_API void HOST_fail_generate_one_region(int number);
