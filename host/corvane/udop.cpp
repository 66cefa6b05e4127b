#include "corvane/udop.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <cstring>
#include <map>
#include <string>

namespace {

struct Data {
    std::string envVarName;
    int toolFlag = 0;
};

// Kept beside the object by tag; a deleted operation's data is never asked for again.
std::map<tag_t, Data>& table()
{
    static std::map<tag_t, Data> t;
    return t;
}

const struct Reset {
    Reset()
    {
        HOST_on_reset([] { table().clear(); });
    }
} g_reset;

UDOP* checked(UDOP* operation, const char* call)
{
    if (!operation)
        ERROR_raise("udop", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no operation.", call);
    return operation;
}

class DataUndo : public VORN::OM::UndoEntry {
public:
    DataUndo(tag_t tag, const Data& before) : m_tag(tag), m_before(before) {}
    void Restore() override { table()[m_tag] = m_before; }

private:
    tag_t m_tag;
    Data m_before;
};

Data& writable(UDOP* operation)
{
    Data& d = table()[operation->GetObjectTag()];
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new DataUndo(operation->GetObjectTag(), d));
    return d;
}

void journal(UDOP* operation, const char* call, std::string value)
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
    if (text.size() >= UDOP_ENV_VAR_BUFSIZE)
        text.resize(UDOP_ENV_VAR_BUFSIZE - 1);
    writable(checked(m_operation, "set_env_var_name")).envVarName = text;
    journal(m_operation, "set_env_var_name", "\"" + text + "\"");
}

void UDOP_ask_env_var_name(UDOP* operation, char* buffer)
{
    checked(operation, "UDOP_ask_env_var_name");
    if (!buffer)
        ERROR_raise("udop", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "UDOP_ask_env_var_name received no buffer.");
    auto it = table().find(operation->GetObjectTag());
    const std::string& name = it == table().end() ? std::string() : it->second.envVarName;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
}

int UDOP_ask_tool_flag(UDOP* operation)
{
    auto it = table().find(checked(operation, "UDOP_ask_tool_flag")->GetObjectTag());
    return it == table().end() ? 0 : it->second.toolFlag;
}

void UDOP_set_tool_flag(UDOP* operation, int flag)
{
    writable(checked(operation, "UDOP_set_tool_flag")).toolFlag = flag;
    journal(operation, "UDOP_set_tool_flag", std::to_string(flag));
}

UDOP_data ask_udop_data(UDOP* operation) { return UDOP_data(checked(operation, "ask_udop_data")); }
