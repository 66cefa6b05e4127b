#include "drill_checks.hpp"
#include "dostrel/error.hpp"

namespace {
const char* const kFile = "drill_checks";

struct State {
    int result = 0;
    std::vector<tag_t> checks;
};

State& state()
{
    static State* s = new State; // outlives the objects destroyed at exit
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);
} // namespace

int CUTTER_validate_drill(CUTTER* tool)
{
    if (!tool)
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "CUTTER_validate_drill received no tool.");
    State& s = state();
    s.checks.push_back(tool->GetObjectTag());
    return s.result;
}

void HOST_script_drill_check(int result) { state().result = result; }
const std::vector<tag_t>& HOST_drill_checks() { return state().checks; }
