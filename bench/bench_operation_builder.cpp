// One edit of an operation through its builder, against the same item traffic done on the PARAM itself.
#include "operation_edit.hpp"
#include "reporter.hpp"

namespace {

using namespace merrow::bench;

void BuilderEdit(benchmark::State& state)
{
    OperationEditScene s = MakeOperationEditScene();
    for (auto _ : state)
        benchmark::DoNotOptimize(EditThroughBuilder(s.operation));
}
BENCHMARK(BuilderEdit);

void DirectEdit(benchmark::State& state)
{
    OperationEditScene s = MakeOperationEditScene();
    for (auto _ : state) {
        EditDirectly(s.operation);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DirectEdit);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const Times& times) {
        PrintRatio(times, "builder / direct", "BuilderEdit", "DirectEdit");
    });
}
