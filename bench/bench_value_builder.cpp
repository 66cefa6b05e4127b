// Edits through inheritable value builders under one undo mark, and the undo to that mark, against the
// same PARAM writes done directly: times are per edit (per edit undone). Once over one operation edited
// again and again, once over a session of many operations each edited once, where every edit is the
// first of its builder under the mark and so is logged whole.
#include "value_edit.hpp"
#include "heap_count.hpp"
#include "reporter.hpp"

#include "dostrel/memory.hpp"

#include "fendrel/undo.hpp"

#include <chrono>
#include <vector>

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

constexpr int kOperations = 100000;

// kOperations operations, each inheriting both items from one group, each with its two builders.
std::vector<ValueEditScene> MakeSession()
{
    namespace CB = VORN::CamBuilder;
    ValueEditScene first = MakeValueEditScene();
    std::vector<ValueEditScene> session{first};
    session.reserve(kOperations);
    for (int i = 1; i < kOperations; ++i) {
        OPR* o = HOST_create<OPR>("O", first.group);
        session.push_back({first.group, o, CB::InheritableDoubleBuilderFactory::Create(o, kValueEditLength),
                           CB::InheritableIntBuilderFactory::Create(o, kValueEditInt)});
    }
    return session;
}

long BytesOutstanding() { return HOST_memory_outstanding_bytes() + CppHeapBytes(); }

// A mark, edit i on operation i, the undo to the mark; the mark goes again. Gives the time of the edits
// or of the undo per edit, and the bytes the undo log held per edit.
double SessionRound(const std::vector<ValueEditScene>& session, Edit edit, bool timeUndo, double& bytes)
{
    int status = 0;
    const long before = BytesOutstanding();
    const UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edit", &status);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kOperations; ++i)
        edit(session[static_cast<std::size_t>(i)], i);
    const Clock::time_point edited = Clock::now();
    bytes = static_cast<double>(BytesOutstanding() - before) / kOperations;
    UNDO_PYX_undo_to_mark(mark, nullptr);
    const Clock::time_point undone = Clock::now();
    UNDO_PYX_delete_to_mark(mark, nullptr);
    const auto took = timeUndo ? undone - edited : edited - start;
    return std::chrono::duration<double>(took).count() / kOperations;
}

void SessionRounds(benchmark::State& state, Edit edit, bool timeUndo)
{
    const std::vector<ValueEditScene> session = MakeSession();
    double bytes = 0;
    SessionRound(session, edit, timeUndo, bytes); // the heap grows to the log's size once
    for (auto _ : state)
        state.SetIterationTime(SessionRound(session, edit, timeUndo, bytes));
    state.counters["log bytes"] = bytes;
    for (const ValueEditScene& s : session)
        if (s.operation->has_local_value(kValueEditLength) || s.operation->has_local_value(kValueEditInt)) {
            state.SkipWithError("the undo left a local value");
            break;
        }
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

void SessionBuilderEdit(benchmark::State& state) { SessionRounds(state, EditThroughBuilders, false); }
void SessionDirectEdit(benchmark::State& state) { SessionRounds(state, EditValuesDirectly, false); }
void SessionBuilderUndo(benchmark::State& state) { SessionRounds(state, EditThroughBuilders, true); }
void SessionDirectUndo(benchmark::State& state) { SessionRounds(state, EditValuesDirectly, true); }
BENCHMARK(SessionBuilderEdit)->UseManualTime()->Iterations(3);
BENCHMARK(SessionDirectEdit)->UseManualTime()->Iterations(3);
BENCHMARK(SessionBuilderUndo)->UseManualTime()->Iterations(3);
BENCHMARK(SessionDirectUndo)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const Times& times) {
        PrintRatio(times, "value builder edit / direct", "BuilderEdit", "DirectEdit");
        PrintRatio(times, "undo per edit, builder / direct", "BuilderUndo", "DirectUndo");
        PrintRatio(times, "session: value builder edit / direct", "SessionBuilderEdit", "SessionDirectEdit");
        PrintRatio(times, "session: undo per edit, builder / direct", "SessionBuilderUndo", "SessionDirectUndo");
        auto builder = times.find("SessionBuilderEdit:log bytes"), direct = times.find("SessionDirectEdit:log bytes");
        if (builder != times.end() && direct != times.end() && direct->second > 0)
            std::printf("session: undo log bytes per edit, builder / direct: %.2f (%.0f B against %.0f B)\n",
                        builder->second / direct->second, builder->second, direct->second);
    });
}
