// Plays whole games of the computer against itself, from RandomSeed 0 as at process start:
// the engine and the reference choose the same move at every ply and leave RandomSeed in
// the same place, whatever the levels of the two sides.
#include <gtest/gtest.h>

#include <string>

#include "preferences.h"
#include "reference/reference.h"
#include "sample.h"
#include "twin.h"

namespace search_test {
namespace {

using game::TBoard;
using game::TMove;
using preferences::kEasy;
using preferences::kHard;
using preferences::kNormal;

struct GameCase {
    const char* name;
    std::int32_t whiteLevel;
    std::int32_t blackLevel;
    int maxPlies;  // before scaling

    friend void PrintTo(const GameCase& c, std::ostream* out) { *out << c.name; }
};

// Does NewGame with the computer playing White's first move, with the reference player.
void NewReferenceGame(TBoard& board, std::int32_t& side, std::int32_t whiteLevel) {
    const std::int32_t saved = preferences::WhitePlayer;
    preferences::WhitePlayer = preferences::kHuman;
    game::NewGame(board, side);
    preferences::WhitePlayer = saved;
    MakeMove(reference::ChooseMove(board, side, preferences::DepthOf(whiteLevel)), board, side);
}

class ComputerGame : public testing::TestWithParam<GameCase> {
protected:
    void TearDown() override { preferences::WhitePlayer = preferences::kHuman; }
    HookScope hooks_;
};

// Checks that both players' openings from RandomSeed 0 leave the same board, side and RandomSeed.
void ExpectTheSameOpening(std::int32_t whiteLevel, TBoard& board, std::int32_t& side) {
    game::RandomSeed = 0;
    TBoard literalBoard{};
    std::int32_t literalSide = 0;
    NewReferenceGame(literalBoard, literalSide, whiteLevel);
    const std::uint32_t literalSeed = game::RandomSeed;

    game::RandomSeed = 0;
    preferences::WhitePlayer = whiteLevel;
    game::NewGame(board, side);
    ASSERT_EQ(game::RandomSeed, literalSeed) << "opening move";
    ASSERT_EQ(board, literalBoard) << "opening move";
    ASSERT_EQ(side, literalSide);
}

TEST_P(ComputerGame, PlaysTheSameMovesAsTheReference) {
    const GameCase& c = GetParam();
    TBoard board{};
    std::int32_t side = 0;
    ExpectTheSameOpening(c.whiteLevel, board, side);
    if (HasFatalFailure()) return;

    const int maxPlies = Scaled(c.maxPlies);
    for (int ply = 1; ply < maxPlies && MoveCount(board, side) > 0; ++ply) {
        const std::int32_t depth = preferences::DepthOf(side > 0 ? c.whiteLevel : c.blackLevel);
        const std::uint32_t seed = game::RandomSeed;
        const Outcome expected =
            RunFrom(seed, [&] { return Bits(reference::ChooseMove(board, side, depth)); });
        TMove engine{};
        const Outcome actual = RunFrom(seed, [&] {
            engine = game::ChooseMove(board, side, depth);
            return Bits(engine);
        });
        ASSERT_EQ(actual, expected) << "ply " << ply;
        MakeMove(engine, board, side);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ComputerGame,
                         testing::Values(GameCase{"EasyAgainstEasy", kEasy, kEasy, 400},
                                         GameCase{"NormalAgainstNormal", kNormal, kNormal, 400},
                                         GameCase{"EasyAgainstNormal", kEasy, kNormal, 400},
                                         GameCase{"NormalAgainstEasy", kNormal, kEasy, 400},
                                         GameCase{"HardAgainstHard", kHard, kHard, 6},
                                         GameCase{"HardAgainstEasy", kHard, kEasy, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace search_test
