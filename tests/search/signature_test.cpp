// Counts the evaluations over fixed positions and depths from how far RandomSeed advances: an exact
// signature of the generator and the search. Any change in which positions the search visits
// changes it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game.h"
#include "oracle/notation.h"
#include "oracle/rules.h"
#include "reference/positions.h"
#include "reference/reference.h"

namespace search_test {
namespace {

constexpr std::array kDepths{0, 1, 2, 3, 4};
constexpr std::int64_t kMostEvaluations = 10000000;

// Total evaluations of one ChooseMove per fixed position and depth, from RandomSeed 0 each.
constexpr std::int64_t kSignature = 154282;

template <typename Choose>
std::int64_t Evaluations(Choose choose) {
    std::int64_t total = 0;
    for (const reference::FixedPosition& p : reference::kFixedPositions) {
        for (const std::int32_t depth : kDepths) {
            game::RandomSeed = 0;
            choose(oracle::Board(p.board), p.side, depth);
            total += oracle::DrawsBetween(0, game::RandomSeed, kMostEvaluations);
        }
    }
    return total;
}

TEST(SearchSignature, EvaluationCountIsPinned) {
    EXPECT_EQ(Evaluations(&game::ChooseMove), kSignature);
    EXPECT_EQ(Evaluations(&reference::ChooseMove), kSignature);
}

}  // namespace
}  // namespace search_test
