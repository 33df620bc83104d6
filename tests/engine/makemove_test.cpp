// Tests making a move (the board afterwards and who moves next) and the result of a game that
// cannot go on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game.h"
#include "oracle/notation.h"
#include "oracle/rules.h"

namespace {

using game::kBlackWins;
using game::kCrowningJump;
using game::kCrowningStep;
using game::kDraw;
using game::kJump;
using game::kNoResult;
using game::kStep;
using game::kWhiteWins;
using game::TBoard;
using game::TMove;
using game::TMoveList;
using oracle::Board;

// One move with the position and side before it and those expected after it. `sideAfter` equals
// `side` when a jump continues or the kind is unknown.
struct MoveCase {
    std::string name;
    TBoard board;
    std::int32_t side;
    TMove move;
    TBoard after;
    std::int32_t sideAfter;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class MakeMoveCase : public ::testing::TestWithParam<MoveCase> {};

// MakeMove changes the board and the side in place, so each round works on fresh copies of the
// case.
TEST_P(MakeMoveCase, ChangesTheBoardAndPassesTheTurnAsTheKindSays) {
    const MoveCase& c = GetParam();
    // The same value is put in cell 0 of both boards, so the whole-board comparison also proves
    // that cell untouched. This matters most for the empty record, whose squares are both 0.
    for (const std::int32_t cellZero : {0, 1, -2, 555}) {
        TBoard board = c.board;
        board[0] = cellZero;
        TBoard expected = c.after;
        expected[0] = cellZero;
        std::int32_t side = c.side;
        game::MakeMove(c.move, board, side);
        EXPECT_EQ(board, expected) << "cell 0 holds " << cellZero;
        EXPECT_EQ(side, c.sideAfter);
    }
}

// A jump from 10 to 19 takes the piece on 14. The turn stays only if the piece that jumped can
// capture again from its new square: with a black piece on 23 it can go on to 28, so White moves
// again. In JumpEndsThoughAnotherPieceCouldNowCapture the man on 1 could take 5, since 10 is now
// free, yet the turn passes. A crowning jump ends the turn too, although the new king on 31 could
// take 28 backwards. Kinds outside the four known ones change neither the board nor the side.
const MoveCase kMoveCases[] = {
    {"Step",
     oracle::StartBoard(),
     1,
     {9, 13, kStep},
     Board("wwww wwww .www w... .... bbbb bbbb bbbb"),
     -1},
    {"WhiteCrowningStep",
     Board("..b. .... .... .... .... .... .w.. ...."),
     1,
     {26, 30, kCrowningStep},
     Board("..b. .... .... .... .... .... .... .W.."),
     -1},
    {"BlackCrowningStep",
     Board(".... ...b .... .... .... .... .... .w.."),
     -1,
     {8, 4, kCrowningStep},
     Board("...B .... .... .... .... .... .... .w.."),
     1},
    {"KingStepOntoFarRowStaysKing",
     Board("..b. .... .... .... .... .... .W.. ...."),
     1,
     {26, 30, kStep},
     Board("..b. .... .... .... .... .... .... .W.."),
     -1},
    {"JumpThatContinues",
     Board(".... .... .w.. .b.. .... ..b. .... ...."),
     1,
     {10, 19, kJump},
     Board(".... .... .... .... ..w. ..b. .... ...."),
     1},
    {"JumpThatEnds",
     Board(".... .... .w.. .b.. .... .... .... .b.."),
     1,
     {10, 19, kJump},
     Board(".... .... .... .... ..w. .... .... .b.."),
     -1},
    {"JumpEndsThoughAnotherPieceCouldNowCapture",
     Board("w... b... .w.. .b.. .... .... .... ...."),
     1,
     {10, 19, kJump},
     Board("w... b... .... .... ..w. .... .... ...."),
     -1},
    {"JumpContinuesWhileOtherPiecesCanCaptureToo",
     Board("w... b... .w.. .b.. .... ..b. .... ...."),
     1,
     {10, 19, kJump},
     Board("w... b... .... .... ..w. ..b. .... ...."),
     1},
    {"CrowningJumpEndsTheTurn",
     Board(".... .... .... .... .... .w.. ..bb ...."),
     1,
     {22, 31, kCrowningJump},
     Board(".... .... .... .... .... .... ...b ..W."),
     -1},
    {"BlackJumpThatContinues",
     Board(".... .... .w.. .... ..w. ..b. .... ...."),
     -1,
     {23, 14, kJump},
     Board(".... .... .w.. .b.. .... .... .... ...."),
     -1},
    {"KingJumpContinuesBackwards",
     Board(".... .b.. .... .b.. ..W. .... .... ...."),
     1,
     {19, 10, kJump},
     Board(".... .b.. .W.. .... .... .... .... ...."),
     1},
    {"BlackKingJumpOntoRowOne",
     Board(".... .w.. .B.. .... .... .... .... .w.."),
     -1,
     {10, 3, kJump},
     Board("..B. .... .... .... .... .... .... .w.."),
     1},
    {"BlackCrowningJump",
     Board(".... .ww. ..b. .... .... .... .... ...."),
     -1,
     {11, 4, kCrowningJump},
     Board("...B .w.. .... .... .... .... .... ...."),
     1},
    {"KindZeroDoesNothing", oracle::StartBoard(), 1, {9, 13, 0}, oracle::StartBoard(), 1},
    {"KindFiveDoesNothing", oracle::StartBoard(), -1, {21, 17, 5}, oracle::StartBoard(), -1},
    {"NegativeKindDoesNothing", oracle::StartBoard(), 1, {9, 13, -1}, oracle::StartBoard(), 1},
    {"EmptyRecordDoesNothing",
     Board(".... .... .... .W.. .... .... .... ...."),
     1,
     {0, 0, 0},
     Board(".... .... .... .W.. .... .... .... ...."),
     1},
};

// The case name becomes part of the test name, so names must be unique within the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moves, MakeMoveCase, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return info.param.name; });

// After a continued jump the side may capture with any piece, not only the one that jumped.
TEST(MakeMove, ContinuationLeavesEveryCaptureOfTheSideOpen) {
    TBoard board = Board("w... b... .w.. .b.. .... ..b. .... ....");
    std::int32_t side = 1;
    // The man lands on 19 next to the black piece on 23, which keeps the turn with White, and
    // leaves 10 empty, which opens the jump of the man on 1.
    game::MakeMove({10, 19, kJump}, board, side);
    ASSERT_EQ(side, 1);
    TMoveList list{};
    std::int32_t count = 0;
    game::FindMoves(side, board, list, count);
    // The generator is not told which piece has just jumped, so both captures are listed, in
    // ascending order of start square.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list[1], (TMove{1, 10, kJump}));
    EXPECT_EQ(list[2], (TMove{19, 28, kJump}));
}

// `count` is the number of moves the side to move has; it is handed in, not worked out from the
// board. `before` and `after` are the result variable around the call.
struct ResultCase {
    std::string name;
    TBoard board;
    std::int32_t count;
    std::int32_t before;
    std::int32_t after;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckGameOverCase : public ::testing::TestWithParam<ResultCase> {};

// The result is passed in and out, so starting from `before` shows whether the call left it alone
// or overwrote it.
TEST_P(CheckGameOverCase, SetsTheResultOnlyWhenNoMoveIsLeft) {
    const ResultCase& c = GetParam();
    std::int32_t result = c.before;
    game::CheckGameOver(c.board, c.count, result);
    EXPECT_EQ(result, c.after);
}

// With a count above 0 the old result stays, whatever it is. With 0 the pieces on the board
// decide: one colour alone wins, and both colours together are a draw, whichever side is blocked.
// An empty board goes to White. In CellZeroIsNotAPiece a -1 in cell 0 would turn the white win
// into a draw if it were counted as a black man.
const ResultCase kResultCases[] = {
    {"MovesLeftKeepNoResult", oracle::StartBoard(), 3, kNoResult, kNoResult},
    {"MovesLeftKeepAnEarlierResult", oracle::StartBoard(), 3, kBlackWins, kBlackWins},
    {"OneMoveLeftKeepsTheResult", Board(".... .... .... .w.. .... .... .... ...."), 1, kDraw,
     kDraw},
    {"OnlyWhitePieces", Board(".... .... .... .w.. .... .... .... .W.."), 0, kNoResult, kWhiteWins},
    {"OnlyBlackPieces", Board("..b. .... .... .B.. .... .... .... ...."), 0, kNoResult, kBlackWins},
    {"BothColoursAreADraw", oracle::StartBoard(), 0, kNoResult, kDraw},
    {"BlockedWhiteIsADraw", Board("...w ..Bb ..B. .... .... .... .... ...."), 0, kNoResult, kDraw},
    {"EmptyBoardIsAWhiteWin", Board(".... .... .... .... .... .... .... ...."), 0, kNoResult,
     kWhiteWins},
    {"ResultOverwritesAnEarlierOne", Board("..b. .... .... .... .... .... .... ...."), 0,
     kWhiteWins, kBlackWins},
    {"CellZeroIsNotAPiece", Board(".... .... .... .w.. .... .... .... ....", -1), 0, kNoResult,
     kWhiteWins},
};

INSTANTIATE_TEST_SUITE_P(Positions, CheckGameOverCase, ::testing::ValuesIn(kResultCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
