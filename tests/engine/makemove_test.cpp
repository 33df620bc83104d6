// Making a move: the board afterwards and who moves next; and the result of a game that
// cannot go on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game.h"
#include "rules_oracle.h"

namespace {

using game::TBoard;
using game::TMove;
using game::TMoveList;
using oracle::MakeBoard;

using namespace oracle::pieces;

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

TEST_P(MakeMoveCase, ChangesTheBoardAndPassesTheTurnAsTheKindSays) {
    const MoveCase& c = GetParam();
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

const MoveCase kMoveCases[] = {
    {"Step",
     oracle::StartBoard(),
     1,
     {9, 13, 1},
     [] {
         TBoard b = oracle::StartBoard();
         b[9] = 0;
         b[13] = W;
         return b;
     }(),
     -1},
    {"WhiteCrowningStep",
     MakeBoard({{26, W}, {3, B}}),
     1,
     {26, 30, 3},
     MakeBoard({{30, WK}, {3, B}}),
     -1},
    {"BlackCrowningStep",
     MakeBoard({{8, B}, {30, W}}),
     -1,
     {8, 4, 3},
     MakeBoard({{4, BK}, {30, W}}),
     1},
    {"KingStepOntoFarRowStaysKing",
     MakeBoard({{26, WK}, {3, B}}),
     1,
     {26, 30, 1},
     MakeBoard({{30, WK}, {3, B}}),
     -1},
    {"JumpThatContinues",
     MakeBoard({{10, W}, {14, B}, {23, B}}),
     1,
     {10, 19, 2},
     MakeBoard({{19, W}, {23, B}}),
     1},
    {"JumpThatEnds",
     MakeBoard({{10, W}, {14, B}, {30, B}}),
     1,
     {10, 19, 2},
     MakeBoard({{19, W}, {30, B}}),
     -1},
    {"JumpEndsThoughAnotherPieceCouldNowCapture",
     MakeBoard({{1, W}, {10, W}, {5, B}, {14, B}}),
     1,
     {10, 19, 2},
     MakeBoard({{1, W}, {19, W}, {5, B}}),
     -1},
    {"JumpContinuesWhileOtherPiecesCanCaptureToo",
     MakeBoard({{1, W}, {10, W}, {5, B}, {14, B}, {23, B}}),
     1,
     {10, 19, 2},
     MakeBoard({{1, W}, {19, W}, {5, B}, {23, B}}),
     1},
    {"CrowningJumpEndsTheTurn",
     MakeBoard({{22, W}, {27, B}, {28, B}}),
     1,
     {22, 31, 4},
     MakeBoard({{31, WK}, {28, B}}),
     -1},
    {"BlackJumpThatContinues",
     MakeBoard({{23, B}, {19, W}, {10, W}}),
     -1,
     {23, 14, 2},
     MakeBoard({{14, B}, {10, W}}),
     -1},
    {"KingJumpContinuesBackwards",
     MakeBoard({{19, WK}, {14, B}, {6, B}}),
     1,
     {19, 10, 2},
     MakeBoard({{10, WK}, {6, B}}),
     1},
    {"BlackKingJumpOntoRowOne",
     MakeBoard({{10, BK}, {6, W}, {30, W}}),
     -1,
     {10, 3, 2},
     MakeBoard({{3, BK}, {30, W}}),
     1},
    {"BlackCrowningJump",
     MakeBoard({{11, B}, {6, W}, {7, W}}),
     -1,
     {11, 4, 4},
     MakeBoard({{4, BK}, {6, W}}),
     1},
    {"KindZeroDoesNothing", oracle::StartBoard(), 1, {9, 13, 0}, oracle::StartBoard(), 1},
    {"KindFiveDoesNothing", oracle::StartBoard(), -1, {21, 17, 5}, oracle::StartBoard(), -1},
    {"NegativeKindDoesNothing", oracle::StartBoard(), 1, {9, 13, -1}, oracle::StartBoard(), 1},
    {"EmptyRecordDoesNothing", MakeBoard({{14, WK}}), 1, {0, 0, 0}, MakeBoard({{14, WK}}), 1},
};

INSTANTIATE_TEST_SUITE_P(Moves, MakeMoveCase, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return info.param.name; });

// After a continued jump the side may capture with any piece, not only the one that jumped.
TEST(MakeMove, ContinuationLeavesEveryCaptureOfTheSideOpen) {
    TBoard board = MakeBoard({{1, W}, {10, W}, {5, B}, {14, B}, {23, B}});
    std::int32_t side = 1;
    game::MakeMove({10, 19, 2}, board, side);
    ASSERT_EQ(side, 1);
    TMoveList list{};
    std::int32_t count = 0;
    game::FindMoves(side, board, list, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list[1], (TMove{1, 10, 2}));
    EXPECT_EQ(list[2], (TMove{19, 28, 2}));
}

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

TEST_P(CheckGameOverCase, SetsTheResultOnlyWhenNoMoveIsLeft) {
    const ResultCase& c = GetParam();
    std::int32_t result = c.before;
    game::CheckGameOver(c.board, c.count, result);
    EXPECT_EQ(result, c.after);
}

const ResultCase kResultCases[] = {
    {"MovesLeftKeepNoResult", oracle::StartBoard(), 3, 0, 0},
    {"MovesLeftKeepAnEarlierResult", oracle::StartBoard(), 3, 2, 2},
    {"OneMoveLeftKeepsTheResult", MakeBoard({{14, W}}), 1, 3, 3},
    {"OnlyWhitePieces", MakeBoard({{14, W}, {30, WK}}), 0, 0, 1},
    {"OnlyBlackPieces", MakeBoard({{3, B}, {14, BK}}), 0, 0, 2},
    {"BothColoursAreADraw", oracle::StartBoard(), 0, 0, 3},
    {"BlockedWhiteIsADraw", MakeBoard({{4, W}, {8, B}, {7, BK}, {11, BK}}), 0, 0, 3},
    {"EmptyBoardIsAWhiteWin", MakeBoard({}), 0, 0, 1},
    {"ResultOverwritesAnEarlierOne", MakeBoard({{3, B}}), 0, 1, 2},
    {"CellZeroIsNotAPiece", MakeBoard({{14, W}}, -1), 0, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Positions, CheckGameOverCase, ::testing::ValuesIn(kResultCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
