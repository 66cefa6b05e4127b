#include "framework/CamBuilder_ObjectsUdeSet.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "corvane/items.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/post.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr tag_t kObjectsWrongKind = 1304002;

// An entity copy that is deleted unless someone took it over.
class ObjectsOwnedEntity {
public:
    explicit ObjectsOwnedEntity(PATH_entity* entity = nullptr) : m_entity(entity) {}
    ~ObjectsOwnedEntity()
    {
        if (m_entity)
            m_entity->delete_entity();
    }
    ObjectsOwnedEntity(const ObjectsOwnedEntity&) = delete;
    ObjectsOwnedEntity& operator=(const ObjectsOwnedEntity&) = delete;
    PATH_entity* get() const { return m_entity; }
    void release() { m_entity = nullptr; }

private:
    PATH_entity* m_entity;
};

// Drops the copy's events that do not belong to the operation's machining mode.
void ObjectsKeepEventsOfMode(PATH_entity* entity, int mode)
{
    for (PATH_event* e = entity->ask_first_event(); e;) {
        PATH_event* next = entity->ask_next_event(e, 1);
        if (!e->is_mode_independent()) {
            int count = 0;
            const CAM_machining_mode_t* categories = nullptr;
            e->ask_event_categories(&count, &categories);
            bool keep = count == 0;
            for (int c = 0; c < count && !keep; ++c)
                keep = categories[c] == 0 || categories[c] == mode || (categories[c] == 2 && mode == 5);
            if (!keep)
                entity->delete_events(e, e);
        }
        e = next;
    }
}

bool ObjectsIsKind(const OM::Object* object, int classId) { return object && OM::IsSubClass(object->GetClassId(), classId); }

// The entity an object's slot holds itself (not one it would inherit), or 0.
tag_t ObjectsSlotEntity(const PARAM* object, int slot)
{
    return object && object->has_local_value(slot) ? object->ask_tag_value(slot) : NULL_TAG;
}

// Deletes, undoably, an entity taken out of a slot, unless the slot's setter disposed of it already or
// another item still holds it.
void ObjectsDeleteUnheld(tag_t tag)
{
    auto* entity = dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(tag));
    if (entity && RM_ask_item_references(tag).empty())
        entity->delete_entity();
}

tag_t ObjectsEntityOfSet(const UdeSet* set)
{
    PATH_ud_entity* entity = set ? set->GetUdePath() : nullptr;
    return entity ? entity->GetObjectTag() : NULL_TAG;
}
} // namespace

char* ObjectsUdeSet::ask_journal_class_name() { return SM_string_copy("CAM.ObjectsUdeSet"); }

UdeSet* ObjectsUdeSet::GetUdeSet() const { return m_udeSet.get(); }
void ObjectsUdeSet::SetUdeSet(UdeSet* set) { OM::SetReferencedObject(this, m_udeSetAttId, set); }

NCFEAT* ObjectsUdeSet::GetFeatureObject(int i) const
{
    if (i < 0 || i >= m_featureList.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_featureList, i);
    return m_featureList[i];
}

void ObjectsUdeSet::SetFeatureObject(int i, NCFEAT* feature)
{
    merrow::glue::SetElement(this, m_featureListAttId, i, feature);
}

void ObjectsUdeSet::InitCreate(PARAM** objects, int count, int slot)
{
    if (!objects || count <= 0)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "ObjectsUdeSet got null param object");
    // Only a set that writes nothing to the objects (slot 0) may go without them.
    if (slot != 0)
        for (int i = 0; i < count; ++i)
            if (!objects[i])
                ERROR_raise(MERROW_FILE, __LINE__, 3775001, "ObjectsUdeSet got null param object");
    PARAM* first = objects[0];
    PART_part* part = OwningPart(first, MERROW_FILE, __LINE__);
    init_object(part);
    for (int i = 0; i < count; ++i)
        SetParamObject(i, objects[i]);

    int kind = slot == 121 || slot == 122 ? -2 : 0;
    int setSlot = slot;
    if (slot == 5 || slot == 6) {
        SetFeatureIndex(slot);
        setSlot = 0;
    }
    SetUdeSet(UdeSetFactory::Create(first, setSlot, kind));
}

void ObjectsUdeSet::SetFeatures(NCFEAT** features, int count)
{
    if (count > 0 && !features)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "ObjectsUdeSet got null feature object");
    for (int i = 0; i < count; ++i)
        if (!features[i])
            ERROR_raise(MERROW_FILE, __LINE__, 3775001, "ObjectsUdeSet got null feature object");
    if (count > 0) {
        // Features of an earlier call beyond the new count are not edited any more.
        if (GetFeatureListLength() > count)
            SetFeatureListLength(count);
        for (int i = 0; i < count; ++i)
            SetFeatureObject(i, features[i]);
    }

    UdeSet* set = GetUdeSet();
    PARAM* first = GetParamObjectListLength() > 0 ? GetParamObject(0) : nullptr;
    if (!set)
        return;
    int mode = ObjectsIsKind(first, OPR::ClassId) ? OPR_ask_machining_mode(static_cast<OPR*>(first)) : 0;
    set->ReinitAvailableSet(nullptr, mode, 3);
    if (count > 0 && first) {
        PATH_entity* events =
            m_featureIndex == 5 ? features[0]->GetStartEvents(first) : features[0]->GetEndEvents(first);
        if (events)
            set->SyncBuiderToPath(events->GetObjectTag());
    }
}

int ObjectsUdeSet::validate_nothrow()
{
    UdeSet* set = GetUdeSet();
    if (int code = set ? set->validate_nothrow() : 0)
        return code;
    return CommitRefusal();
}

int ObjectsUdeSet::AskCommitRefusal(bool raise)
{
    UdeSet* set = GetUdeSet();
    if (!set)
        return 0;
    if (int code = CommitRefusalOf(raise, set))
        return code;
    const int slot = set->GetUdeIndex();
    // Start and end of path go through the operation's own setters; features keep their events themselves.
    if (m_featureIndex == 5 || m_featureIndex == 6 || slot == 0 || slot == 114 || slot == 115)
        return 0;
    param_index_att_s att{};
    PARAM_ask_att_by_index(slot, &att);
    if (att.type == PARAM_TYPE_TAG)
        return 0;
    for (int i = 0, n = GetParamObjectListLength(); i < n; ++i)
        if (PARAM* object = GetParamObject(i); ObjectsIsKind(object, NCGRP::ClassId)) {
            if (raise)
                ERROR_raise(MERROW_FILE, __LINE__, PARAM_ERROR_WRONG_TYPE, "Event slot %d of %s takes no event list.",
                            slot, object->ask_name());
            return PARAM_ERROR_WRONG_TYPE;
        }
    return 0;
}

tag_t ObjectsUdeSet::CommitImpl()
{
    const auto writing = CheckBeforeWriting();
    UdeSet* set = GetUdeSet();
    if (!set)
        return 0;
    return m_featureIndex == 5 || m_featureIndex == 6 ? CommitFeatures(set) : CommitObjects(set);
}

tag_t ObjectsUdeSet::CommitFeatures(UdeSet* set)
{
    set->SyncPathToBuilder();
    ObjectsOwnedEntity model(set->GetUdePath() ? set->GetUdePath()->copy_entity() : nullptr);
    const tag_t used = ObjectsEntityOfSet(set);
    bool start = m_featureIndex == 5;
    for (int i = 0, n = GetParamObjectListLength(); i < n; ++i) {
        PARAM* object = GetParamObject(i);
        if (!object)
            continue;
        for (int j = 0, m = GetFeatureListLength(); j < m; ++j) {
            NCFEAT* feature = GetFeatureObject(j);
            if (!feature)
                continue;
            object->set_path_status(2);
            if (start)
                feature->DeleteStartEvents(object);
            else
                feature->DeleteEndEvents(object);
            if (model.get() && model.get()->ask_event_count() > 0) {
                ObjectsOwnedEntity copy(model.get()->copy_entity());
                if (start)
                    feature->SetStartEvents(object, copy.get());
                else
                    feature->SetEndEvents(object, copy.get());
                copy.release();
            }
        }
    }
    // The set worked on a feature's entity, which the feature deleted: it takes up the first feature's new
    // events for the first object, as SetFeatures bound it.
    if (used != NULL_TAG && !TAG_ask_pointer_of_tag(used)) {
        PARAM* first = GetParamObjectListLength() > 0 ? GetParamObject(0) : nullptr;
        NCFEAT* feature = GetFeatureListLength() > 0 ? GetFeatureObject(0) : nullptr;
        PATH_entity* events = nullptr;
        if (first && feature)
            events = start ? feature->GetStartEvents(first) : feature->GetEndEvents(first);
        set->SyncBuiderToPath(events ? events->GetObjectTag() : NULL_TAG);
    }
    return 0;
}

tag_t ObjectsUdeSet::CommitObjects(UdeSet* set)
{
    const int slot = set->GetUdeIndex();
    // The set writes its own entity into the slot of the object it was made over, the first one.
    PARAM* first = GetParamObjectListLength() > 0 ? GetParamObject(0) : nullptr;
    const tag_t firstBefore = slot != 0 ? ObjectsSlotEntity(first, slot) : NULL_TAG;
    set->CommitTo();
    if (slot == 0)
        return 0;
    if (firstBefore != ObjectsSlotEntity(first, slot))
        ReleaseReplaced(set, firstBefore);
    const tag_t result = CopyToObjects(set, slot);
    Rebind(set, first, slot);
    return result;
}

// An entity a commit took out of a slot goes, but for the set's own: it goes once the set is bound elsewhere.
void ObjectsUdeSet::ReleaseReplaced(UdeSet* set, tag_t replaced)
{
    if (replaced != NULL_TAG && replaced != ObjectsEntityOfSet(set))
        ObjectsDeleteUnheld(replaced);
}

// The set goes on with the entity the first object now holds, so that a later commit of the set (by this
// builder or by its caller) writes back what the object holds, and its former entity goes.
void ObjectsUdeSet::Rebind(UdeSet* set, PARAM* first, int slot)
{
    const tag_t used = ObjectsEntityOfSet(set);
    const tag_t now = ObjectsSlotEntity(first, slot);
    if (now == NULL_TAG || now == used)
        return;
    set->SyncBuiderToPath(now);
    ObjectsDeleteUnheld(used);
}

tag_t ObjectsUdeSet::CopyToObjects(UdeSet* set, int slot)
{
    ObjectsOwnedEntity model(set->GetUdePath()
                          ? set->GetUdePath()->copy_entity()
                          : PATH_ud_entityFactory::object(CONTEXT_ask_work_part(), slot == 114 || slot == 121 ? 1 : 2,
                                                          false));
    for (int i = 0, n = GetParamObjectListLength(); i < n; ++i) {
        PARAM* object = GetParamObject(i);
        if (!object)
            continue;
        ObjectsOwnedEntity copy(model.get()->copy_entity());
        tag_t tag = copy.get()->GetObjectTag();
        if (slot == 114 || slot == 115) {
            if (!ObjectsIsKind(object, OPR::ClassId))
                return kObjectsWrongKind;
            auto* op = static_cast<OPR*>(object);
            ObjectsKeepEventsOfMode(copy.get(), OPR_ask_machining_mode(op));
            int status = copy.get()->ask_event_count() > 0 ? 1 : 0;
            const tag_t replaced = ObjectsSlotEntity(op, slot);
            if (slot == 114)
                OPR_set_start_of_path(op, tag, status);
            else
                OPR_set_end_of_path(op, tag, status);
            copy.release();
            ReleaseReplaced(set, replaced);
        } else if (ObjectsIsKind(object, NCGRP::ClassId)) {
            const tag_t replaced = ObjectsSlotEntity(object, slot);
            object->set_tag_value(slot, tag);
            copy.release();
            ReleaseReplaced(set, replaced);
        }
        // Any other object keeps its events; its unused copy goes with the guard.
    }
    return 0;
}

} // namespace VORN::CamBuilder
