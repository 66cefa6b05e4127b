#pragma once
// Cut-level sets of the CAM core: the ordered levels along a normal at which planar-type operations that
// machine in ranges of depth cut. The first level is the top; each level below it closes a range.
#include "corvane/operations.hpp"
#include "dostrel/om.hpp"
#include "hambry/ring.hpp"
#include "wendal/mtx3.hpp"

#include <cstddef>
#include <vector>

// Level types: a level the core took from the part geometry, and one a user added, edited or detached.
enum CLV_type_t : int { CLV_TYPE_GEOMETRY = 0, CLV_TYPE_USER = 4 };

// One level.
struct CLV_cut_level_s {
    CLV_type_t type;
    double point[3];
    double depthPerCut; // of the range the level closes
    tag_t face;         // geometry object of the level, 0 for none
};
static_assert(offsetof(CLV_cut_level_s, type) == 0);
static_assert(offsetof(CLV_cut_level_s, point) == HOST_member_after<double>(sizeof(int)));
static_assert(offsetof(CLV_cut_level_s, depthPerCut) == offsetof(CLV_cut_level_s, point) + 3 * sizeof(double));
static_assert(offsetof(CLV_cut_level_s, face) == offsetof(CLV_cut_level_s, depthPerCut) + sizeof(double));
#if HOST_POINTER_64
static_assert(offsetof(CLV_cut_level_s, point) == 8);
static_assert(offsetof(CLV_cut_level_s, depthPerCut) == 32);
static_assert(offsetof(CLV_cut_level_s, face) == 40);
#endif

// The flat levels of the part, top first: the levels automatic ranges are derived from.
struct FLAT_LEVELS_s {
    int count;
    CLV_cut_level_s* levels; // count records of type 0
};

// Flag of a set whose depths per cut the core gave the levels itself; a caller that changes the global depth
// per cut clears it.
constexpr int CLV_FLAG_CORE_DEPTHS = 8;

// A cut-level set. Its level list holds the levels top first, heights (along the normal) falling; both list
// members name that one list.
struct CLV_s {
    CMEM_pool_t pool;  // its levels and nodes live here
    int valid;         // what CLV__is_valid answers
    tag_t operation;   // the operation whose set it is; 0 for a set of a caller's own
    void* reserved[3]; // the core's
    double tolerance;
    double lengthTolerance;
    double globalCutDepth;
    int flags;
    double normal[3];
    FLAT_LEVELS_s* flatLevels;
    RING_header_s* levels;      // used for the depth-per-cut update of all ranges
    RING_header_s* singleRange; // first and last node: top and bottom of a single range
    int rangeSubdivType;
    int rangeType;
    int topOffMode;
};
static_assert(offsetof(CLV_s, valid) == sizeof(void*) && offsetof(CLV_s, operation) == sizeof(void*) + sizeof(int));
static_assert(offsetof(CLV_s, reserved) == HOST_member_after<void*>(sizeof(void*) + 2 * sizeof(int)));
static_assert(offsetof(CLV_s, tolerance) == HOST_member_after<double>(offsetof(CLV_s, reserved) + 3 * sizeof(void*)));
static_assert(offsetof(CLV_s, lengthTolerance) == offsetof(CLV_s, tolerance) + sizeof(double));
static_assert(offsetof(CLV_s, globalCutDepth) == offsetof(CLV_s, tolerance) + 2 * sizeof(double));
static_assert(offsetof(CLV_s, flags) == offsetof(CLV_s, tolerance) + 3 * sizeof(double));
static_assert(offsetof(CLV_s, normal) == HOST_member_after<double>(offsetof(CLV_s, flags) + sizeof(int)));
static_assert(offsetof(CLV_s, flatLevels) == HOST_member_after<void*>(offsetof(CLV_s, normal) + 3 * sizeof(double)));
static_assert(offsetof(CLV_s, levels) == offsetof(CLV_s, flatLevels) + sizeof(void*));
static_assert(offsetof(CLV_s, singleRange) == offsetof(CLV_s, flatLevels) + 2 * sizeof(void*));
static_assert(offsetof(CLV_s, rangeSubdivType) == offsetof(CLV_s, flatLevels) + 3 * sizeof(void*));
static_assert(offsetof(CLV_s, rangeType) == offsetof(CLV_s, rangeSubdivType) + sizeof(int));
static_assert(offsetof(CLV_s, topOffMode) == offsetof(CLV_s, rangeSubdivType) + 2 * sizeof(int));
#if HOST_POINTER_64
static_assert(offsetof(CLV_s, tolerance) == 40);
static_assert(offsetof(CLV_s, lengthTolerance) == 48);
static_assert(offsetof(CLV_s, globalCutDepth) == 56);
static_assert(offsetof(CLV_s, flags) == 64);
static_assert(offsetof(CLV_s, normal) == 72);
static_assert(offsetof(CLV_s, flatLevels) == 96);
static_assert(offsetof(CLV_s, levels) == 104);
static_assert(offsetof(CLV_s, singleRange) == 112);
static_assert(offsetof(CLV_s, rangeSubdivType) == 120);
static_assert(offsetof(CLV_s, rangeType) == 124);
static_assert(offsetof(CLV_s, topOffMode) == 128);
#endif

// ---- Sets. A null set raises PARAM_ERROR_BAD_ARGUMENT. Changes of an operation's set are undoable.

// An empty, valid set in the pool; its tolerances are the modeller's length tolerance.
HOST_API CLV_s* CLV_create(CMEM_pool_t pool, FLAT_LEVELS_s* flatLevels, int rangeType, int topOffMode,
                           int subdivType, double globalCutDepth, const double normal[3]);
// Makes `to` a copy of `from`: its levels (in to's pool), types, tolerances, flags, global depth and normal.
HOST_API void CLV__copy(const CLV_s* from, CLV_s* to);
HOST_API bool CLV__is_valid(const CLV_s* set);
HOST_API void CLV__ask_normal(const CLV_s* set, double normal[3]);
// The rows of the set's coordinate system: Z the normal, X and Y at right angles to it.
HOST_API void CLV__ask_matrix(const CLV_s* set, MTX3_s* matrix);
HOST_API RING_header_s* CLV__ask_list(const CLV_s* set);
HOST_API int CLV__ask_range_type(const CLV_s* set);
HOST_API void CLV__set_range_type(CLV_s* set, int type);
HOST_API int CLV__ask_range_subdiv_type(const CLV_s* set);
HOST_API void CLV__set_range_subdiv_type(CLV_s* set, int type);
HOST_API void CLV__set_top_off_mode(CLV_s* set, int mode);
HOST_API void CLV__update_for_top_off_mode(CLV_s* set, int mode);
// Applies a range type: 0 derives the levels from the flat levels again; 1 keeps them; 2 keeps the top and
// the bottom only. A set without levels first takes the flat levels. The set takes the type.
HOST_API void CLV__update_for_range_type(CLV_s* set, int type);
HOST_API void CLV__remove_all_levels(CLV_s* set);
HOST_API double CLV__ask_global_cut_depth(const CLV_s* set);
// Some level a user added, edited or detached (type 4).
HOST_API bool CLV__has_user_levels(const CLV_s* set);
// A datum plane whose normal is parallel to the set's.
HOST_API bool CLV__is_valid_datum_plane(const CLV_s* set, tag_t plane);
// The highest point of a flat level of that geometry object; false when the set has none.
HOST_API bool CLV__ask_max_pt_from_tag(const CLV_s* set, tag_t object, double point[3]);

// ---- Levels (null for none).
HOST_API CLV_cut_level_s* CLV__ask_top_level(const CLV_s* set);
HOST_API CLV_cut_level_s* CLV__ask_act_top_level(const CLV_s* set);
HOST_API RING_node_s* CLV__ask_bottom_level(const CLV_s* set);
HOST_API void CLV__ask_level_point(const CLV_cut_level_s* level, double point[3]);
HOST_API double CLV__ask_level_depth_per_cut(const CLV_cut_level_s* level);
HOST_API tag_t CLV__ask_level_face(const CLV_cut_level_s* level);
// Heights along the set's normal.
HOST_API double CLV__ask_level_z(const CLV_s* set, const CLV_cut_level_s* level);
HOST_API double CLV__ask_point_z(const CLV_s* set, const double point[3]);
// The level's position from the top (0) into *position and the number of levels into *count; 0, or -1 (and
// -1 twice) for a level that is not the set's.
HOST_API int CLV__ask_level_number(const CLV_s* set, const CLV_cut_level_s* level, int* position, int* count);
// A level at the point's height: a level already there within the set's tolerance takes the values, else a new
// one goes in at its height. *changed tells whether the levels changed. The flag is not used.
HOST_API RING_node_s* CLV__add_level(CLV_s* set, const double point[3], int type, double depthPerCut, tag_t face,
                                     bool flag, bool* changed);
// The node's level takes the values and moves to its new height (onto a level there within the tolerance,
// which goes).
HOST_API RING_node_s* CLV__edit_level(CLV_s* set, RING_node_s* node, const double point[3], int type,
                                      double depthPerCut, tag_t face, bool* changed);
// Takes the level out; the node that becomes current is the one below it, else the one above.
HOST_API RING_node_s* CLV__remove_level(CLV_s* set, RING_node_s* node);
HOST_API void CLV__set_level_depth_per_cut(CLV_s* set, CLV_cut_level_s* level, double depthPerCut);

// ---- Operations. A PARAM that is no PMOP raises PARAM_ERROR_BAD_CLASS.

// The operation's set; null until a test gives it levels.
HOST_API CLV_s* PMOP_ask_cut_levels(PMOP* pmop);
// Range type, subdivision type and top-off mode: the set's, or the operation's own while it has no set.
HOST_API int PMOP_ask_clv_range_type(PMOP* pmop);
HOST_API int PMOP_ask_clv_range_subdiv_type(PMOP* pmop);
HOST_API void PMOP_set_clv_range_subdiv_type(PMOP* pmop, int type);
HOST_API int PMOP_ask_clv_top_off_mode(PMOP* pmop);
// The tool axis (unit) and its kind (0): as a test set it, else the normal of the operation's set, else +Z.
HOST_API void PMOP_ask_tool_axis_data(PMOP* pmop, double axis[3], int* kind);
// The set takes the axis as its normal and its levels again from the geometry.
HOST_API void PMOP_change_cut_level_normal(PMOP* pmop, const double axis[3]);
// Automatic ranges are derived from the geometry again; other levels stay.
HOST_API void PMOP_update_cut_levels(PMOP* pmop);
// Recorded only (and journalled).
HOST_API void PMOP_write_cut_level_records(PMOP* pmop);

// ---- Test surface; every host reset forgets it all.

struct HOST_CutLevel {
    double point[3] = {0, 0, 0};
    double depthPerCut = 0;
    tag_t face = 0;
    int type = CLV_TYPE_GEOMETRY;
};
struct HOST_CutLevels {
    std::vector<HOST_CutLevel> levels; // top first
    // The part's flat levels; empty: the type-0 entries of `levels`.
    std::vector<HOST_CutLevel> geometry;
    double normal[3] = {0, 0, 1};
    int rangeType = 0, subdivType = 0, topOffMode = 0;
    double globalCutDepth = 0;
    double tolerance = 0.001, lengthTolerance = 0.001;
    int flags = CLV_FLAG_CORE_DEPTHS;
    bool valid = true;
};
// Gives the operation a set (replacing one it has), without journal or undo.
HOST_API void HOST_set_cut_levels(PMOP* pmop, const HOST_CutLevels& levels);
// The levels of a set, top first.
HOST_API std::vector<HOST_CutLevel> HOST_cut_levels(const CLV_s* set);
HOST_API void HOST_set_tool_axis_data(PMOP* pmop, const double axis[3]);
// PMOP_write_cut_level_records calls for the operation.
HOST_API int HOST_cut_level_record_writes(PMOP* pmop);
