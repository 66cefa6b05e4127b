// Edits through inheritable value builders under one undo mark, and the undo to that mark, against the
// same PARAM writes done directly: times are per edit (per edit undone).
#include "value_edit.hpp"
#include "reporter.hpp"

#include "fendrel/undo.hpp"

#include <chrono>

namespace {

using namespace merrow::bench;
using Clock = std::chrono::steady_clock;

constexpr int kEdits = 100000;

using Edit = void (*)(const ValueEditScene&, int);

// A mark, the edits, the undo to the mark; the mark goes again so no log is kept.
// Gives the time of the edits or of the undo, per edit.
double Round(const ValueEditScene& s, Edit edit, bool timeUndo)
{
    int status = 0;
    const UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edit", &status);
    const Clock::time_point start = Clock::now();
    for (int k = 0; k < kEdits; ++k)
        edit(s, k);
    const Clock::time_point edited = Clock::now();
    UNDO_PYX_undo_to_mark(mark, nullptr);
    const Clock::time_point undone = Clock::now();
    UNDO_PYX_delete_to_mark(mark, nullptr);
    const auto took = timeUndo ? undone - edited : edited - start;
    return std::chrono::duration<double>(took).count() / kEdits;
}

void Rounds(benchmark::State& state, Edit edit, bool timeUndo)
{
    const ValueEditScene s = MakeValueEditScene();
    Round(s, edit, timeUndo); // the heap grows to the log's size once, whichever side runs first
    for (auto _ : state)
        state.SetIterationTime(Round(s, edit, timeUndo));
    if (s.operation->has_local_value(kValueEditLength) || s.operation->has_local_value(kValueEditInt))
        state.SkipWithError("the undo left a local value");
}

void BuilderEdit(benchmark::State& state) { Rounds(state, EditThroughBuilders, false); }
void DirectEdit(benchmark::State& state) { Rounds(state, EditValuesDirectly, false); }
void BuilderUndo(benchmark::State& state) { Rounds(state, EditThroughBuilders, true); }
void DirectUndo(benchmark::State& state) { Rounds(state, EditValuesDirectly, true); }

// Each iteration is a whole round of kEdits; a few rounds give a steady figure.
BENCHMARK(BuilderEdit)->UseManualTime()->Iterations(5);
BENCHMARK(DirectEdit)->UseManualTime()->Iterations(5);
BENCHMARK(BuilderUndo)->UseManualTime()->Iterations(5);
BENCHMARK(DirectUndo)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const Times& times) {
        PrintRatio(times, "value builder edit / direct", "BuilderEdit", "DirectEdit");
        PrintRatio(times, "undo per edit, builder / direct", "BuilderUndo", "DirectUndo");
    });
}
