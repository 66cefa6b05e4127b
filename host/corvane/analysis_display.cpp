/*
 * Stands in for the display of chains, segments and paths by recording calls instead of drawing.
 * The display functions go through analysisDraw, which appends one entry to a shared state. Tests
 * read that list back, and also set the system colour and a failure number there. The host reset
 * replaces the whole state.
 */
#include "analysis_display.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"

namespace {
struct AnalysisDisplayState {
    std::vector<HOST_AnalysisDraw> draws;
    int systemColor = 1;
    int failRegion = 0;
};
AnalysisDisplayState& analysisDisplayState()
{
    static auto* state = new AnalysisDisplayState; // outlives the objects destroyed at exit
    return *state;
}
HOST_RESET_HOOK([] { analysisDisplayState() = AnalysisDisplayState{}; });

// Builds one record from whatever the caller has. Without a point the coordinates stay 0, and
// without a level the distance is 0, so a record alone does not tell a missing level from one at
// distance 0.
void analysisDraw(const char* call, const void* object, int color, const double* point, const CUT_LEVEL_s* level,
                  bool colorFont = false)
{
    HOST_AnalysisDraw d{call, object, color, {0, 0, 0}, level ? level->distance : 0, colorFont};
    if (point)
        d.point[0] = point[0], d.point[1] = point[1], d.point[2] = point[2];
    analysisDisplayState().draws.push_back(d);
}
} // namespace

// Answers the same for any segment: the system colour and font 0. Either output may be null when
// the caller does not want it.
void MCHN_get_segment_color_and_font(RING_node_s*, int* color, int* font)
{
    if (color)
        *color = analysisDisplayState().systemColor;
    if (font)
        *font = 0;
}

int MCHN_ask_segment_geom_type(RING_node_s* segment)
{
    // A node without data counts as no segment and also gives 0.
    const auto* s = segment ? static_cast<const CHAIN_segment_s*>(segment->data) : nullptr;
    return s ? s->geomType : 0;
}

void CHAIN_display_projected_chain(RING_header_s* chain, const double projection[3], const CUT_LEVEL_s* level,
                                   int color, MCHN_color_font_fn colorFont)
{
    analysisDraw("CHAIN_display_projected_chain", chain, color, projection, level, colorFont != nullptr);
}

void CHAIN_display_projected_segment(RING_node_s* segment, const double projection[3], const CUT_LEVEL_s* level,
                                     int color)
{
    analysisDraw("CHAIN_display_projected_segment", segment, color, projection, level);
}

void CHAIN_display_backward_segment(RING_node_s* segment, int color)
{
    analysisDraw("CHAIN_display_backward_segment", segment, color, nullptr, nullptr);
}

void CHAIN_display_vertex(const double point[3], int color)
{
    analysisDraw("CHAIN_display_vertex", nullptr, color, point, nullptr);
}

void DSS_refresh_display() { analysisDraw("DSS_refresh_display", nullptr, 0, nullptr, nullptr); }

int DISPLAY_ask_system_color() { return analysisDisplayState().systemColor; }

// A path has no point of its own, so the record's point field carries the level's normal. The
// debug status is read at the moment of the call, which lets a test see what was set while the
// path was drawn.
void PMOP_display_path_at_level(OPR* operation, const CUT_LEVEL_s* level)
{
    analysisDraw("PMOP_display_path_at_level", operation, MF_ask_debug_status(), level ? level->normal : nullptr,
                 level);
}

void PMOP_generate_one_region(OPR* operation, TREE_node_s* region)
{
    // The scripted failure is checked before the arguments, so it is raised even for a null
    // region. It stays in force until it is set to 0 or the host is reset.
    if (const int number = analysisDisplayState().failRegion)
        ERROR_exception(number, "The region cannot be generated.");
    if (!operation || !region)
        ERROR_exception(975002, "No region to generate.");
    analysisDraw("PMOP_generate_one_region", region, 0, nullptr, nullptr);
}

std::vector<HOST_AnalysisDraw> HOST_analysis_draws() { return analysisDisplayState().draws; }
void HOST_clear_analysis_draws() { analysisDisplayState().draws.clear(); }
void HOST_set_system_color(int color) { analysisDisplayState().systemColor = color; }
void HOST_fail_generate_one_region(int number) { analysisDisplayState().failRegion = number; }
