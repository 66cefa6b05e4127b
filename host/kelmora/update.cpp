#include "update.hpp"
#include "dostrel/journal.hpp"

#include <vector>

namespace {
struct State {
    std::vector<tag_t> toDelete;
    std::vector<tag_t> toUpdate;
    int depth = 0;
    int count = 0;
};
State& state()
{
    static State* s = new State;
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);

void record(const char* call, tag_t tag)
{
    if (HOST_journal_on())
        HOST_journal_record({call, "", 0, -1, tag ? std::to_string(tag) : std::string()});
}
} // namespace

void UPDATE_do_update()
{
    State& s = state();
    record("UPDATE_do_update", NULL_TAG);
    // A call from inside an update joins the running one.
    if (s.depth > 0)
        return;
    ++s.depth;
    ++s.count;
    try {
        // Deletions may log further deletions; take them until none is left.
        while (!s.toDelete.empty() || !s.toUpdate.empty()) {
            std::vector<tag_t> deletions;
            deletions.swap(s.toDelete);
            s.toUpdate.clear();
            // Each goes as it would alone: with its clean-up and what it owns.
            for (tag_t t : deletions)
                if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t); o && o->AsTaggedObject())
                    o->AsTaggedObject()->cascade_destroy();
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

void UPDATE_log_entity_to_delete(tag_t entity)
{
    record("UPDATE_log_entity_to_delete", entity);
    if (entity != NULL_TAG)
        state().toDelete.push_back(entity);
}

void UPDATE_log_object_to_delete(VORN::OM::Object* object)
{
    if (object)
        UPDATE_log_entity_to_delete(object->GetObjectTag());
}

void UPDATE_log_object_to_update(VORN::OM::Object* object)
{
    if (!object)
        return;
    record("UPDATE_log_object_to_update", object->GetObjectTag());
    state().toUpdate.push_back(object->GetObjectTag());
}

int HOST_update_count() { return state().count; }
