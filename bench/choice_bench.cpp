// One ChooseMove per iteration, from the same RandomSeed every time, so each iteration
// makes the same evaluations, and from a cold start: nothing kept from the iteration before.
#include "choice_bench.h"

#include <benchmark/benchmark.h>

#include <string>

#include "oracle/notation.h"
#include "oracle/rules.h"
#include "reference/positions.h"

namespace bench {
namespace {

// Both the counting run and the timed runs start from this seed, which is what lets the count of
// one stand for the others.
constexpr std::uint32_t kSeed = 0;
constexpr std::int64_t kMostEvaluations = 100000000;
constexpr std::array kDepths{2, 4, 6};

void TimeChoice(benchmark::State& state, Player player, game::TBoard board, std::int32_t side,
                std::int32_t depth) {
    game::RandomSeed = kSeed;
    player.choose(board, side, depth);
    // The untimed choice above has moved the generator on from kSeed, and the distance it moved is
    // taken as the number of evaluations in one choice.
    const auto evaluations =
        static_cast<double>(oracle::DrawsBetween(kSeed, game::RandomSeed, kMostEvaluations));
    for (auto _ : state) {
        // This runs inside the timed loop without a pause, so the cost of forgetting is part of
        // the measured time.
        player.forget();
        game::RandomSeed = kSeed;
        benchmark::DoNotOptimize(player.choose(board, side, depth));
    }
    state.counters["evals"] = evaluations;
    // The flag multiplies the value by the iteration count and divides by the measured time, so
    // the count of one choice is enough: 1000 evaluations, 50 iterations and 2 s give 25000 per
    // second.
    state.counters["evals/s"] =
        benchmark::Counter(evaluations, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

void RegisterChoiceBenchmarks() {
    for (const std::int32_t depth : kDepths) {
        for (const reference::FixedPosition& position : reference::kFixedPositions) {
            for (const Player& player : kPlayers) {
                // RatioReporter in main.cpp splits this name at its slashes, so a player's name
                // must not contain one.
                const std::string name = std::string(kChoicePrefix) + std::string(player.name) +
                                         "/" + std::string(position.name) + "/" +
                                         std::to_string(depth);
                benchmark::RegisterBenchmark(name.c_str(), TimeChoice, player,
                                             oracle::Board(position.board), position.side, depth)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

}  // namespace bench
