#pragma once

// Figures stated as ratios against a reference measured in the same run, so that they hold on
// any machine: each benchmark's time per iteration is kept as it is reported, and after the
// run a table gives every ratio with its limit. The program fails when a ratio exceeds its
// limit, so that a run says at once whether the figures hold.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvex::ratios {

// numerator / denominator ≤ limit, each the time of one iteration of the benchmark named: its
// CPU time, which a busy machine disturbs least, or the time it measured itself (a process
// started and its window mapped).
struct Ratio {
    enum class Clock { Cpu, Real };
    std::string figure;
    std::string numerator;
    std::string denominator;
    double limit = 1.0;
    Clock clock = Clock::Cpu;
};

// An absolute figure: a counter of a benchmark, at most `limit`.
struct Ceiling {
    std::string figure;
    std::string benchmark;
    std::string counter;
    double limit = 0.0;
};

class RatioReporter final : public benchmark::ConsoleReporter {
  public:
    RatioReporter(std::vector<Ratio> ratios, std::vector<Ceiling> ceilings)
        : m_ratios(std::move(ratios)), m_ceilings(std::move(ceilings))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions the median stands for the benchmark; without, its one run.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.function_name;
            if (!median && m_fromMedian.count(name)) continue;
            if (median) m_fromMedian[name] = true;
            const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_seconds[{name, Ratio::Clock::Real}] = run.GetAdjustedRealTime() / perSecond;
            m_seconds[{name, Ratio::Clock::Cpu}] = run.GetAdjustedCPUTime() / perSecond;
            for (const auto& [counter, value] : run.counters)
                m_counters[name][counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-58s %9s %7s\n", "figure", "measured", "limit");
        for (const Ratio& r : m_ratios) {
            const auto n = m_seconds.find({r.numerator, r.clock});
            const auto d = m_seconds.find({r.denominator, r.clock});
            if (n == m_seconds.end() || d == m_seconds.end() || d->second <= 0.0) {
                std::printf("%-58s %9s %7.2f  not measured\n", r.figure.c_str(), "-", r.limit);
                continue;
            }
            report(r.figure, n->second / d->second, r.limit, "x");
        }
        for (const Ceiling& c : m_ceilings) {
            const auto b = m_counters.find(c.benchmark);
            if (b == m_counters.end() || !b->second.count(c.counter)) {
                std::printf("%-58s %9s %7.2f  not measured\n", c.figure.c_str(), "-", c.limit);
                continue;
            }
            report(c.figure, b->second.at(c.counter), c.limit, "");
        }
    }

    bool allHeld() const { return m_allHeld; }

  private:
    void report(const std::string& figure, double value, double limit, const char* unit)
    {
        const bool held = value <= limit;
        m_allHeld = m_allHeld && held;
        std::printf("%-58s %8.2f%s %7.2f  %s\n", figure.c_str(), value, unit, limit, held ? "holds" : "EXCEEDED");
    }

    std::vector<Ratio> m_ratios;
    std::vector<Ceiling> m_ceilings;
    std::map<std::pair<std::string, Ratio::Clock>, double> m_seconds;
    std::map<std::string, std::map<std::string, double>> m_counters;
    std::map<std::string, bool> m_fromMedian;
    bool m_allHeld = true;
};

// Runs the benchmarks the command line selects and prints the figures; 1 when a figure is
// exceeded (or the arguments are not understood), 0 otherwise.
inline int runWithRatios(int argc, char** argv, std::vector<Ratio> ratios, std::vector<Ceiling> ceilings = {})
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(ratios), std::move(ceilings));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.allHeld() ? 0 : 1;
}

} // namespace tarvex::ratios
