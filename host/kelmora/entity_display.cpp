/*
 * Holds one display record per entity and changes it for the public write calls. Those take the
 * record through entityDisplayWritable, which logs its old state for undo, then change a field and
 * journal the call. Reads use find and so create no record.
 */
#include "kelmora/entity_display.hpp"
#include "dostrel/journal.hpp"

#include <string>
#include <unordered_map>
#include <utility>

namespace {
std::unordered_map<tag_t, HOST_EntityDisplay>& displays()
{
    static auto* d = new std::unordered_map<tag_t, HOST_EntityDisplay>; // outlives the objects destroyed at exit
    return *d;
}
HOST_RESET_HOOK([] { displays().clear(); });

class DisplayUndo : public VORN::OM::UndoEntry {
public:
    DisplayUndo(tag_t entity, HOST_EntityDisplay before) : m_entity(entity), m_before(before) {}
    // Puts the whole record back, not just the field that was written. An entity that had no
    // record gets one with default values, which reads the same as none.
    void Restore() override { displays()[m_entity] = m_before; }

private:
    tag_t m_entity;
    HOST_EntityDisplay m_before;
};

// The entity's record, its old state logged for undo.
HOST_EntityDisplay& entityDisplayWritable(tag_t entity)
{
    // The reference stays valid while other entities are added, since unordered_map does not move
    // its elements, but not past a host reset.
    HOST_EntityDisplay& d = displays()[entity];
    // The copy must be taken before the caller writes through the reference, or undo would restore
    // the new value.
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new DisplayUndo(entity, d));
    return d;
}

void entityDisplayRecord(const char* call, tag_t entity, std::string value)
{
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    e.value = std::to_string(entity);
    // Entity 12 with value 5 is journalled as "12, 5"; an empty value leaves the tag alone.
    if (!value.empty())
        e.value += ", " + value;
    HOST_journal_record(std::move(e));
}
} // namespace

bool RM_ask_condemned_state(tag_t entity)
{
    auto it = displays().find(entity);
    return it != displays().end() && it->second.condemned;
}

void RM_uncondemn_entity(tag_t entity)
{
    entityDisplayWritable(entity).condemned = false;
    entityDisplayRecord("RM_uncondemn_entity", entity, "");
}

void kelmora::WriteEntityDisplay(tag_t entity, DisplayField field, int value, const char* call)
{
    HOST_EntityDisplay& d = entityDisplayWritable(entity);
    (field == DisplayField::Color ? d.color : field == DisplayField::Blank ? d.blank : d.visibility) = value;
    entityDisplayRecord(call, entity, std::to_string(value));
}

// Sets up state directly, with neither an undo entry nor a journal entry.
void HOST_set_condemned(tag_t entity, bool condemned) { displays()[entity].condemned = condemned; }

HOST_EntityDisplay HOST_entity_display(tag_t entity)
{
    auto it = displays().find(entity);
    return it == displays().end() ? HOST_EntityDisplay{} : it->second;
}
