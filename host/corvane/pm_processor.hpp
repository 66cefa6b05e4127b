#pragma once
// The processor data of planar-milling-type operations as its analysis reads it: cut levels with the analysis
// shapes of each, features with their own cut levels, the cut-level tree of regions, the level hook, the
// projection data; the cut levels of a generated path; the debug switches of the processors.
#include "dostrel/host_export.hpp"
#include "hambry/ring.hpp"
#include "hambry/tree.hpp"

#include <utility>
#include <vector>

class OPR;

// A cut level: the plane's unit normal and distance, then the level's number.
struct CUT_LEVEL_s {
    double normal[3];
    double distance;
    int number;
};

// A shape is a chain: a list of segments (CHAIN_segment_s) whose list data is its record. The stand-in's lists
// are not circular: a closed chain says so in its record.
struct CHAIN_record_s {
    int kind;
    int sense;
    int flag;
    int closed;
};
struct CHAIN_segment_s {
    int geomType;
    double start[3];
    double end[3];
};

// The analysis shapes of one cut level: a row of shape lists (null: none). A shape list's data is its
// CUT_LEVEL_s; each node holds one chain, as its data and as its sub-list.
constexpr int PMP_ANALYSIS_LISTS = 42;
struct PMP_analysis_s {
    RING_header_s* lists[PMP_ANALYSIS_LISTS];
    RING_header_s* cutShapes; // what PMP_ask_analysis_cut_shapes answers
};

// A region of the cut-level tree (the data of a level node's child): its level, its first chain, its exclude
// flag.
struct PMP_region_s {
    CUT_LEVEL_s* level;
    RING_header_s* chain;
    int exclude;
};

struct PMP_level_hook_s;

// Projection data that the processor data points to (for all shapes and for segments).
struct PMP_display_data_s {
    double projection[3];
};

struct PMP_processor_s {
    RING_header_s* features;  // one node per feature, holding its own list of cut levels as sub-list
    RING_header_s* cutLevels; // the current list of cut levels (node data CUT_LEVEL_s)
    TREE_s* cutLevelTree;     // a level node per level, a PMP_region_s child per region
    PMP_level_hook_s* levelHook;
    double projection[3]; // for a single shape
    PMP_display_data_s* displayData;
    RING_header_s* furtherShapes;
    CMEM_pool_t pool; // everything of the processor data lives here until the host reset
};

// The operation's processor data, or null.
HOST_API PMP_processor_s* PMOP_ask_processor(OPR* operation);
// The analysis cut shapes of a level node of the current list, or null.
HOST_API RING_header_s* PMP_ask_analysis_cut_shapes(PMP_processor_s* processor, RING_node_s* levelNode);
// The n-th (from 1) node of the current list of cut levels: its analysis record (null when it has none), its
// level and node (both null past the list).
HOST_API PMP_analysis_s* PMP_ask_analysis_at_level(PMP_processor_s* processor, int n, CUT_LEVEL_s** level,
                                                   RING_node_s** node);
HOST_API int PMP_ask_exclude_flag_of_region(PMP_processor_s* processor, TREE_s* tree, TREE_node_s* region);
HOST_API void PMP_set_exclude_flag_of_region(PMP_processor_s* processor, TREE_s* tree, TREE_node_s* region,
                                             int flag);
// Tells the processor's level hook of a new current level node; kind 2 for z-level milling, else 1.
HOST_API void PMP_level_hook_level_changed(PMP_level_hook_s* hook, RING_node_s* levelNode, int kind);
// The cut levels of the operation's generated path, as a list in the pool (node data CUT_LEVEL_s); null when
// the path gives none.
HOST_API RING_header_s* PMOP_create_levels_from_path(OPR* operation, CMEM_pool_t pool);
// Whether the operation's generated path is empty; true unless a test says otherwise.
HOST_API bool OPR_is_path_empty(OPR* operation);
// The operation's own answer whether it holds analysis data; false unless a test says otherwise.
HOST_API bool OPR_has_analysis_data(OPR* operation);
// Debug statuses of the machining functions and of the region processor; 0 unless a test sets them.
HOST_API int MF_ask_debug_status();
HOST_API int PMRP_ask_pmrp_debug_status();
HOST_API void MF_set_debug_status(int status);

// Test surface; the host reset forgets it all and frees the processor data.
// Gives the operation empty processor data (no lists, no tree, no hook), or answers the one it has.
HOST_API PMP_processor_s* HOST_give_processor(OPR* operation);
// A new cut level appended to list (null: the processor's current list, made when missing), with an analysis
// record of empty lists; its node.
HOST_API RING_node_s* HOST_add_cut_level(PMP_processor_s* processor, RING_header_s* list, const CUT_LEVEL_s& level);
// The level node's analysis record (null: none); HOST_drop_analysis_record takes it away.
HOST_API PMP_analysis_s* HOST_analysis_record(RING_node_s* levelNode);
HOST_API void HOST_drop_analysis_record(RING_node_s* levelNode);
// A feature appended to the processor's feature list (made when missing), with an empty list of cut levels.
HOST_API RING_node_s* HOST_add_feature(PMP_processor_s* processor);
// An empty shape list of the level.
HOST_API RING_header_s* HOST_new_shape_list(PMP_processor_s* processor, CUT_LEVEL_s* level);
// A chain of `segments` segments (geometry type 1) appended to the shape list; the chain.
HOST_API RING_header_s* HOST_add_chain(RING_header_s* shapes, const CHAIN_record_s& record, int segments);
// A level node of the processor's tree (made when missing), and a region under one.
HOST_API TREE_node_s* HOST_add_tree_level(PMP_processor_s* processor);
HOST_API TREE_node_s* HOST_add_tree_region(PMP_processor_s* processor, TREE_node_s* level, CUT_LEVEL_s* cutLevel,
                                           RING_header_s* chain);
// Gives the processor a level hook; what it was told, in order.
HOST_API PMP_level_hook_s* HOST_add_level_hook(PMP_processor_s* processor);
HOST_API std::vector<std::pair<RING_node_s*, int>> HOST_level_hook_calls(const PMP_level_hook_s* hook);
// Every PMP_set_exclude_flag_of_region: region node and flag.
HOST_API std::vector<std::pair<TREE_node_s*, int>> HOST_exclude_flag_writes();
// The analysis queries (PMP_ask_analysis_at_level, PMP_ask_analysis_cut_shapes) raise this number; 0: they answer.
HOST_API void HOST_fail_analysis_queries(int number);
// The cut levels PMOP_create_levels_from_path gives the operation (an empty vector: an empty list).
HOST_API void HOST_set_path_levels(OPR* operation, const std::vector<CUT_LEVEL_s>& levels);
HOST_API void HOST_set_path_empty(OPR* operation, bool empty);
HOST_API void HOST_set_analysis_data(OPR* operation, bool holds);
HOST_API void HOST_set_mf_debug_status(int status);
HOST_API void HOST_set_pmrp_debug_status(int status);
