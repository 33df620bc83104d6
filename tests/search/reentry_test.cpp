// A hook may start a search of its own: the application's pump can run a handler that asks
// the computer for a move. The outer search then goes on with the generator where the
// nested one left it, and the engine still matches the reference call for call, with the
// nested search on the very positions whose leaves the outer one is keeping.
#include <gtest/gtest.h>

#include <random>

#include "fast/search.h"
#include "reference/reference.h"
#include "sample.h"
#include "twin.h"

namespace search_test {
namespace {

constexpr std::int32_t kNestedDepth = 2;
constexpr std::int32_t kOuterDepth = 4;

std::int64_t hookCalls = 0;
std::int64_t nestEvery = 0;  // a nested search at every nestEvery-th call of the hook
bool nesting = false;
Sample nested;

template <game::TMove (*Choose)(game::TBoard, std::int32_t, std::int32_t)>
bool NestingHook() {
    if (++hookCalls % nestEvery == 0 && !nesting) {
        nesting = true;
        Choose(nested.board, nested.side, kNestedDepth);
        nesting = false;
    }
    return true;
}

struct Finish {
    game::TMove move;
    std::uint32_t seed;
    std::int64_t calls;
    bool operator==(const Finish&) const = default;
};

template <game::TMove (*Choose)(game::TBoard, std::int32_t, std::int32_t)>
Finish Search(void (*install)(game::TMessageHook), const Sample& s, std::uint32_t seed) {
    install(&NestingHook<Choose>);
    hookCalls = 0;
    game::RandomSeed = seed;
    const game::TMove move = Choose(s.board, s.side, kOuterDepth);
    install(nullptr);
    return Finish{move, game::RandomSeed, hookCalls};
}

// The nested searches run on other positions and fill the engine's table of leaves
// while the outer search still uses what it found there.
TEST(HookStartsASearch, OuterSearchMatchesReference) {
    std::mt19937 rng(44);
    std::vector<Sample> samples = RandomGamePositions(rng, 3, 100);
    std::erase_if(samples, [](const Sample& s) { return MoveCount(s.board, s.side) == 0; });
    std::shuffle(samples.begin(), samples.end(), rng);
    samples.resize(static_cast<std::size_t>(Scaled(10)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        nested = samples[(i + 1) % samples.size()];
        nestEvery = 3 + static_cast<std::int64_t>(rng() % 5);
        const std::uint32_t seed = rng();
        SCOPED_TRACE("a nested search at every " + std::to_string(nestEvery) + "th hook call");
        const Finish literal = Search<&reference::ChooseMove>(&reference::SetMessageHook, s, seed);
        game::fast::ClearLeafCache();
        const auto installEveryChoice = [](game::TMessageHook hook) { game::SetMessageHook(hook); };
        EXPECT_EQ(Search<&game::ChooseMove>(installEveryChoice, s, seed), literal);
    }
}

}  // namespace
}  // namespace search_test
