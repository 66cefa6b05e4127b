/*
 * Answers each drill check with one scripted result and records the tag of the tool asked about,
 * without looking at the tool's values.
 */
#include "drill_checks.hpp"
#include "dostrel/error.hpp"

namespace {
const char* const kDrillChecksFile = "drill_checks";

struct DrillChecksState {
    int result = 0;
    std::vector<tag_t> checks;
};

DrillChecksState& drillChecksState()
{
    static DrillChecksState* s = new DrillChecksState; // outlives the objects destroyed at exit
    return *s;
}
HOST_RESET_HOOK([] { drillChecksState() = DrillChecksState{}; });
} // namespace

int CUTTER_validate_drill(CUTTER* tool)
{
    if (!tool)
        ERROR_raise(kDrillChecksFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "CUTTER_validate_drill received no tool.");
    DrillChecksState& s = drillChecksState();
    // Tags are appended in call order and repeats are kept, so checking one tool twice leaves two
    // entries.
    s.checks.push_back(tool->GetObjectTag());
    return s.result;
}

void HOST_script_drill_check(int result) { drillChecksState().result = result; }
const std::vector<tag_t>& HOST_drill_checks() { return drillChecksState().checks; }
