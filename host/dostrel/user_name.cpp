/*
 * Keeps the names users give objects in a table keyed by tag, beside the objects rather than in
 * them. Set hands the undo log the earlier state before it changes the table, and an undo writes
 * that state back through the same userNamePut. Null and "" both become a missing row, so Get
 * needs no case for a stored empty name.
 */
#include "dostrel/user_name.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace {
std::unordered_map<tag_t, std::string>& names()
{
    static auto* n = new std::unordered_map<tag_t, std::string>; // outlives the objects destroyed at exit
    return *n;
}
HOST_RESET_HOOK([] { names().clear(); });

void userNamePut(tag_t object, std::optional<std::string> name)
{
    if (name)
        names()[object] = std::move(*name);
    else
        names().erase(object);
}

class NameUndo : public VORN::OM::UndoEntry {
public:
    NameUndo(tag_t object, std::optional<std::string> before) : m_object(object), m_before(std::move(before)) {}
    // Moves the saved name out, so an entry can restore once.
    void Restore() override { userNamePut(m_object, std::move(m_before)); }

private:
    tag_t m_object;
    std::optional<std::string> m_before;
};
} // namespace

void VORN::OM::UserObjectName::Set(Object* object, const char* name)
{
    if (!object)
        ERROR_raise("user_name", __LINE__, 580105, "OM::UserObjectName::Set received no object.");
    const tag_t tag = object->GetObjectTag();
    if (UndoActive()) {
        auto it = names().find(tag);
        // Copies the old name before the write below replaces it; nullopt records that there was
        // none, so undoing a first naming erases the row.
        UndoRecord(new NameUndo(tag, it == names().end() ? std::nullopt : std::optional(it->second)));
    }
    userNamePut(tag, name && *name ? std::optional<std::string>(name) : std::nullopt);
    if (HOST_journal_on())
        HOST_journal_record({"OM::UserObjectName::Set", "", 0, -1,
                             std::to_string(tag) + ", \"" + (name ? name : "") + "\""});
}

const char* VORN::OM::UserObjectName::Get(const Object* object)
{
    if (!object)
        return "";
    auto it = names().find(object->GetObjectTag());
    // Points into the table's own string, which stays put when other objects are named.
    return it == names().end() ? "" : it->second.c_str();
}
