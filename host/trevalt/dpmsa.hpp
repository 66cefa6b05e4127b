#pragma once
// Surface-area drive data (DPMSA, trevalt/dpm.hpp): the values the drive-surface grid is built with, the build of
// the grid for one more surface, and the pool the data keep their lists in.
#include "trevalt/dpm.hpp"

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
