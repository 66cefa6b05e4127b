/*
 * Keeps string attributes in a table beside the model, by entity tag and then by title, not in the
 * objects themselves. A change checks the entity, logs the old state for undo, alters the table
 * and then writes the journal. Undo entries hold the tag and title and not a pointer into the
 * table, so they look the place up again when restored.
 */
#include "lurrin/entity_attributes.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace {
using EntityAttributeTable = std::map<std::string, std::string>;

std::unordered_map<tag_t, EntityAttributeTable>& entityAttributeTables()
{
    static auto* t = new std::unordered_map<tag_t, EntityAttributeTable>; // outlives the objects destroyed at exit
    return *t;
}
HOST_RESET_HOOK([] { entityAttributeTables().clear(); });

// Brings one attribute of one entity back as it was before a change.
class EntityAttributeUndo : public VORN::OM::UndoEntry {
public:
    EntityAttributeUndo(tag_t entity, std::string title, std::optional<std::string> before)
        : m_entity(entity), m_title(std::move(title)), m_before(std::move(before))
    {
    }
    void Restore() override
    {
        // The subscript makes an empty table when the entity has none, so restoring also works
        // after the tables were cleared.
        EntityAttributeTable& table = entityAttributeTables()[m_entity];
        if (m_before)
            table[m_title] = *m_before;
        else
            table.erase(m_title);
    }

private:
    tag_t m_entity;
    std::string m_title;
    // Empty when the attribute did not exist, which is different from an attribute whose text is
    // "".
    std::optional<std::string> m_before;
};

// Has to run before the table changes, since it reads the old text from it: after "a" is
// overwritten with "b", undo writes "a" back, and a title that was new is erased.
void entityAttributeLogOld(tag_t entity, const std::string& title, const EntityAttributeTable& table)
{
    if (!VORN::OM::UndoActive())
        return;
    auto it = table.find(title);
    VORN::OM::UndoRecord(new EntityAttributeUndo(
        entity, title, it == table.end() ? std::nullopt : std::optional<std::string>(it->second)));
}

void entityAttributeRecord(const char* call, tag_t entity, std::string value)
{
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    e.value = std::to_string(entity) + ", " + std::move(value);
    HOST_journal_record(std::move(e));
}

void entityAttributeCheckEntity(tag_t entity)
{
    if (!TAG_ask_pointer_of_tag(entity))
        VORN::OM::ThrowDeletedTagError(entity);
}
} // namespace

void ES_add_attribute(tag_t entity, const char* title, const char* value)
{
    entityAttributeCheckEntity(entity);
    // Comes after the entity check, so a dead tag with a null title raises the deleted-tag error
    // and not 580103.
    if (!title)
        ERROR_raise("entity_attributes.cpp", __LINE__, 580103, "An attribute needs a title.");
    const std::string text = value ? value : "";
    EntityAttributeTable& table = entityAttributeTables()[entity];
    entityAttributeLogOld(entity, title, table);
    table[title] = text;
    entityAttributeRecord("ES_add_attribute", entity, "\"" + std::string(title) + "\", \"" + text + "\"");
}

void ES_remove_attribute(tag_t entity, const char* title)
{
    entityAttributeCheckEntity(entity);
    if (!title)
        return;
    // Looked up with find and not the subscript, so that removing from an entity without
    // attributes leaves no empty table behind.
    auto found = entityAttributeTables().find(entity);
    if (found != entityAttributeTables().end() && found->second.count(title)) {
        entityAttributeLogOld(entity, title, found->second);
        found->second.erase(title);
    }
    entityAttributeRecord("ES_remove_attribute", entity, "\"" + std::string(title) + "\"");
}

// Does not check that the tag is live: one without a table just answers false. With a null value
// pointer it only tells whether the attribute exists.
bool HOST_entity_string_attribute(tag_t entity, const char* title, std::string* value)
{
    auto found = entityAttributeTables().find(entity);
    if (!title || found == entityAttributeTables().end())
        return false;
    auto it = found->second.find(title);
    if (it == found->second.end())
        return false;
    if (value)
        *value = it->second;
    return true;
}

int HOST_entity_string_attribute_count(tag_t entity)
{
    auto found = entityAttributeTables().find(entity);
    return found == entityAttributeTables().end() ? 0 : static_cast<int>(found->second.size());
}
