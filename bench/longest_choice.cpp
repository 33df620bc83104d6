// Times the Hard level's choice (ChooseMove at depth 6) on each fixed position of the
// benchmarks, from a cold start each time, and prints the longest: the computer's slowest
// reply to a person, measured the same way where Google Benchmark does not run (the browser).
//
//   quindle_longest_choice [REPEATS]    each position timed REPEATS times (default 5), the
//                                       fastest kept, as the one least disturbed
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fast/search.h"
#include "game.h"
#include "oracle/notation.h"
#include "preferences.h"
#include "reference/positions.h"

namespace {

constexpr int kDefaultRepeats = 5;

double choiceMilliseconds(const game::TBoard& board, std::int32_t side, std::int32_t depth) {
    game::fast::ClearLeafCache();
    game::RandomSeed = 0;
    const auto start = std::chrono::steady_clock::now();
    const game::TMove move = game::ChooseMove(board, side, depth);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // The move is used, so that the search cannot be left out.
    if (move.FromSq < 0) std::printf("no move\n");
    return took.count();
}

}  // namespace

int main(int argc, char* argv[]) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRepeats;
    const std::int32_t depth = preferences::DepthOf(preferences::kHard);
    double longest = 0.0;
    std::string longestName;
    for (const reference::FixedPosition& position : reference::kFixedPositions) {
        const game::TBoard board = oracle::Board(position.board);
        double fastest = choiceMilliseconds(board, position.side, depth);
        for (int i = 1; i < repeats; ++i)
            fastest = std::min(fastest, choiceMilliseconds(board, position.side, depth));
        std::printf("%-12s %8.2f ms\n", std::string(position.name).c_str(), fastest);
        if (fastest > longest) {
            longest = fastest;
            longestName = position.name;
        }
    }
    std::printf("longest Hard choice: %.2f ms (%s, depth %d, fastest of %d)\n", longest,
                longestName.c_str(), static_cast<int>(depth), repeats);
    return 0;
}
