#include "cutter_checks.hpp"
#include "corvane/cutter.hpp"

#include <map>
#include <utility>

namespace {
struct Supports {
    bool taperedShank = false;
    bool machiningParameters = false;
};

struct State {
    std::map<std::pair<int, int>, Supports> kinds; // by type and subtype; subtype -1 for the whole type
    int shankResult = 0;
    std::vector<std::array<double, 3>> shankChecks;
};

State& state()
{
    static State* s = new State; // outlives the objects destroyed at exit
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);

Supports supportsOf(const PARAM* param)
{
    const auto* tool = dynamic_cast<const CUTTER*>(param);
    if (!tool)
        return {};
    const int type = CUTTER_ask_type(tool);
    const auto& kinds = state().kinds;
    auto it = kinds.find({type, CUTTER_ask_subtype(tool)});
    if (it == kinds.end())
        it = kinds.find({type, -1});
    return it == kinds.end() ? Supports{} : it->second;
}
} // namespace

bool PARAM::supports_tapered_shank() const
{
    trace_read("supports_tapered_shank");
    return supportsOf(this).taperedShank;
}

bool PARAM::supports_machining_parameters() const
{
    trace_read("supports_machining_parameters");
    return supportsOf(this).machiningParameters;
}

int CUTTER_validate_tapered_shank(const double record[3])
{
    State& s = state();
    s.shankChecks.push_back({record[0], record[1], record[2]});
    return s.shankResult;
}

void HOST_set_tool_kind_supports(int type, int subtype, bool taperedShank, bool machiningParameters)
{
    state().kinds[{type, subtype}] = {taperedShank, machiningParameters};
}

void HOST_script_tapered_shank_check(int result) { state().shankResult = result; }
const std::vector<std::array<double, 3>>& HOST_tapered_shank_checks() { return state().shankChecks; }
