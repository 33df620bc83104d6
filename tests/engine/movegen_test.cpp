// Tests the move generator's lists for named positions, and which records of the caller's list and
// which variables it writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game.h"
#include "oracle/notation.h"
#include "oracle/rules.h"

namespace {

using game::kCrowningJump;
using game::kCrowningStep;
using game::kJump;
using game::kStep;
using game::TBoard;
using game::TMove;
using game::TMoveList;
using oracle::Board;

// Matches the oracle's mark for a listing without a capture. Being below record 0, it makes the
// test expect no cleared record.
constexpr std::int32_t kNoCapture = -1;

// `expected` starts at index 0 while the engine's list starts at record 1, so move i is compared
// with expected[i - 1].
struct ListCase {
    std::string name;
    TBoard board;
    std::int32_t side;
    std::vector<TMove> expected;
    // Steps found before the first capture: records 0..this are cleared by it.
    std::int32_t clearedThrough;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

// Returns records that no generation could produce, so that any write shows.
TMoveList Poisoned() {
    TMoveList list;
    for (std::int32_t i = 0; i < 49; ++i)
        list[i] = TMove{100 + i, 200 + i, 9};
    return list;
}

class FindMovesCase : public ::testing::TestWithParam<ListCase> {};

// Each round starts from the same filled list, so every one of the 49 records is either a listed
// move, cleared or unchanged.
TEST_P(FindMovesCase, ListsTheMovesInOrderAndWritesOnlyTheRecordsItMay) {
    const ListCase& c = GetParam();
    const TMoveList before = Poisoned();
    for (const std::int32_t cellZero : {0, 1, -1, 2, -2, 1000}) {
        SCOPED_TRACE("cell 0 holds " + std::to_string(cellZero));
        TBoard board = c.board;
        board[0] = cellZero;
        TMoveList list = before;
        // A leftover count that must be replaced even when the side has no move.
        std::int32_t count = 99;
        game::FindMoves(c.side, board, list, count);
        // This has to stop the test on a mismatch, because the loop below indexes `expected` by
        // the engine's count.
        ASSERT_EQ(count, static_cast<std::int32_t>(c.expected.size()));
        for (std::int32_t i = 1; i <= count; ++i)
            EXPECT_EQ(list[i], c.expected[i - 1]) << i;
        for (std::int32_t i = 0; i < 49; ++i) {
            if (i >= 1 && i <= count) continue;
            // A limit of 0 means that only record 0 is cleared, as when the very first move found
            // is a jump. With a limit of 4 and one listed move, records 0 and 2 to 4 are zero and
            // the rest keep their filling.
            const TMove untouched = i <= c.clearedThrough ? TMove{} : before[i];
            EXPECT_EQ(list[i], untouched) << "record " << i;
        }
        EXPECT_EQ(board[0], cellZero);
    }
}

// The independent statement of the rules agrees on each of these, including the steps that a
// first capture discards.
TEST_P(FindMovesCase, AgreesWithTheIndependentRules) {
    // This checks the table itself: a wrong expectation would otherwise be blamed on the engine.
    const ListCase& c = GetParam();
    const oracle::Listing listing = oracle::ListMoves(c.board, c.side);
    EXPECT_EQ(listing.moves, c.expected);
    EXPECT_EQ(listing.stepsBeforeCapture, c.clearedThrough);
}

// The order within a case matters: start squares ascend, and each piece goes right before left, a
// king forward before backward. In CaptureDiscardsEarlierStepsAndLaterKingSteps the man on 1 has
// one step, the man on 2 has two and the man on 13 has one; then 13 finds its jump over 18. That
// drops the four steps, hence the limit of 4, and the steps of the king on 20 are not added
// afterwards. In WhiteCrowningJumpNoLeftJumpOffBoard the man on 21 could pass 25 only by leaving
// the board.
const ListCase kListCases[] = {
    {"StartWhite",
     oracle::StartBoard(),
     1,
     {{9, 13, kStep},
      {10, 14, kStep},
      {10, 13, kStep},
      {11, 15, kStep},
      {11, 14, kStep},
      {12, 16, kStep},
      {12, 15, kStep}},
     kNoCapture},
    {"StartBlack",
     oracle::StartBoard(),
     -1,
     {{21, 18, kStep},
      {21, 17, kStep},
      {22, 19, kStep},
      {22, 18, kStep},
      {23, 20, kStep},
      {23, 19, kStep},
      {24, 20, kStep}},
     kNoCapture},
    {"LoneWhiteKing",
     Board(".... .... .... .W.. .... .... .... ...."),
     1,
     {{14, 19, kStep}, {14, 18, kStep}, {14, 11, kStep}, {14, 10, kStep}},
     kNoCapture},
    {"LoneBlackKing",
     Board(".... .... .... .B.. .... .... .... ...."),
     -1,
     {{14, 19, kStep}, {14, 18, kStep}, {14, 11, kStep}, {14, 10, kStep}},
     kNoCapture},
    {"KingJumpsAllFourWays",
     Board(".... .... .bb. .W.. .bb. .... .... ...."),
     1,
     {{14, 23, kJump}, {14, 21, kJump}, {14, 7, kJump}, {14, 5, kJump}},
     0},
    {"WhiteManCrowningSteps",
     Board(".... .... .... .... .... .... .w.. ...."),
     1,
     {{26, 30, kCrowningStep}, {26, 29, kCrowningStep}},
     kNoCapture},
    {"BlackManCrowningSteps",
     Board(".... ..b. .... .... .... .... .... ...."),
     -1,
     {{7, 4, kCrowningStep}, {7, 3, kCrowningStep}},
     kNoCapture},
    {"WhiteCrowningJumpNoLeftJumpOffBoard",
     Board(".... .... .... .... .... w... bb.. ...."),
     1,
     {{21, 30, kCrowningJump}},
     0},
    {"BlackCrowningJumps",
     Board(".... .ww. ..b. .... .... .... .... ...."),
     -1,
     {{11, 4, kCrowningJump}, {11, 2, kCrowningJump}},
     0},
    {"WhiteKingJumpOntoRowEightIsAPlainJump",
     Board(".... .... .... .... .... .W.. ..b. ...."),
     1,
     {{22, 31, kJump}},
     3},
    {"BlackKingJumpOntoRowOneIsAPlainJump",
     Board(".... .w.. .B.. .... .... .... .... ...."),
     -1,
     {{10, 3, kJump}},
     3},
    {"CaptureDiscardsEarlierStepsAndLaterKingSteps",
     Board("ww.. .... .... w... .b.W .... ...b ...."),
     1,
     {{13, 22, kJump}},
     4},
    {"ManCapturesKing", Board(".... .... w... B... .... .... .... ...."), 1, {{9, 18, kJump}}, 0},
    {"BlackManCapturesKing",
     Board(".... .... .... .... .W.. .b.. .... ...."),
     -1,
     {{22, 13, kJump}},
     1},
    {"WhiteWithoutPieces", Board(".... .... .... .b.. .... .... .... .B.."), 1, {}, kNoCapture},
    {"BlackWithoutPieces", Board("..W. .... .... .w.. .... .... .... ...."), -1, {}, kNoCapture},
    {"EmptyBoard", Board(".... .... .... .... .... .... .... ...."), 1, {}, kNoCapture},
    {"BlockedWhite", Board("...w ..Bb ..Bb .... .... .... .... ...."), 1, {}, kNoCapture},
    {"ManOnItsCrowningRowHasNoMove",
     Board("..b. .... .... .... .... .... .b.. .w.."),
     1,
     {},
     kNoCapture},
};

INSTANTIATE_TEST_SUITE_P(Positions, FindMovesCase, ::testing::ValuesIn(kListCases),
                         [](const auto& info) { return info.param.name; });

// The caller's count is written once, at the end: a count that shares its storage with an
// empty square of the board does not fill that square during the generation.
TEST(FindMovesCount, IsWrittenOnceAtTheEnd) {
    TBoard board = oracle::StartBoard();
    TMoveList list{};
    // Square 16 is empty at the start and is the first target of the man on 12, the last one with
    // a move.
    constexpr std::int32_t kTargetOfLastMan = 16;
    // The count argument is square 16 itself. A running count stored there would make the square
    // look occupied before the man on 12 is reached, and his step to 16 would be lost.
    game::FindMoves(1, board, list, board[kTargetOfLastMan]);
    EXPECT_EQ(board[kTargetOfLastMan], 7);
    // Had the square been filled early, this record would hold the step from 12 to 15 instead.
    EXPECT_EQ(list[6], (TMove{12, 16, kStep}));
}

TEST(ClearMoves, ZeroesRecordsZeroToFortyEightAndNothingBeyond) {
    struct {
        TMoveList list;
        // Members lie in memory in the order they are declared, so a write past record 48 lands in
        // the guard.
        TMove guard;
    } memory;
    memory.list = Poisoned();
    memory.guard = TMove{7, 8, 9};
    game::ClearMoves(memory.list);
    for (std::int32_t i = 0; i < 49; ++i)
        EXPECT_EQ(memory.list[i], TMove{}) << i;
    EXPECT_EQ(memory.guard, (TMove{7, 8, 9}));
}

}  // namespace
