/*
 * Edits the event list held in one slot of a PARAM. InitCreate reads the entity in the slot,
 * mirrors its events as Ude objects on a list, and asks the postprocessor which events to offer;
 * CreateUde makes new events from those names. A commit first checks for refusals, then commits
 * each Ude, makes the entity's events match the list in content and order, and puts the entity's
 * tag in the slot. Destroying the set also removes the list, its events and the entities that
 * nothing else holds.
 */
#include "framework/CamBuilder_UdeSet.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "corvane/items.hpp"
#include "corvane/param.hpp"
#include "corvane/post.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace VORN::CamBuilder {

namespace {
// A null never matches, not even another null.
bool UdeSetTextIs(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// Decides in CreateUde whether a PATH_marker is made instead of a PATH_ude.
bool UdeSetIsMarker(const char* name)
{
    for (const char* m : {"Spindle_Marker", "From_Marker", "Start_Marker", "Approach_Marker", "Return_Marker",
                          "Tool_Change_Marker", "GoHome_Marker"})
        if (UdeSetTextIs(name, m))
            return true;
    return false;
}

// These events need no postprocessor: CreateUde passes null for it.
bool UdeSetIsSystemEvent(const char* name) { return UdeSetTextIs(name, "Goto") || UdeSetTextIs(name, "From") || UdeSetTextIs(name, "GoHome"); }

// Tool-change and spindle events belong to operations, not to the groups' lists.
bool UdeSetIsOperationOnly(const char* name)
{
    // Only exact names count, so "spindle_off" is not held back.
    for (const char* m : {"mill_tool_change", "lathe_tool_change", "spindle", "spindle_on"})
        if (UdeSetTextIs(name, m))
            return true;
    return false;
}

// Whether an event of these categories belongs to one of the modes.
bool UdeSetOffered(const CAM_machining_mode_t* categories, int count, const int* modes, int modeCount)
{
    // An event without categories is offered in every mode.
    if (count == 0)
        return true;
    for (int c = 0; c < count; ++c) {
        // Category 0 fits whatever the modes are, even when none are given.
        if (categories[c] == 0)
            return true;
        // Category 2 also answers mode 5, but not the other way round: category 5 with mode 2 does
        // not match.
        for (int m = 0; m < modeCount; ++m)
            if (categories[c] == modes[m] || (categories[c] == 2 && modes[m] == 5))
                return true;
    }
    return false;
}

// The temporary pool lives until the available events are stored, whatever happens.
class UdeSetPool {
public:
    UdeSetPool() : m_pool(CMEM_private_create_pool(8, "temporary pool CamBuilder::UdeSet")) {}
    ~UdeSetPool() { CMEM_private_delete_pool(m_pool); }
    UdeSetPool(const UdeSetPool&) = delete;
    UdeSetPool& operator=(const UdeSetPool&) = delete;
    CMEM_pool_t get() const { return m_pool; }
    template <class T>
    T* Array(int count)
    {
        // One element more than asked for, so a count of 0 still requests a non-empty block.
        return static_cast<T*>(CMEM_private_alloc_in_pool(m_pool, sizeof(T) * static_cast<std::size_t>(count + 1)));
    }

private:
    CMEM_pool_t m_pool;
};
} // namespace

char* UdeSet::ask_journal_class_name() { return SM_string_copy("CAM.UdeSet"); }

int UdeSet::KindOfSlot(int slot)
{
    // Slots outside both groups, 0 included, are of kind 3.
    switch (slot) {
    case 114:
    case 132:
    case 3582:
    case 3588:
    case 3592:
    case 3801:
    case 3805:
        return 1;
    case 115:
    case 133:
    case 3584:
    case 3586:
    case 3594:
    case 3596:
    case 3803:
    case 3807:
        return 2;
    default:
        return 3;
    }
}

UICOMPJA_list* UdeSet::GetUdeJaList() const { return m_udeJaList.get(); }
PATH_ud_entity* UdeSet::GetUdePath() const { return m_udePath.get(); }
void UdeSet::SetUdePath(PATH_ud_entity* entity) { OM::SetReferencedObject(this, m_udePathAttId, entity); }

void UdeSet::InitCreate(PARAM* param, int slot, int kind, int mode)
{
    PART_part* part = OwningPart(param, MERROW_FILE, __LINE__);
    init_object(part);
    SetParamObject(param);
    OM::SetReferencedObject(this, m_udeJaListAttId, UICOMPJA_listFactory::object(part));
    SetUdeIndex(slot);
    // A set made just now holds neither: only a set made again lets go of them.
    if (m_feedsBuilder.tag() != NULL_TAG)
        OM::SetReferencedObject(this, m_feedsBuilderAttId, static_cast<OM::Object*>(nullptr));

    // Without a PARAM, with slot 0 or with no local value in the slot, the set starts with no
    // entity.
    tag_t tag = param && slot != 0 && param->has_local_value(slot) ? param->ask_tag_value(slot) : NULL_TAG;
    // Kind 0 means "take it from the slot": slot 114 gives 1, slot 115 gives 2.
    if (kind == 0)
        kind = KindOfSlot(slot);
    // The rebuild fills the list and hands the PARAM to marker events, so both are set above.
    if (tag != NULL_TAG)
        SyncBuiderToPath(tag);
    else if (m_udePath.tag() != NULL_TAG)
        SetUdePath(nullptr);
    int count = 0;
    InitAvailable(&mode, kind, &count);
}

void UdeSet::InitAvailable(const int* modes, int kind, int* count)
{
    // Declared before the name and label lists, because long ones live in this pool until m_texts
    // has taken them.
    UdeSetPool pool;
    MOM_POST* post = nullptr;
    try {
        post = CAM_session_ask_postprocessor(CAM_session_ask_current());
    } catch (ERROR::Exception& e) {
        // These two mean "no postprocessor": nothing is offered.
        if (e.Number() != 1990021 && e.Number() != 1740008) {
            e.AddSourcePosition(MERROW_FILE, __LINE__);
            throw;
        }
    }

    int n = 0;
    const char** names = nullptr;
    const char** labels = nullptr;
    // A postprocessor offers few events: their lists sit on the stack unless they are long.
    constexpr int kInline = 32;
    // Left unset: only the first n entries are ever read.
    const char* inlineNames[kInline + 1];
    const char* inlineLabels[kInline + 1];
    // With no postprocessor, or a kind below -2, n stays 0 and empty lists are stored.
    if (post && kind >= -2) {
        int total = 0;
        const char* const* all = MOM_POST__ask_all_ude_names(post, &total);
        // 32 names still fit the stack array; 33 go to the pool.
        names = total <= kInline ? inlineNames : pool.Array<const char*>(total);
        // On entry *count is the number of modes, but it is read only for a negative kind; from 0
        // up exactly one mode is used. On return it is the number of events offered.
        int modeCount = kind >= 0 ? 1 : (modes ? *count : 0);
        for (int i = 0; i < total; ++i) {
            bool offered;
            if (kind == -2) {
                // Kind -2 ignores modes and categories and drops only the events meant for
                // operations.
                offered = !UdeSetIsOperationOnly(all[i]);
            } else {
                const CAM_machining_mode_t* categories = nullptr;
                int c = MOM_POST__ask_ude_ctgys(post, all[i], &categories);
                offered = UdeSetOffered(categories, c, modes, modeCount);
            }
            if (offered)
                names[n++] = all[i];
        }
        // The call gets n and names by address and may change both, so the labels are sized and
        // filled only afterwards.
        if (kind != -2)
            PATH_ude_system_event_names(pool.get(), kind, &n, &names);
        labels = n <= kInline ? inlineLabels : pool.Array<const char*>(n);
        for (int i = 0; i < n; ++i)
            labels[i] = MOM_POST__ask_event_ui_label(post, names[i]);
        if (kind != -2)
            PATH_ude_system_event_labels(pool.get(), n, names, labels);
    }

    // Both lists are stored in one call with the same n, so index i means the same event in each.
    m_texts.Assign(this,
                   {{m_availableEventsAttId, m_availableEvents, names},
                    {m_availableLabelsAttId, m_availableLabels, labels}},
                   n);
    *count = n;
}

int UdeSet::ReinitAvailableSet(UdeSet*, int mode, int kind)
{
    int count = 0;
    InitAvailable(&mode, kind, &count);
    return count;
}

int UdeSet::ReinitAvailableSet(UdeSet*, CAM_machining_mode_t* modes, int count)
{
    // A null pointer or a count of 0 or less leaves the list empty; then only events with no
    // category or with category 0 are offered, besides system events.
    std::vector<int> list;
    if (modes && count > 0)
        list.assign(modes, modes + count);
    // Kind -1 makes InitAvailable read n as the number of modes; afterwards n is the number of
    // events.
    int n = static_cast<int>(list.size());
    InitAvailable(list.data(), -1, &n);
    return n;
}

Ude* UdeSet::CreateUde(const char* name)
{
    bool available = false;
    for (int i = 0, n = GetAvailableEventCount(); i < n && !available; ++i)
        available = UdeSetTextIs(GetAvailableEvent(i), name);
    if (!available)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "There is no event with this name");

    MOM_POST* post = m_availableEvents.data ? CAM_session_ask_postprocessor(CAM_session_ask_current()) : nullptr;
    bool marker = UdeSetIsMarker(name);
    bool system = UdeSetIsSystemEvent(name);
    // Checked before the entity is made, so that a refusal leaves nothing behind.
    if (!marker && !system && !post)
        return nullptr;

    PATH_ud_entity* entity = GetUdePath();
    // The entity is made only when the first event needs it, and its tag is remembered so that
    // implement_destroy can remove it if nothing took it over.
    if (!entity) {
        entity = PATH_ud_entityFactory::object(CONTEXT_ask_work_part(), KindOfSlot(m_udeIndex), false);
        m_madeEntities.push_back(entity->GetObjectTag());
        SetUdePath(entity);
    }
    if (marker)
        return UdeFactory::Create(GetParamObject(), PATH_markerFactory::object(entity, name));
    // The new event is not put on the list here. A commit keeps only events of listed Ude objects,
    // so the caller has to append it.
    return UdeFactory::Create(PATH_udeFactory::from_def_file(entity, system ? nullptr : post, name));
}

void UdeSet::SyncBuiderToPath(tag_t tag)
{
    // Events go with the list; anything else a caller put there is only taken out, so that no rebuild destroys
    // an owner of it.
    UICOMPJA_list* list = GetUdeJaList();
    // Runs from the back, so that an erase does not shift the elements still to be visited.
    if (list)
        for (int i = list->count() - 1; i >= 0; --i) {
            OM::Object* element = list->element(i);
            list->erase(i, element && OM::IsSubClass(element->GetClassId(), UdeClassId));
        }
    if (tag == NULL_TAG) {
        SetUdePath(nullptr);
        return;
    }
    // The class is checked before the cast below, which checks nothing itself.
    OM_check_tag_class(MERROW_FILE, __LINE__, tag, PATH_ud_entity::ClassId);
    auto* entity = static_cast<PATH_ud_entity*>(TAG_ask_pointer_of_tag(tag));
    // Events that are neither a PATH_ude nor a PATH_marker get no Ude and are passed over.
    for (PATH_event* e = entity->ask_first_event(); e; e = entity->ask_next_event(e, 1)) {
        Ude* ude = nullptr;
        if (OM::IsSubClass(e->GetClassId(), PATH_ude::ClassId))
            ude = UdeFactory::Create(static_cast<PATH_ude*>(e));
        else if (OM::IsSubClass(e->GetClassId(), PATH_marker::ClassId))
            ude = UdeFactory::Create(GetParamObject(), static_cast<PATH_marker*>(e));
        if (ude && list)
            list->append(ude);
    }
    // Bound last, so an exception while the events are built leaves the former entity in place.
    SetUdePath(entity);
}

// Makes the entity follow the list. With events A, B, C in the entity and C, A on the list, B is
// deleted, A and C are detached, and C and A are appended in that order.
void UdeSet::SyncPathToBuilder()
{
    UICOMPJA_list* list = GetUdeJaList();
    PATH_ud_entity* entity = GetUdePath();
    int n = list ? list->count() : 0;
    // An empty list means no events, so the entity is emptied but stays bound.
    if (n == 0) {
        if (entity && entity->ask_event_count() > 0)
            entity->delete_events(entity->ask_first_event(), entity->ask_last_event());
        return;
    }
    std::vector<Ude*> udes;
    udes.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        if (OM::Object* o = list->element(i); o && OM::IsSubClass(o->GetClassId(), Ude::ThisClassId))
            udes.push_back(static_cast<Ude*>(o));
    // Every event is committed before any is deleted or moved, so a commit that raises leaves the
    // entity's order untouched.
    for (Ude* u : udes)
        u->CommitTo();
    if (!entity)
        return;

    std::unordered_set<tag_t> kept;
    for (Ude* u : udes)
        if (PATH_event* e = u->GetPathEvent())
            kept.insert(e->GetObjectTag());
    for (PATH_event* e = entity->ask_first_event(); e;) {
        // The successor is fetched first, since e may be deleted before the loop moves on.
        PATH_event* next = entity->ask_next_event(e, 1);
        if (!kept.count(e->GetObjectTag()))
            entity->delete_events(e, e);
        e = next;
    }
    // Only wanted events are left; they are detached, not deleted, because they are appended again
    // below.
    if (entity->ask_event_count() > 0)
        entity->detach_events(entity->ask_first_event(), entity->ask_last_event());
    for (Ude* u : udes)
        if (PATH_event* e = u->GetPathEvent())
            entity->append_event(e);
}

int UdeSet::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return CommitRefusal();
}

int UdeSet::AskCommitRefusal(bool raise)
{
    // The slot gets the entity's tag last, after the entity took the list: a slot of another type would raise
    // with the entity already changed.
    PARAM* param = GetParamObject();
    // The same condition under which CommitToImpl writes the slot; otherwise its type does not
    // matter.
    if (param && GetUdePath() && m_udeIndex != 0) {
        param_index_att_s att{};
        PARAM_ask_att_by_index(m_udeIndex, &att);
        if (att.type != PARAM_TYPE_TAG) {
            if (raise)
                ERROR_raise(MERROW_FILE, __LINE__, PARAM_ERROR_WRONG_TYPE, "Event slot %d of %s takes no event list.",
                            m_udeIndex, param->ask_name());
            return PARAM_ERROR_WRONG_TYPE;
        }
    }
    UICOMPJA_list* list = GetUdeJaList();
    // Looks at the same elements SyncPathToBuilder would commit; the first refusal ends the check
    // with its code.
    for (int i = 0, n = list ? list->count() : 0; i < n; ++i)
        if (OM::Object* o = list->element(i); o && OM::IsSubClass(o->GetClassId(), Ude::ThisClassId))
            if (int code = static_cast<Ude*>(o)->CommitRefusal()) {
                if (raise)
                    ERROR_raise(MERROW_FILE, __LINE__, code,
                                "An event of the set holds a parameter its commit cannot write.");
                return code;
            }
    return 0;
}

void UdeSet::CommitToImpl()
{
    // Whatever the skip flag says: what the writes would refuse halfway is refused before the first.
    RefuseCommit();
    // May raise while an event commits, so the slot is written only after it has finished.
    SyncPathToBuilder();
    PARAM* param = GetParamObject();
    PATH_ud_entity* entity = GetUdePath();
    if (param && entity && m_udeIndex != 0)
        param->set_tag_value(m_udeIndex, entity->GetObjectTag());
}

void UdeSet::UpdateObject()
{
    PATH_ud_entity* entity = GetUdePath();
    if (!entity)
        return;
    // Each holder of the entity is told about its own slot; references with index 0 are passed
    // over.
    for (const RM_item_reference_s& ref : RM_ask_item_references(entity->GetObjectTag()))
        if (ref.index != 0)
            ref.object->notify_item_changed(3, ref.index);
}

void UdeSet::implement_destroy()
{
    // An entity made here that no commit gave to anything goes with the set.
    static const int anyObject = OM_ask_class_id("VORN::OM::Object");
    // The set itself refers to this entity, so a count of 1 means nobody else does. For other
    // entities made here, which the set no longer refers to, that count is 0.
    const tag_t own = m_udePath.tag();
    for (tag_t made : m_madeEntities)
        if (OM::Object* entity = TAG_ask_pointer_of_tag(made))
            if (OM_count_referencing_top_objects(entity, anyObject) == (made == own ? 1 : 0))
                UPDATE_log_entity_to_delete(made);
    // The entity a set of an item was bound to (an object's), which a later commit took out of the object's item:
    // held by nothing but the set, it would be lost. (A set of no item works on events others keep.)
    if (m_udeIndex != 0 && own != NULL_TAG && std::find(m_madeEntities.begin(), m_madeEntities.end(), own) == m_madeEntities.end())
        if (OM::Object* entity = TAG_ask_pointer_of_tag(own))
            if (OM_count_referencing_top_objects(entity, anyObject) == 1 && RM_ask_item_references(own).empty())
                UPDATE_log_entity_to_delete(own);
    UICOMPJA_list* list = GetUdeJaList();
    if (list) {
        // The events are logged before the list that is asked for them.
        for (int i = 0, n = list->count(); i < n; ++i)
            UPDATE_log_object_to_delete(list->element(i));
        UPDATE_log_object_to_delete(list);
    }
    // One update after all deletions are logged, covering entities, events and list together.
    UPDATE_do_update();
}

void UdeSet::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
