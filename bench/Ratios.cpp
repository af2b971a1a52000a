// Runs the benchmarks and compares them with one another: times depend on the machine, ratios in one run far less.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace
{

// Prints each run as it arrives and files its time by benchmark and size, for PrintRatios to
// compare once all have finished.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            // With repetitions the library also reports aggregates such as the mean, which must
            // not count as further times.
            if (run.run_type != Run::RT_Iteration)
                continue;
            // The accumulated time covers all iterations of the run, so this gives seconds for
            // one.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            // Built from the function name and arguments alone, such as "GridSearch/1000", to
            // match the key that Seconds looks up.
            m_seconds[run.run_name.function_name + '/' + run.run_name.args].push_back(seconds);
            ConsoleReporter::ReportRuns({run});
        }
    }

    void PrintRatios()
    {
        fmt::print("\nRatios of the medians\n");
        for (const int boids : {150, 1000, 10000})
            Print(fmt::format("rebuild and searches, {} boids: times as fast as the plain search", boids),
                  Seconds("PlainSearch", boids) / Seconds("GridSearch", boids), "at least 20");
        for (const int boids : {150, 1000})
            Print(fmt::format("whole update, {} boids: times as fast as the plain search alone", boids),
                  Seconds("PlainSearch", boids) / Seconds("Update", boids), "at least 4");
        Print("whole update: cost for each boid at 10000 against 1000", Growth("Update", 1000), "at most 2");
        // A frame stands for 1/60 s of play, so one computed in 1/120 s gives 2.
        Print("headless game, 2000 colliding boids: times real time", 1.0 / 60 / Seconds("GameFrame", 2000), "above 1");
        Print("first scan: cost for each Blueprint at 1000 against 100", Growth("Scan/First", 100), "about 1");
        Print("second scan of 1000 Blueprints: times as fast as the first",
              Seconds("Scan/First", 1000) / Seconds("Scan/Second", 1000), "above 1");
    }

private:
    // Not a number for a benchmark that was filtered out.
    double Seconds(const std::string& name, int size)
    {
        std::vector<double>& times = m_seconds[fmt::format("{}/{}", name, size)];
        std::ranges::sort(times);
        // The upper middle one: of three times the second, of four the third.
        return times.empty() ? std::nan("") : times[times.size() / 2];
    }

    // If 1000 boids take 1 ms and 10000 take 20 ms, this is 20 / 1 / 10 = 2: each boid costs twice
    // as much.
    double Growth(const std::string& name, int size) { return Seconds(name, 10 * size) / Seconds(name, size) / 10; }

    static void Print(const std::string& what, double ratio, const char* goal)
    {
        // A missing time makes the whole quotient NaN, so a ratio is printed only when both its
        // benchmarks ran.
        if (!std::isnan(ratio))
            fmt::print("  {:<72} {:6.2f}  (goal: {})\n", what, ratio, goal);
    }

    std::map<std::string, std::vector<double>> m_seconds;
};

} // namespace

int main(int argc, char** argv)
{
    // Ahead of the caller's options, which so take precedence.
    std::string repetitions = "--benchmark_repetitions=3";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, repetitions.data());
    auto count = static_cast<int>(arguments.size());

    // Takes out the options it knows and lowers the count, so that whatever remains is
    // unrecognized.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;
    benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
}
