// Tests Sign, the square numbering in both directions, and the start of a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game.h"
#include "oracle/rules.h"
#include "preferences.h"

namespace {

using game::TBoard;
using game::TMove;

// Two-sided limits show that only the sign comes back, not the value: -5 and INT32_MIN both give
// -1. INT32_MIN has no positive counterpart in 32 bits, so an approach that negated its argument
// would overflow there.
TEST(Sign, GivesTheSignOfAnyInteger) {
    const struct {
        std::int32_t value;
        std::int32_t sign;
    } cases[] = {{INT32_MIN, -1}, {-5, -1}, {-2, -1}, {-1, -1},      {0, 0},
                 {1, 1},          {2, 1},   {7, 1},   {INT32_MAX, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(game::Sign(c.value), c.sign) << c.value;
}

// The board as drawn, top row first: the square number of each dark square, 0 for light.
constexpr std::int32_t kDrawing[8][8] = {{0, 29, 0, 30, 0, 31, 0, 32}, {25, 0, 26, 0, 27, 0, 28, 0},
                                         {0, 21, 0, 22, 0, 23, 0, 24}, {17, 0, 18, 0, 19, 0, 20, 0},
                                         {0, 13, 0, 14, 0, 15, 0, 16}, {9, 0, 10, 0, 11, 0, 12, 0},
                                         {0, 5, 0, 6, 0, 7, 0, 8},     {1, 0, 2, 0, 3, 0, 4, 0}};

TEST(Squares, MatchTheDrawingOfTheBoardBothWays) {
    for (std::int32_t line = 0; line < 8; ++line) {
        for (std::int32_t col = 1; col <= 8; ++col) {
            const std::int32_t square = kDrawing[line][col - 1];
            if (square == 0) continue;
            const std::int32_t row = 8 - line;
            // Neither -99 can be a coordinate on the board, so an output that the call leaves
            // unwritten fails the comparison.
            std::int32_t column = -99;
            std::int32_t gotRow = -99;
            game::SquareToCoords(square, column, gotRow);
            EXPECT_EQ(column, col) << "square " << square;
            EXPECT_EQ(gotRow, row) << "square " << square;
            std::int32_t back = -99;
            game::CoordsToSquare(col, row, back);
            EXPECT_EQ(back, square) << "column " << col << " row " << row;
        }
    }
}

TEST(Squares, NamedCornersAndEdges) {
    const struct {
        std::int32_t square, column, row;
    } cases[] = {{1, 1, 1}, {4, 7, 1}, {5, 2, 2}, {13, 2, 4}, {20, 7, 5}, {32, 8, 8}};
    for (const auto& c : cases) {
        std::int32_t column = 0;
        std::int32_t row = 0;
        game::SquareToCoords(c.square, column, row);
        EXPECT_EQ((oracle::Coords{column, row}), (oracle::Coords{c.column, c.row})) << c.square;
        std::int32_t square = 0;
        game::CoordsToSquare(c.column, c.row, square);
        EXPECT_EQ(square, c.square);
    }
}

// A round trip alone would accept a wrong numbering that both conversions share; the comparison
// with the drawing rules that out.
TEST(Squares, RoundTripForEverySquare) {
    for (std::int32_t square = 1; square <= 32; ++square) {
        std::int32_t column = 0;
        std::int32_t row = 0;
        game::SquareToCoords(square, column, row);
        // Dark squares are those whose column and row add up to an even number: square 1 is (1,
        // 1), square 5 is (2, 2).
        EXPECT_EQ((column + row) % 2, 0) << "square " << square << " is not dark";
        std::int32_t back = 0;
        game::CoordsToSquare(column, row, back);
        EXPECT_EQ(back, square);
    }
}

// Off the board both conversions apply their formulas with division truncated toward zero.
TEST(Squares, OffBoardCoordinatesGiveTheFormulasValue) {
    // The values fit 4 * (row - 1) + (column + 1) / 2. Column -4 in row 1 gives 0 + (-3 / 2) = -1,
    // where rounding down would give -2. Distinct places may share a number: columns 0, -1 and -2
    // of row 3 all give 8.
    const struct {
        std::int32_t column, row, square;
    } cases[] = {{0, 3, 8},  {-1, 3, 8},  {9, 3, 13},  {1, 0, -3}, {2, 9, 33},
                 {-2, 3, 8}, {-3, 1, -1}, {-4, 1, -1}, {0, 0, -4}, {10, 8, 33}};
    for (const auto& c : cases) {
        std::int32_t square = 12345;
        game::CoordsToSquare(c.column, c.row, square);
        EXPECT_EQ(square, c.square) << "column " << c.column << " row " << c.row;
    }
}

TEST(Squares, OffBoardSquaresGiveTheFormulasCoordinates) {
    // The rows fit (square + 3) / 4, and the columns 2 * ((square - 1) % 4) plus 1 in an odd row
    // or 2 in an even one. The remainder keeps the sign of the dividend: for square -1 it is -2,
    // so the column is -4 + 2 = -2 and the row 2 / 4 = 0.
    const struct {
        std::int32_t square, column, row;
    } cases[] = {{0, 0, 0}, {33, 1, 9}, {-1, -2, 0}, {-4, 0, 0}, {-5, -2, -0}, {36, 7, 9}};
    for (const auto& c : cases) {
        std::int32_t column = 12345;
        std::int32_t row = 12345;
        game::SquareToCoords(c.square, column, row);
        EXPECT_EQ((oracle::Coords{column, row}), (oracle::Coords{c.column, c.row})) << c.square;
    }
}

class NewGameTest : public ::testing::Test {
protected:
    // WhitePlayer is a global that outlives a test, so a computer player left in it would change
    // what NewGame does in later tests.
    void TearDown() override { preferences::WhitePlayer = preferences::kHuman; }
};

TEST_F(NewGameTest, WithAPersonAsWhiteLaysOutTheMenAndGivesWhiteTheMove) {
    for (const std::int32_t cellZero : {0, 1, -2, 77}) {
        TBoard board{};
        // Every cell starts with a value other than empty, so a square that NewGame failed to
        // reset would show. Cell 0 is no square of the board, and whatever it held must survive.
        board.fill(-2);
        board[0] = cellZero;
        std::int32_t side = 5;
        const std::uint32_t seed = game::RandomSeed;
        game::NewGame(board, side);
        EXPECT_EQ(board, oracle::StartBoard(cellZero));
        EXPECT_EQ(side, 1);
        EXPECT_EQ(game::RandomSeed, seed) << "a person's game searches nothing";
    }
}

// The opening is the search's choice at depth 2 x level, applied to the board.
TEST_F(NewGameTest, WithTheComputerAsWhitePlaysOneOfTheSevenOpeningSteps) {
    const TBoard start = oracle::StartBoard(0);
    // Only the men of row 3 can step: square 9 at the edge has one step, squares 10, 11 and 12
    // have two each, which makes seven.
    const auto steps = oracle::ListMoves(start, 1).moves;
    ASSERT_EQ(steps.size(), 7U);
    for (const std::int32_t level : {preferences::kEasy, preferences::kNormal}) {
        SCOPED_TRACE(level);
        preferences::WhitePlayer = level;
        // The search can draw on RandomSeed, so the direct call and NewGame must start from the
        // same seed for their moves and final seeds to be comparable.
        game::RandomSeed = 0;
        const TMove chosen = game::ChooseMove(start, 1, preferences::DepthOf(level));
        const std::uint32_t seedAfterChoice = game::RandomSeed;

        game::RandomSeed = 0;
        // Cell 0 is -9 here but 0 in the board searched above, so equal results also show that its
        // content does not sway the choice.
        TBoard board = oracle::StartBoard(-9);
        std::int32_t side = 0;
        game::NewGame(board, side);
        EXPECT_EQ(side, -1);
        EXPECT_EQ(game::RandomSeed, seedAfterChoice);
        // The expected position comes from the oracle's own move-making, not from the engine code
        // under test.
        TBoard expected = oracle::StartBoard(-9);
        oracle::Play(expected, 1, chosen);
        EXPECT_EQ(board, expected);
        // Comparing NewGame with ChooseMove would not expose an illegal move common to both; the
        // oracle's list does.
        EXPECT_NE(std::find(steps.begin(), steps.end(), chosen), steps.end());

        game::RandomSeed = 0;
        TBoard again = oracle::StartBoard(-9);
        // The variable side still holds -1 from the first game, and the opening must not depend on
        // it.
        game::NewGame(again, side);
        EXPECT_EQ(again, board) << "the same seed gives the same opening";
        EXPECT_EQ(game::RandomSeed, seedAfterChoice);
    }
}

}  // namespace
