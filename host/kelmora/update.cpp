#include "update.hpp"
#include "dostrel/journal.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct UpdateState {
    std::vector<tag_t> toDelete;
    std::vector<tag_t> toUpdate;
    int depth = 0;
    int count = 0;
    std::vector<HOST_ObjectChanged> changed;
    int deleteNoUpdateCount = 0;
    bool holdDeletions = false;
};
UpdateState& updateState()
{
    static UpdateState* s = new UpdateState;
    return *s;
}
HOST_RESET_HOOK([] { updateState() = UpdateState{}; });

using Pending = std::vector<tag_t> UpdateState::*;

// A logged deletion or update that an undo takes back leaves the pending list again.
class LoggedUndo : public VORN::OM::UndoEntry {
public:
    LoggedUndo(Pending list, tag_t tag) : m_list(list), m_tag(tag) {}
    void Restore() override
    {
        // Newest first: the last entry of the tag is this one, unless an update took it since.
        std::vector<tag_t>& list = updateState().*m_list;
        if (auto it = std::find(list.rbegin(), list.rend(), m_tag); it != list.rend())
            list.erase(std::next(it).base());
    }

private:
    Pending m_list;
    tag_t m_tag;
};

// An update that an undo takes back gives its lists back; the undo revives what it deleted.
class UpdateUndo : public VORN::OM::UndoEntry {
public:
    explicit UpdateUndo(const UpdateState& s) : m_toDelete(s.toDelete), m_toUpdate(s.toUpdate) {}
    void Restore() override
    {
        UpdateState& s = updateState();
        s.toDelete.insert(s.toDelete.begin(), m_toDelete.begin(), m_toDelete.end());
        s.toUpdate.insert(s.toUpdate.begin(), m_toUpdate.begin(), m_toUpdate.end());
    }

private:
    std::vector<tag_t> m_toDelete;
    std::vector<tag_t> m_toUpdate;
};

void log(Pending list, tag_t tag)
{
    (updateState().*list).push_back(tag);
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new LoggedUndo(list, tag));
}

void updateRecord(const char* call, tag_t tag)
{
    if (HOST_journal_on())
        HOST_journal_record({call, "", 0, -1, tag ? std::to_string(tag) : std::string()});
}
} // namespace

namespace {
int& hiddenCount()
{
    static int n = 0;
    return n;
}
HOST_RESET_HOOK([] { hiddenCount() = 0; });
void run();
} // namespace

void UPDATE_do_update()
{
    updateRecord("UPDATE_do_update", NULL_TAG);
    run();
}

void UPDATE_do_update_hidden()
{
    updateRecord("UPDATE_do_update_hidden", NULL_TAG);
    ++hiddenCount();
    run();
}

int HOST_hidden_update_count() { return hiddenCount(); }

namespace {
void run()
{
    UpdateState& s = updateState();
    // A call from inside an update joins the running one.
    if (s.depth > 0)
        return;
    ++s.depth;
    ++s.count;
    if (VORN::OM::UndoActive() && (!s.toDelete.empty() || !s.toUpdate.empty()))
        VORN::OM::UndoRecord(new UpdateUndo(s));
    try {
        // Deletions may log further deletions; take them until none is left.
        while (!s.toDelete.empty() || !s.toUpdate.empty()) {
            std::vector<tag_t> deletions;
            deletions.swap(s.toDelete);
            s.toUpdate.clear();
            // Each goes as it would alone: with its clean-up and what it owns.
            for (tag_t t : deletions)
                if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t); o && o->AsMethodicObject())
                    o->AsMethodicObject()->cascade_destroy();
                else
                    OM_delete_object(o);
            // Hand the storage back for the next update when nothing new was logged.
            if (s.toDelete.empty()) {
                deletions.clear();
                s.toDelete.swap(deletions);
            }
        }
    } catch (...) {
        --s.depth;
        throw;
    }
    --s.depth;
}
} // namespace

void UPDATE_log_entity_to_delete(tag_t entity)
{
    updateRecord("UPDATE_log_entity_to_delete", entity);
    if (entity != NULL_TAG)
        log(&UpdateState::toDelete, entity);
}

void UPDATE_log_object_to_delete(VORN::OM::Object* object)
{
    if (!object)
        return;
    // The object has its say first: it may hand over what goes with it, or keep itself off the list.
    if (VORN::OM::TaggedObject* tagged = object->AsTaggedObject(); tagged && !tagged->on_logged_to_delete())
        return;
    UPDATE_log_entity_to_delete(object->GetObjectTag());
}

void UPDATE_log_object_to_update(VORN::OM::Object* object)
{
    if (!object)
        return;
    updateRecord("UPDATE_log_object_to_update", object->GetObjectTag());
    log(&UpdateState::toUpdate, object->GetObjectTag());
}

void UPDATE_log_object_changed(VORN::OM::Object* object, int flags)
{
    if (!object)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%u, 0x%x", object->GetObjectTag(), static_cast<unsigned>(flags));
    if (HOST_journal_on())
        HOST_journal_record({"UPDATE_log_object_changed", "", 0, -1, text});
    updateState().changed.push_back({object->GetObjectTag(), flags});
    log(&UpdateState::toUpdate, object->GetObjectTag());
}

int HOST_update_count() { return updateState().count; }

std::vector<HOST_ObjectChanged> HOST_objects_changed() { return updateState().changed; }

void UPDATE_do_delete_no_update()
{
    UpdateState& s = updateState();
    updateRecord("UPDATE_do_delete_no_update", NULL_TAG);
    ++s.deleteNoUpdateCount;
    if (s.holdDeletions || s.toDelete.empty())
        return;
    if (VORN::OM::UndoActive()) {
        UpdateState taken;
        taken.toDelete = s.toDelete;
        VORN::OM::UndoRecord(new UpdateUndo(taken));
    }
    // What the deletions log goes too; what waits for an update keeps waiting.
    while (!s.toDelete.empty()) {
        std::vector<tag_t> deletions;
        deletions.swap(s.toDelete);
        for (tag_t t : deletions)
            if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t); o && o->AsMethodicObject())
                o->AsMethodicObject()->cascade_destroy();
            else
                OM_delete_object(o);
    }
}

int HOST_delete_no_update_count() { return updateState().deleteNoUpdateCount; }

void HOST_hold_logged_deletions(bool hold) { updateState().holdDeletions = hold; }

std::vector<tag_t> HOST_logged_deletions() { return updateState().toDelete; }
