/*
 * Answers questions about the setup's machine tool from state that lives as long as the process: a
 * map of generic flags by group tag and two booleans, which the HOST_ setters write and the NCMCT_
 * queries read. The reset hooks put the defaults back. The initial kinematics model is instead
 * looked up afresh from the work part on each call.
 */
#include "corvane/ncmct.hpp"
#include "corvane/param.hpp"
#include "kelmora/part.hpp"
#include "vetrix/kim.hpp"

#include <map>

namespace {
struct NcmctState {
    std::map<tag_t, bool> generic;
    bool machineForIsv = false;
};
NcmctState& ncmctState()
{
    static NcmctState* s = new NcmctState;
    return *s;
}
HOST_RESET_HOOK([] { ncmctState() = NcmctState{}; });
} // namespace

bool NCMCT_is_generic_machine(PARAM* group)
{
    if (!group)
        return false;
    auto it = ncmctState().generic.find(group->GetObjectTag());
    // A group with no entry counts as generic, so false comes back just for a stored false or a
    // null group.
    return it == ncmctState().generic.end() || it->second;
}

bool NCMCT_has_machine_for_isv() { return ncmctState().machineForIsv; }

SIM_KIM_model* NCMCT_ask_initial_kim_of_setup()
{
    return SIM_KIM_ask_model(PART_ask_sim_module_root(CONTEXT_ask_work_part()));
}

void HOST_set_generic_machine(PARAM* group, bool generic)
{
    if (group)
        ncmctState().generic[group->GetObjectTag()] = generic;
}

void HOST_set_machine_for_isv(bool has) { ncmctState().machineForIsv = has; }

// The machine tool of the current setup: one root for the process, answered while a test has not taken it away.
struct NCMCT_mct_root_s {};

namespace {
bool& ncmctMachineToolAbsent()
{
    static bool absent = false;
    return absent;
}
HOST_RESET_HOOK([] { ncmctMachineToolAbsent() = false; });
} // namespace

NCMCT_mct_root_s* NCMCT_find_in_current_setup()
{
    static NCMCT_mct_root_s root;
    return ncmctMachineToolAbsent() ? nullptr : &root;
}

void HOST_set_machine_tool_in_setup(bool present) { ncmctMachineToolAbsent() = !present; }
