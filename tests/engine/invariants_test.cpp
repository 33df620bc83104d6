// Tests properties of the generator and of making moves over many positions: those of random games
// from the start and random placements of pieces, drawn by the test's own generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game.h"
#include "oracle/rules.h"

namespace {

using game::TBoard;
using game::TMove;
using game::TMoveList;

// The four piece codes, and a number that is no piece at all.
constexpr std::int32_t kCellZeroPoisons[] = {1, -1, 2, -2, 99};

// Start squares below 0, targets from 300 and kind 7 match no real move, so a record the engine
// wrote cannot be mistaken for one it left alone.
TMoveList Poisoned() {
    TMoveList list;
    for (std::int32_t i = 0; i < 49; ++i)
        list[i] = TMove{-1 - i, 300 + i, 7};
    return list;
}

bool IsJump(const TMove& m) {
    return m.Kind == game::kJump || m.Kind == game::kCrowningJump;
}

// Checks that FindMoves lists the same moves whatever cell 0 holds.
void CheckCellZeroPlaysNoPart(const TBoard& board, std::int32_t side, const TMoveList& list,
                              std::int32_t count) {
    for (const std::int32_t poison : kCellZeroPoisons) {
        TBoard poisoned = board;
        poisoned[0] = poison;
        TMoveList other{};
        std::int32_t otherCount = 0;
        game::FindMoves(side, poisoned, other, otherCount);
        ASSERT_EQ(otherCount, count) << "cell 0 holds " << poison;
        // Moves are stored from record 1 on, so the comparison skips record 0.
        ASSERT_TRUE(std::equal(other.begin() + 1, other.begin() + 1 + count, list.begin() + 1));
    }
}

// Checks that the list equals the independent one, that the records after the count are untouched
// except those a first capture clears, and that cell 0 plays no part.
void CheckListing(const TBoard& board, std::int32_t side) {
    const oracle::Listing expected = oracle::ListMoves(board, side);
    const TMoveList before = Poisoned();
    TMoveList list = before;
    // A negative start value shows up if the engine fails to set the count. The max() below then
    // keeps the copied range from ending before it begins.
    std::int32_t count = -5;
    game::FindMoves(side, board, list, count);
    const std::vector<TMove> got(list.begin() + 1, list.begin() + 1 + std::max(count, 0));
    ASSERT_EQ(got, expected.moves);
    for (std::int32_t i = count + 1; i < 49; ++i) {
        // With 4 steps found before a first capture and one jump listed in the end, records 2 to 4
        // must be zero and 5 to 48 must keep their old contents. Without a capture the limit is -1
        // and no record counts as cleared.
        const TMove kept = i <= expected.stepsBeforeCapture ? TMove{} : before[i];
        ASSERT_EQ(list[i], kept) << "record " << i;
    }
    // Record 0 holds no move, yet a first capture clears it too, even when no step came before it.
    ASSERT_EQ(list[0], expected.stepsBeforeCapture >= 0 ? TMove{} : before[0]);

    const bool anyJump = std::any_of(got.begin(), got.end(), IsJump);
    for (const TMove& m : got) {
        ASSERT_EQ(IsJump(m), anyJump) << "captures are compulsory";
        // Piece codes carry the sign of their side, so the product is positive only for an own
        // piece: a black king gives -2 * -1 = 2.
        ASSERT_GT(board[m.FromSq] * side, 0) << "moves start on the side's own pieces";
        // The kinds above kJump are the two crowning ones. A man's code equals its side's number,
        // 1 or -1, so a king on the start square fails.
        if (m.Kind > game::kJump) {
            ASSERT_EQ(board[m.FromSq], side) << "only men crown";
        }
    }
    CheckCellZeroPlaysNoPart(board, side, list, count);
}

bool ManOnCrowningRow(const TBoard& board) {
    for (std::int32_t sq = 1; sq <= 32; ++sq) {
        const std::int32_t row = oracle::CoordsOf(sq).row;
        // White men crown on row 8 and black men on row 1; kings, coded 2 and -2, may stand there.
        if ((board[sq] == 1 && row == 8) || (board[sq] == -1 && row == 1)) return true;
    }
    return false;
}

// Checks that each listed move, made by the engine, gives the independent result, creates no piece,
// leaves no man on its crowning row and writes no cell but its own squares.
void CheckMoves(const TBoard& board, std::int32_t side) {
    // The moves come from the oracle's list, so this check does not lean on the engine's own
    // generator.
    for (const TMove& m : oracle::ListMoves(board, side).moves) {
        TBoard expected = board;
        const std::int32_t expectedSide = oracle::Play(expected, side, m);
        TBoard made = board;
        // The marker in cell 0 must survive the move. It is taken out again below so that the
        // boards can be compared as a whole.
        made[0] = 99;
        std::int32_t s = side;
        game::MakeMove(m, made, s);
        ASSERT_EQ(made[0], 99);
        made[0] = board[0];
        ASSERT_EQ(made, expected);
        ASSERT_EQ(s, expectedSide);
        ASSERT_FALSE(ManOnCrowningRow(made));
        ASSERT_EQ(oracle::CountPieces(made, side), oracle::CountPieces(board, side));
        // A jump takes exactly one opposing piece, since each jump of a chain is a move of its
        // own.
        const std::int32_t taken = IsJump(m) ? 1 : 0;
        ASSERT_EQ(oracle::CountPieces(made, -side), oracle::CountPieces(board, -side) - taken);
    }
}

void CheckResult(const TBoard& board, std::int32_t side) {
    TMoveList list{};
    std::int32_t count = 0;
    game::FindMoves(side, board, list, count);
    std::int32_t result = game::kNoResult;
    game::CheckGameOver(board, count, result);
    // With moves left the result must stay at kNoResult; only a count of 0 lets the engine decide
    // the game.
    ASSERT_EQ(result, count != 0 ? game::kNoResult : oracle::Result(board));
}

void CheckPosition(const TBoard& board, std::int32_t side) {
    CheckListing(board, side);
    CheckMoves(board, side);
    CheckResult(board, side);
}

TEST(Invariants, HoldOverRandomGames) {
    std::mt19937 rng(8675309);
    int positions = 0;
    int jumps = 0;
    int crownings = 0;
    for (int round = 0; round < 120; ++round) {
        TBoard board = oracle::StartBoard();
        std::int32_t side = 1;
        for (int ply = 0; ply < 200; ++ply) {
            SCOPED_TRACE("game " + std::to_string(round) + " ply " + std::to_string(ply));
            CheckPosition(board, side);
            // The side not on turn is checked as well, which doubles the positions tried and
            // reaches ones with captures that the game itself would not offer.
            CheckPosition(board, -side);
            // A failed ASSERT in a helper only leaves that helper, so the loop has to stop itself.
            if (HasFatalFailure()) return;
            ++positions;
            const std::vector<TMove> moves = oracle::ListMoves(board, side).moves;
            if (moves.empty()) break;
            std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
            const TMove m = moves[pick(rng)];
            jumps += IsJump(m) ? 1 : 0;
            crownings += m.Kind > game::kJump ? 1 : 0;
            const std::int32_t before =
                oracle::CountPieces(board, 1) + oracle::CountPieces(board, -1);
            // The engine updates `side` in place, so after a jump that continues the same side
            // picks again on the next ply.
            game::MakeMove(m, board, side);
            ASSERT_LE(oracle::CountPieces(board, 1) + oracle::CountPieces(board, -1), before);
        }
    }
    // These floors keep the test from passing on games that end early or never reach the rarer
    // kinds of move.
    EXPECT_GT(positions, 3000);
    EXPECT_GT(jumps, 500) << "the games reach captures";
    EXPECT_GT(crownings, 50) << "the games reach crownings";
}

TEST(Invariants, HoldOverRandomPlacements) {
    std::mt19937 rng(31337);
    for (int i = 0; i < 2000; ++i) {
        SCOPED_TRACE("placement " + std::to_string(i));
        // The drawn positions have no man on its crowning row. CheckMoves relies on that, as it
        // would blame a man already standing there on the move.
        const TBoard board = oracle::RandomPosition(rng);
        CheckPosition(board, 1);
        CheckPosition(board, -1);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
