// Tests the static evaluation, to the last bit, and its random generator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

#include "game.h"
#include "oracle/notation.h"
#include "oracle/rules.h"

namespace {

using game::TBoard;
using oracle::Board;

// Evaluates the board with its random part drawn as exactly 0.
double FixedValue(const TBoard& board) {
    // The draw moves the state on to 0 and returns that new state divided by 2^32, so it is 0.0
    // and adds nothing to the value.
    game::RandomSeed = oracle::SeedBeforeZeroDraw();
    const double value = game::Evaluate(board);
    // One draw from the prepared seed leaves exactly 0. A second draw would leave 1, and an
    // evaluation without a draw would leave the seed as it was, so this check pins the number of
    // draws.
    EXPECT_EQ(game::RandomSeed, 0U) << "one draw per evaluation";
    return value;
}

// Adds the material up piece by piece, in the order of the squares.
double SumInOrder(std::initializer_list<double> pieces) {
    // The order of the arguments matters: each addition rounds, so the same numbers in another
    // order can end one bit apart.
    double sum = 0.0;
    for (const double p : pieces)
        sum += p;
    return sum;
}

struct ValueCase {
    std::string name;
    TBoard board;
    // The terms in the order they are added, each rounded as it is added.
    double expected;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class EvaluateCase : public ::testing::TestWithParam<ValueCase> {};

// The literal sum is compared with the engine and with the oracle, without a tolerance, so a term
// added in a different order fails even if only the last bit moves.
TEST_P(EvaluateCase, AddsTheTermsInOrder) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(FixedValue(c.board), c.expected);
    EXPECT_EQ(oracle::Value(c.board, oracle::SeedBeforeZeroDraw()), c.expected);
}

// Both hold two kings and three men, 6.8 in all. They must stand above the table that uses them,
// because globals of one source file are initialized from top to bottom.
const double kSixPointEightUp = SumInOrder({1.9, 1.9, 1.0, 1.0, 1.0});
const double kSixPointEightDown = SumInOrder({1.0, 1.0, 1.0, 1.9, 1.9});

// Each sum is twice the material difference (man 1.0, king 1.9), then 1.6 for a side that can
// capture, 0.8 per crowning move, 0.03125 for the side in the lead, and last the distance term of
// a lone white king. CrowningMovesCountOneByOne gives -2 + 0.8 + 0.8 - 0.8 - 0.03125 = -1.23125.
// In LoneWhiteKingNearestBlackPiece the king on (1, 1) is 6 columns and 4 rows from the man on (7,
// 5), hence 10; the man on (8, 8) would give 14.
const ValueCase kValueCases[] = {
    {"StartPosition", oracle::StartBoard(), 0.0},
    {"EmptyBoard", Board(".... .... .... .... .... .... .... ...."), 0.0},
    {"CaptureBonus", Board(".... w... .w.. .b.. .... .... .... ...."),
     2.0 * (2.0 - 1.0) + 1.6 + 0.03125},
    {"CaptureBonusCountsOnce", Board(".... www. www. .bb. .... .... .... ...."),
     2.0 * (6.0 - 2.0) + 1.6 + 0.03125},
    {"CrowningMovesCountOneByOne", Board(".... ...b .... .... ...b .... .w.. ...."),
     2.0 * (1.0 - 2.0) + 0.8 + 0.8 - 0.8 - 0.03125},
    {"CrowningJumpCountsAsBoth", Board(".... .... .... .... .w.. .w.. ..b. ...."),
     2.0 * (2.0 - 1.0) + 1.6 + 0.8 + 0.03125},
    {"BothSidesCaptureBlackCrowningJumps", Board(".... .ww. ..b. .... .... .... .... ...."),
     2.0 * (2.0 - 1.0) + 1.6 - 1.6 - 0.8 - 0.8 + 0.03125},
    {"LoneWhiteKingNearestBlackPiece", Board("W... .... .... .... ...b .... .... ...b"),
     2.0 * (1.9 - 2.0) - 0.03125 + 10},
    {"LoneWhiteKingAgainstAKing", Board("W... .... .... .... .... .... .... ...B"),
     2.0 * (1.9 - 1.9) + 14},
    {"LoneWhiteKingWithoutBlackPieces", Board(".... .... .... .W.. .... .... .... ...."),
     2.0 * (1.9 - 0.0) + 0.03125 + 1000000},
    {"LoneBlackKingGetsNoDistance", Board("ww.. .... .... .B.. .... .... .... ...."),
     2.0 * (2.0 - 1.9) + 0.03125},
    {"WhiteKingWithAManGetsNoDistance", Board("w... .... .... .W.. .... .... .... .b.."),
     2.0 * (SumInOrder({1.0, 1.9}) - 1.0) + 0.03125},
    // Equal numbers of men and kings: no lead, though the sums differ in the last bit.
    {"KingsBeforeMenAgainstMenBeforeKings", Board("WWww w... .... .... .... .... .bbb ..BB"),
     2.0 * (kSixPointEightUp - kSixPointEightDown)},
    {"MenBeforeKingsAgainstKingsBeforeMen", Board("wwwW W... .... .... .... BBbb b... ...."),
     2.0 * (kSixPointEightDown - kSixPointEightUp)},
};

INSTANTIATE_TEST_SUITE_P(Positions, EvaluateCase, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return info.param.name; });

TEST(EvaluateRounding, SquareOrderOfTheMaterialShowsInTheLastBits) {
    // If both orders rounded to the same sum, the two king-and-man cases would pass for any order
    // of adding, so the difference itself is asserted first.
    ASSERT_NE(kSixPointEightUp, kSixPointEightDown) << "the cases above would not tell";
    EXPECT_NE(2.0 * (kSixPointEightUp - kSixPointEightDown), 0.0);
}

// Any position, any state of the generator: the independent statement of the value agrees
// to the last bit.
TEST(EvaluateRandomPositions, MatchTheIndependentValueExactly) {
    std::mt19937 rng(20261222);
    for (int i = 0; i < 3000; ++i) {
        const TBoard board = oracle::RandomPosition(rng);
        const auto seed = static_cast<std::uint32_t>(rng());
        game::RandomSeed = seed;
        const double value = game::Evaluate(board);
        ASSERT_EQ(value, oracle::Value(board, seed)) << "position " << i;
        ASSERT_EQ(game::RandomSeed, oracle::NextSeed(seed));
    }
}

TEST(Evaluate, FirstEvaluationOfTheStartPositionIsTwoToTheMinus37) {
    game::RandomSeed = 0;
    // The first draw from state 0 is 2^-32, and the balanced start position has no other term;
    // 2^-37 is that draw times 1/32.
    EXPECT_EQ(game::Evaluate(oracle::StartBoard()), std::ldexp(1.0, -37));
}

TEST(NextRandom, FirstDrawsFromTheStartState) {
    game::RandomSeed = 0;
    EXPECT_EQ(game::NextRandom(), std::ldexp(1.0, -32));
    EXPECT_EQ(game::RandomSeed, 1U);
    // The second state is 134775813 * 1 + 1 = 134775814, and divided by 2^32 that is about
    // 0.0313799. The tolerance covers the rounding of the seven-digit literal.
    EXPECT_NEAR(game::NextRandom(), 0.0313799, 5e-8);
    EXPECT_EQ(game::RandomSeed, 134775814U);
    EXPECT_NEAR(game::NextRandom(), 0.8610485, 5e-8);
}

TEST(NextRandom, FollowsTheLinearCongruenceModuloTwoTo32) {
    // The starts include both ends of the unsigned range and the largest signed value, where a
    // signed or wider multiplication would first go wrong.
    for (const std::uint32_t start : {0U, 1U, 0x7FFFFFFFU, 0xFFFFFFFFU, 3141592653U}) {
        game::RandomSeed = start;
        std::uint32_t seed = start;
        for (int i = 0; i < 1000; ++i) {
            seed = oracle::NextSeed(seed);
            const double draw = game::NextRandom();
            ASSERT_EQ(game::RandomSeed, seed);
            ASSERT_EQ(draw, static_cast<double>(seed) / 4294967296.0);
            // A state read as signed would give a negative draw from 2^31 upwards.
            ASSERT_GE(draw, 0.0);
            ASSERT_LT(draw, 1.0);
        }
    }
}

TEST(NextRandom, WrapsAroundAndCanDrawZero) {
    game::RandomSeed = 0xFFFFFFFFU;
    game::NextRandom();
    // The start is -1 modulo 2^32, so the product is -134775813 and the next state is that plus 1,
    // in unsigned arithmetic.
    EXPECT_EQ(game::RandomSeed, 0U - 134775813U + 1U);
    game::RandomSeed = oracle::SeedBeforeZeroDraw();
    EXPECT_EQ(game::NextRandom(), 0.0);
    EXPECT_EQ(game::RandomSeed, 0U);
}

}  // namespace
