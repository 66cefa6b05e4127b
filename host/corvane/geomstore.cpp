/*
 * Keeps geometry beyond the life of its pools by copying ring items into tagged core objects,
 * whose tags are filed by PARAM and geometry type. Writing describes and checks the items, clears
 * the type's old ones and appends the new; reading copies live items back into the caller's list.
 * The stored object's tag ties together the list item, the application-data callbacks and the
 * machining attributes, which can be written only once the item is stored. Replacing a type, the
 * floor or an attribute logs an undo entry. A list can also become an object of its own, which
 * deletes its items when it goes.
 */
#include "geomstore.hpp"
#include "corvane/param.hpp"
#include "corvane/dead_tags.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"
#include "dostrel/om_text.hpp"
#include "kelmora/part_services.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace OM = VORN::OM;

namespace {
constexpr const char* kGeomstoreFile = "ncgeom";

// Machining attributes; each counts once written.
struct Mgap {
    // The has flag and not the value tells whether an attribute was written, so a written 0
    // differs from none.
    bool hasToolPosition = false;
    int toolPosition = 0;
    bool hasTolerances = false;
    double tolerances[2] = {0, 0};
    bool hasCutStock = false;
    double cutStock[3] = {0, 0, 0};
    bool hasStock = false;
    double stock = 0;
    bool hasFeed = false;
    int feedUnit = 0;
    double feedValue = 0;
    bool hasOffset = false;
    double offset = 0;
    bool hasOrientation = false;
    int orientation[2] = {0, 0};
};

// A stored item is an object of the core: it has a tag, and its creation and deletion undo.
class StoredItem : public OM::TaggedObject {
public:
    StoredItem(int a, void* b) : OM::TaggedObject(a, b) {}
    static int ClassId;
    HOST_GeomItem item;
    Mgap mgap;
    std::string name; // "O.3000[0]", for the journal
};
int StoredItem::ClassId = 0;

// Hands over the address of ClassId and the create function. CreateObject and the class tests
// below go by that id, so they need this registration to have run.
OM::ClassRegistrant* const g_geomstoreClass = new OM::ClassRegistrant(
    "VORN::NCGEOM_item", 0, nullptr, &StoredItem::ClassId, 0, 4096, 0, nullptr, "VORN::OM::TaggedObject",
    "VORN::NCGEOM", 0, nullptr, 0, OM::HostCreate<StoredItem>, OM::HostSizeOf<StoredItem>, nullptr, nullptr);

// By PARAM tag: the item tags of each geometry type, and the floor.
struct Stored {
    // Tags stand in list order. A tag may outlive its object, so walks look each one up with
    // geomstoreFind. The ordered map makes dumps come out by ascending type.
    std::map<int, std::vector<tag_t>> types;
    tag_t floor = NULL_TAG;
};
// Keyed by tag and not by pointer, so an undo entry can reach a record without holding on to the
// PARAM object.
std::unordered_map<tag_t, Stored> g_store;
// The error the next list transfer raises; 0 means none.
int g_failIo = 0;
std::map<std::pair<tag_t, int>, bool> g_inherited; // by PARAM tag and geometry type

HOST_RESET_HOOK([] {
    g_store.clear();
    g_failIo = 0;
    g_inherited.clear();
});

// The holders the object manager counts (OM_count_referencing_top_objects): a PARAM holds its floor, a stored item
// the entities it keeps (its entity, its item data's, the loops and edges of its holes).
template <class F>
void forEachStoredEntity(const HOST_GeomItem& g, F f)
{
    // The walk goes from the item's entity to each member with its holes, and last to the item's
    // own holes. Null tags and repeats are passed on too, so a callback that minds them must
    // filter.
    auto holes = [&](const std::vector<HOST_Hole>& list) {
        for (const HOST_Hole& h : list) {
            f(h.loop);
            f(h.surfEdge);
        }
    };
    f(g.entity);
    for (const HOST_ItemData& d : g.itemData) {
        f(d.entity);
        holes(d.holes);
    }
    holes(g.holes);
}
bool floorHolds(const OM::Object* param, tag_t tag)
{
    // Uses find, so asking about a PARAM never creates a record for it.
    const auto s = g_store.find(param->GetObjectTag());
    return s != g_store.end() && s->second.floor == tag;
}
void floorNoteHeld(const OM::Object* param)
{
    const auto s = g_store.find(param->GetObjectTag());
    if (s != g_store.end() && s->second.floor != NULL_TAG)
        OM::NoteStoredReference(param, s->second.floor);
}
// The cast below holds because this function is registered for StoredItem's class id only.
bool storedItemHolds(const OM::Object* item, tag_t tag)
{
    bool held = false;
    // The walk cannot be cut short, so held keeps the first hit. Null entities never match.
    forEachStoredEntity(static_cast<const StoredItem*>(item)->item, [&](tag_t t) { held = held || (t && t == tag); });
    return held;
}
void storedItemNoteHeld(const OM::Object* item)
{
    forEachStoredEntity(static_cast<const StoredItem*>(item)->item, [&](tag_t t) {
        if (t != NULL_TAG)
            OM::NoteStoredReference(item, t);
    });
}
// Runs at load; the closing true only gives the constant a value. The class ids go in by address,
// since the order in which source files are initialised is not fixed and PARAM's id may not be set
// yet.
const bool g_geomstoreHolders = (OM_add_tag_holder(&PARAM::ClassId, floorHolds, floorNoteHeld),
                                 OM_add_tag_holder(&StoredItem::ClassId, storedItemHolds, storedItemNoteHeld), true);

// A dead entity is refused before anything of the write is done.
void checkStoredEntities(const char* call, const PARAM* param, int type, const HOST_GeomItem& g)
{
    // Without this setting dead entities are stored as they come.
    if (!HOST_dead_tag_writes_fail())
        return;
    forEachStoredEntity(g, [&](tag_t t) { corvane::CheckTagStored(call, [&] { return corvane::NameOf(param); }, type, t); });
}

// Wraps a closure as an undo entry, so each write can state its restore right beside the change.
class Undo : public OM::UndoEntry {
public:
    explicit Undo(std::function<void()> restore) : m_restore(std::move(restore)) {}
    void Restore() override { m_restore(); }

private:
    std::function<void()> m_restore;
};

// The closure is kept until an undo, so it should capture tags and copies, not pointers to objects
// that may be gone by then.
void logUndo(std::function<void()> restore)
{
    if (OM::UndoActive())
        OM::UndoRecord(new Undo(std::move(restore)));
}

// Null for a dead tag and for an object of another class. The class must match exactly; a derived
// class would not count.
StoredItem* geomstoreFind(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && o->GetClassId() == StoredItem::ClassId ? static_cast<StoredItem*>(o) : nullptr;
}

// The raising form, used for attribute writes; the attribute readers use geomstoreFind and answer
// 0 instead.
StoredItem* required(tag_t tag, int line)
{
    StoredItem* r = geomstoreFind(tag);
    if (!r)
        ERROR_raise(kGeomstoreFile, line, OM::ErrorWrongClass, "Tag %u is no stored geometry item.", tag);
    return r;
}

void geomstoreCheckParam(const PARAM* param, int line)
{
    if (!param)
        ERROR_raise(kGeomstoreFile, line, 1630004, "No PARAM given.");
}

void checkIo(int type, int line)
{
    // The exchange resets the planted error before raising it, so one transfer fails and the next
    // one works.
    if (int error = std::exchange(g_failIo, 0))
        ERROR_raise(kGeomstoreFile, line, error, "Geometry of type %d could not be transferred.", type);
}

std::string geomstoreNum(double v)
{
    char buffer[32];
    // Ten significant digits, for the journal only: 1.0/3 gives "0.3333333333" and 0.1 gives
    // "0.1". The text does not restore every double exactly.
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
}

void geomstoreJournal(const char* call, std::string object, int index, std::string value)
{
    if (HOST_journal_on()) {
        HOST_JournalEntry e;
        e.call = call;
        e.object = std::move(object);
        e.index = index;
        e.value = std::move(value);
        HOST_journal_record(std::move(e));
    }
}

// Takes the PARAM's items of the type out of the core.
void clearType(const PARAM* param, int type)
{
    // Creates the record when there is none. The reference survives later insertions, because
    // neither map moves its values.
    std::vector<tag_t>& tags = g_store[param->GetObjectTag()].types[type];
    // Copies the tags while the list is still full. The entry puts back the tags only; the objects
    // return through the undo of their own deletion.
    logUndo([p = param->GetObjectTag(), type, old = tags] { g_store[p].types[type] = old; });
    std::vector<tag_t> gone;
    // The stored list is empty before the first object is deleted, so code that reads the store
    // meanwhile does not meet half-removed items.
    gone.swap(tags);
    for (tag_t t : gone)
        OM_delete_object(geomstoreFind(t));
}

// Logs no undo for the tag list itself. Callers run clearType first, whose entry restores the
// whole old list and so drops the tags added here.
StoredItem* appendRecord(const PARAM* param, int type, HOST_GeomItem item)
{
    std::vector<tag_t>& tags = g_store[param->GetObjectTag()].types[type];
    auto* r = static_cast<StoredItem*>(OM::ObjectFactory::CreateObject(StoredItem::ClassId, 1, nullptr));
    r->item = std::move(item);
    // Overrides whatever tag the given item carried, for example one from an earlier store.
    r->item.tag = r->GetObjectTag();
    // Must follow the assignment of the item, because it walks r->item for the tags to report.
    storedItemNoteHeld(r);
    // The index is the list's size before the push: the third item of type 3000 in PARAM "O"
    // becomes "O.3000[2]".
    r->name = std::string(corvane::NameOf(param)) + "." + std::to_string(type) + "[" + std::to_string(tags.size()) + "]";
    tags.push_back(r->GetObjectTag());
    return r;
}

// The ring must not be null; callers test that. The owner is left out, since a pointer to a pool's
// node has no use in the store.
std::vector<HOST_Hole> holesOf(const RING_header_s* holes)
{
    std::vector<HOST_Hole> out;
    for (const RING_node_s* n = holes->first; n; n = n->next) {
        const auto* h = static_cast<const CAMGEOM_hole_s*>(n->data);
        out.push_back({h->loop, h->surfEdge, h->ignored});
    }
    return out;
}

// Copies by value, so the result no longer depends on the pool. The item's flag and cutapp are not
// carried over, and the tag is left for the writer to set.
HOST_GeomItem describe(const RING_node_s* node)
{
    const auto* it = static_cast<const CAMGEOM_item_s*>(node->data);
    HOST_GeomItem g;
    g.entity = it->entity;
    g.tolerance = it->tolerance;
    g.holeStatus = it->holeStatus;
    g.materialSide = it->materialSide;
    g.geomClass = it->geomClass;
    g.itemClass = it->itemClass;
    if (it->itemData) {
        // Noted apart from the entries, so a collector without members reads back with an empty
        // ring and not with null.
        g.hasItemData = true;
        for (const RING_node_s* n = it->itemData->first; n; n = n->next) {
            const auto* e = static_cast<const CAMGEOM_itemdata_s*>(n->data);
            // An entry with a null hole ring is stored like one with an empty ring, and reads back
            // with an empty ring.
            g.itemData.push_back({e->entity, e->materialSide, e->holes ? holesOf(e->holes) : std::vector<HOST_Hole>{}});
        }
    }
    if (it->holes) {
        g.hasHoles = true;
        g.holes = holesOf(it->holes);
    }
    return g;
}

template <class T>
T* geomstoreInPool(CMEM_pool_t pool)
{
    return static_cast<T*>(CMEM_private_alloc_in_pool(pool, sizeof(T)));
}

// The owner is the newly made item node, because the stored holes do not know one.
RING_header_s* geomstoreHoleList(CMEM_pool_t pool, const std::vector<HOST_Hole>& holes, RING_node_s* owner)
{
    RING_header_s* ring = hambry::NewRing(pool);
    auto* data = geomstoreInPool<CAMGEOM_holelist_data_s>(pool);
    data->owner = owner;
    ring->data = data;
    for (const HOST_Hole& h : holes) {
        auto* hole = geomstoreInPool<CAMGEOM_hole_s>(pool);
        *hole = {h.loop, h.surfEdge, h.ignored, owner};
        hambry::Append(ring, hole);
    }
    return ring;
}

// Rebuilds in the list's pool what describe took down. It does not renew the list's stamp; both
// readers do that right after.
RING_node_s* materialize(RING_header_s* list, const HOST_GeomItem& g)
{
    auto* item = geomstoreInPool<CAMGEOM_item_s>(list->pool);
    item->entity = g.entity;
    item->tag = g.tag;
    item->tolerance = g.tolerance;
    item->holeStatus = static_cast<CAMGEOM_hole_status_t>(g.holeStatus);
    item->materialSide = static_cast<MATERIAL_SIDE>(g.materialSide);
    item->geomClass = g.geomClass;
    item->itemClass = g.itemClass;
    // Appended before the hole lists are built, since each hole must point to this node.
    RING_node_s* node = hambry::Append(list, item);
    if (g.hasItemData) {
        item->itemData = hambry::NewRing(list->pool);
        for (const HOST_ItemData& e : g.itemData) {
            auto* entry = geomstoreInPool<CAMGEOM_itemdata_s>(list->pool);
            *entry = {e.entity, static_cast<MATERIAL_SIDE>(e.materialSide), geomstoreHoleList(list->pool, e.holes, node)};
            hambry::Append(item->itemData, entry);
        }
    }
    if (g.hasHoles)
        item->holes = geomstoreHoleList(list->pool, g.holes, node);
    return node;
}
} // namespace

void NCGEOM_read_collector_list_of_type(PARAM* param, RING_header_s* list, int type, NCGEOM_app_data_fn readAppData,
                                        void* data)
{
    geomstoreCheckParam(param, __LINE__);
    if (!list || !list->data)
        ERROR_raise(kGeomstoreFile, __LINE__, 1990104, "No CAM geometry list given.");
    // Comes after the argument checks, so a refused call does not use up a planted failure.
    checkIo(type, __LINE__);
    auto s = g_store.find(param->GetObjectTag());
    // A PARAM with nothing stored is no error; the list simply stays as it is.
    if (s == g_store.end())
        return;
    auto t = s->second.types.find(type);
    if (t == s->second.types.end())
        return;
    // The callbacks may store geometry themselves: walk a copy.
    const std::vector<tag_t> tags = t->second;
    for (tag_t tag : tags) {
        StoredItem* r = geomstoreFind(tag);
        // A callback for an earlier item may have deleted this one since the copy was taken.
        if (!r)
            continue;
        // Adds to what the list already holds; reading the same type twice into one list doubles
        // its items.
        RING_node_s* node = materialize(list, r->item);
        // Done before the callback, so that it already meets the list as not current.
        CAMGEOM_new_list_time_stamp(list);
        if (readAppData)
            readAppData(list, node, tag, data);
    }
}

void NCGEOM_read_camgeom_list_wo_app(PARAM* param, RING_header_s* list, int type)
{
    NCGEOM_read_collector_list_of_type(param, list, type, nullptr, nullptr);
}

namespace {
// Works in three passes: pick the nodes, describe and check them, then replace the stored items. A
// dead entity raises in the second pass, when the old items and the journal are still untouched.
void writeList(const char* call, PARAM* param, RING_header_s* list, int type, NCGEOM_item_filter_fn filter,
               NCGEOM_app_data_fn writeAppData, void* data)
{
    geomstoreCheckParam(param, __LINE__);
    checkIo(type, __LINE__);
    std::vector<RING_node_s*> written;
    // A null list yields no nodes, so the write just empties the type. Without a filter each item
    // is taken.
    for (RING_node_s* n = list ? list->first : nullptr; n; n = n->next)
        if (!filter || filter(list, n, data))
            written.push_back(n);
    std::vector<HOST_GeomItem> items;
    items.reserve(written.size());
    for (RING_node_s* n : written) {
        items.push_back(describe(n));
        checkStoredEntities(call, param, type, items.back());
    }
    // The count is the number of items that passed the filter, not the list's length.
    geomstoreJournal(call, corvane::NameOf(param), type, std::to_string(written.size()));
    clearType(param, type);
    for (std::size_t k = 0; k < written.size(); ++k) {
        RING_node_s* n = written[k];
        StoredItem* r = appendRecord(param, type, std::move(items[k]));
        // Ties the list item to its stored copy. Items the filter left out keep the tag they had.
        static_cast<CAMGEOM_item_s*>(n->data)->tag = r->GetObjectTag();
        // Called once the object exists and has its tag, because the MGAP writes need a stored
        // item to work on.
        if (writeAppData)
            writeAppData(list, n, r->GetObjectTag(), data);
    }
}
} // namespace

void NCGEOM_write_camgeom_list_of_type(PARAM* param, RING_header_s* list, int type, NCGEOM_item_filter_fn filter,
                                       NCGEOM_app_data_fn writeAppData, void* data)
{
    writeList("NCGEOM_write_camgeom_list_of_type", param, list, type, filter, writeAppData, data);
}

void NCGEOM_write_camgeom_list_wo_app(PARAM* param, RING_header_s* list, int type)
{
    writeList("NCGEOM_write_camgeom_list_wo_app", param, list, type, nullptr, nullptr, nullptr);
}

void NCGEOM_delete_geom_of_type(PARAM* param, int type)
{
    geomstoreCheckParam(param, __LINE__);
    // Without a live item the call leaves neither a journal line nor an undo entry.
    if (!NCGEOM_has_geom_of_type(param, type))
        return;
    geomstoreJournal("NCGEOM_delete_geom_of_type", corvane::NameOf(param), type, {});
    clearType(param, type);
}

bool NCGEOM_is_inherited_geom_type(PARAM* param, int type)
{
    geomstoreCheckParam(param, __LINE__);
    // Only explicit marks count: no parent is looked at, and a pair that was never marked reads as
    // false.
    auto it = g_inherited.find({param->GetObjectTag(), type});
    return it != g_inherited.end() && it->second;
}

bool NCGEOM_has_geom_of_type(PARAM* param, int type)
{
    geomstoreCheckParam(param, __LINE__);
    auto s = g_store.find(param->GetObjectTag());
    if (s == g_store.end())
        return false;
    auto t = s->second.types.find(type);
    // A list with nothing but dead tags counts as no geometry.
    if (t != s->second.types.end())
        for (tag_t tag : t->second)
            if (geomstoreFind(tag))
                return true;
    return false;
}

int NCGEOM_ask_entities_of_type(PARAM* param, int geometryType, int type, int subtype, tag_t** entities)
{
    geomstoreCheckParam(param, __LINE__);
    *entities = nullptr;
    std::vector<tag_t> found;
    // Keeps an entity of the wanted type and subtype once, in the order first met: matching
    // entities 5, 9, 5 give {5, 9} and an answer of 2.
    auto keep = [&](tag_t entity) {
        int t = 0, st = 0;
        RM_ask_entity_type_and_subtype(entity, &t, &st);
        if (entity != NULL_TAG && t == type && st == subtype &&
            std::find(found.begin(), found.end(), entity) == found.end())
            found.push_back(entity);
    };
    auto s = g_store.find(param->GetObjectTag());
    if (s != g_store.end())
        if (auto t = s->second.types.find(geometryType); t != s->second.types.end())
            for (tag_t tag : t->second)
                if (StoredItem* r = geomstoreFind(tag)) {
                    // The item's own entity and its members are candidates; the loops and edges of
                    // holes are not.
                    keep(r->item.entity);
                    for (const HOST_ItemData& d : r->item.itemData)
                        keep(d.entity);
                }
    // The output stays null here. Otherwise it is a new array from SM_alloc, of which the store
    // keeps nothing.
    if (found.empty())
        return 0;
    *entities = static_cast<tag_t*>(SM_alloc(found.size() * sizeof(tag_t)));
    std::copy(found.begin(), found.end(), *entities);
    return static_cast<int>(found.size());
}

tag_t NCGEOM_read_floor(PARAM* param, void*, void*)
{
    geomstoreCheckParam(param, __LINE__);
    // A PARAM without a record and one without a floor both read as NULL_TAG.
    auto s = g_store.find(param->GetObjectTag());
    return s == g_store.end() ? NULL_TAG : s->second.floor;
}

void NCGEOM_write_floor(PARAM* param, tag_t floor)
{
    geomstoreCheckParam(param, __LINE__);
    if (HOST_dead_tag_writes_fail()) {
        // Uses find and not operator[], so a refused write leaves no record behind.
        const auto s = g_store.find(param->GetObjectTag());
        const tag_t held = s == g_store.end() ? NULL_TAG : s->second.floor;
        corvane::CheckTagStored("NCGEOM_write_floor", [&] { return corvane::NameOf(param); }, 0, floor, &held, 1);
    }
    tag_t& stored = g_store[param->GetObjectTag()].floor;
    geomstoreJournal("NCGEOM_write_floor", corvane::NameOf(param), 0, std::to_string(floor));
    // Looks the PARAM up by its tag, as the object may be gone when the undo runs. The notes are
    // then skipped, but the floor is still put back.
    logUndo([p = param->GetObjectTag(), old = stored] {
        if (const OM::Object* o = TAG_ask_pointer_of_tag(p))
            OM::NoteHeldChanging(o);
        g_store[p].floor = old;
        if (const OM::Object* o = TAG_ask_pointer_of_tag(p); o && old != NULL_TAG)
            OM::NoteStoredReference(o, old);
    });
    // The change is announced while the old floor is still stored, and the new reference is noted
    // once it is in place. The undo above keeps the same order.
    OM::NoteHeldChanging(param);
    stored = floor;
    if (floor != NULL_TAG)
        OM::NoteStoredReference(param, floor);
}

bool PARAM::has_part() const
{
    trace_read("has_part");
    int depth = 0; // a cycle of parents made by a test ends the walk
    // Starts with this PARAM and climbs to its parents; the first live item of type 3000 ends the
    // walk. No more than 1000 PARAMs are looked at.
    for (const PARAM* p = this; p && depth < 1000; p = p->parent(), ++depth) {
        auto s = g_store.find(p->GetObjectTag());
        // A PARAM without a record does not end the walk, as a parent may still have one.
        if (s == g_store.end())
            continue;
        auto t = s->second.types.find(3000);
        if (t != s->second.types.end())
            for (tag_t tag : t->second)
                if (geomstoreFind(tag))
                    return true;
    }
    return false;
}

bool CAMGEOM_is_item_referenced(tag_t entity)
{
    if (entity == NULL_TAG)
        return false;
    // Compares the items' own entities only. Members, loops and edges do not count, nor do the
    // items of CAMGEOM_write, which are not in this map.
    for (const auto& [param, stored] : g_store) {
        // A record can outlast its PARAM, and what such a record lists does not count.
        if (!TAG_ask_pointer_of_tag(param))
            continue;
        for (const auto& [type, tags] : stored.types)
            for (tag_t t : tags)
                if (StoredItem* r = geomstoreFind(t); r && r->item.entity == entity)
                    return true;
    }
    return false;
}

// ---- machining attributes

int MGAP_read_tool_position(tag_t item, int* position)
{
    // The readers below share this pattern: 0 when the tag names no stored item or the attribute
    // was never written, with the outputs untouched, else 1. A null output is allowed, which turns
    // the call into a plain test for presence.
    StoredItem* r = geomstoreFind(item);
    if (!r || !r->mgap.hasToolPosition)
        return 0;
    if (position)
        *position = r->mgap.toolPosition;
    return 1;
}

int MGAP_read_tolerances(tag_t item, double values[2])
{
    StoredItem* r = geomstoreFind(item);
    if (!r || !r->mgap.hasTolerances)
        return 0;
    // One flag covers both values, so the pair is filled whole or not at all.
    if (values)
        values[0] = r->mgap.tolerances[0], values[1] = r->mgap.tolerances[1];
    return 1;
}

int MGAP_read_cut_stock(tag_t item, double values[3])
{
    StoredItem* r = geomstoreFind(item);
    if (!r || !r->mgap.hasCutStock)
        return 0;
    // The null test sits in the loop condition: a null array skips the copy, and the answer is
    // still 1.
    for (int k = 0; values && k < 3; ++k)
        values[k] = r->mgap.cutStock[k];
    return 1;
}

int MGAP_read_stock(tag_t item, double* stock)
{
    StoredItem* r = geomstoreFind(item);
    if (!r || !r->mgap.hasStock)
        return 0;
    if (stock)
        *stock = r->mgap.stock;
    return 1;
}

int MGAP_read_feedrate(tag_t item, int* unit, double* value)
{
    StoredItem* r = geomstoreFind(item);
    if (!r || !r->mgap.hasFeed)
        return 0;
    // Each output has its own null test, so unit and value can be asked for separately.
    if (unit)
        *unit = r->mgap.feedUnit;
    if (value)
        *value = r->mgap.feedValue;
    return 1;
}

int MGAP_read_offset(tag_t item, double* offset)
{
    StoredItem* r = geomstoreFind(item);
    if (!r || !r->mgap.hasOffset)
        return 0;
    if (offset)
        *offset = r->mgap.offset;
    return 1;
}

int MGAP_read_orientation(tag_t item, int* first, int* second)
{
    StoredItem* r = geomstoreFind(item);
    if (!r || !r->mgap.hasOrientation)
        return 0;
    if (first)
        *first = r->mgap.orientation[0];
    if (second)
        *second = r->mgap.orientation[1];
    return 1;
}

namespace {
// The attributes of the item, logged for undo and journalled before the write.
Mgap& geomstoreWritable(tag_t item, int line, const char* call, const std::string& value)
{
    // Raises first, so a wrong tag leaves neither an undo entry nor a journal line.
    StoredItem* r = required(item, line);
    // Copies the whole attribute set, so one entry takes back flag and value together. The item is
    // found again by tag because it may be gone at the undo.
    logUndo([item, old = r->mgap] {
        if (StoredItem* back = geomstoreFind(item))
            back->mgap = old;
    });
    geomstoreJournal(call, r->name, 0, value);
    // The reference points into the stored object and dies with it, so callers write through it at
    // once.
    return r->mgap;
}
} // namespace

void MGAP_write_tool_position(tag_t item, int position)
{
    Mgap& m = geomstoreWritable(item, __LINE__, "MGAP_write_tool_position", std::to_string(position));
    // From here on the reader answers 1. None of the MGAP calls clears the flag; an undo brings
    // the old state back.
    m.hasToolPosition = true;
    m.toolPosition = position;
}

void MGAP_write_tolerances(tag_t item, const double values[2])
{
    // Tested before geomstoreWritable is called, since building its text argument already reads
    // the values. Tolerances of 0.03 and 0.05 are journalled as "(0.03, 0.05)".
    if (!values)
        ERROR_raise(kGeomstoreFile, __LINE__, 1630004, "No values given.");
    Mgap& m = geomstoreWritable(item, __LINE__, "MGAP_write_tolerances", "(" + geomstoreNum(values[0]) + ", " + geomstoreNum(values[1]) + ")");
    m.hasTolerances = true;
    m.tolerances[0] = values[0];
    m.tolerances[1] = values[1];
}

void MGAP_write_cut_stock(tag_t item, const double values[3])
{
    if (!values)
        ERROR_raise(kGeomstoreFile, __LINE__, 1630004, "No values given.");
    Mgap& m = geomstoreWritable(item, __LINE__, "MGAP_write_cut_stock",
                       "(" + geomstoreNum(values[0]) + ", " + geomstoreNum(values[1]) + ", " + geomstoreNum(values[2]) + ")");
    // The three values share one flag and are replaced together, so a reader never gets a partly
    // written set.
    m.hasCutStock = true;
    for (int k = 0; k < 3; ++k)
        m.cutStock[k] = values[k];
}

void MGAP_write_stock(tag_t item, double stock)
{
    Mgap& m = geomstoreWritable(item, __LINE__, "MGAP_write_stock", geomstoreNum(stock));
    m.hasStock = true;
    m.stock = stock;
}

void MGAP_write_feedrate(tag_t item, int unit, double value)
{
    // The unit comes first in the text: unit 2 and value 250.5 are journalled as "2, 250.5".
    Mgap& m = geomstoreWritable(item, __LINE__, "MGAP_write_feedrate", std::to_string(unit) + ", " + geomstoreNum(value));
    m.hasFeed = true;
    m.feedUnit = unit;
    m.feedValue = value;
}

void MGAP_write_offset(tag_t item, double offset)
{
    Mgap& m = geomstoreWritable(item, __LINE__, "MGAP_write_offset", geomstoreNum(offset));
    m.hasOffset = true;
    m.offset = offset;
}

void MGAP_write_orientation(tag_t item, int first, int second)
{
    Mgap& m = geomstoreWritable(item, __LINE__, "MGAP_write_orientation", std::to_string(first) + ", " + std::to_string(second));
    m.hasOrientation = true;
    m.orientation[0] = first;
    m.orientation[1] = second;
}

// ---- test surface

std::vector<tag_t> HOST_store_geometry(PARAM* param, int type, const std::vector<HOST_GeomItem>& items)
{
    geomstoreCheckParam(param, __LINE__);
    // Replaces the type as a list write does, but without a journal line or a check for dead
    // entities. The tags come back in the order of the items given.
    clearType(param, type);
    std::vector<tag_t> tags;
    for (const HOST_GeomItem& g : items)
        tags.push_back(appendRecord(param, type, g)->GetObjectTag());
    return tags;
}

std::vector<HOST_GeomItem> HOST_stored_geometry(const PARAM* param, int type)
{
    std::vector<HOST_GeomItem> out;
    // A null PARAM takes the end iterator and so leaves by the same exit as a PARAM without a
    // record.
    auto s = param ? g_store.find(param->GetObjectTag()) : g_store.end();
    if (s == g_store.end())
        return out;
    auto t = s->second.types.find(type);
    if (t != s->second.types.end())
        for (tag_t tag : t->second)
            if (StoredItem* r = geomstoreFind(tag))
                out.push_back(r->item);
    return out;
}

void HOST_stored_geometry_tags(const PARAM* param, std::vector<tag_t>* tags)
{
    auto s = param && tags ? g_store.find(param->GetObjectTag()) : g_store.end();
    if (s == g_store.end())
        return;
    // Adds to the vector without clearing it, by ascending type and then in list order. The floor
    // is not among the tags.
    for (const auto& [type, stored] : s->second.types)
        for (tag_t tag : stored)
            if (geomstoreFind(tag))
                tags->push_back(tag);
}

namespace {
void geomstoreHex(std::string& out, double v)
{
    char buffer[32];
    // Hex floats show every bit: 0.1 + 0.2 and 0.3 read differently here, while geomstoreNum
    // prints both as "0.3".
    std::snprintf(buffer, sizeof buffer, "%a", v);
    out += buffer;
}

void geomstoreHoles(std::string& out, const std::vector<HOST_Hole>& holes)
{
    out += " holes=[";
    // An ignored hole of loop 12 and edge 15 reads "12/15/1,"; the comma follows the last hole
    // too.
    for (const HOST_Hole& h : holes)
        out += std::to_string(h.loop) + "/" + std::to_string(h.surfEdge) + "/" + std::to_string(h.ignored) + ",";
    out += ']';
}

void geomstoreItemText(std::string& out, const StoredItem& r)
{
    // The item's own tag and name are left out, so the text stays the same when equal content is
    // stored again under new tags.
    const HOST_GeomItem& g = r.item;
    out += '(' + std::to_string(g.entity) + " tol=";
    geomstoreHex(out, g.tolerance);
    out += " holes=" + std::to_string(g.holeStatus) + " side=" + std::to_string(g.materialSide) +
           " class=" + std::to_string(g.geomClass) + "/" + std::to_string(g.itemClass);
    // The brackets are written for an empty list too, which tells a collector without members from
    // an item that has no such list.
    if (g.hasItemData) {
        out += " data=[";
        for (const HOST_ItemData& d : g.itemData) {
            out += std::to_string(d.entity) + " side=" + std::to_string(d.materialSide);
            geomstoreHoles(out, d.holes);
            out += ',';
        }
        out += ']';
    }
    if (g.hasHoles)
        geomstoreHoles(out, g.holes);
    const Mgap& m = r.mgap;
    if (m.hasToolPosition)
        out += " position=" + std::to_string(m.toolPosition);
    // The first round writes the opening bracket and later rounds a comma, so n must be at least 1
    // for the brackets to match.
    auto values = [&](const char* name, const double* v, int n) {
        out += name;
        for (int k = 0; k < n; ++k) {
            out += k ? ',' : '(';
            geomstoreHex(out, v[k]);
        }
        out += ')';
    };
    if (m.hasTolerances)
        values(" tolerances=", m.tolerances, 2);
    if (m.hasCutStock)
        values(" cut stock=", m.cutStock, 3);
    if (m.hasStock)
        values(" stock=", &m.stock, 1);
    if (m.hasFeed) {
        // The unit stands before the bracketed value, so unit 2 begins " feed=2,(".
        out += " feed=" + std::to_string(m.feedUnit);
        values(",", &m.feedValue, 1);
    }
    if (m.hasOffset)
        values(" offset=", &m.offset, 1);
    if (m.hasOrientation)
        out += " orientation=" + std::to_string(m.orientation[0]) + "," + std::to_string(m.orientation[1]);
    out += ')';
}
} // namespace

void HOST_append_stored_geometry(std::string& out, const PARAM* param)
{
    auto s = param ? g_store.find(param->GetObjectTag()) : g_store.end();
    if (s == g_store.end())
        return;
    for (const auto& [type, stored] : s->second.types) {
        // The heading waits for the first live item, and the bracket is closed only if it was
        // opened. A type with only dead tags adds no text.
        bool any = false;
        for (tag_t tag : stored)
            if (const StoredItem* r = geomstoreFind(tag)) {
                if (!any)
                    out += " geometry " + std::to_string(type) + "=[";
                any = true;
                geomstoreItemText(out, *r);
            }
        if (any)
            out += ']';
    }
}

namespace {
void holesState(std::string& out, const char* name, const std::vector<HOST_Hole>& holes)
{
    // Loop and edge tags go into one list in pairs: holes (5, 6) and (7, 8) give 5, 6, 7, 8. The
    // ignored list has one entry per hole, in the same order.
    std::vector<tag_t> tags;
    std::vector<int> ignored;
    for (const HOST_Hole& h : holes) {
        tags.push_back(h.loop);
        tags.push_back(h.surfEdge);
        ignored.push_back(h.ignored);
    }
    HOST_state_field(out, name, HOST_STATE_TAG, HOST_STATE_LIST, tags.data(), tags.size());
    HOST_state_field(out, "ignored", HOST_STATE_INT, HOST_STATE_LIST, ignored.data(), ignored.size());
}
} // namespace

void HOST_stored_geometry_state(const PARAM* param, std::string& out)
{
    auto s = param ? g_store.find(param->GetObjectTag()) : g_store.end();
    if (s == g_store.end())
        return;
    // A read leaves an empty entry behind, which an undo does not take away: nothing stored reads as no entry.
    if (s->second.floor != NULL_TAG)
        HOST_state_field(out, "floor", HOST_STATE_TAG, HOST_STATE_SCALAR, &s->second.floor, 1);
    for (const auto& [type, stored] : s->second.types) {
        if (stored.empty())
            continue;
        HOST_state_label(out, "stored geometry type", type);
        // Lists the raw tags, dead ones included, while the details below cover live items only.
        // Unlike the text form, this state also holds tags and names.
        HOST_state_field(out, "items", HOST_STATE_TAG, HOST_STATE_LIST, stored.data(), stored.size());
        for (tag_t tag : stored) {
            const StoredItem* r = geomstoreFind(tag);
            if (!r)
                continue;
            const HOST_GeomItem& g = r->item;
            const Mgap& m = r->mgap;
            HOST_state_label(out, "stored item", static_cast<int>(tag));
            HOST_state_field(out, "entity", HOST_STATE_TAG, HOST_STATE_SCALAR, &g.entity, 1);
            HOST_state_field(out, "tolerance", HOST_STATE_DOUBLE, HOST_STATE_SCALAR, &g.tolerance, 1);
            const int ints[] = {g.holeStatus, g.materialSide, g.geomClass, g.itemClass};
            HOST_state_field(out, "hole status, side, geometry class, item class", HOST_STATE_INT, HOST_STATE_FIXED,
                             ints, 4);
            // Needed beside the lists, because an empty list and a missing one give the same
            // fields further down.
            const bool has[] = {g.hasItemData, g.hasHoles};
            HOST_state_field(out, "has item data, holes", HOST_STATE_BOOL, HOST_STATE_FIXED, has, 2);
            for (const HOST_ItemData& d : g.itemData) {
                HOST_state_field(out, "item data entity", HOST_STATE_TAG, HOST_STATE_SCALAR, &d.entity, 1);
                HOST_state_field(out, "side", HOST_STATE_INT, HOST_STATE_SCALAR, &d.materialSide, 1);
                holesState(out, "holes' loops and edges", d.holes);
            }
            holesState(out, "holes' loops and edges", g.holes);
            // The order must match the words of the label. The values below are written even where
            // a flag is false, so each item has the same attribute fields.
            const bool mgapHas[] = {m.hasToolPosition, m.hasTolerances, m.hasCutStock, m.hasStock,
                                    m.hasFeed,         m.hasOffset,     m.hasOrientation};
            HOST_state_field(out, "has position, tolerances, cut stock, stock, feed, offset, orientation",
                             HOST_STATE_BOOL, HOST_STATE_FIXED, mgapHas, 7);
            const int mgapInts[] = {m.toolPosition, m.feedUnit, m.orientation[0], m.orientation[1]};
            HOST_state_field(out, "position, feed unit, orientation", HOST_STATE_INT, HOST_STATE_FIXED, mgapInts, 4);
            // Two tolerances, three cut stocks, then stock, feed value and offset make the eight.
            // The count is passed as a literal and must change with the array.
            const double mgapReals[] = {m.tolerances[0], m.tolerances[1], m.cutStock[0], m.cutStock[1],
                                        m.cutStock[2],   m.stock,         m.feedValue,   m.offset};
            HOST_state_field(out, "tolerances, cut stock, stock, feed, offset", HOST_STATE_DOUBLE, HOST_STATE_FIXED,
                             mgapReals, 8);
            HOST_state_text_field(out, "name", r->name.data(), r->name.size());
        }
    }
}

void HOST_stored_item_entities(tag_t item, std::vector<tag_t>* tags)
{
    // A null vector is treated like a tag without an item. The loops and edges of holes are not
    // reported.
    const StoredItem* r = tags ? geomstoreFind(item) : nullptr;
    if (!r)
        return;
    if (r->item.entity != NULL_TAG)
        tags->push_back(r->item.entity);
    for (const HOST_ItemData& d : r->item.itemData)
        if (d.entity != NULL_TAG)
            tags->push_back(d.entity);
}

// Passing 0 withdraws a failure that has not been used yet.
void HOST_fail_next_geometry_io(int error) { g_failIo = error; }

void HOST_set_inherited_geom_type(const PARAM* param, int type, bool inherited)
{
    geomstoreCheckParam(param, __LINE__);
    g_inherited[{param->GetObjectTag(), type}] = inherited;
}

void NCGEOM_read_flow_cross_camgeom_list(PARAM* param, RING_header_s* list, int item, bool)
{
    if (!param || !list)
        ERROR_raise("geomstore", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "NCGEOM_read_flow_cross_camgeom_list received no %s.",
                    param ? "list" : "PARAM object");
    // This geometry is a bare tag array in the PARAM and not part of g_store. Only the entities
    // are kept, so tolerance, hole status and side get fixed values on reading.
    const int n = param->ask_tag_array_count(item);
    std::vector<tag_t> tags(static_cast<std::size_t>(n));
    if (n > 0)
        param->ask_tag_array(item, n, tags.data());
    // Tags that name no object are dropped, so the list can gain fewer items than the array has.
    // CAMGEOM_init_item also builds the sub-lists and renews the stamp.
    for (tag_t tag : tags)
        if (TAG_ask_pointer_of_tag(tag))
            CAMGEOM_init_item(list, CAMGEOM_create_item(list), tag, 0.0, CAMGEOM_HOLES_all, MATERIAL_SIDE_none);
}

void NCGEOM_write_flow_cross_camgeom_list(PARAM* param, RING_header_s* list, int item)
{
    if (!param)
        ERROR_raise("geomstore", __LINE__, PARAM_ERROR_BAD_ARGUMENT,
                    "NCGEOM_write_flow_cross_camgeom_list received no PARAM object.");
    std::vector<tag_t> tags;
    // A null list is written like an empty one, as an array without tags.
    if (list)
        for (RING_node_s* n = list->first; n; n = n->next)
            tags.push_back(static_cast<const CAMGEOM_item_s*>(n->data)->entity);
    // Entities 12 and 15 are journalled as "[12, 15]", no entities as "[]".
    std::string text = "[";
    for (std::size_t i = 0; i < tags.size(); ++i)
        text += (i ? ", " : "") + std::to_string(tags[i]);
    geomstoreJournal("NCGEOM_write_flow_cross_camgeom_list", corvane::NameOf(param), item, text + "]");
    param->set_tag_array(item, static_cast<int>(tags.size()), tags.data());
}

// ---- CAM geometry objects: a list written as an object of the core of its own (CAMGEOM_write, CAMGEOM_read)

namespace {

// The written items, in list order; they go with the object.
class CamGeomObject : public OM::TaggedObject {
public:
    CamGeomObject(int a, void* b) : OM::TaggedObject(a, b) {}
    static int ClassId;
    std::vector<tag_t> items;

    void cascade_destroy() override
    {
        OM::Destruction destruction(this);
        // When the guard says no, the items are left alone.
        if (!destruction)
            return;
        // The items are deleted before the destruction completes. One that is already gone is
        // passed over, since geomstoreFind gives null for it.
        for (tag_t t : items)
            if (StoredItem* r = geomstoreFind(t))
                OM_delete_object(r);
        destruction.Complete();
    }
};
int CamGeomObject::ClassId = 0;

OM::ClassRegistrant* const g_camGeomClass = new OM::ClassRegistrant(
    "VORN::CAMGEOM", 0, nullptr, &CamGeomObject::ClassId, 0, 4096, 0, nullptr, "VORN::OM::TaggedObject",
    "VORN::NCGEOM", 0, nullptr, 0, OM::HostCreate<CamGeomObject>, OM::HostSizeOf<CamGeomObject>, nullptr, nullptr);

} // namespace

tag_t CAMGEOM_write(RING_header_s* list, bool, void*, NCGEOM_app_data_fn writeAppData, void* data)
{
    const int count = list ? list->count : 0;
    geomstoreJournal("CAMGEOM_write", "", 0, std::to_string(count));
    // An empty or null list is journalled with 0 but makes no object, so callers must be ready for
    // NULL_TAG.
    if (count == 0)
        return NULL_TAG;
    auto* geometry =
        static_cast<CamGeomObject*>(OM::ObjectFactory::CreateObject(CamGeomObject::ClassId, 1, nullptr));
    // The object's tag keeps the names of different objects apart: the first item of object 57 is
    // "CAMGEOM57[0]".
    const std::string name = "CAMGEOM" + std::to_string(geometry->GetObjectTag());
    for (RING_node_s* n = list->first; n; n = n->next) {
        auto* r = static_cast<StoredItem*>(OM::ObjectFactory::CreateObject(StoredItem::ClassId, 1, nullptr));
        r->item = describe(n);
        r->item.tag = r->GetObjectTag();
        storedItemNoteHeld(r);
        r->name = name + "[" + std::to_string(geometry->items.size()) + "]";
        geometry->items.push_back(r->GetObjectTag());
        // Replaces the tag of an earlier write, so the list item now points to the copy in this
        // object.
        static_cast<CAMGEOM_item_s*>(n->data)->tag = r->GetObjectTag();
        if (writeAppData)
            writeAppData(list, n, r->GetObjectTag(), data);
    }
    return geometry->GetObjectTag();
}

void CAMGEOM_read(tag_t geometry, RING_header_s* list, NCGEOM_app_data_fn readAppData, CAMGEOM_tolerance_fn tolerances,
                  void* data)
{
    if (!list || !list->data)
        ERROR_raise(kGeomstoreFile, __LINE__, 1990104, "No CAM geometry list given.");
    OM::Object* o = TAG_ask_pointer_of_tag(geometry);
    if (!o || o->GetClassId() != CamGeomObject::ClassId)
        ERROR_raise(kGeomstoreFile, __LINE__, OM::ErrorWrongClass, "Tag %u is no CAM geometry.", geometry);
    // The callbacks may write geometry themselves: walk a copy.
    const std::vector<tag_t> items = static_cast<CamGeomObject*>(o)->items;
    for (tag_t tag : items) {
        StoredItem* r = geomstoreFind(tag);
        if (!r)
            continue;
        RING_node_s* node = materialize(list, r->item);
        // The mean of the callback's two values replaces the stored tolerance: 0.03 and 0.05 give
        // 0.04. If the callback writes neither, the tolerance becomes 0.
        if (tolerances) {
            double values[2] = {0, 0};
            tolerances(tag, values, data);
            static_cast<CAMGEOM_item_s*>(node->data)->tolerance = (values[0] + values[1]) / 2;
        }
        // Comes after the tolerance is final and before the callback, which may look at the stamp.
        CAMGEOM_new_list_time_stamp(list);
        if (readAppData)
            readAppData(list, node, tag, data);
    }
}

std::vector<HOST_GeomItem> HOST_camgeom_items(tag_t geometry)
{
    std::vector<HOST_GeomItem> out;
    OM::Object* o = TAG_ask_pointer_of_tag(geometry);
    // A dead tag or one of another class gives an empty answer here, where CAMGEOM_read raises.
    if (o && o->GetClassId() == CamGeomObject::ClassId)
        for (tag_t tag : static_cast<CamGeomObject*>(o)->items)
            if (StoredItem* r = geomstoreFind(tag))
                out.push_back(r->item);
    return out;
}
