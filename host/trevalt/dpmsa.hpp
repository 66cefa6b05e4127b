#pragma once
// Surface-area drive data (DPMSA, trevalt/dpm.hpp): the values the drive-surface grid is built with, the build of
// the grid for one more surface, and the pool the data keep their lists in.
#include "trevalt/dpm.hpp"

#include <vector>

struct RING_header_s;
struct RING_node_s;

// Each raises PARAM_ERROR_BAD_ARGUMENT without data.
// The reverse-racetrack flag: false on new data. The set is undoable; journal DPMSA_set_reverse_racetrack(D, 1).
HOST_API bool DPMSA_ask_reverse_racetrack(DPMSA* dpm);
HOST_API void DPMSA_set_reverse_racetrack(DPMSA* dpm, bool reverse);
// The step tolerances: items 1761 and 1762 of the data.
HOST_API double DPMSA_ask_step_intol(DPMSA* dpm);
HOST_API double DPMSA_ask_step_outtol(DPMSA* dpm);
// Builds the grid of the list with the node's surface; raises what HOST_fail_grid_build set for the surface.
// Journal DPMSA_build_grid(<surface>).
HOST_API void DPMSA_build_grid(RING_header_s* list, RING_node_s* node);
// The data's own pool, made on first use ("drive data") and freed with the data.
HOST_API CMEM_pool_t DPM_ask_pool(DPM* dpm);

// Test surface, forgotten at the reset: the grid build of the surface raises error (0: builds again).
HOST_API void HOST_fail_grid_build(tag_t surface, int error);

// The surface area of the data. Asks answer what new data hold (trevalt/dpm.hpp) or what the operation's
// SCOPR_set_ calls wrote (pellarn/scopr_area.hpp).
HOST_API int DPMSA_ask_gouge_action(DPMSA* dpm);
HOST_API void DPMSA_ask_step_points(DPMSA* dpm, int points[5]);
// Item 1759 of the data: 20 steps by tolerance, 10 by numbers of points.
HOST_API int DPMSA_ask_step_method(DPMSA* dpm);
HOST_API int DPMSA_ask_boundary_method(DPMSA* dpm);
// The six cut-area fractions (0 to 1); (0, 1, 0, 1, 0, 1) on new data.
HOST_API void DPMSA_ask_cut_percentages(DPMSA* dpm, double percentages[6]);
HOST_API int DPMSA_ask_cut_direction(DPMSA* dpm);
HOST_API int DPMSA_ask_stepover_direction(DPMSA* dpm);
HOST_API int DPMSA_ask_tool_position(DPMSA* dpm);

// The surface grid: a grid list (corvane/sgrid.hpp, nodes CAMGEOM_item_s) or none. Its items are processor memory
// (not undone); which list the data hold, and their row and column counts, are undone with the step. Journal
// DPMSA_set_surface_list(S.dpm, <items>), DPMSA_set_num_row(S.dpm, 1), DPMSA_set_num_col(S.dpm, 1).
HOST_API RING_header_s* DPMSA_ask_surface_list(DPMSA* dpm);
HOST_API void DPMSA_set_surface_list(DPMSA* dpm, RING_header_s* list);
HOST_API int DPMSA_ask_num_row(DPMSA* dpm);
HOST_API int DPMSA_ask_num_col(DPMSA* dpm);
HOST_API void DPMSA_set_num_row(DPMSA* dpm, int rows);
HOST_API void DPMSA_set_num_col(DPMSA* dpm, int columns);

// The interpolation definition of the tool-axis data: its points (node data tag_t, the entity a point lies on)
// and their count. Processor memory, not undone.
struct DPMSA_intp_def_s {
    RING_header_s* points;
    int count;
};
// Null without tool-axis data (DPMSA_ask_taxds) or without a definition.
HOST_API DPMSA_intp_def_s* DPMSA_ask_taxds_intp_def(DPMSA* dpm);
// The definition becomes the tool-axis data's. Journal DPMSA_add_taxds_intp_def(S.dpm, <count>).
HOST_API void DPMSA_add_taxds_intp_def(CMEM_pool_t pool, DPMSA* dpm, DPMSA_intp_def_s* definition);
// The processor interpolates again from the definition. Journal DPMSA_update_taxds_intp(S.dpm, <count>).
HOST_API void DPMSA_update_taxds_intp(DPMSA* dpm, DPMSA_intp_def_s* definition);

// Test surface; not undoable. The surfaces (none: no list) as a new grid list in the data's pool, the fractions
// (null: zeros) and the tool position.
HOST_API void HOST_dpmsa_set_surfaces(DPMSA* dpm, const std::vector<tag_t>& surfaces, const double percentages[6],
                                      int toolPosition);
// The readiness the data report (DPMSA::IsReady).
HOST_API void HOST_dpmsa_set_ready(DPMSA* dpm, bool ready);
// A definition of a point on each entity for the tool-axis data (made when missing).
HOST_API void HOST_dpmsa_set_intp_points(DPMSA* dpm, const std::vector<tag_t>& entities);
HOST_API std::vector<tag_t> HOST_dpmsa_intp_points(DPMSA* dpm);
