// The number of evaluations over fixed positions and depths, counted from how far
// RandomSeed advances: an exact signature of the generator and the search. Any change in
// which positions the search visits changes it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "game.h"
#include "reference.h"

namespace search_test {
namespace {

using game::TBoard;

struct Fixed {
    std::string_view squares;  // squares 1..32: w W b B -
    std::int32_t side;
};

constexpr std::array kPositions{
    Fixed{"wwwwwwwwwwww--------bbbbbbbbbbbb", 1},  Fixed{"wwww-wwwwww-w-w--b-b-bbbbbb-bbbb", 1},
    Fixed{"-www--wwww----b-w-b----w-bbbbbbb", -1}, Fixed{"wwBw-w-www-----w-----wbbwbbbb-bb", 1},
    Fixed{"-w-ww---w---------b-W--w----W-bb", -1}, Fixed{"-----Bbb------------b-------W--b", -1},
    Fixed{"--BB---------W-----------------b", -1},
};
constexpr std::array kDepths{0, 1, 2, 3, 4};

// Total evaluations of one ChooseMove per position and depth, from RandomSeed 0 each.
constexpr std::uint64_t kSignature = 94812;

TBoard BoardOf(std::string_view squares) {
    TBoard board{};
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const char c = squares[i];
        board[i + 1] = c == 'w' ? 1 : c == 'W' ? 2 : c == 'b' ? -1 : c == 'B' ? -2 : 0;
    }
    return board;
}

std::uint64_t StepsFromZero(std::uint32_t seed) {
    std::uint64_t steps = 0;
    for (std::uint32_t s = 0; s != seed; s = s * 134775813U + 1U)
        ++steps;
    return steps;
}

template <typename Choose>
std::uint64_t Evaluations(Choose choose) {
    std::uint64_t total = 0;
    for (const Fixed& p : kPositions) {
        for (const std::int32_t depth : kDepths) {
            game::RandomSeed = 0;
            choose(BoardOf(p.squares), p.side, depth);
            total += StepsFromZero(game::RandomSeed);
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
