#include "corvane/ncmct.hpp"
#include "corvane/param.hpp"
#include "kelmora/part.hpp"
#include "vetrix/kim.hpp"

#include <map>

namespace {
struct State {
    std::map<tag_t, bool> generic;
    bool machineForIsv = false;
};
State& state()
{
    static State* s = new State;
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);
} // namespace

bool NCMCT_is_generic_machine(PARAM* group)
{
    if (!group)
        return false;
    auto it = state().generic.find(group->GetObjectTag());
    return it == state().generic.end() || it->second;
}

bool NCMCT_has_machine_for_isv() { return state().machineForIsv; }

SIM_KIM_model* NCMCT_ask_initial_kim_of_setup()
{
    return SIM_KIM_ask_model(PART_ask_sim_module_root(CONTEXT_ask_work_part()));
}

void HOST_set_generic_machine(PARAM* group, bool generic)
{
    if (group)
        state().generic[group->GetObjectTag()] = generic;
}

void HOST_set_machine_for_isv(bool has) { state().machineForIsv = has; }
