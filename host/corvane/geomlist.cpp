/*
 * Builds and edits pool-backed ring lists of geometry items and answers lookups on them. An item
 * is made in two steps: it is appended empty, then given an entity, from which its sub-list is
 * built out of collector members or face loops. Cutting data hang on the node's application-data
 * chain and are filled by a separate call. Making, initialising or removing items draws a new
 * stamp from one shared counter, and a list is current while that stamp equals the one last marked
 * as updated. Face loops, item classes and planted failures come from maps that tests fill and the
 * reset empties.
 */
#include "geomlist.hpp"
#include "corvane/collector_members.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "ostrane/collector.hpp"

#include <array>
#include <unordered_map>
#include <utility>

namespace OM = VORN::OM;

namespace {
constexpr const char* kGeomlistFile = "camgeom";

// Shared by all lists and left running by the reset, so a stamp drawn later is larger than those
// drawn before it.
unsigned long g_clock = 0;

// A planted answer for CAMGEOM_init_item. A nonzero error wins over the result: {5, 0} makes the
// call answer 5, {5, 77} makes it raise 77.
struct InitFailure {
    int result;
    int error;
};
struct PointNormal {
    std::array<double, 3> point, normal;
};
std::unordered_map<tag_t, std::vector<HOST_Loop>> g_loops;
std::unordered_map<tag_t, int> g_itemClasses;
std::unordered_map<tag_t, InitFailure> g_initFailures;
std::unordered_map<tag_t, PointNormal> g_pointNormals;
bool g_failCreate = false;
std::vector<HOST_InitItemCall> g_initCalls;
std::vector<HOST_InitItemCutappCall> g_cutappCalls;

HOST_RESET_HOOK([] {
    g_loops.clear();
    g_itemClasses.clear();
    g_initFailures.clear();
    g_pointNormals.clear();
    g_failCreate = false;
    g_initCalls.clear();
    g_cutappCalls.clear();
});

// Hands out raw pool memory cast to T: no constructor or destructor runs, so T must be a plain
// struct. Fields that callers leave unset, such as updatedStamp of a new list, count on the pool
// giving zeroed memory.
template <class T>
T* geomlistInPool(CMEM_pool_t pool)
{
    return static_cast<T*>(CMEM_private_alloc_in_pool(pool, sizeof(T)));
}

CAMGEOM_list_data_s* geomlistDataOf(RING_header_s* list) { return static_cast<CAMGEOM_list_data_s*>(list->data); }
CAMGEOM_item_s* geomlistItemOf(const RING_node_s* node) { return static_cast<CAMGEOM_item_s*>(node->data); }

void renew(RING_header_s* list)
{
    if (list && list->data)
        geomlistDataOf(list)->timeStamp = ++g_clock;
}

// The line is the caller's __LINE__, so the error points at the function that was called wrongly
// and not at this helper.
void checkList(RING_header_s* list, int line)
{
    if (!list || !list->data)
        ERROR_raise(kGeomlistFile, line, 1990104, "No CAM geometry list given.");
}

// A tag that names no object is no collector; an object of a class derived from the collector
// class is one.
bool isCollector(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), SC_collectorClassId);
}

// A face without set loops gets an empty ring, not null. The owner is the node of the geometry
// item, also when the face is a collector's member, so each hole leads back to the item itself.
RING_header_s* geomlistHoleList(CMEM_pool_t pool, tag_t face, RING_node_s* owner)
{
    RING_header_s* holes = hambry::NewRing(pool);
    auto* data = geomlistInPool<CAMGEOM_holelist_data_s>(pool);
    data->owner = owner;
    holes->data = data;
    if (auto it = g_loops.find(face); it != g_loops.end())
        for (const HOST_Loop& l : it->second) {
            auto* hole = geomlistInPool<CAMGEOM_hole_s>(pool);
            *hole = {l.loop, l.surfEdge, 0, owner};
            hambry::Append(holes, hole);
        }
    return holes;
}

// The item's per-entity data or loops, made afresh from its entity.
void buildSubLists(RING_header_s* list, RING_node_s* node)
{
    // Both pointers are cleared first, so exactly one is set after the build. When an item is
    // initialised again, its earlier rings are only dropped; their memory stays in the pool until
    // that is deleted.
    CAMGEOM_item_s* item = geomlistItemOf(node);
    item->itemData = item->holes = nullptr;
    if (!isCollector(item->entity)) {
        item->holes = geomlistHoleList(list->pool, item->entity, node);
        return;
    }
    item->itemData = hambry::NewRing(list->pool);
    std::vector<tag_t> members;
    CAMGEOM_GetPyxEidOfCollector(item->entity, members);
    for (tag_t m : members) {
        // Null members are passed over, so the ring can be shorter than the member vector: {5, 0,
        // 9} gives two entries.
        if (m == NULL_TAG)
            continue;
        // The side is copied from the item, which therefore needs its materialSide before this
        // function runs.
        auto* entry = geomlistInPool<CAMGEOM_itemdata_s>(list->pool);
        *entry = {m, item->materialSide, geomlistHoleList(list->pool, m, node)};
        hambry::Append(item->itemData, entry);
    }
}

// The failures of CAMGEOM_init_item_cutapp a test asked for (below).
void failCutappIfAsked(tag_t entity);

void geomlistJournal(const char* call, std::string value = {})
{
    if (HOST_journal_on()) {
        HOST_JournalEntry e;
        e.call = call;
        e.value = std::move(value);
        HOST_journal_record(std::move(e));
    }
}
} // namespace

RING_header_s* CAMGEOM_create_list_in_pool(CMEM_pool_t listPool, CMEM_pool_t itemPool)
{
    if (!listPool || !itemPool)
        ERROR_raise(kGeomlistFile, __LINE__, 1990102, "No memory pool given.");
    auto* list = geomlistInPool<RING_header_s>(listPool);
    // Items, their sub-lists and their cutting data are later allocated from list->pool, so the
    // item pool must live as long as they are used. The ring header and its data depend on
    // listPool alone.
    list->pool = itemPool;
    auto* data = geomlistInPool<CAMGEOM_list_data_s>(listPool);
    data->timeStamp = ++g_clock;
    list->data = data;
    return list;
}

void CAMGEOM_init_list_custom(RING_header_s* list, bool custom, int flag)
{
    checkList(list, __LINE__);
    geomlistDataOf(list)->custom = custom;
    geomlistDataOf(list)->flag = flag;
}

void CAMGEOM_init_list(RING_header_s* list, bool custom, bool appData, int flag)
{
    // This also checks the list, so its data can be dereferenced on the next line.
    CAMGEOM_init_list_custom(list, custom, flag);
    geomlistDataOf(list)->appData = appData;
}

void CAMGEOM_force_app(RING_header_s* list)
{
    checkList(list, __LINE__);
    // Items already in the list get nothing; the flag is looked at only when an item is created.
    geomlistDataOf(list)->forceApp = true;
}

void CAMGEOM_set_item_flag(RING_node_s* node, int flag)
{
    if (!node)
        ERROR_raise(kGeomlistFile, __LINE__, 1990105, "No item given.");
    geomlistItemOf(node)->flag = flag;
}

// A list stamped 7 with an updatedStamp of 0 is not current. Updating copies the 7, and the next
// item created draws, say, 8, so the two differ again.
bool CAMGEOM_check_time_stamp(RING_header_s* list, void*, void*)
{
    checkList(list, __LINE__);
    return geomlistDataOf(list)->updatedStamp == geomlistDataOf(list)->timeStamp;
}

void CAMGEOM_update_time_stamp(RING_header_s* list, void*, void*)
{
    checkList(list, __LINE__);
    geomlistDataOf(list)->updatedStamp = geomlistDataOf(list)->timeStamp;
}

void CAMGEOM_new_list_time_stamp(RING_header_s* list)
{
    checkList(list, __LINE__);
    renew(list);
}

RING_node_s* CAMGEOM_create_item(RING_header_s* list)
{
    checkList(list, __LINE__);
    // The planted failure is used up by this call. The list and its stamp stay as they were, so
    // callers must be ready for null.
    if (g_failCreate) {
        g_failCreate = false;
        return nullptr;
    }
    RING_node_s* node = hambry::Append(list, geomlistInPool<CAMGEOM_item_s>(list->pool));
    // The data come from the item's own pool and so share its lifetime. Their values stay unset
    // until CAMGEOM_init_item_cutapp finds them in the chain.
    if (geomlistDataOf(list)->forceApp) {
        CUTAPP_data_s* data = CUTAPP_create_data_pool(list->pool);
        RING_put_node_app_data(node, CUTAPP_KEY, data);
    }
    renew(list);
    return node;
}

// The early exits leave the item and the list's stamp alone; only the full path fills the item and
// renews the stamp. After a 0 the node is still in the list, and the caller must remove it if it
// is not wanted.
int CAMGEOM_init_item(RING_header_s* list, RING_node_s* node, tag_t entity, double tolerance,
                      CAMGEOM_hole_status_t holeStatus, MATERIAL_SIDE side)
{
    checkList(list, __LINE__);
    if (!node || node->ring != list)
        ERROR_raise(kGeomlistFile, __LINE__, 1990105, "The item is not in the list.");
    // Logged before the outcome is known, with -1 as the result, so a raise further down leaves
    // the -1 in the record.
    g_initCalls.push_back({entity, tolerance, holeStatus, side, -1});
    const std::size_t call = g_initCalls.size() - 1;
    // Captures the index and not a reference, which would dangle if the vector grew. It returns
    // what it stores, so the record and the answer agree.
    auto answer = [call](int result) { return g_initCalls[call].result = result; };
    // Comes before the entity check, so a planted result applies even to a tag that names no
    // object.
    if (auto it = g_initFailures.find(entity); it != g_initFailures.end()) {
        if (it->second.error)
            ERROR_raise(kGeomlistFile, __LINE__, it->second.error, "Object (eid = %u) can not be initialized.", entity);
        return answer(it->second.result);
    }
    if (entity == NULL_TAG || !TAG_ask_pointer_of_tag(entity))
        return answer(0);
    CAMGEOM_item_s* item = geomlistItemOf(node);
    item->entity = entity;
    item->tolerance = tolerance;
    item->holeStatus = holeStatus;
    item->materialSide = side;
    // An entity without a set class puts itemClass back to 0, also when the item had another class
    // before.
    auto cls = g_itemClasses.find(entity);
    item->itemClass = cls == g_itemClasses.end() ? 0 : cls->second;
    // Reads entity and materialSide from the item, so both must be written first.
    buildSubLists(list, node);
    renew(list);
    return answer(1);
}

void CAMGEOM_init_item_cutapp(RING_header_s* list, RING_node_s* node, bool create, tag_t entity,
                              bool customTolerance, const double tolerances[2], bool customOffset, double offset,
                              bool customStock, double stock, double initialStock, double safeClearance,
                              bool customScallop, double scallop, bool toolPosition, MATERIAL_SIDE side,
                              bool customFeed, const FEED_content_s* feed, bool customAvoidance, int avoidanceType,
                              double draftAngle, bool ignoreHoles, CAMGEOM_hole_status_t holeStatus,
                              const int orientation[2], int geomClass)
{
    checkList(list, __LINE__);
    if (!node || node->ring != list)
        ERROR_raise(kGeomlistFile, __LINE__, 1990105, "The item is not in the list.");
    // Logged before the planted failure can raise, so failed calls are listed too. Null pointers
    // are logged as zeros, and the given flags tell them from real zeros.
    g_cutappCalls.push_back({create,
                             entity,
                             customTolerance,
                             tolerances != nullptr,
                             {tolerances ? tolerances[0] : 0, tolerances ? tolerances[1] : 0},
                             customOffset,
                             offset,
                             customStock,
                             stock,
                             initialStock,
                             safeClearance,
                             customScallop,
                             scallop,
                             toolPosition,
                             side,
                             customFeed,
                             feed != nullptr,
                             feed ? *feed : FEED_content_s{0, 0},
                             customAvoidance,
                             avoidanceType,
                             draftAngle,
                             ignoreHoles,
                             holeStatus,
                             orientation != nullptr,
                             {orientation ? orientation[0] : 0, orientation ? orientation[1] : 0},
                             geomClass});
    failCutappIfAsked(entity);
    // These fields and the stamp change even when the call then returns without data because
    // create is false. The item's own entity is not touched; the one passed in goes into the
    // cutting data only.
    CAMGEOM_item_s* item = geomlistItemOf(node);
    item->materialSide = side;
    item->holeStatus = holeStatus;
    item->geomClass = geomClass;
    renew(list);
    CUTAPP_data_s* data = nullptr;
    // Stops at the first entry with the key. Data that are already there, such as those made for a
    // forceApp list, are reused whatever create says.
    for (APP_DATA_s* a = node->app; a && !data; a = a->next)
        if (a->key == CUTAPP_KEY)
            data = static_cast<CUTAPP_data_s*>(a->data);
    if (!data) {
        if (!create)
            return;
        data = CUTAPP_create_data_pool(list->pool);
        RING_put_node_app_data(node, CUTAPP_KEY, data);
    }
    // Replaces the caller's values as a whole, also those whose custom flag is false; nothing is
    // merged with the old ones. Null pointers store zeros. afterToolPosition, driveOrient,
    // changeDir and cutDir keep what they had.
    data->entity = entity;
    data->customTolerance = customTolerance;
    data->intol = tolerances ? tolerances[0] : 0;
    data->outtol = tolerances ? tolerances[1] : 0;
    data->customOffset = customOffset;
    data->offset = offset;
    data->customStock = customStock;
    data->stock = stock;
    data->initialStock = initialStock;
    data->safeClearance = safeClearance;
    data->customScallop = customScallop;
    data->scallop = scallop;
    data->toolPosition = toolPosition;
    data->customFeed = customFeed;
    data->feedValue = feed ? feed->value : 0;
    data->feedUnit = feed ? feed->unit : 0;
    data->customAvoidance = customAvoidance;
    data->avoidanceType = avoidanceType;
    data->draftAngle = draftAngle;
    data->ignoreHoles = ignoreHoles;
    data->orientation[0] = orientation ? orientation[0] : 0;
    data->orientation[1] = orientation ? orientation[1] : 0;
}

void CAMGEOM_delete_item(RING_header_s* list, RING_node_s* node)
{
    checkList(list, __LINE__);
    // Unlike the init calls, this ignores a null node or a node of another list without an error,
    // and the stamp stays.
    if (!node || node->ring != list)
        return;
    hambry::Unlink(node);
    renew(list);
}

void CAMGEOM_delete_all_items_in_list(RING_header_s* list)
{
    checkList(list, __LINE__);
    // Takes off the head until none is left, so it relies on Unlink moving list->first on. An
    // empty list still gets a new stamp.
    while (list->first)
        hambry::Unlink(list->first);
    renew(list);
}

RING_node_s* CAMGEOM_is_item_in_geom_list(RING_header_s* list, tag_t entity)
{
    if (!list || entity == NULL_TAG)
        return nullptr;
    // Nothing stops two items from having the same entity; the one nearer the head wins.
    for (RING_node_s* n = list->first; n; n = n->next)
        if (geomlistItemOf(n)->entity == entity)
            return n;
    return nullptr;
}

bool CAMGEOM_is_item_collector(const RING_node_s* node) { return node && isCollector(geomlistItemOf(node)->entity); }

// Null for a plain-entity item, while a collector without members gives an empty ring.
RING_header_s* CAMGEOM_ask_itemdatalist(const RING_node_s* node) { return node ? geomlistItemOf(node)->itemData : nullptr; }

// Null for a collector item, whose holes hang on its item-data entries instead.
RING_header_s* CAMGEOM_ask_item_holelist(const RING_node_s* node) { return node ? geomlistItemOf(node)->holes : nullptr; }

RING_node_s* CAMGEOM__GetItemData(RING_node_s* node, tag_t entity, RING_header_s*)
{
    if (!node || !geomlistItemOf(node)->itemData)
        return nullptr;
    // Compares the members' entities; the item's own entity is not looked at.
    for (RING_node_s* e = geomlistItemOf(node)->itemData->first; e; e = e->next)
        if (static_cast<CAMGEOM_itemdata_s*>(e->data)->entity == entity)
            return e;
    return nullptr;
}

RING_node_s* CAMGEOM_create_holeitem(RING_header_s* holes)
{
    if (!holes)
        ERROR_raise(kGeomlistFile, __LINE__, 1990104, "No hole list given.");
    // A hole list's data are a CAMGEOM_holelist_data_s, so renew must not be called on it: it
    // would treat them as list data. Loop, edge and owner are left for the caller to fill.
    return hambry::Append(holes, geomlistInPool<CAMGEOM_hole_s>(holes->pool));
}

bool CAMGEOM_get_point_normal(RING_header_s*, RING_node_s* node, double point[3], double normal[3])
{
    if (!node)
        return false;
    // The point belongs to the entity, so items of one entity share it. When false is answered the
    // outputs keep their values, and either output may be null.
    auto it = g_pointNormals.find(geomlistItemOf(node)->entity);
    if (it == g_pointNormals.end())
        return false;
    for (int k = 0; k < 3; ++k) {
        if (point)
            point[k] = it->second.point[k];
        if (normal)
            normal[k] = it->second.normal[k];
    }
    return true;
}

void CAMGEOM_bind_exploded_list(RING_header_s* list)
{
    checkList(list, __LINE__);
    geomlistJournal("CAMGEOM_bind_exploded_list", std::to_string(list->count));
}

tag_t CAMGEOM_build_collector(tag_t entity)
{
    if (entity == NULL_TAG || !TAG_ask_pointer_of_tag(entity))
        return NULL_TAG;
    // Returning a collector unchanged keeps collectors from being nested. A plain entity gets a
    // new collector on each call.
    if (isCollector(entity))
        return entity;
    return HOST_create_collector({entity})->GetObjectTag();
}

tag_t CAMGEOM_create_collector(int count, const tag_t* entities)
{
    // Only the count and the array pointer are tested here, not the single tags.
    if (count < 1 || !entities)
        return NULL_TAG;
    return HOST_create_collector(std::vector<tag_t>(entities, entities + count))->GetObjectTag();
}

void CAMGEOM_ConvertToCollectorBased(PARAM*, int, RING_header_s* list)
{
    checkList(list, __LINE__);
    for (RING_node_s* n = list->first; n;) {
        // Fetched before the item can be unlinked below.
        RING_node_s* next = n->next;
        CAMGEOM_item_s* item = geomlistItemOf(n);
        if (!isCollector(item->entity)) {
            tag_t collector = CAMGEOM_build_collector(item->entity);
            // The old tolerance, hole status and side are passed by value and so carry over. An
            // answer other than 1 removes the item: of three plain items whose second names no
            // object, the first and third remain in order. The item class is looked up anew under
            // the collector's tag.
            if (collector == NULL_TAG ||
                CAMGEOM_init_item(list, n, collector, item->tolerance, item->holeStatus, item->materialSide) != 1)
                CAMGEOM_delete_item(list, n);
        }
        n = next;
    }
}

CUTAPP_data_s* CUTAPP_create_data_pool(CMEM_pool_t pool)
{
    auto* data = geomlistInPool<CUTAPP_data_s>(pool);
    for (bool& flag : data->afterToolPosition)
        flag = true;
    return data;
}

void HOST_set_face_loops(tag_t face, std::vector<HOST_Loop> loops) { g_loops[face] = std::move(loops); }
void HOST_set_item_class(tag_t entity, int itemClass) { g_itemClasses[entity] = itemClass; }
void HOST_fail_next_create_item() { g_failCreate = true; }
void HOST_fail_init_item(tag_t entity, int result, int error) { g_initFailures[entity] = {result, error}; }
std::vector<HOST_InitItemCall> HOST_init_item_calls() { return g_initCalls; }
std::vector<HOST_InitItemCutappCall> HOST_init_item_cutapp_calls() { return g_cutappCalls; }

void HOST_set_point_normal(tag_t entity, const double point[3], const double normal[3])
{
    // Both arrays must be given, as they are read unconditionally.
    g_pointNormals[entity] = {{point[0], point[1], point[2]}, {normal[0], normal[1], normal[2]}};
}

// ---- Colour of a list's items, and failures of CAMGEOM_init_item_cutapp

namespace {
// Has a reset hook of its own because the first one stands above this declaration and cannot name
// it.
std::unordered_map<tag_t, int> g_cutappFailures;
HOST_RESET_HOOK([] { g_cutappFailures.clear(); });

void failCutappIfAsked(tag_t entity)
{
    if (auto it = g_cutappFailures.find(entity); it != g_cutappFailures.end())
        ERROR_raise(kGeomlistFile, __LINE__, it->second, "The CAM data of entity %u cannot be initialised.", entity);
}
} // namespace

void CAMGEOM_change_list_color(RING_header_s* list, int mode, int color)
{
    // A null list counts as 0 items; a list of three in mode 2 and colour 78 is journalled as "3,
    // 2, 78".
    geomlistJournal("CAMGEOM_change_list_color",
            std::to_string(list ? list->count : 0) + ", " + std::to_string(mode) + ", " + std::to_string(color));
}

void HOST_fail_item_cutapp(tag_t entity, int error)
{
    if (error)
        g_cutappFailures[entity] = error;
    else
        g_cutappFailures.erase(entity);
}
