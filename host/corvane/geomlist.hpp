#pragma once
// CAM geometry lists: the items the CAM core makes of selected entities for one geometry type, each with
// its cutting data, per-entity data and the inner loops of its faces.
//
// A list is a ring list (hambry/ring.hpp) whose data is a CAMGEOM_list_data_s; each node's data is a
// CAMGEOM_item_s. An item of a smart collector has an item-data list (one CAMGEOM_itemdata_s node per
// member entity), an item of a plain entity a hole list; hole lists hold CAMGEOM_hole_s nodes. Everything
// of a list lives in its pool: taking items out never frees, deleting the pool frees all of it.
#include "corvane/feed.hpp"
#include "dostrel/om.hpp"
#include "hambry/ring.hpp"

#include <vector>

class PARAM;
struct CTP_topology_s;

enum MATERIAL_SIDE : int {
    MATERIAL_SIDE_none = 0,
    MATERIAL_SIDE_1 = 1,
    MATERIAL_SIDE_2 = 2,
};

// Which inner loops of an item's faces the core ignores.
enum CAMGEOM_hole_status_t : int {
    CAMGEOM_HOLES_none = 0,   // no loop
    CAMGEOM_HOLES_all = 1,    // every loop
    CAMGEOM_HOLES_listed = 2, // the loops whose hole items are flagged ignored
};

// Application-data keys of a geometry item.
constexpr int CUTAPP_KEY = 57;           // CUTAPP_data_s
constexpr int CUTAPP_DRIVE_BND_KEY = 27; // four doubles: drive-area boundary values

// Item CAM data. Each value applies where its custom flag is set.
struct CUTAPP_data_s {
    tag_t entity;
    bool toolPosition;         // the tool on the geometry (tool position 1)
    bool afterToolPosition[3]; // the core's own; new data have them set
    bool customTolerance;
    double intol, outtol;
    bool customStock;
    double initialStock, stock, safeClearance;
    bool customFeed;
    double feedValue;
    int feedUnit;
    bool customOffset;
    double offset;
    bool customScallop;
    double scallop;
    double draftAngle; // radians
    int orientation[2]; // row, column
    int driveOrient[4];
    bool customAvoidance;
    int avoidanceType;
    bool ignoreHoles;
    // Drive chains of the curve drive: the chain changes direction, and its cut direction.
    bool changeDir;
    int cutDir;
};

struct CAMGEOM_list_data_s {
    bool custom;       // per-entity data and loops are kept for the items
    int flag;          // third argument of CAMGEOM_init_list_custom
    int topologyState; // the core's (a test sets it); 2 forbids removing shells
    // The list is current while its stamp is the one it was last brought up to date at.
    unsigned long timeStamp;
    unsigned long updatedStamp;
    CTP_topology_s* topology; // the shells of the last CTP_build (corvane/topology.hpp); null before
    bool appData;  // second argument of CAMGEOM_init_list: the list's items carry application data
    bool forceApp; // CAMGEOM_force_app: every item created later gets key-57 data at once
};

struct CAMGEOM_item_s {
    tag_t entity;
    tag_t tag; // the item's object in the core, once written or read there; else 0
    double tolerance;
    CAMGEOM_hole_status_t holeStatus;
    MATERIAL_SIDE materialSide;
    int geomClass;
    int itemClass;
    CUTAPP_data_s* cutapp;   // the item's key-57 data once a caller cached it here
    RING_header_s* itemData; // collector items
    RING_header_s* holes;    // plain-entity items
    int flag;                // CAMGEOM_set_item_flag (the drives mark the items they make for the processors)
};

struct CAMGEOM_itemdata_s {
    tag_t entity;
    MATERIAL_SIDE materialSide;
    RING_header_s* holes;
};

// Data of a hole list.
struct CAMGEOM_holelist_data_s {
    RING_node_s* owner; // the geometry item
};

struct CAMGEOM_hole_s {
    tag_t loop;
    tag_t surfEdge;
    int ignored;       // 1 ignored, 0 kept
    RING_node_s* item; // the geometry item
};

// Lists. The list and its data come from listPool, items and all they hold from itemPool.
HOST_API RING_header_s* CAMGEOM_create_list_in_pool(CMEM_pool_t listPool, CMEM_pool_t itemPool);
HOST_API void CAMGEOM_init_list_custom(RING_header_s* list, bool custom, int flag);
// As CAMGEOM_init_list_custom, and whether the items carry application data.
HOST_API void CAMGEOM_init_list(RING_header_s* list, bool custom, bool appData, int flag);
// Every item CAMGEOM_create_item makes in the list from now on gets new key-57 data (CUTAPP_create_data_pool).
HOST_API void CAMGEOM_force_app(RING_header_s* list);

// Time stamps. A new list is not current; every call below that changes the list's items renews its stamp
// (so it is no longer current); reads do not.
HOST_API bool CAMGEOM_check_time_stamp(RING_header_s* list, void*, void*);
HOST_API void CAMGEOM_update_time_stamp(RING_header_s* list, void*, void*);
HOST_API void CAMGEOM_new_list_time_stamp(RING_header_s* list);

// Items. create_item appends an empty item; init_item gives it its entity and builds its item-data or
// hole list from the entity (collector members, face loops). 1 is success; 0 for an entity that names
// no object.
HOST_API RING_node_s* CAMGEOM_create_item(RING_header_s* list);
HOST_API int CAMGEOM_init_item(RING_header_s* list, RING_node_s* item, tag_t entity, double tolerance,
                               CAMGEOM_hole_status_t holeStatus, MATERIAL_SIDE side);
// Writes the item's key-57 data (made in the list pool when the item has none and create is set) and
// its material side, hole status and geometry class.
HOST_API void CAMGEOM_init_item_cutapp(RING_header_s* list, RING_node_s* item, bool create, tag_t entity,
                                       bool customTolerance, const double tolerances[2], bool customOffset,
                                       double offset, bool customStock, double stock, double initialStock,
                                       double safeClearance, bool customScallop, double scallop, bool toolPosition,
                                       MATERIAL_SIDE side, bool customFeed, const FEED_content_s* feed,
                                       bool customAvoidance, int avoidanceType, double draftAngle, bool ignoreHoles,
                                       CAMGEOM_hole_status_t holeStatus, const int orientation[2], int geomClass);
HOST_API void CAMGEOM_delete_item(RING_header_s* list, RING_node_s* item);
HOST_API void CAMGEOM_set_item_flag(RING_node_s* item, int flag);
HOST_API void CAMGEOM_delete_all_items_in_list(RING_header_s* list);

// Queries.
HOST_API RING_node_s* CAMGEOM_is_item_in_geom_list(RING_header_s* list, tag_t entity); // first item of entity
HOST_API bool CAMGEOM_is_item_collector(const RING_node_s* item);
HOST_API RING_header_s* CAMGEOM_ask_itemdatalist(const RING_node_s* item);
HOST_API RING_header_s* CAMGEOM_ask_item_holelist(const RING_node_s* item);
// The item-data entry of entity under item; null when it has none. list is the item's geometry list.
HOST_API RING_node_s* CAMGEOM__GetItemData(RING_node_s* item, tag_t entity, RING_header_s* list);
// Appends an empty hole item.
HOST_API RING_node_s* CAMGEOM_create_holeitem(RING_header_s* holes);
// A point on the item's entity and the normal there (test-set); false when the host knows none.
HOST_API bool CAMGEOM_get_point_normal(RING_header_s* list, RING_node_s* item, double point[3], double normal[3]);
HOST_API void CAMGEOM_bind_exploded_list(RING_header_s* list);

// Smart collectors. build_collector: a collector itself, else a new collector of the entity; 0 for a tag
// that names no object. create_collector: a new collector of the entities; 0 for none.
HOST_API tag_t CAMGEOM_build_collector(tag_t entity);
HOST_API tag_t CAMGEOM_create_collector(int count, const tag_t* entities);
// Gives every item of a plain entity a collector of it instead; an item that gets none is taken out.
HOST_API void CAMGEOM_ConvertToCollectorBased(PARAM* param, int type, RING_header_s* list);

// New item CAM data in the pool: zeros, with the three flags after the tool-position flag set.
HOST_API CUTAPP_data_s* CUTAPP_create_data_pool(CMEM_pool_t pool);

// Test surface; all of it is cleared at the reset.
struct HOST_Loop {
    tag_t loop;
    tag_t surfEdge;
};
// The inner loops of a face, which the hole lists of its items list.
HOST_API void HOST_set_face_loops(tag_t face, std::vector<HOST_Loop> loops);
// The item class that CAMGEOM_init_item gives items of the entity (0 otherwise).
HOST_API void HOST_set_item_class(tag_t entity, int itemClass);
// The next CAMGEOM_create_item makes nothing and answers null.
HOST_API void HOST_fail_next_create_item();
// CAMGEOM_init_item of the entity raises error when it is not 0, else answers result and leaves the item.
HOST_API void HOST_fail_init_item(tag_t entity, int result, int error = 0);
HOST_API void HOST_set_point_normal(tag_t entity, const double point[3], const double normal[3]);

// Shows the list's items in the mode (2 highlighted, 3 normal) and colour; recorded only. Journal
// "CAMGEOM_change_list_color(<items>, 2, 78)".
HOST_API void CAMGEOM_change_list_color(RING_header_s* list, int mode, int color);
// Test surface, cleared at the reset: CAMGEOM_init_item_cutapp of the entity raises error (0: no more).
HOST_API void HOST_fail_item_cutapp(tag_t entity, int error);

// Test surface, cleared at the reset: the arguments of every CAMGEOM_init_item and CAMGEOM_init_item_cutapp call
// that named an item of its list, oldest first.
struct HOST_InitItemCall {
    tag_t entity;
    double tolerance;
    CAMGEOM_hole_status_t holeStatus;
    MATERIAL_SIDE side;
    int result; // what the call answered; -1 when it raised
};
HOST_API std::vector<HOST_InitItemCall> HOST_init_item_calls();
struct HOST_InitItemCutappCall {
    bool create;
    tag_t entity;
    bool customTolerance;
    bool tolerancesGiven; // the pointers were not null
    double tolerances[2];
    bool customOffset;
    double offset;
    bool customStock;
    double stock, initialStock, safeClearance;
    bool customScallop;
    double scallop;
    bool toolPosition;
    MATERIAL_SIDE side;
    bool customFeed;
    bool feedGiven;
    FEED_content_s feed;
    bool customAvoidance;
    int avoidanceType;
    double draftAngle;
    bool ignoreHoles;
    CAMGEOM_hole_status_t holeStatus;
    bool orientationGiven;
    int orientation[2];
    int geomClass;
};
HOST_API std::vector<HOST_InitItemCutappCall> HOST_init_item_cutapp_calls();
