#pragma once
// Extended data of wire-EDM boundaries: the records the CAM core takes per boundary (avoidance points, tabs,
// in-path events), the machine-data block that carries them, and the tab count of a wire operation or group.
#include "hambry/cmem.hpp"
#include "dostrel/om.hpp"

#include <cstddef>
#include <string>
#include <vector>

class PARAM;

// One avoidance point of a boundary.
struct WE_APP_BND_avd_point_data_s {
    tag_t point;
    int type; // 0 thread hole, 1 retract, 2 lead-in, 3 lead-out
    tag_t axis;
    int option; // 1 used
    unsigned char reserved[8];
};
static_assert(sizeof(WE_APP_BND_avd_point_data_s) == 24);
static_assert(offsetof(WE_APP_BND_avd_point_data_s, point) == 0 && offsetof(WE_APP_BND_avd_point_data_s, type) == 4);
static_assert(offsetof(WE_APP_BND_avd_point_data_s, axis) == 8 && offsetof(WE_APP_BND_avd_point_data_s, option) == 12);

// One tab.
struct WE_APP_BND_tab_point_data_s {
    tag_t start;
    int method;
    double width;
    tag_t end;
    int threadMethod;
    tag_t threadPoint;
    unsigned char reserved[12];
};
static_assert(sizeof(WE_APP_BND_tab_point_data_s) == 40);
static_assert(offsetof(WE_APP_BND_tab_point_data_s, start) == 0 && offsetof(WE_APP_BND_tab_point_data_s, method) == 4);
static_assert(offsetof(WE_APP_BND_tab_point_data_s, width) == 8 && offsetof(WE_APP_BND_tab_point_data_s, end) == 16);
static_assert(offsetof(WE_APP_BND_tab_point_data_s, threadMethod) == 20 &&
              offsetof(WE_APP_BND_tab_point_data_s, threadPoint) == 24);

// One in-path event.
struct WE_APP_BND_ude_point_data_s {
    tag_t point;
    int pass;
    int method;
    double distance;
    tag_t udeSet;
    unsigned char reserved[12];
};
static_assert(offsetof(WE_APP_BND_ude_point_data_s, point) == 0 && offsetof(WE_APP_BND_ude_point_data_s, pass) == 4);
static_assert(offsetof(WE_APP_BND_ude_point_data_s, method) == 8 &&
              offsetof(WE_APP_BND_ude_point_data_s, distance) == HOST_member_after<double>(12));
static_assert(offsetof(WE_APP_BND_ude_point_data_s, udeSet) == offsetof(WE_APP_BND_ude_point_data_s, distance) + 8);
static_assert(sizeof(WE_APP_BND_ude_point_data_s) ==
              HOST_member_after<double>(offsetof(WE_APP_BND_ude_point_data_s, udeSet) + sizeof(tag_t) + 12));
#if HOST_POINTER_64
static_assert(sizeof(WE_APP_BND_ude_point_data_s) == 40);
static_assert(offsetof(WE_APP_BND_ude_point_data_s, distance) == 16);
static_assert(offsetof(WE_APP_BND_ude_point_data_s, udeSet) == 24);
#endif

// The machine-data block; the core's own bytes come first, the boundary points record last.
struct GM_APP_machine_data_s {
    unsigned char core[6880];
    void* boundaryPoints; // the 48-byte boundary points record, or null
};
static_assert(offsetof(GM_APP_machine_data_s, boundaryPoints) == 6880);
static_assert(sizeof(GM_APP_machine_data_s) == 6880 + sizeof(void*));
#if HOST_POINTER_64
static_assert(sizeof(GM_APP_machine_data_s) == 6888);
#endif

// Clears the block: no boundary points record.
HOST_API void GM_APP_init_machine_data(GM_APP_machine_data_s* block, void*, bool);

// Takes the boundary points record of the block for the boundary item of the wire operation or group, and keeps
// a copy of it and of its records for that item (a block without record: none kept); undoable. The core holds on
// to the pool it was given: when its owner does not delete it (an error came first), the reset does.
HOST_API void WE_BND_set_points_data_extended(tag_t boundaryItem, PARAM* param, GM_APP_machine_data_s* block,
                                              CMEM_pool_t pool);
// Points the block at the record kept for the boundary item of the wire operation or group, null when none is kept.
// The record and its arrays are the core's: valid until the item's record is set again or the reset.
HOST_API void WE_BND_ask_points_data_extended(tag_t boundaryItem, PARAM* param, GM_APP_machine_data_s* block);

// The number of tabs of a wire operation or group (0 until set); undoable.
HOST_API int WEOP__ask_num_tabs(PARAM* param);
HOST_API void WEOP__set_num_tabs(PARAM* param, int count);
// The tab arrays of a wire operation or group, in arrays of *count entries made in the pool: start points (item
// 954), end points (955), thread points (963), thread methods (967), widths (956), tab methods (968), read in that
// order. The core lowers *count to the entries it found in the shortest of them; nothing for a count below 1.
HOST_API void WEOP__ask_tab_arrays(PARAM* param, CMEM_pool_t pool, int* count, tag_t** starts, tag_t** ends,
                                   tag_t** threadPoints, int** threadMethods, double** widths, int** methods);

// Test surface; the reset clears it.
struct HOST_BoundaryPoints {
    tag_t boundaryItem;
    tag_t param;
    std::string pool; // the name of the pool the records came in
    bool hasRecord;   // the block carried a boundary points record
    std::vector<WE_APP_BND_avd_point_data_s> avoidance;
    std::vector<WE_APP_BND_tab_point_data_s> tabs;
    std::vector<WE_APP_BND_ude_point_data_s> events;
};
// Every call of WE_BND_set_points_data_extended that took its data, in order.
HOST_API const std::vector<HOST_BoundaryPoints>& HOST_boundary_points();
// The next WE_BND_set_points_data_extended raises the error, keeping the pool it was given.
HOST_API void HOST_fail_next_boundary_points(int error);
// The record kept for a boundary item of a PARAM (its pool's name left empty), null when none is.
HOST_API const HOST_BoundaryPoints* HOST_kept_boundary_points(PARAM* param, tag_t boundaryItem);
// Keeps a record with these records for the boundary item, as WE_BND_set_points_data_extended would; not undoable.
HOST_API void HOST_keep_boundary_points(PARAM* param, tag_t boundaryItem,
                                        const std::vector<WE_APP_BND_avd_point_data_s>& avoidance,
                                        const std::vector<WE_APP_BND_tab_point_data_s>& tabs,
                                        const std::vector<WE_APP_BND_ude_point_data_s>& events);
