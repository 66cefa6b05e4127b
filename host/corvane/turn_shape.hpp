#pragma once
// The outline of a turning tool's insert as the core builds it from the tool's items: a ring of chains. Each node
// of the outline holds one chain as its sub-list (RING_ask_node_subring); a chain's nodes are its edges and its
// list data a HOST_Chain. What the outline looks like (how many chains, how far each is open, whether it
// intersects itself) is scripted by the tests; every call is journalled.
#include "corvane/param.hpp"
#include "hambry/ring.hpp"

#include <vector>

struct HOST_Chain {
    int number; // from 1, in ring order
    double gap; // how far its ends lie apart; 0 when closed
};

// The outline in the given pool, which the caller deletes. Journal
// "CUTTER_create_turn_shape(T1, <first>, true, <second>)". A null tool or pool raises
// PARAM_ERROR_BAD_ARGUMENT.
HOST_API RING_header_s* CUTTER_create_turn_shape(CUTTER* tool, CMEM_pool_t pool, int first, bool outline, int second);
// Whether every chain's gap is 0. Journal "CHAIN_all_chains_are_closed(true)".
HOST_API bool CHAIN_all_chains_are_closed(const RING_header_s* outline);
// Closes a chain open by no more than tolerance; a wider gap stays. Null: nothing. Journal
// "CHAIN_close(<number>, 1e-08)".
HOST_API void CHAIN_close(RING_header_s* chain, double tolerance);
// The scripted answer. Journal "CHAIN_has_self_intersections(false)".
HOST_API bool CHAIN_has_self_intersections(const RING_header_s* outline);

// Test surface; every host reset forgets it. Without a script the outline is one closed chain with an edge per row
// in use (item 1174) and no self-intersection.
HOST_API void HOST_script_turn_shape(std::vector<double> gaps, bool selfIntersecting);
// The same for one tool's outlines, ahead of the script for every tool; CHAIN_has_self_intersections answers for an
// outline what the script it was made by said.
HOST_API void HOST_script_turn_shape(const CUTTER* tool, std::vector<double> gaps, bool selfIntersecting);
HOST_API void HOST_set_turn_shape_settings(const CUTTER* tool, int first, int second);
// Outlines made since the reset.
HOST_API int HOST_turn_shapes_made();
