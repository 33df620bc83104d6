// Runs the benchmarks and, after the usual table, sets the engine's rate of evaluations
// beside the literal player's for every position and depth measured in this run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "choice_bench.h"
#include "reply_bench.h"

namespace {

// Collects evals/s by "<position>/<depth>" and player while reporting as usual.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The base class prints its table rows first, so collecting the rates leaves the usual output
    // as it was.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            Collect(run);
    }

    // Has to be called after the benchmarks have run, since rates_ is filled by ReportRuns. It
    // prints nothing when no choice benchmark was measured, for example under a filter that picks
    // the Replies ones.
    void PrintRatios() const {
        if (rates_.empty()) return;
        std::printf("\n%-24s %14s %14s %8s\n", "position/depth", "literal ev/s", "engine ev/s",
                    "ratio");
        for (const auto& [key, rate] : rates_) {
            // A rate is still 0 if that player was not measured at this key; skipping the row also
            // avoids dividing by zero.
            if (rate.literal <= 0.0 || rate.engine <= 0.0) continue;
            std::printf("%-24s %14.4g %14.4g %8.1f\n", key.c_str(), rate.literal, rate.engine,
                        rate.engine / rate.literal);
        }
    }

private:
    struct Rates {
        double literal = 0.0;
        double engine = 0.0;
    };

    void Collect(const Run& run) {
        const std::string name = run.benchmark_name();
        // Aggregates such as means are left out, and so is a name like Replies/engine. With
        // position 0, rfind matches the prefix at the start of the name and nowhere else.
        if (run.run_type != Run::RT_Iteration || name.rfind(bench::kChoicePrefix, 0) != 0) return;
        const auto counter = run.counters.find("evals/s");
        if (counter == run.counters.end()) return;
        const std::string rest = name.substr(bench::kChoicePrefix.size());
        // ChooseMove/engine/start/6 has become engine/start/6 here. The first slash parts the
        // player from the key start/6, under which both players' rates meet.
        const std::size_t slash = rest.find('/');
        const std::string player = rest.substr(0, slash);
        // A new key starts with both rates at 0. Under repetitions a later run overwrites the rate
        // of an earlier one.
        Rates& rates = rates_[rest.substr(slash + 1)];
        (player == "literal" ? rates.literal : rates.engine) = counter->second.value;
    }

    std::map<std::string, Rates> rates_;
};

}  // namespace

int main(int argc, char** argv) {
    bench::RegisterChoiceBenchmarks();
    bench::RegisterReplyBenchmarks();
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv, so whatever is left is a
    // mistake and ends the program before any run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
