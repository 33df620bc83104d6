// Perft for English checkers from the start position, counting a whole turn (every jump of
// one piece) as one move, with the continuation restricted to the piece that has just
// jumped. The figures are the published ones for the standard game; they check the
// generator against a source independent of this program.
#include <gtest/gtest.h>

#include <cstdint>

#include "game.h"

namespace {

using game::TBoard;
using game::TMoveList;

constexpr std::int32_t kAnyPiece = 0;

// Counts the positions `depth` whole turns below this one. Within a turn, `jumper` is the
// square the last jump landed on: only that piece may go on capturing.
std::uint64_t Perft(const TBoard& board, std::int32_t side, int depth,
                    std::int32_t jumper = kAnyPiece) {
    if (depth == 0) return 1;
    TMoveList moves;
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    std::uint64_t nodes = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        if (jumper != kAnyPiece && moves[i].FromSq != jumper) continue;
        TBoard next = board;
        std::int32_t nextSide = side;
        game::MakeMove(moves[i], next, nextSide);
        nodes += nextSide == side ? Perft(next, side, depth, moves[i].ToSq)
                                  : Perft(next, nextSide, depth - 1);
    }
    return nodes;
}

// Published perft of the 8x8 English game from the initial position, depths 1 to 10:
// OEIS A133046 (https://oeis.org/A133046).
constexpr std::uint64_t kPerft[] = {7,     49,     302,    1469,    7361,
                                    36768, 179740, 845931, 3963680, 18391564};

// Under the sanitizers each node costs several times more; depth 9 keeps the run in
// seconds there.
#ifdef QUINDLE_SANITIZED
constexpr int kDeepest = 9;
#else
constexpr int kDeepest = 10;
#endif

TEST(Perft, MatchesThePublishedTableFromTheStartPosition) {
    TBoard board{};
    std::int32_t side = 0;
    game::NewGame(board, side);
    for (int depth = 1; depth <= kDeepest; ++depth) {
        EXPECT_EQ(Perft(board, side, depth), kPerft[depth - 1]) << "depth " << depth;
    }
}

}  // namespace
