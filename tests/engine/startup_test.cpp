// Tests what the computer does first in a fresh process. This program holds one test, so that it
// runs first whichever way the tests are started.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "game.h"
#include "oracle/rules.h"
#include "preferences.h"

namespace {

using game::TBoard;

TEST(ProcessStart, OpeningAtEasyIsAStepAndTheSameInEveryRun) {
    ASSERT_EQ(game::RandomSeed, 0U);
    ASSERT_EQ(preferences::WhitePlayer, preferences::kHuman);
    ASSERT_EQ(preferences::BlackPlayer, preferences::kHuman);

    preferences::WhitePlayer = preferences::kEasy;
    TBoard board{};
    std::int32_t side = 0;
    game::NewGame(board, side);
    EXPECT_EQ(side, -1);
    EXPECT_TRUE(oracle::IsAfterAnOpeningMove(board));
    const std::uint32_t seedAfterOpening = game::RandomSeed;
    EXPECT_GT(oracle::DrawsBetween(0, seedAfterOpening, 100000), 0);

    // Every run starts from the state just checked, so a second start from it is a new run.
    game::RandomSeed = 0;
    TBoard again{};
    game::NewGame(again, side);
    EXPECT_EQ(again, board);
    EXPECT_EQ(game::RandomSeed, seedAfterOpening);

    game::RandomSeed = 0;
    EXPECT_EQ(game::Evaluate(oracle::StartBoard()), std::ldexp(1.0, -37))
        << "first evaluation of a run";
    preferences::WhitePlayer = preferences::kHuman;
}

}  // namespace
