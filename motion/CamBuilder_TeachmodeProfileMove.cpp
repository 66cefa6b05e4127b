/*
 * Loads, copies, checks and writes back a teach-mode profile move together with its geometry
 * lists. InitCreate binds the profile item, builds the drive, start-check and stop-check lists and
 * creates the sub-builders on the same item; CommitImpl writes the lists, commits the sub-builders
 * and then stores the plain values. Each list has a pool of its own, and m_lists pairs the two:
 * MakeList adds a pair, DeleteList takes it out, and LiveList tells whether a pointer still names
 * one. While undo is active, TeachmodeProfileListUndo entries record both changes and hold the
 * lists that the builder gave up.
 */
#include "motion/CamBuilder_TeachmodeProfileMove.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/gm_list.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnStock.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {

constexpr int kTeachmodeProfileItemType = 6;
constexpr int kTeachmodeProfileMotion = 3;
// Two separate meanings of 2: this one is a start or stop position method, the next a drive
// geometry type.
constexpr int kTeachmodeProfileAtCheckGeometry = 2;
constexpr int kTeachmodeProfileOwnBoundary = 2;
constexpr int kTeachmodeProfilePoolAlignment = 8;
const char* const kTeachmodeDrivePool = "CamBuilder_TeachmodeProfileMove_drive_gm_list-";
const char* const kTeachmodeStartCheckPool = "CamBuilder_TeachmodeProfileMove_start_check_gm_list-";
const char* const kTeachmodeStopCheckPool = "CamBuilder_TeachmodeProfileMove_stop_check_gm_list-";
constexpr int kTeachmodeStartCheckType = 3;
constexpr int kTeachmodeStopCheckType = 4;
constexpr int kTeachmodeOwnBoundaryType = 1;
constexpr int kTeachmodeNormalCorners[] = {2640, 2641};
constexpr int kTeachmodeShallowCorners[] = {2642, 2643, 2644};

// Copies by assignment into raw pool memory. No destructor runs on the copy, so it suits plain
// structs whose memory goes with the pool, and pointers inside still lead to the source's data.
template <class T>
T* TeachmodeInPool(CMEM_pool_s* pool, const T& value)
{
    T* made = static_cast<T*>(CMEM_private_alloc_in_pool(pool, sizeof(T)));
    *made = value;
    return made;
}

// A hole list in the pool, its holes naming the item that owns them.
RING_header_s* TeachmodeCopyHoles(const RING_header_s* from, CMEM_pool_s* pool, RING_node_s* owner)
{
    // No list stays no list, while an empty one becomes an empty list, so the two cases remain
    // distinct in the copy.
    if (!from)
        return nullptr;
    RING_header_s* holes = RING_create_in_pool_private(pool);
    if (from->data)
        holes->data = TeachmodeInPool(pool, CAMGEOM_holelist_data_s{owner});
    for (const RING_node_s* n = from->first; n; n = n->next) {
        CAMGEOM_hole_s hole = *static_cast<const CAMGEOM_hole_s*>(n->data);
        // Without this the copied hole would still name a node of the source list.
        hole.item = owner;
        RING_append(holes, TeachmodeInPool(pool, hole));
    }
    return holes;
}

// A list of the geometry-list service in the pool with the items of another, each with its data, per-entity data
// and loops (the core's topology is built again when asked).
RING_header_s* TeachmodeCopyList(const RING_header_s* from, CMEM_pool_s* pool, int geometryType)
{
    RING_header_s* list = GM_create_list(pool, geometryType);
    // The fields go one by one into the data block that came with the new list, so whatever else
    // that block holds stays the new list's own.
    if (const auto* data = static_cast<const CAMGEOM_list_data_s*>(from->data)) {
        auto* own = static_cast<CAMGEOM_list_data_s*>(list->data);
        own->custom = data->custom;
        own->flag = data->flag;
        own->topologyState = data->topologyState;
        own->appData = data->appData;
        own->forceApp = data->forceApp;
    }
    for (const RING_node_s* n = from->first; n; n = n->next) {
        const auto* source = static_cast<const CAMGEOM_item_s*>(n->data);
        // The struct copy still carries the source's cutapp, holes and itemData pointers. The
        // steps below replace each that is set with a copy in this pool; otherwise the new list
        // would depend on the source's memory.
        CAMGEOM_item_s* item = TeachmodeInPool(pool, *source);
        RING_node_s* node = RING_append(list, item);
        auto* cutapp = static_cast<const CUTAPP_data_s*>(APP_DATA__ask_app_data(n->app, CUTAPP_KEY));
        CUTAPP_data_s* ownCutapp = cutapp ? TeachmodeInPool(pool, *cutapp) : nullptr;
        if (ownCutapp)
            RING_put_node_app_data(node, CUTAPP_KEY, ownCutapp);
        // The node data is a bare pointer to four doubles, so the values themselves are copied,
        // not the pointer.
        if (const auto* bounds = static_cast<const double*>(APP_DATA__ask_app_data(n->app, CUTAPP_DRIVE_BND_KEY))) {
            auto* own = static_cast<double*>(CMEM_private_alloc_in_pool(pool, 4 * sizeof(double)));
            std::copy(bounds, bounds + 4, own);
            RING_put_node_app_data(node, CUTAPP_DRIVE_BND_KEY, own);
        }
        // An item may point at the same data as its node. The copies then share ownCutapp as well,
        // so a change through one is seen through the other, as in the source; data of the item's
        // own gets a separate copy.
        if (source->cutapp)
            item->cutapp = source->cutapp == cutapp ? ownCutapp : TeachmodeInPool(pool, *source->cutapp);
        // The holes name the new node as owner, so the node has to be appended before they are
        // copied.
        item->holes = TeachmodeCopyHoles(source->holes, pool, node);
        if (source->itemData) {
            item->itemData = RING_create_in_pool_private(pool);
            for (const RING_node_s* e = source->itemData->first; e; e = e->next) {
                CAMGEOM_itemdata_s entry = *static_cast<const CAMGEOM_itemdata_s*>(e->data);
                // Until this line the entry's holes are the source's, taken over by the struct
                // copy above.
                entry.holes = TeachmodeCopyHoles(entry.holes, pool, node);
                RING_append(item->itemData, TeachmodeInPool(pool, entry));
            }
        }
    }
    return list;
}

void TeachmodeFreeList(RING_header_s* list, CMEM_pool_s* pool) noexcept
{
    // The list's memory lies in the pool, so the service lets go of the list first and the pool is
    // deleted after it.
    try {
        GM_delete_list(list);
    } catch (const ERROR::Exception&) {
        // Not the service's list (any more): its memory is the pool's all the same.
    }
    CMEM_private_delete_pool(pool);
}

} // namespace

// A list with its pool that the builder gave up or made while an undo could reach the change. Given up, the entry
// holds it: an undo hands it back to the builder, else it is freed with the log. Made, an undo frees it.
class TeachmodeProfileListUndo : public OM::UndoEntry {
public:
    // The last argument says who owns the list at the start: true means this entry, false the
    // builder, with the entry merely knowing of it.
    TeachmodeProfileListUndo(tag_t builder, RING_header_s* list, CMEM_pool_s* pool, bool givenUp)
        : m_builder(builder), m_list(list), m_pool(pool), m_held(givenUp)
    {
    }
    ~TeachmodeProfileListUndo() override
    {
        // Once Restore has handed the list back, m_held is false and the list is left to the
        // builder.
        if (m_held)
            TeachmodeFreeList(m_list, m_pool);
    }
    void Restore() override
    {
        // The builder is looked up by tag at undo time, because the object may be gone by then.
        auto* b = dynamic_cast<TeachmodeProfileMove*>(TAG_ask_pointer_of_tag(m_builder));
        if (m_held) {
            if (!b)
                return; // freed with the entry
            // Ownership returns with the pair; clearing m_held keeps the destructor from freeing a
            // list the builder holds again.
            b->m_lists.emplace_back(m_list, m_pool);
            m_held = false;
            return;
        }
        // A list missing from m_lists was given up or went with its builder, so freeing it here
        // would be a second free.
        if (b && b->LiveList(m_list)) {
            std::erase_if(b->m_lists, [&](const auto& entry) { return entry.first == m_list; });
            TeachmodeFreeList(m_list, m_pool);
        }
    }

private:
    tag_t m_builder;
    RING_header_s* m_list;
    CMEM_pool_s* m_pool;
    bool m_held;
};

// The pools are deleted directly, without GM_delete_list or an undo entry. After a normal clean-up
// m_lists is empty and the loop does nothing.
TeachmodeProfileMove::~TeachmodeProfileMove()
{
    // Only when the object goes without its clean-up having run (an undo of its making, the host's reset).
    for (auto& [list, pool] : m_lists)
        CMEM_private_delete_pool(pool);
}

void TeachmodeProfileMove::InitCreate(PARAM* item, PARAM* operation)
{
    auto* teach = dynamic_cast<TTMOPR*>(operation);
    // An item of another kind counts as none: the cast gives null, and a new profile item is made.
    auto* profile = dynamic_cast<TTMOPR_profile*>(item);
    const bool isNew = !profile;
    if (isNew) {
        profile = TTMOPR_profileFactory::Create(teach);
        SetParamObject(profile);
        profile->set_int(3210, kTeachmodeProfileItemType);
        SetBuilderCanDestroyParamObject(true);
    }
    // The profile item, not the argument: the builder stays bound to what it made.
    MoveBuilder::InitCreate(profile);
    SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(kTeachmodeProfileMotion));

    // The type has to be set before InitDriveGeometryList, which chooses its source by it. A new
    // item starts with 1; an existing one brings its own from 3250.
    SetDriveGeometryType(static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types>(
        isNew ? 1 : profile->ask_int(3250)));
    InitDriveGeometryList(teach, profile);

    RING_header_s* start = MakeList(kTeachmodeStartCheckPool,
                                    [](CMEM_pool_s* pool) { return GM_create_list(pool, kTeachmodeStartCheckType); });
    SetStartCheckGeometryList(start);
    RING_header_s* stop = MakeList(kTeachmodeStopCheckPool,
                                   [](CMEM_pool_s* pool) { return GM_create_list(pool, kTeachmodeStopCheckType); });
    SetStopCheckGeometryList(stop);
    // One read fills both check lists. No drive list is passed, as InitDriveGeometryList has
    // already seen to that one.
    TTMOPR_profile__read_bnd_geometry(teach, profile, nullptr, start, stop);

    // The sub-builders are created on profile, not on the argument, so they also have an item to
    // work on when a new one was made.
    SetDirection(TurnRoughFinishDirectionBuilderFactory::Create(profile, 3252));
    SetCutterClearance(TurnCutterClearanceFactory::Create(profile));
    SetFinishStock(TurnStockFactory::Create(profile, 265, 502, 503));
    SetTolerances(Inheritable2dLengthFactory::Create(profile, 109));
    SetCornerControlNormal(TurnCornerControlBuilderFactory::Create(profile, kTeachmodeNormalCorners, 2));
    SetCornerControlShallow(TurnCornerControlBuilderFactory::Create(profile, kTeachmodeShallowCorners, 3));
    SetFeeds(FeedsTurnBuilderFactory::Create(profile));

    SetRadialSafeClearance(profile->ask_real(2622));
    SetAxialSafeClearance(profile->ask_real(2623));
    // For a new item the left side is true and the stored value is not asked, so all three
    // switches start on. An existing item decides by its value, 0 meaning off.
    SetStartStopBeforeBoundaryOffset(isNew || profile->ask_int(3265) != 0);
    SetApplyEngageSettings(isNew || profile->ask_int(3261) != 0);
    SetApplyRetractSettings(isNew || profile->ask_int(3262) != 0);

    // One buffer serves both ends. Each vector holds constant, face and radial stock in that
    // order, the order in which CommitImpl writes them: a stored 0.5, 0.1, 0.2 gives a face stock
    // of 0.1.
    double stock[3] = {};
    SetStartPositionMethod(
        static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods>(profile->ask_int(3253)));
    SetStartPoint(profile->ask_tag_value(3254));
    profile->ask_vector(3256, stock);
    SetStartCheckConstantStock(stock[0]);
    SetStartCheckFaceStock(stock[1]);
    SetStartCheckRadialStock(stock[2]);
    SetStopPositionMethod(
        static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods>(profile->ask_int(3257)));
    SetStopPoint(profile->ask_tag_value(3258));
    profile->ask_vector(3260, stock);
    SetStopCheckConstantStock(stock[0]);
    SetStopCheckFaceStock(stock[1]);
    SetStopCheckRadialStock(stock[2]);
}

// Gives the list made by the callback a pool of its own and makes the builder its owner. Null
// comes back when the callback made no list, and its pool is then already deleted.
template <class Make>
RING_header_s* TeachmodeProfileMove::MakeList(const char* poolName, Make&& make)
{
    CMEM_pool_s* pool = CMEM_private_create_pool(kTeachmodeProfilePoolAlignment, poolName);
    RING_header_s* list = nullptr;
    try {
        list = make(pool);
    } catch (...) {
        // m_lists does not know the pool yet, so nothing else would delete it once the exception
        // leaves.
        CMEM_private_delete_pool(pool);
        throw;
    }
    if (!list) {
        CMEM_private_delete_pool(pool);
        return nullptr;
    }
    m_lists.emplace_back(list, pool);
    // The false leaves ownership with the builder; an undo takes the list out of m_lists and frees
    // it.
    if (OM::UndoActive())
        OM::UndoRecord(new TeachmodeProfileListUndo(GetObjectTag(), list, pool, false));
    return list;
}

// Compares addresses and does not read the list, so even a pointer to a list already freed can be
// asked about. Null or a list not held gives null.
RING_header_s* TeachmodeProfileMove::LiveList(RING_header_s* list) const
{
    if (!list)
        return nullptr;
    auto held = std::find_if(m_lists.begin(), m_lists.end(), [list](const auto& entry) { return entry.first == list; });
    return held == m_lists.end() ? nullptr : list;
}

// Gives up a held list. Null or a pointer not in m_lists does nothing, so a second call for the
// same list has no effect. Attributes naming the list are not cleared here; callers do that
// themselves.
void TeachmodeProfileMove::DeleteList(RING_header_s* list)
{
    auto held = std::find_if(m_lists.begin(), m_lists.end(), [list](const auto& entry) { return entry.first == list; });
    if (held == m_lists.end())
        return;
    CMEM_pool_s* pool = held->second;
    m_lists.erase(held);
    // While an undo can still reach this change the list has to survive, so the entry takes it
    // over; otherwise it is freed at once.
    if (OM::UndoActive())
        OM::UndoRecord(new TeachmodeProfileListUndo(GetObjectTag(), list, pool, true));
    else
        TeachmodeFreeList(list, pool);
}

const TeachmodeProfileMove* TeachmodeProfileMove::CopiedFrom() const { return merrow::glue::CopiedFrom(this); }

void TeachmodeProfileMove::post_copy()
{
    MoveBuilder::post_copy();
    // Only the original knows which of the lists it names are live; a list it no longer holds is not copied.
    const TeachmodeProfileMove* original = CopiedFrom();
    auto live = [&](RING_header_s* list) { return original ? original->LiveList(list) : nullptr; };
    // The pointers are checked while the copied attributes still name the original's lists, since
    // the next step clears them.
    RING_header_s* const drive = live(m_driveGeometryList);
    RING_header_s* const start = live(m_startCheckGeometryList);
    RING_header_s* const stop = live(m_stopCheckGeometryList);
    // Cleared before any copying, so if one copy throws, no attribute of this object is left
    // naming a list of the original.
    m_driveGeometryList = m_startCheckGeometryList = m_stopCheckGeometryList = nullptr;
    auto copy = [&](const char* poolName, RING_header_s* from, int type) {
        return from ? MakeList(poolName, [&](CMEM_pool_s* pool) { return TeachmodeCopyList(from, pool, type); })
                    : nullptr;
    };
    m_driveGeometryList = copy(kTeachmodeDrivePool, drive, kTeachmodeOwnBoundaryType);
    m_startCheckGeometryList = copy(kTeachmodeStartCheckPool, start, kTeachmodeStartCheckType);
    m_stopCheckGeometryList = copy(kTeachmodeStopCheckPool, stop, kTeachmodeStopCheckType);
}

void TeachmodeProfileMove::InitDriveGeometryList(TTMOPR* operation, TTMOPR_profile* item)
{
    // On a repeated call the former list is given up and the attribute cleared before the new list
    // is made, so a throw in between leaves no attribute naming a list already given up.
    if (RING_header_s* old = m_driveGeometryList) {
        DeleteList(old);
        SetDriveGeometryList(nullptr);
    }
    const int type = m_driveGeometryType;
    RING_header_s* list = MakeList(kTeachmodeDrivePool, [&](CMEM_pool_s* pool) -> RING_header_s* {
        // Types 0 and 1 fetch their list from TTMOPR_profile__get_prev_geom_list with the type
        // passed on, and 2 builds a list from the item itself. Any other type gives none, upon
        // which MakeList drops the pool and the attribute becomes null.
        if (type == 0 || type == 1)
            return TTMOPR_profile__get_prev_geom_list(operation, pool, item, 0, type);
        if (type != kTeachmodeProfileOwnBoundary)
            return nullptr;
        RING_header_s* own = GM_create_list(pool, kTeachmodeOwnBoundaryType);
        // Without a value in 3003 the list starts empty; validate_nothrow answers 3775804 for as
        // long as it has no items.
        if (item && item->has_value(3003))
            TTMOPR_profile__read_bnd_geometry(operation, item, own, nullptr, nullptr);
        return own;
    });
    SetDriveGeometryList(list);
}

char* TeachmodeProfileMove::ask_journal_class_name() { return SM_string_copy("CAM.TeachmodeProfileMoveBuilder"); }

// The first non-zero code wins, in the order sub-builders, drive list, start check, stop check.
// With both position methods at 2 and both check lists empty the result is 3778700; 3778701 shows
// only once the start list has items. With another method an empty check list passes.
int TeachmodeProfileMove::validate_nothrow()
{
    CamBaseBuilder* const parts[] = {GetDirection(),           GetCutterClearance(),      GetFinishStock(),
                                     GetCornerControlNormal(), GetCornerControlShallow(), GetFeeds()};
    for (CamBaseBuilder* part : parts)
        if (int code = part ? part->validate_nothrow() : 0)
            return code;
    if (GM_ask_count_of_items_in_list(GetDriveGeometryList()) == 0)
        return 3775804;
    if (m_startPositionMethod == kTeachmodeProfileAtCheckGeometry &&
        GM_ask_count_of_items_in_list(GetStartCheckGeometryList()) == 0)
        return 3778700;
    if (m_stopPositionMethod == kTeachmodeProfileAtCheckGeometry &&
        GM_ask_count_of_items_in_list(GetStopCheckGeometryList()) == 0)
        return 3778701;
    return 0;
}

tag_t TeachmodeProfileMove::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    MoveBuilder::CommitImpl();
    PARAM* item = GetParamObject();

    RING_header_s* drive = GetDriveGeometryList();
    // Only a boundary of the item's own, type 2, is written. With type 1 the local 3003 is removed
    // and null goes to the writer, so no earlier boundary stays beside the type stored in 3250.
    if (m_driveGeometryType != kTeachmodeProfileOwnBoundary || !drive) {
        item->remove_local_value(3003);
        drive = nullptr;
    }
    TTMOPR_profile__write_bnd_geometry(dynamic_cast<TTMOPR_profile*>(item), drive, GetStartCheckGeometryList(),
                                       GetStopCheckGeometryList());
    item->set_int(3250, m_driveGeometryType);

    CamBaseBuilder* const parts[] = {GetDirection(), GetCutterClearance(),      GetFinishStock(),         GetTolerances(),
                                     GetCornerControlNormal(), GetCornerControlShallow(), GetFeeds()};
    for (CamBaseBuilder* part : parts)
        if (part)
            part->CommitTo();

    item->set_real(2622, m_radialSafeClearance);
    item->set_real(2623, m_axialSafeClearance);
    item->set_int(3265, m_startStopBeforeBoundaryOffset ? 1 : 0);
    item->set_int(3253, m_startPositionMethod);
    item->set_tag_value(3254, m_startPoint);
    const double start[3] = {m_startCheckConstantStock, m_startCheckFaceStock, m_startCheckRadialStock};
    item->set_vector(3256, start);
    item->set_int(3261, m_applyEngageSettings ? 1 : 0);
    item->set_int(3257, m_stopPositionMethod);
    item->set_tag_value(3258, m_stopPoint);
    const double stop[3] = {m_stopCheckConstantStock, m_stopCheckFaceStock, m_stopCheckRadialStock};
    item->set_vector(3260, stop);
    item->set_int(3262, m_applyRetractSettings ? 1 : 0);

    // Until this line a throw leaves a new item deletable with the builder; from here on the item
    // stays.
    SetBuilderCanDestroyParamObject(false);
    return item->ask_tag();
}

// Each DeleteList call takes one pair out, so the loop ends with m_lists empty. With undo active
// the lists move into entries, from which an undo can hand them back; the attributes are cleared
// afterwards because DeleteList leaves them alone.
void TeachmodeProfileMove::implement_destroy()
{
    while (!m_lists.empty())
        DeleteList(m_lists.back().first);
    if (m_driveGeometryList)
        SetDriveGeometryList(nullptr);
    if (m_startCheckGeometryList)
        SetStartCheckGeometryList(nullptr);
    if (m_stopCheckGeometryList)
        SetStopCheckGeometryList(nullptr);
}

void TeachmodeProfileMove::cascade_destroy()
{
    // The builder's own clean-up goes before the base's, since DeleteList needs the object's tag
    // for its undo entries.
    merrow::glue::Destroy(this, [&] {
        implement_destroy();
        MoveBuilder::cascade_destroy();
    });
}

// These getters give null when no sub-builder is set, which is why validate_nothrow and CommitImpl
// test each part before using it.
TurnRoughFinishDirectionBuilder* TeachmodeProfileMove::GetDirection() const { return m_direction.get(); }
TurnCutterClearance* TeachmodeProfileMove::GetCutterClearance() const { return m_cutterClearance.get(); }
TurnStock* TeachmodeProfileMove::GetFinishStock() const { return m_finishStock.get(); }
Inheritable2dLength* TeachmodeProfileMove::GetTolerances() const { return m_tolerances.get(); }
TurnCornerControlBuilder* TeachmodeProfileMove::GetCornerControlNormal() const { return m_cornerControlNormal.get(); }
TurnCornerControlBuilder* TeachmodeProfileMove::GetCornerControlShallow() const { return m_cornerControlShallow.get(); }
FeedsTurnBuilder* TeachmodeProfileMove::GetFeeds() const { return m_feeds.get(); }

// The sub-builder setters go through the object system by attribute id rather than assigning the
// member that the getters read.
void TeachmodeProfileMove::SetDirection(TurnRoughFinishDirectionBuilder* builder)
{
    OM::SetReferencedObject(this, m_directionAttId, builder);
}
void TeachmodeProfileMove::SetCutterClearance(TurnCutterClearance* builder)
{
    OM::SetReferencedObject(this, m_cutterClearanceAttId, builder);
}
void TeachmodeProfileMove::SetFinishStock(TurnStock* builder) { OM::SetReferencedObject(this, m_finishStockAttId, builder); }
void TeachmodeProfileMove::SetTolerances(Inheritable2dLength* builder)
{
    OM::SetReferencedObject(this, m_tolerancesAttId, builder);
}
void TeachmodeProfileMove::SetCornerControlNormal(TurnCornerControlBuilder* builder)
{
    OM::SetReferencedObject(this, m_cornerControlNormalAttId, builder);
}
void TeachmodeProfileMove::SetCornerControlShallow(TurnCornerControlBuilder* builder)
{
    OM::SetReferencedObject(this, m_cornerControlShallowAttId, builder);
}
void TeachmodeProfileMove::SetFeeds(FeedsTurnBuilder* builder) { OM::SetReferencedObject(this, m_feedsAttId, builder); }

} // namespace VORN::CamBuilder
