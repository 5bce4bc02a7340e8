#pragma once

// Figures that hold on a busy machine. The program measured and its reference, work of the same
// kind, take turns round by round in one process (interleave), so that a burst of load from the
// machine's other work falls on both; a figure is the median of the per-round ratios. After the
// run a table gives every figure with its unit and its limit, and the program exits with 1 when
// one is exceeded or could not be measured.
//
// TARVEX_BENCH_LIMIT_SCALE=<factor> multiplies every limit: 0.1 shows what a failing run says.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvex::ratios {

// --- Interleaved rounds -------------------------------------------------------------------------

// The CPU time of the calling thread, which does the work measured and which another program's
// load disturbs least, or the wall clock.
enum class Clock { Cpu, Wall };

inline double secondsOn(Clock clock)
{
    if (clock == Clock::Wall)
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// One side of a comparison. Its work is timed; what `prepare` does before each run of it, and
// `setUp` before each sample, is not. A run that times itself (a process started and its window
// mapped) is given as `selfTimed`, answering its seconds, instead of `work`.
struct Contender {
    std::string name;
    std::function<void()> work = {};
    std::function<void()> prepare = {};
    std::function<void()> setUp = {};
    std::function<double()> selfTimed = {};
};

// The median of `values`; NaN for none.
inline double median(std::vector<double> values)
{
    if (values.empty()) return std::nan("");
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    return (upper + *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(middle))) / 2.0;
}

// Seconds per run of each contender, one entry per round.
class RoundTimes {
  public:
    void add(const std::string& name, double seconds) { m_seconds[name].push_back(seconds); }

    double median(const std::string& name) const
    {
        const auto it = m_seconds.find(name);
        return it == m_seconds.end() ? std::nan("") : ratios::median(it->second);
    }
    double medianMicroseconds(const std::string& name) const { return median(name) * 1e6; }
    double medianMilliseconds(const std::string& name) const { return median(name) * 1e3; }

    // The median over the rounds of numerator / denominator, each round's pair measured side by side.
    double medianRatio(const std::string& numerator, const std::string& denominator) const
    {
        const auto n = m_seconds.find(numerator);
        const auto d = m_seconds.find(denominator);
        if (n == m_seconds.end() || d == m_seconds.end()) return std::nan("");
        std::vector<double> ratios;
        for (size_t i = 0; i < std::min(n->second.size(), d->second.size()); ++i)
            if (d->second[i] > 0.0) ratios.push_back(n->second[i] / d->second[i]);
        return ratios::median(ratios);
    }

  private:
    std::map<std::string, std::vector<double>> m_seconds;
};

namespace detail {

// One sample of `runs` runs; its seconds in all.
inline double sample(const Contender& c, int runs, Clock clock)
{
    if (c.setUp) c.setUp();
    if (c.selfTimed) {
        double seconds = 0.0;
        for (int i = 0; i < runs; ++i)
            seconds += c.selfTimed();
        return seconds;
    }
    if (!c.prepare) {
        const double start = secondsOn(clock);
        for (int i = 0; i < runs; ++i)
            c.work();
        return secondsOn(clock) - start;
    }
    double seconds = 0.0;
    for (int i = 0; i < runs; ++i) {
        c.prepare();
        const double start = secondsOn(clock);
        c.work();
        seconds += secondsOn(clock) - start;
    }
    return seconds;
}

// Runs in one sample so that it lasts about `sampleSeconds`: timer and clock reading are then
// small beside the work. A run that times itself is one per sample.
inline int runsPerSample(const Contender& c, Clock clock, double sampleSeconds)
{
    if (c.selfTimed) return 1;
    sample(c, 1, clock); // warm: caches, prepared statements, fonts
    int runs = 1;
    for (;;) {
        const double seconds = sample(c, runs, clock);
        if (seconds >= sampleSeconds / 4 || runs >= 1 << 20) {
            const double perRun = std::max(seconds / runs, 1e-9);
            return std::clamp(int(std::ceil(sampleSeconds / perRun)), 1, 1 << 20);
        }
        runs *= 4;
    }
}

} // namespace detail

// Runs the benchmark's iterations as rounds: in each, every contender does one sample of its
// work, forward in even rounds and in reverse in odd ones, so that neither side always follows
// the other. Each sample lasts about `sampleSeconds` on `clock`. The benchmark is to be
// registered with ->Iterations(rounds)->UseManualTime(); a round's time is its samples' sum.
inline RoundTimes interleave(benchmark::State& state, const std::vector<Contender>& contenders,
                             Clock clock = Clock::Cpu, double sampleSeconds = 0.005)
{
    RoundTimes times;
    std::vector<int> runs;
    for (const Contender& c : contenders) {
        runs.push_back(detail::runsPerSample(c, clock, sampleSeconds));
        if (state.error_occurred()) return times;
    }
    std::vector<size_t> order(contenders.size());
    std::iota(order.begin(), order.end(), size_t(0));
    for (auto _ : state) {
        double round = 0.0;
        for (size_t k : order) {
            const double seconds = detail::sample(contenders[k], runs[k], clock);
            times.add(contenders[k].name, seconds / runs[k]);
            round += seconds;
            if (state.error_occurred()) break;
        }
        if (state.error_occurred()) break;
        state.SetIterationTime(round);
        std::reverse(order.begin(), order.end());
    }
    return times;
}

// --- The limits and their report ----------------------------------------------------------------

// A figure a benchmark reports as one of its counters (a median ratio, a peak memory), at most
// `limit`, in `unit` ("×" for a ratio, "MiB" …).
struct Ceiling {
    std::string figure;
    std::string benchmark;
    std::string counter;
    double limit = 0.0;
    std::string unit = "×";
};

// The factor TARVEX_BENCH_LIMIT_SCALE gives every limit, 1 when unset or not a positive number.
inline double limitScale()
{
    const char* text = std::getenv("TARVEX_BENCH_LIMIT_SCALE");
    if (text == nullptr || *text == '\0') return 1.0;
    char* end = nullptr;
    const double scale = std::strtod(text, &end);
    return end != text && *end == '\0' && scale > 0.0 && std::isfinite(scale) ? scale : 1.0;
}

class RatioReporter final : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<Ceiling> ceilings) : m_ceilings(std::move(ceilings)), m_scale(limitScale()) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.error_occurred) {
                m_failed.insert(name);
                continue;
            }
            // With repetitions the median stands for the benchmark; without, its one run.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            if (!median && m_fromMedian.count(name)) continue;
            if (median) m_fromMedian.insert(name);
            for (const auto& [counter, value] : run.counters)
                m_counters[name][counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-66s %12s %12s\n", "figure", "measured", "limit");
        for (const Ceiling& c : m_ceilings) {
            const auto b = m_counters.find(c.benchmark);
            if (b == m_counters.end() || !b->second.count(c.counter) || std::isnan(b->second.at(c.counter))) {
                unmeasured(c.figure, c.limit, c.unit, m_failed.count(c.benchmark) > 0);
                continue;
            }
            report(c.figure, b->second.at(c.counter), c.limit, c.unit);
        }
        if (m_scale != 1.0) std::printf("(every limit × %g, from TARVEX_BENCH_LIMIT_SCALE)\n", m_scale);
    }

    bool allHeld() const { return m_allHeld; }

  private:
    void report(const std::string& figure, double value, double limit, const std::string& unit)
    {
        const double scaled = limit * m_scale;
        const bool held = value <= scaled;
        m_allHeld = m_allHeld && held;
        std::printf("%-66s %8.2f %-3s %8.2f %-3s %s\n", figure.c_str(), value, unit.c_str(), scaled, unit.c_str(),
                    held ? "holds" : "EXCEEDED");
    }

    // A figure whose benchmark failed fails the run; one that was not selected is only named.
    void unmeasured(const std::string& figure, double limit, const std::string& unit, bool failed)
    {
        m_allHeld = m_allHeld && !failed;
        std::printf("%-66s %12s %8.2f %-3s %s\n", figure.c_str(), "-", limit * m_scale, unit.c_str(),
                    failed ? "NOT MEASURED" : "not run");
    }

    std::vector<Ceiling> m_ceilings;
    double m_scale;
    std::map<std::string, std::map<std::string, double>> m_counters;
    std::set<std::string> m_fromMedian;
    std::set<std::string> m_failed;
    bool m_allHeld = true;
};

// Runs the benchmarks the command line selects and prints the figures; 1 when a figure is
// exceeded or its benchmark failed (or the arguments are not understood), 0 otherwise.
inline int runWithLimits(int argc, char** argv, std::vector<Ceiling> ceilings)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(ceilings));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.allHeld() ? 0 : 1;
}

} // namespace tarvex::ratios
