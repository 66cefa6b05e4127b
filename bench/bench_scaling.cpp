// How the costs a dialog sees grow with the session: each benchmark ranges over one size of the session
// and lets the library fit the order of its time (the "_BigO" line). Each checks that it measured what it
// says, and stops with an error otherwise.
#include "operation_edit.hpp"
#include "reporter.hpp"
#include "value_edit.hpp"

#include "corvane/items.hpp"
#include "fendrel/undo.hpp"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace merrow::bench;
namespace CB = VORN::CamBuilder;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A mark, n value-builder edits, then the undo to the mark, timed alone. Expected: O(n).
void UndoToMark(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    const ValueEditScene s = MakeValueEditScene();
    for (auto _ : state) {
        int status = 0;
        const UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edits", &status);
        for (int k = 0; k < n; ++k)
            EditThroughBuilders(s, k);
        const Clock::time_point start = Clock::now();
        const int failed = UNDO_PYX_undo_to_mark(mark, nullptr);
        state.SetIterationTime(Seconds(Clock::now() - start));
        UNDO_PYX_delete_to_mark(mark, nullptr);
        if (status || failed || s.operation->has_local_value(kValueEditLength) ||
            s.operation->has_local_value(kValueEditInt)) {
            state.SkipWithError("the undo did not bring the values back");
            break;
        }
    }
    state.SetComplexityN(n);
}
BENCHMARK(UndoToMark)->RangeMultiplier(10)->Range(10, 100000)->UseManualTime()->Complexity();

// The operation edit (open, five changes, commit, destroy) with n value builders alive elsewhere in the
// session. Expected: O(1).
void EditAgainstBuilders(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    const OperationEditScene s = MakeOperationEditScene();
    OPR* other = HOST_create<OPR>("OTHER", s.group);
    std::vector<CB::InheritableDoubleBuilder*> alive;
    alive.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        alive.push_back(CB::InheritableDoubleBuilderFactory::Create(other, kValueEditLength));
    // The first commit gives the operation the display records it lacked: count after it.
    EditThroughBuilder(s.operation);
    const int objects = HOST_live_object_count();
    for (auto _ : state)
        benchmark::DoNotOptimize(EditThroughBuilder(s.operation));
    if (HOST_live_object_count() != objects)
        state.SkipWithError("the edit left objects behind");
    for (CB::InheritableDoubleBuilder* b : alive)
        b->destroy();
    state.SetComplexityN(n);
}
BENCHMARK(EditAgainstBuilders)->RangeMultiplier(10)->Range(1, 100000)->Complexity();

// A session holding n marks; a mark, the operation edit, the latest mark asked, the undo of the step and
// the mark deleted. Expected: O(1).
void EditAgainstMarks(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    const OperationEditScene s = MakeOperationEditScene();
    int status = 0;
    for (int k = 0; k < n; ++k)
        UNDO_PYX_set_mark(0, "session", &status);
    const UNDO_PYX_mark_t last = UNDO_PYX_ask_latest_mark();
    const int objects = HOST_live_object_count();
    bool sound = true;
    for (auto _ : state) {
        const UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edit", &status);
        benchmark::DoNotOptimize(EditThroughBuilder(s.operation));
        sound = sound && UNDO_PYX_ask_latest_mark() == mark;
        sound = sound && UNDO_PYX_undo_to_mark(mark, nullptr) == 0;
        sound = sound && UNDO_PYX_delete_to_mark(mark, nullptr) == 0;
    }
    if (!sound || status || UNDO_PYX_ask_latest_mark() != last || HOST_live_object_count() != objects)
        state.SkipWithError("the marks or the objects did not come back");
    state.SetComplexityN(n);
}
BENCHMARK(EditAgainstMarks)->RangeMultiplier(10)->Range(10, 100000)->Complexity();

// The mark operations alone, in a session holding n marks: set, ask the latest, undo to it, delete it.
// Expected: O(1).
void MarkCycle(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    HOST_reset();
    int status = 0;
    for (int k = 0; k < n; ++k)
        UNDO_PYX_set_mark(0, "session", &status);
    bool sound = true;
    for (auto _ : state) {
        const UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "step", &status);
        sound = sound && UNDO_PYX_ask_latest_mark() == mark;
        sound = sound && UNDO_PYX_undo_to_mark(mark, nullptr) == 0;
        sound = sound && UNDO_PYX_delete_to_mark(mark, nullptr) == 0;
        sound = sound && !UNDO_PYX_ask_mark_exist(mark);
    }
    if (!sound || status)
        state.SkipWithError("a mark operation failed");
    state.SetComplexityN(n);
}
BENCHMARK(MarkCycle)->RangeMultiplier(10)->Range(10, 100000)->Complexity();

// The operation edit on an operation holding n more local items than the scene gives it. Expected: O(1).
void EditAgainstItems(benchmark::State& state)
{
    constexpr int kFirstItem = 900000; // far above the items the host defines
    const auto n = static_cast<int>(state.range(0));
    const OperationEditScene s = MakeOperationEditScene();
    for (int k = 0; k < n; ++k) {
        HOST_define_item(kFirstItem + k, PARAM_TYPE_INT, false);
        s.operation->set_int(kFirstItem + k, k);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(EditThroughBuilder(s.operation));
    if (n > 0 && s.operation->ask_int(kFirstItem + n - 1) != n - 1)
        state.SkipWithError("the items were lost");
    state.SetComplexityN(n);
}
BENCHMARK(EditAgainstItems)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

const char* OrderName(benchmark::BigO order)
{
    switch (order) {
    case benchmark::o1:
        return "O(1)";
    case benchmark::oLogN:
        return "O(log n)";
    case benchmark::oN:
        return "O(n)";
    case benchmark::oNLogN:
        return "O(n log n)";
    case benchmark::oNSquared:
        return "O(n^2)";
    case benchmark::oNCubed:
        return "O(n^3)";
    default:
        return "unknown";
    }
}

// The fitted order of each benchmark against the order it must keep at most.
void PrintOrders(const Times& times)
{
    struct Expected {
        const char* name;
        benchmark::BigO atMost;
    };
    const Expected expected[] = {{"UndoToMark", benchmark::oN},           {"EditAgainstBuilders", benchmark::oLogN},
                                 {"EditAgainstMarks", benchmark::oLogN}, {"MarkCycle", benchmark::oLogN},
                                 {"EditAgainstItems", benchmark::oLogN}};
    // Slowest last: the enumeration's order is not the growth's.
    auto rank = [](benchmark::BigO o) {
        switch (o) {
        case benchmark::o1:
            return 0;
        case benchmark::oLogN:
            return 1;
        case benchmark::oN:
            return 2;
        case benchmark::oNLogN:
            return 3;
        case benchmark::oNSquared:
            return 4;
        default:
            return 5;
        }
    };
    for (const Expected& e : expected) {
        auto it = times.find(std::string(e.name) + ":order");
        if (it == times.end())
            continue;
        const auto order = static_cast<benchmark::BigO>(static_cast<int>(it->second));
        std::printf("%s: fitted %s, at most %s: %s\n", e.name, OrderName(order), OrderName(e.atMost),
                    rank(order) <= rank(e.atMost) ? "as expected" : "GROWS FASTER THAN EXPECTED");
    }
}

} // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, PrintOrders); }
