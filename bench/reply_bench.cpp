/*
 * Plays whole games of one player against itself and reports how the times of its replies are
 * spread. TimeReplies calls TimeGames, which plays one game per seed and puts a clock around each
 * PlayReply, then sorts the times for Quantile. The board and side are passed by reference, so a
 * reply starts where the last one ended.
 */
#include "reply_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "players.h"
#include "preferences.h"

namespace bench {
namespace {

constexpr std::int32_t kHardDepth = preferences::DepthOf(preferences::kHard);
// The games differ by the generator's state at their start.
constexpr std::array<std::uint32_t, 4> kGameSeeds{0, 1, 2, 3};
// Ends games that would otherwise go on, such as kings moving back and forth; four seeds give at
// most 400 times.
constexpr std::int32_t kMaxRepliesPerGame = 100;

using Clock = std::chrono::steady_clock;

// Plays one reply: ChooseMove and MakeMove while the move stays with the same side.
void PlayReply(const Player& player, game::TBoard& board, std::int32_t& side) {
    // MakeMove updates `side`, so the mover is remembered to tell a continued capture from the end
    // of the turn. A double jump is two choices but one reply.
    const std::int32_t mover = side;
    game::TMoveList moves;
    std::int32_t count = 0;
    do {
        // The first pass runs untested, so the caller must know that the side has a move.
        MakeMove(player.choose(board, side, kHardDepth), board, side);
        game::FindMoves(side, board, moves, count);
    } while (side == mover && count > 0);
}

// Plays the fixed games, Hard against Hard, and returns the time of every reply in ms.
std::vector<double> TimeGames(const Player& player) {
    std::vector<double> times;
    for (const std::uint32_t seed : kGameSeeds) {
        // The seed is set once per game, so a later reply depends on the draws made before it.
        game::RandomSeed = seed;
        game::TBoard board{};
        std::int32_t side = 0;
        game::NewGame(board, side);
        for (std::int32_t reply = 0; reply < kMaxRepliesPerGame; ++reply) {
            game::TMoveList moves;
            std::int32_t count = 0;
            // The test for the end of the game stays outside the clock.
            game::FindMoves(side, board, moves, count);
            if (count == 0) break;
            const auto start = Clock::now();
            PlayReply(player, board, side);
            times.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    return times;
}

double Quantile(const std::vector<double>& sorted, double q) {
    // Takes the nearest rank: of 201 times, 0.5 gives index 100 and 0.99 gives index 198. The
    // times must be in ascending order and not empty, as size() - 1 would wrap round.
    const auto index =
        static_cast<std::size_t>(std::lround(q * static_cast<double>(sorted.size() - 1)));
    return sorted[index];
}

void TimeReplies(benchmark::State& state, Player player) {
    std::vector<double> times;
    for (auto _ : state)
        times = TimeGames(player);
    std::sort(times.begin(), times.end());
    state.counters["replies"] = static_cast<double>(times.size());
    state.counters["median_ms"] = Quantile(times, 0.5);
    state.counters["p99_ms"] = Quantile(times, 0.99);
    state.counters["max_ms"] = times.back();
}

}  // namespace

void RegisterReplyBenchmarks() {
    for (const Player& player : kPlayers) {
        const std::string name = "Replies/" + std::string(player.name);
        // One iteration already plays all the games, so the count is fixed to keep the library
        // from choosing more.
        benchmark::RegisterBenchmark(name.c_str(), TimeReplies, player)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
}

}  // namespace bench
