/*
 * Keeps a time status and a time flag for each operation in two process-wide maps keyed by object
 * tag. The status query reads what the test setter stored, and the flag setter stores what the
 * test getter reads. The calls that raise on a null object go through one check, which hands the
 * object back so it can be used inside an expression. The host reset empties both maps.
 */
#include "corvane/machine_time.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <map>
#include <string>

namespace {
const char* const kMachineTimeFile = "machine_time";

struct MachineTimeState {
    std::map<tag_t, int> statuses;
    std::map<tag_t, int> flags;
};
MachineTimeState& machineTimeState()
{
    // Never deleted, so the maps remain usable while other statics are destroyed at exit.
    static MachineTimeState* s = new MachineTimeState;
    return *s;
}
HOST_RESET_HOOK([] { machineTimeState() = MachineTimeState{}; });

template <class P>
P* machineTimeChecked(P* object, const char* call)
{
    if (!object)
        ERROR_raise(kMachineTimeFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no object.", call);
    return object;
}

void machineTimeRecord(const char* call, const PARAM* object, const std::string& value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(object), 0, -1, value});
}
} // namespace

void PARAM_update_machine_data(PARAM* group) { machineTimeRecord("PARAM_update_machine_data", machineTimeChecked(group, "PARAM_update_machine_data"), ""); }

void OPR_ask_time_status(OPR* operation, int* status, ERROR_severe_s* severe)
{
    machineTimeChecked(operation, "OPR_ask_time_status");
    if (HOST_read_trace_on())
        HOST_trace_read("OPR_ask_time_status", corvane::NameOf(operation), 0);
    auto it = machineTimeState().statuses.find(operation->GetObjectTag());
    if (status)
        *status = it == machineTimeState().statuses.end() ? 0 : it->second;
    if (severe)
        severe->number = 0;
}

void OPR_set_time_flag(OPR* operation, int flag)
{
    // The check runs before the map is subscripted, so a null operation raises without leaving an
    // entry.
    machineTimeState().flags[machineTimeChecked(operation, "OPR_set_time_flag")->GetObjectTag()] = flag;
    machineTimeRecord("OPR_set_time_flag", operation, std::to_string(flag));
}

void HOST_set_time_status(OPR* operation, int status)
{
    if (operation)
        machineTimeState().statuses[operation->GetObjectTag()] = status;
}

int HOST_time_flag(const OPR* operation)
{
    // A null operation answers -1, the same as one without a flag.
    if (!operation)
        return -1;
    auto it = machineTimeState().flags.find(operation->GetObjectTag());
    return it == machineTimeState().flags.end() ? -1 : it->second;
}
