#include "corvane/machine_time.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <map>
#include <string>

namespace {
const char* const kFile = "machine_time";

struct State {
    std::map<tag_t, int> statuses;
    std::map<tag_t, int> flags;
};
State& state()
{
    static State* s = new State;
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);

template <class P>
P* checked(P* object, const char* call)
{
    if (!object)
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no object.", call);
    return object;
}

void record(const char* call, const PARAM* object, const std::string& value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(object), 0, -1, value});
}
} // namespace

void PARAM_update_machine_data(PARAM* group) { record("PARAM_update_machine_data", checked(group, "PARAM_update_machine_data"), ""); }

void OPR_ask_time_status(OPR* operation, int* status, ERROR_severe_s* severe)
{
    checked(operation, "OPR_ask_time_status");
    if (HOST_read_trace_on())
        HOST_trace_read("OPR_ask_time_status", corvane::NameOf(operation), 0);
    auto it = state().statuses.find(operation->GetObjectTag());
    if (status)
        *status = it == state().statuses.end() ? 0 : it->second;
    if (severe)
        severe->number = 0;
}

void OPR_set_time_flag(OPR* operation, int flag)
{
    state().flags[checked(operation, "OPR_set_time_flag")->GetObjectTag()] = flag;
    record("OPR_set_time_flag", operation, std::to_string(flag));
}

void HOST_set_time_status(OPR* operation, int status)
{
    if (operation)
        state().statuses[operation->GetObjectTag()] = status;
}

int HOST_time_flag(const OPR* operation)
{
    if (!operation)
        return -1;
    auto it = state().flags.find(operation->GetObjectTag());
    return it == state().flags.end() ? -1 : it->second;
}
