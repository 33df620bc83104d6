// Compares the engine's search with the literal reference on positions from random play and random
// endings: every value to the last bit, every chosen move, RandomSeed afterwards and the number of
// message-hook calls, for both sides at depths 0 to 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "fast/search.h"
#include "reference/reference.h"
#include "sample.h"
#include "twin.h"

namespace search_test {
namespace {

using game::TBoard;
using game::TMove;

// Both counts pass through Scaled. The number of game positions is an upper bound, since the games
// may yield fewer, while the endings are made to the exact number.
struct DepthCase {
    std::int32_t depth;
    int gamePositions;  // taken from random games
    int endings;        // sparse random boards
    bool everyMove;     // RateMove on every listed move, not only the first and last

    friend void PrintTo(const DepthCase& c, std::ostream* out) { *out << "depth " << c.depth; }
};

// Lists the piece codes of squares 1 to 32 in order, enough to rebuild a failing position by hand.
std::string Describe(const Sample& s, std::int32_t side, std::int32_t depth) {
    std::ostringstream text;
    text << "side " << side << " depth " << depth << ":";
    for (int sq = 1; sq <= 32; ++sq)
        text << ' ' << s.board[sq];
    return text.str();
}

// Games, shuffle and endings draw from the one generator in this order, and the caller goes on
// with it for its seeds, so changing a count here changes the later samples and seeds too.
std::vector<Sample> SamplesFor(const DepthCase& c, std::mt19937& rng) {
    std::vector<Sample> all = RandomGamePositions(rng, 40, 200);
    // Positions of one game lie next to each other, so without the shuffle the cut below would
    // keep only the first games.
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(std::min(all.size(), static_cast<std::size_t>(Scaled(c.gamePositions))));
    const std::vector<Sample> endings = RandomEndings(rng, Scaled(c.endings));
    all.insert(all.end(), endings.begin(), endings.end());
    return all;
}

// Rates the listed moves one by one with both implementations from the same seed. The leaf cache
// is not cleared here, so the engine also meets leaves kept from earlier calls.
void ExpectSameRateMoves(const TBoard& board, std::int32_t side, std::int32_t depth, bool everyMove,
                         std::uint32_t seed) {
    game::TMoveList moves;
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    for (std::int32_t i = 1; i <= count; ++i) {
        // The list counts from 1, so with 7 moves and everyMove false only records 1 and 7 are
        // rated.
        if (!everyMove && i != 1 && i != count) continue;
        const TMove m = moves[i];
        const Outcome literal =
            RunFrom(seed, [&] { return Bits(reference::RateMove(board, side, m, depth)); });
        const Outcome engine =
            RunFrom(seed, [&] { return Bits(game::RateMove(board, side, m, depth)); });
        EXPECT_EQ(engine, literal) << "RateMove of record " << i;
    }
}

// The engine keeps leaves between searches; its results must not depend on them, so each
// call is made once from an empty cache and once from what the calls before left there.
void ExpectSameCall(std::uint32_t seed, const std::function<std::uint64_t()>& engine,
                    const std::function<std::uint64_t()>& literal, const char* what) {
    const Outcome expected = RunFrom(seed, literal);
    game::fast::ClearLeafCache();
    EXPECT_EQ(RunFrom(seed, engine), expected) << what << " from an empty cache";
    // This run finds the leaves the run above kept. RunFrom puts the seed and the hook count back
    // first, so an answer from the cache must still leave RandomSeed and the number of hook calls
    // as the reference does.
    EXPECT_EQ(RunFrom(seed, engine), expected) << what << " again";
}

void ExpectSameSearch(const Sample& s, std::int32_t side, const DepthCase& c, std::uint32_t seed) {
    SCOPED_TRACE(Describe(s, side, c.depth));
    const TBoard& b = s.board;
    const std::int32_t d = c.depth;
    ExpectSameCall(
        seed, [&] { return Bits(game::LookAhead(b, side, d)); },
        [&] { return Bits(reference::LookAhead(b, side, d)); }, "LookAhead");
    ExpectSameCall(
        seed, [&] { return Bits(game::ChooseMove(b, side, d)); },
        [&] { return Bits(reference::ChooseMove(b, side, d)); }, "ChooseMove");
    ExpectSameRateMoves(b, side, d, c.everyMove, seed);
}

class SearchMatchesReference : public testing::TestWithParam<DepthCase> {
protected:
    // As a fixture member it has the counting hooks in place before the test body starts. Without
    // them both hook counts would stay 0 and compare equal whatever the searches did.
    HookScope hooks_;
};

TEST_P(SearchMatchesReference, ForBothSides) {
    const DepthCase& c = GetParam();
    // The seed depends on the depth alone, 1003 for depth 3, so a case gives the same samples when
    // run by itself.
    std::mt19937 rng(1000 + c.depth);
    for (const Sample& s : SamplesFor(c, rng)) {
        const std::uint32_t seed = rng();
        ExpectSameSearch(s, s.side, c, seed);
        // The side not to move is searched as well, which brings in pairs of board and side that
        // the random games did not reach.
        ExpectSameSearch(s, -s.side, c, seed);
        // The EXPECT checks do not end the test, so this stops after the first sample that
        // differs, once both its sides are reported.
        if (HasFailure()) return;
    }
}

// The sample counts fall as the depth grows because a deeper search visits more positions. Depths
// 3 and 4 also rate only the first and last move.
INSTANTIATE_TEST_SUITE_P(
    Depths, SearchMatchesReference,
    testing::Values(DepthCase{0, 3000, 2000, true}, DepthCase{1, 1500, 1000, true},
                    DepthCase{2, 600, 400, true}, DepthCase{3, 200, 150, false},
                    DepthCase{4, 40, 60, false}),
    [](const auto& info) { return "Depth" + std::to_string(info.param.depth); });

// No HookScope is installed here, so the hook counts are 0 on both sides and the comparison rests
// on the value's bits and RandomSeed.
TEST(EvaluateMatchesReference, BitForBit) {
    std::mt19937 rng(77);
    std::vector<Sample> samples = RandomGamePositions(rng, Scaled(200), 200);
    const std::vector<Sample> endings = RandomEndings(rng, Scaled(20000));
    samples.insert(samples.end(), endings.begin(), endings.end());
    for (const Sample& s : samples) {
        const std::uint32_t seed = rng();
        ASSERT_EQ(RunFrom(seed, [&] { return Bits(game::Evaluate(s.board)); }),
                  RunFrom(seed, [&] { return Bits(reference::Evaluate(s.board)); }))
            << Describe(s, s.side, 0);
    }
}

// Starts at index 1 because the squares are numbered from 1.
std::int64_t Pieces(const Sample& s, std::int32_t code) {
    return std::count(s.board.begin() + 1, s.board.end(), code);
}

// The samples hold what the comparison is meant to cover.
TEST(DifferentialSample, CoversTheCasesThatMatter) {
    // These counts are not scaled, so the thresholds below hold or fail alike at every
    // QUINDLE_SEARCH_TEST_SCALE.
    std::mt19937 rng(5);
    std::vector<Sample> samples = RandomGamePositions(rng, 40, 200);
    const std::vector<Sample> endings = RandomEndings(rng, 400);
    samples.insert(samples.end(), endings.begin(), endings.end());
    int continuing = 0;
    int bothKings = 0;
    int loneWhiteKing = 0;
    int noMoves = 0;
    int crowning = 0;
    for (const Sample& s : samples) {
        game::TMoveList moves;
        std::int32_t count = 0;
        game::FindMoves(s.side, s.board, moves, count);
        continuing += s.continuing ? 1 : 0;
        bothKings += Pieces(s, 2) > 0 && Pieces(s, -2) > 0 ? 1 : 0;
        loneWhiteKing += Pieces(s, 2) == 1 && Pieces(s, 1) == 0 ? 1 : 0;
        noMoves += count == 0 ? 1 : 0;
        // The moves fill records 1 to count, so a count of 3 covers moves[1] to moves[3]. Kinds
        // above kJump are the ones counted as crowning.
        crowning +=
            static_cast<int>(std::count_if(moves.begin() + 1, moves.begin() + 1 + count,
                                           [](const TMove& m) { return m.Kind > game::kJump; }));
    }
    EXPECT_GT(continuing, 10);
    EXPECT_GT(bothKings, 10);
    EXPECT_GT(loneWhiteKing, 10);
    EXPECT_GT(noMoves, 10);
    EXPECT_GT(crowning, 10);
}

// A hook that answers false stops both searches at the same call, with the same move
// returned and RandomSeed in the same place; the next search starts afresh.
TEST(StoppedSearchMatchesReference, AtEveryStopPoint) {
    HookScope hooks;
    std::mt19937 rng(31);
    std::vector<Sample> samples = RandomGamePositions(rng, 4, 120);
    std::shuffle(samples.begin(), samples.end(), rng);
    samples.resize(static_cast<std::size_t>(Scaled(60)));
    for (const Sample& s : samples) {
        const std::int32_t depth = 2 + static_cast<std::int32_t>(rng() % 2);
        const std::uint32_t seed = rng();
        auto literal = [&] { return Bits(reference::ChooseMove(s.board, s.side, depth)); };
        auto engine = [&] { return Bits(game::ChooseMove(s.board, s.side, depth)); };
        // Runs to the end, as the stop point is 0 here, and so gives the number of hook calls from
        // which the stops are chosen: the first, a random one and the last. With 50 calls the
        // random stop lies between 1 and 50.
        const std::int64_t total = RunFrom(seed, literal).hookCalls;
        for (const std::int64_t stop :
             {std::int64_t{1}, 1 + static_cast<std::int64_t>(rng() % total), total}) {
            SetStopAt(stop);
            SCOPED_TRACE(Describe(s, s.side, depth) + " stop at " + std::to_string(stop));
            // Odd stop points start from an empty cache and even ones from what earlier searches
            // left, so stops are tried in both states.
            if ((stop & 1) != 0) game::fast::ClearLeafCache();
            EXPECT_EQ(RunFrom(seed, engine), RunFrom(seed, literal));
            // Must come before the next comparison, because RunFrom resets the hook count but not
            // the stop point.
            SetStopAt(0);
            EXPECT_EQ(RunFrom(seed, engine), RunFrom(seed, literal)) << "after a stopped search";
        }
    }
}

}  // namespace
}  // namespace search_test
