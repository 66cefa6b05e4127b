// One edit of an operation through its builder, against the same item traffic done on the PARAM itself.
#include "operation_edit.hpp"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

// Prints the two results as usual, then the ratio of the builder edit to the direct edit.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        auto builder = m_times.find("BuilderEdit"), direct = m_times.find("DirectEdit");
        if (builder != m_times.end() && direct != m_times.end() && direct->second > 0)
            std::printf("builder / direct: %.2f\n", builder->second / direct->second);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
