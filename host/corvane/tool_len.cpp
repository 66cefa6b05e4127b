// The minimum tool length of motion paths, scripted per path.
#include "corvane/tool_len.hpp"
#include "corvane/motion_path.hpp"
#include "dostrel/om.hpp"

#include <cstddef>
#include <utility>

namespace {

struct ToolLenState {
    std::vector<double> answers;
    std::size_t next = 0;
    std::vector<HOST_MinToolLenCall> calls;
};

ToolLenState& toolLenState()
{
    static auto* state = new ToolLenState;
    return *state;
}

HOST_RESET_HOOK([] { toolLenState() = ToolLenState{}; });

} // namespace

double TOOL_LEN_calc_min_length(TOOL_LEN_s* toolLen, Cam::IMotionPath* path)
{
    ToolLenState& state = toolLenState();
    // The call is recorded even when no answer is left; a null path counts as 0 events.
    state.calls.push_back({toolLen, path ? path->GetEventCount() : 0});
    // The index moves on only while answers remain: with 5 and 7 scripted, four calls give 5, 7, 0
    // and 0.
    return state.next < state.answers.size() ? state.answers[state.next++] : 0;
}

void HOST_script_min_tool_lengths(std::vector<double> answers)
{
    toolLenState().answers = std::move(answers);
    // A new script starts from its first answer; the recorded calls are kept.
    toolLenState().next = 0;
}

std::vector<HOST_MinToolLenCall> HOST_min_tool_len_calls() { return toolLenState().calls; }
