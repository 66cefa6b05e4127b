/*
 * Keeps a variable name and an integer flag for each operation in a table keyed by object tag. A
 * setter checks the operation, gets its entry from udopWritable, which records the old state for
 * undo, and journals after the assignment. Readers search without inserting, so an operation that
 * was never set answers an empty name or 0. The reset empties the table.
 */
#include "corvane/udop.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <cstring>
#include <map>
#include <string>

namespace {

struct UdopData {
    std::string envVarName;
    int toolFlag = 0;
};

// Kept beside the object by tag; a deleted operation's data is never asked for again.
std::map<tag_t, UdopData>& udopTable()
{
    // Built on first use, so it does not depend on the order in which static objects are
    // initialized.
    static std::map<tag_t, UdopData> t;
    return t;
}

const struct Reset {
    Reset()
    {
        HOST_on_reset([] { udopTable().clear(); });
    }
} g_reset;

UDOP* udopChecked(UDOP* operation, const char* call)
{
    // Callers dereference the result at once, so they rely on ERROR_raise not coming back here.
    if (!operation)
        ERROR_raise("udop", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no operation.", call);
    return operation;
}

class DataUndo : public VORN::OM::UndoEntry {
public:
    DataUndo(tag_t tag, const UdopData& before) : m_tag(tag), m_before(before) {}
    void Restore() override { udopTable()[m_tag] = m_before; }

private:
    tag_t m_tag;
    UdopData m_before;
};

// Call this before changing anything: the undo entry copies the data as it stands now. Undoing a
// first write leaves a default entry, which reads the same as none.
UdopData& udopWritable(UDOP* operation)
{
    UdopData& d = udopTable()[operation->GetObjectTag()];
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new DataUndo(operation->GetObjectTag(), d));
    return d;
}

void udopJournal(UDOP* operation, const char* call, std::string value)
{
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    e.object = corvane::NameOf(operation);
    e.value = std::move(value);
    HOST_journal_record(std::move(e));
}

} // namespace

void UDOP_data::set_env_var_name(const char* name)
{
    std::string text = name ? name : "";
    // Leaves room for the terminator: a name of 100 characters keeps its first 79.
    if (text.size() >= UDOP_ENV_VAR_BUFSIZE)
        text.resize(UDOP_ENV_VAR_BUFSIZE - 1);
    udopWritable(udopChecked(m_operation, "set_env_var_name")).envVarName = text;
    udopJournal(m_operation, "set_env_var_name", "\"" + text + "\"");
}

void UDOP_ask_env_var_name(UDOP* operation, char* buffer)
{
    udopChecked(operation, "UDOP_ask_env_var_name");
    if (!buffer)
        ERROR_raise("udop", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "UDOP_ask_env_var_name received no buffer.");
    auto it = udopTable().find(operation->GetObjectTag());
    // Both branches yield a temporary string, which the reference keeps alive until the function
    // ends.
    const std::string& name = it == udopTable().end() ? std::string() : it->second.envVarName;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
}

int UDOP_ask_tool_flag(UDOP* operation)
{
    auto it = udopTable().find(udopChecked(operation, "UDOP_ask_tool_flag")->GetObjectTag());
    return it == udopTable().end() ? 0 : it->second.toolFlag;
}

void UDOP_set_tool_flag(UDOP* operation, int flag)
{
    udopWritable(udopChecked(operation, "UDOP_set_tool_flag")).toolFlag = flag;
    udopJournal(operation, "UDOP_set_tool_flag", std::to_string(flag));
}

UDOP_data ask_udop_data(UDOP* operation) { return UDOP_data(udopChecked(operation, "ask_udop_data")); }
