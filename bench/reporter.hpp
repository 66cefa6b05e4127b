#pragma once
// Console output of a benchmark binary, then its own figures computed from the times it measured.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace merrow::bench {

// Times in nanoseconds by benchmark name, and counters by "name:counter": the median when
// repeated, else the single run. A benchmark that fits its complexity gives its order as
// "name:order" (a benchmark::BigO).
using Times = std::map<std::string, double>;

class FigureReporter : public benchmark::ConsoleReporter {
public:
    using Figures = std::function<void(const Times&)>;
    explicit FigureReporter(Figures figures) : m_figures(std::move(figures)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.report_big_o) {
                m_times[run.run_name.function_name + ":order"] = static_cast<double>(run.complexity);
                continue;
            }
            const double factor = benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                  benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median")
                continue;
            const std::string& name = run.run_name.function_name;
            m_times[name] = run.GetAdjustedRealTime() * factor;
            for (const auto& [counter, value] : run.counters)
                m_times[name + ":" + counter] = value.value;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        m_figures(m_times);
    }

private:
    Figures m_figures;
    Times m_times;
};

// a / b, printed as "label: ratio"; nothing when either is missing.
inline void PrintRatio(const Times& times, const char* label, const char* a, const char* b)
{
    auto x = times.find(a), y = times.find(b);
    if (x != times.end() && y != times.end() && y->second > 0)
        std::printf("%s: %.2f (%.0f ns against %.0f ns)\n", label, x->second / y->second, x->second, y->second);
}

inline int RunBenchmarks(int argc, char** argv, FigureReporter::Figures figures)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FigureReporter reporter(std::move(figures));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace merrow::bench
