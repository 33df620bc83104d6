// Tests the computer's choice: which move it returns, how it rates moves, how many positions it
// evaluates and in which order, and its message hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game.h"
#include "oracle/notation.h"
#include "oracle/rules.h"
#include "reference/search.h"

namespace {

using game::kDrawValue;
using game::kJump;
using game::kStep;
using game::kWinValue;
using game::TBoard;
using game::TMove;
using oracle::Board;

// Bound for counting draws between two generator states. The largest count expected in these tests
// is 500, so a run past the limit, reported as -1, is a plain failure.
constexpr std::int64_t kDrawLimit = 10000000;

// Runs the stated search on the independent rules and value; `seed` follows the draws of the
// evaluations.
struct OracleRules {
    std::uint32_t seed;

    // Converts the oracle's list, which starts at index 0, into one that starts at 1: the count is
    // raised before it is used as the index, so it ends as the number of moves.
    static reference::Moves List(const TBoard& board, std::int32_t side) {
        reference::Moves moves;
        for (const TMove& m : oracle::ListMoves(board, side).moves)
            moves.list.at(static_cast<std::size_t>(++moves.count)) = m;
        return moves;
    }
    static std::int32_t Play(TBoard& board, std::int32_t side, TMove move) {
        return oracle::Play(board, side, move);
    }
    // The value uses the draw that follows `seed`, and the seed then moves on by one draw. This
    // mirrors the engine's single draw per evaluation and keeps both generators in step.
    double Evaluate(const TBoard& board) {
        const double value = oracle::Value(board, seed);
        seed = oracle::NextSeed(seed);
        return value;
    }
    static double ResultValue(const TBoard& board) { return oracle::ResultValue(board); }
    // The oracle's search is never stopped; only the engine's hook can do that.
    static bool Pump() { return true; }
};

// Runs `call` on the stated search over the oracle's rules, the draws starting at `seed`;
// leaves in `seed` where they ended.
template <typename Call>
auto OnTheOracle(std::uint32_t& seed, Call call) {
    OracleRules rules{seed};
    reference::Search<OracleRules> search(rules);
    const auto result = call(search);
    // The evaluations advance the seed inside `rules`, so it is copied back for the caller to
    // compare with the engine's final state or to go on from.
    seed = rules.seed;
    return result;
}

TMove OracleChoose(const TBoard& board, std::int32_t side, std::int32_t depth,
                   std::uint32_t& seed) {
    return OnTheOracle(seed, [&](auto& search) { return search.ChooseMove(board, side, depth); });
}

double OracleLookAhead(const TBoard& board, std::int32_t side, std::int32_t depth,
                       std::uint32_t& seed) {
    return OnTheOracle(seed, [&](auto& search) { return search.LookAhead(board, side, depth); });
}

// Counts the hook's calls and can stop the search at a given call.
struct HookLog {
    // The hook is a plain function without a context argument, so its log has to live in static
    // members. Every test must call Reset before it reads them.
    static inline int calls = 0;
    static inline int stopAt = 0;
    static inline std::uint32_t seedAtStop = 0;
    static bool Pump() {
        ++calls;
        // The first call already counts as 1, so a `stopAt` of 0 never matches and the search runs
        // to its end.
        if (calls != stopAt) return true;
        // Keeps the generator state at the stop. If the state after the search is the same,
        // nothing was evaluated in between.
        seedAtStop = game::RandomSeed;
        return false;
    }
    // Also installs the hook, so a test that wants none must remove it after this call.
    // `seedAtStop` keeps its old value until a stop happens.
    static void Reset(int stop) {
        calls = 0;
        stopAt = stop;
        game::SetMessageHook(&Pump);
    }
};

class SearchTest : public ::testing::Test {
protected:
    // The hook is global to the engine; left in place it would go on counting in later tests.
    void TearDown() override { game::SetMessageHook(nullptr); }
};

// Says whether every position the search reaches from `board` within `depth` + 1 plies, the root
// included, has exactly `b` moves, and those one ply further at least one.
bool BranchesEvenly(const TBoard& board, std::int32_t side, std::int32_t plies, std::size_t b) {
    // `plies` counts down from the depth to 0, and each of those levels needs exactly `b` moves.
    // At -1 one move is enough: such a position is evaluated by the search, whereas one without
    // moves would be scored by its result without a draw and spoil the count.
    const std::vector<TMove> moves = oracle::ListMoves(board, side).moves;
    if (plies < 0) return !moves.empty();
    if (moves.size() != b) return false;
    return std::all_of(moves.begin(), moves.end(), [&](const TMove& m) {
        TBoard next = board;
        // The side comes from the played move, so a jump that continues is followed with the same
        // side.
        const std::int32_t nextSide = oracle::Play(next, side, m);
        return BranchesEvenly(next, nextSide, plies - 1, b);
    });
}

struct EvenCase {
    std::string name;
    TBoard board;
    std::int32_t side;
    std::int32_t b;
    std::int32_t depth;
};

void PrintTo(const EvenCase& c, std::ostream* os) {
    *os << c.name;
}

class EvenTreeCase : public ::testing::TestWithParam<EvenCase> {
protected:
    void TearDown() override { game::SetMessageHook(nullptr); }
};

// Whole-number power; an exponent of 0 gives 1, which the depth 0 case relies on.
std::int64_t Power(std::int64_t base, std::int32_t exponent) {
    std::int64_t result = 1;
    for (std::int32_t i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// Following a line to depth d costs one choice at d - 1 plus the line at d - 1, which adds up to
// (b + 1)^d evaluations. A choice follows one such line for each of its b moves, so it costs b
// times as many. With 4 moves at depth 3 that is 4 * 125 = 500 evaluations and 125 hook calls, one
// for each choice, nested ones included.
TEST_P(EvenTreeCase, EvaluatesBTimesBPlusOneToTheDepthAndPumpsOncePerChoice) {
    const EvenCase& c = GetParam();
    // The formulas hold only for a tree with the same number of moves everywhere, so the position
    // is checked before its counts are.
    ASSERT_TRUE(BranchesEvenly(c.board, c.side, c.depth, static_cast<std::size_t>(c.b)));
    // The second round, without the hook, must give the same move and the same final state: the
    // hook may watch the search but not alter it.
    for (const bool withHook : {true, false}) {
        HookLog::Reset(0);
        if (!withHook) game::SetMessageHook(nullptr);
        constexpr std::uint32_t kStart = 2718281828U;
        game::RandomSeed = kStart;
        std::uint32_t oracleSeed = kStart;
        const TMove chosen = game::ChooseMove(c.board, c.side, c.depth);
        // One draw is made per evaluation, so the distance between two generator states counts the
        // evaluations without any counter in the engine.
        EXPECT_EQ(oracle::DrawsBetween(kStart, game::RandomSeed, kDrawLimit),
                  c.b * Power(c.b + 1, c.depth));
        EXPECT_EQ(HookLog::calls, withHook ? Power(c.b + 1, c.depth) : 0);
        EXPECT_EQ(chosen, OracleChoose(c.board, c.side, c.depth, oracleSeed));
        EXPECT_EQ(game::RandomSeed, oracleSeed);
    }
}

// LookAhead at depth d makes one nested choice at depth d - 1 and follows the chosen line at d - 1.
TEST_P(EvenTreeCase, LookAheadEvaluatesBPlusOneToTheDepth) {
    const EvenCase& c = GetParam();
    ASSERT_TRUE(BranchesEvenly(c.board, c.side, c.depth, static_cast<std::size_t>(c.b)));
    HookLog::Reset(0);
    constexpr std::uint32_t kStart = 161803398U;
    game::RandomSeed = kStart;
    std::uint32_t oracleSeed = kStart;
    const double value = game::LookAhead(c.board, c.side, c.depth);
    EXPECT_EQ(oracle::DrawsBetween(kStart, game::RandomSeed, kDrawLimit), Power(c.b + 1, c.depth));
    // The sum 1 + (b + 1) + ... + (b + 1)^(d - 1) over the nested choices. With 4 moves at depth 3
    // it is 1 + 5 + 25 = 31 = (125 - 1) / 4; at depth 0 it is 0.
    EXPECT_EQ(HookLog::calls, (Power(c.b + 1, c.depth) - 1) / c.b);
    EXPECT_EQ(value, OracleLookAhead(c.board, c.side, c.depth, oracleSeed));
    EXPECT_EQ(game::RandomSeed, oracleSeed);
}

// With an interval the hook runs at every interval-th choice, the count running on across
// searches, and the search is the same.
TEST_P(EvenTreeCase, HookAtAnIntervalRunsAtEveryIntervalthChoice) {
    const EvenCase& c = GetParam();
    const std::int64_t choices = Power(c.b + 1, c.depth);
    for (const std::int32_t interval : {2, 3, 64}) {
        HookLog::Reset(0);
        // Replaces the hook that Reset has just installed with one called at the given interval;
        // the expected number counts from here.
        game::SetMessageHook(&HookLog::Pump, interval);
        constexpr std::uint32_t kStart = 141421356U;
        std::uint32_t oracleSeed = kStart;
        game::RandomSeed = kStart;
        const TMove first = game::ChooseMove(c.board, c.side, c.depth);
        game::RandomSeed = kStart;
        const TMove second = game::ChooseMove(c.board, c.side, c.depth);
        // Two searches are needed to see the count run on. With 243 choices each and an interval
        // of 64, 486 / 64 gives 7 calls, while a count restarted for each search would give 3 + 3
        // = 6.
        EXPECT_EQ(HookLog::calls, 2 * choices / interval) << "interval " << interval;
        EXPECT_EQ(first, OracleChoose(c.board, c.side, c.depth, oracleSeed));
        EXPECT_EQ(second, first);
        // The second search began again from kStart, so one run of the oracle gives the final
        // state for both.
        EXPECT_EQ(game::RandomSeed, oracleSeed);
    }
}

// `b` is the number of moves at each level and `depth` the depth of the search. The start position
// at depth 0 covers the smallest search: 7 evaluations, one hook call for a choice and none for a
// line.
const EvenCase kEvenCases[] = {
    {"TwoMovesDepthFive", Board(".... .... .... .b.. .... .w.. .... ...."), 1, 2, 5},
    {"TwoMovesBlackDepthFour", Board(".... .... .... .... .wb. .... .... ...."), -1, 2, 4},
    {"ThreeMovesBlackDepthThree", Board(".... ...w .b.. ..w. b... .... .... ...."), -1, 3, 3},
    {"FourMovesDepthTwo", Board("..w. .... .... .... .B.. .bw. .... ...."), 1, 4, 2},
    {"FourMovesDepthThree", Board(".... .... .b.. ..w. b... .... b.w. ...."), 1, 4, 3},
    {"FiveMovesDepthTwo", Board(".... .... .... b..B wb.. ..w. .w.. ...."), 1, 5, 2},
    {"SixMovesBlackDepthTwo", Board(".... .... W.b. .... .... W.B. .... ...."), -1, 6, 2},
    {"DepthZero", oracle::StartBoard(), 1, 7, 0},
};

INSTANTIATE_TEST_SUITE_P(Positions, EvenTreeCase, ::testing::ValuesIn(kEvenCases),
                         [](const auto& info) { return info.param.name; });

// `expected` is the move to be chosen. `ratings` runs parallel to the oracle's move list, so its
// order and length must match that list.
struct ChoiceCase {
    std::string name;
    TBoard board;
    std::int32_t side;
    std::int32_t depth;
    TMove expected;
    // Each move's rating; none where it only has to rate below the chosen move.
    std::vector<std::optional<double>> ratings;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ChoiceEdgeCase : public ::testing::TestWithParam<ChoiceCase> {};

// Marks a rating that is not compared exactly, since a value that comes from an evaluation
// contains a random part.
constexpr std::optional<double> kLower = std::nullopt;

// Rates every move by itself first, then lets the engine choose. Exact ratings are possible only
// where the line ends in a win, a loss or a draw, because those values involve no draw.
TEST_P(ChoiceEdgeCase, ReturnsTheFirstBestRatedMove) {
    const ChoiceCase& c = GetParam();
    const std::vector<TMove> moves = oracle::ListMoves(c.board, c.side).moves;
    ASSERT_EQ(moves.size(), c.ratings.size());
    const auto chosen = std::find(moves.begin(), moves.end(), c.expected);
    ASSERT_NE(chosen, moves.end());
    const double best = game::RateMove(c.board, c.side, c.expected, c.depth);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const double v = game::RateMove(c.board, c.side, moves[i], c.depth);
        if (c.ratings[i]) {
            EXPECT_EQ(v, *c.ratings[i]) << "move " << i + 1;
        } else if (moves[i] != c.expected) {
            // The gap of 1 keeps the small random part from deciding the comparison. The expected
            // move itself is skipped, which matters for the single-move case, where its own rating
            // is left open.
            EXPECT_LT(v, best - 1.0) << "move " << i + 1;
        }
    }
    // The choice must be the same for quite different random parts, including among moves that
    // tie.
    for (const std::uint32_t seed : {0U, 99U, 4000000000U}) {
        game::RandomSeed = seed;
        const std::uint32_t before = game::RandomSeed;
        EXPECT_EQ(game::ChooseMove(c.board, c.side, c.depth), c.expected) << "seed " << seed;
        if (moves.size() == 1) {
            // A forced move could be returned at once, but the engine still evaluates, which shows
            // in the moved generator state.
            EXPECT_NE(game::RandomSeed, before) << "searched all the same";
        }
    }
}

// Ratings are from the mover's side, so a win for Black is +kWinValue here as well. In
// DrawTieGoesToTheFirst both steps of the man on 12 leave Black with pieces but no move, and the
// earlier one is returned. In the AllLosing cases each move rates -kWinValue, the lowest result,
// and the first move must still come back rather than an empty record.
const ChoiceCase kChoiceCases[] = {
    {"SingleMoveIsSearchedAndReturned",
     Board(".... ...w .... .... .... .... .... .b.."),
     1,
     2,
     {8, 12, kStep},
     {kLower}},
    {"DrawTieGoesToTheFirst",
     Board("..WB ..bb ...w .... .... .... .... ...."),
     1,
     0,
     {12, 16, kStep},
     {kLower, kDrawValue, kDrawValue}},
    {"DrawTieAtDepthOne",
     Board("...w ...b .... .... ...w .... .... ...."),
     1,
     1,
     {20, 24, kStep},
     {kLower, kDrawValue, kDrawValue}},
    {"WinTieGoesToTheFirst",
     Board(".... .... .ww. .b.. .... .... .... ...."),
     1,
     3,
     {10, 19, kJump},
     {kWinValue, kWinValue}},
    {"ForcedWinIsChosen",
     Board(".... B... W... B... W... w... .... ...."),
     1,
     1,
     {17, 10, kJump},
     {kLower, kLower, kWinValue}},
    {"AllLosingGivesTheFirst",
     Board(".... .... .... .... .... .w.b .... .b.."),
     1,
     1,
     {22, 27, kStep},
     {-kWinValue, -kWinValue}},
    {"AllLosingGivesTheFirstForBlack",
     Board(".... ..w. .... ..b. .W.. .... .... ...."),
     -1,
     2,
     {15, 12, kStep},
     {-kWinValue, -kWinValue}},
    {"BlackBlocksForADraw",
     Board(".... b... .... .... .... .... wwB. W..."),
     -1,
     0,
     {27, 30, kStep},
     {kLower, kLower, kLower, kDrawValue, kLower, kLower}},
};

INSTANTIATE_TEST_SUITE_P(Positions, ChoiceEdgeCase, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return info.param.name; });

// A position and the one move that leaves the opponent without a reply, with its rating as seen by
// the side that makes it.
struct EndingCase {
    std::string name;
    TBoard board;
    std::int32_t side;
    TMove move;
    double rating;
};

void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.name;
}

class EndingMove : public ::testing::TestWithParam<EndingCase> {};

// A move after which the opponent cannot move is rated by the result at every depth, and
// nothing is evaluated.
TEST_P(EndingMove, IsRatedByTheResultAtEveryDepth) {
    const EndingCase& c = GetParam();
    for (std::int32_t depth = 0; depth <= 4; ++depth) {
        game::RandomSeed = 77;
        EXPECT_EQ(game::RateMove(c.board, c.side, c.move, depth), c.rating) << depth;
        // An unchanged state proves that no evaluation was made, as each one would draw.
        EXPECT_EQ(game::RandomSeed, 77U);
    }
}

// Taking the last piece is a win for either colour, while blocking an opponent who still has
// pieces is only a draw.
const EndingCase kEndingCases[] = {
    {"WhiteTakesTheLastPiece",
     Board(".... .... .w.. .b.. .... .... .... ...."),
     1,
     {10, 19, kJump},
     kWinValue},
    {"BlackTakesTheLastPiece",
     Board(".... .... .... .w.. ..b. .... .... ...."),
     -1,
     {19, 10, kJump},
     kWinValue},
    {"WhiteKingTakesTheLastPieceBackwards",
     Board(".... .... .... .B.. ..W. .... .... ...."),
     1,
     {19, 10, kJump},
     kWinValue},
    {"WhiteBlocksBlack",
     Board("..WB ..bb ...w .... .... .... .... ...."),
     1,
     {12, 16, kStep},
     kDrawValue},
    {"BlackBlocksWhite",
     Board(".... b... .... .... .... .... wwB. W..."),
     -1,
     {27, 30, kStep},
     kDrawValue},
};

INSTANTIATE_TEST_SUITE_P(Moves, EndingMove, ::testing::ValuesIn(kEndingCases),
                         [](const auto& info) { return info.param.name; });

// The scores here are from White's side, unlike the ratings of single moves: a Black without
// pieces gives +kWinValue although Black is to move. The empty board counts as a white win for
// both sides to move.
TEST(LookAhead, PositionWithoutMovesIsScoredByItsResultAtEveryDepth) {
    const struct {
        const char* name;
        TBoard board;
        std::int32_t side;
        double value;
    } cases[] = {
        {"white has no piece", Board(".... .... .... .b.. .... .... .... ...."), 1, -kWinValue},
        {"black has no piece", Board(".... .... .... .w.. .... .... .... ...."), -1, kWinValue},
        {"white is blocked", Board("...w ..Bb ..B. .... .... .... .... ...."), 1, kDrawValue},
        {"black is blocked", Board("..WB ..bb .... ...w .... .... .... ...."), -1, kDrawValue},
        {"empty board, white to move", Board(".... .... .... .... .... .... .... ...."), 1,
         kWinValue},
        {"empty board, black to move", Board(".... .... .... .... .... .... .... ...."), -1,
         kWinValue},
    };
    for (const auto& c : cases) {
        for (std::int32_t depth = 0; depth <= 3; ++depth) {
            game::RandomSeed = 5;
            EXPECT_EQ(game::LookAhead(c.board, c.side, depth), c.value) << c.name << " " << depth;
            EXPECT_EQ(game::RandomSeed, 5U) << c.name;
        }
    }
}

// After (10, 19, 2) White's man can jump again: the same side moves in the position below,
// and that jump takes a ply of its own.
TEST(RateMove, ContinuedJumpKeepsTheSideAndUsesAPly) {
    // The man goes from 10 over 14 to 19 and can then take 23 by landing on 28. Black's man on 23
    // could in turn take 19 by landing on 14, so the value tells which side the search lets move
    // next.
    const TBoard board = Board(".... .... .w.. .b.. .... ..b. .... ....");
    const TMove jump{10, 19, kJump};
    const TBoard after = Board(".... .... .... .... ..w. ..b. .... ....");
    constexpr std::uint32_t kSeed = 424242;

    game::RandomSeed = kSeed;
    EXPECT_EQ(game::RateMove(board, 1, jump, 0), oracle::Value(after, kSeed))
        << "depth 0 evaluates before the second jump";
    // One draw was made: the position was evaluated once, with the second capture still pending.
    EXPECT_EQ(game::RandomSeed, oracle::NextSeed(kSeed));

    game::RandomSeed = kSeed;
    EXPECT_EQ(game::RateMove(board, 1, jump, 1), kWinValue) << "the second jump wins";
    // The second jump takes the last black piece, so the line ends in a result and the generator
    // stays where it was.
    EXPECT_EQ(game::RandomSeed, kSeed);
    EXPECT_EQ(game::LookAhead(after, -1, 1), -kWinValue) << "were Black to move, Black wins";
}

// At depth 0 each move is rated by the value of the position after it, the evaluations
// drawing their random parts in list order; over positions of random play the search also
// follows the stated order of calls at depths 1 and 2.
TEST(ChooseMove, MatchesTheStatedSearchOverPositionsOfRandomPlay) {
    std::mt19937 rng(1234);
    int searched = 0;
    for (int round = 0; round < 12; ++round) {
        TBoard board = oracle::StartBoard();
        std::int32_t side = 1;
        for (int ply = 0; ply < 80; ++ply) {
            const std::vector<TMove> moves = oracle::ListMoves(board, side).moves;
            if (moves.empty()) break;
            // Plies 0, 20, 40 and 60 are searched at depth 2; the others alternate between depth 0
            // on even plies and 1 on odd ones, which keeps the number of costly searches low.
            const std::int32_t depth = ply % 20 == 0 ? 2 : ply % 2;
            const auto seed = static_cast<std::uint32_t>(rng());
            std::uint32_t oracleSeed = seed;
            game::RandomSeed = seed;
            ASSERT_EQ(game::ChooseMove(board, side, depth),
                      OracleChoose(board, side, depth, oracleSeed))
                << "game " << round << " ply " << ply << " depth " << depth;
            ASSERT_EQ(game::RandomSeed, oracleSeed);
            // One deeper than the choice, so that LookAhead contains at least one nested choice
            // even when `depth` is 0. It continues from the state the choice left, in the engine
            // and in the oracle alike.
            const std::int32_t lineDepth = depth + 1;
            ASSERT_EQ(game::LookAhead(board, side, lineDepth),
                      OracleLookAhead(board, side, lineDepth, oracleSeed));
            ASSERT_EQ(game::RandomSeed, oracleSeed);
            ++searched;
            std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
            // The game goes on with a random move from the oracle, not the chosen one, so the
            // positions do not depend on the engine under test.
            side = oracle::Play(board, side, moves[pick(rng)]);
        }
    }
    // Guards against the games ending so early that hardly any search is compared.
    EXPECT_GT(searched, 200);
}

TEST_F(SearchTest, HookReturningFalseStopsTheSearchWithoutFurtherEvaluations) {
    const TBoard board = Board(".... .... .b.. ..w. b... .... b.w. ....");
    const std::vector<TMove> moves = oracle::ListMoves(board, 1).moves;
    // A full search of this position has 4 moves at each level and calls the hook 125 times at
    // depth 3, so the stops range from the first nested choice to the top choice itself.
    for (const int stopAt : {1, 2, 7, 60, 125}) {
        HookLog::Reset(stopAt);
        game::RandomSeed = 1;
        const TMove chosen = game::ChooseMove(board, 1, 3);
        EXPECT_EQ(game::RandomSeed, HookLog::seedAtStop) << "stop at call " << stopAt;
        // Even a search stopped at its first call must return a legal move of the root position.
        EXPECT_NE(std::find(moves.begin(), moves.end(), chosen), moves.end());

        HookLog::Reset(0);
        game::RandomSeed = 1;
        game::ChooseMove(board, 1, 3);
        // The stop must not outlast the search it ended: with no stop set, the same search makes
        // all its 500 evaluations.
        EXPECT_EQ(oracle::DrawsBetween(1, game::RandomSeed, kDrawLimit), 4 * 125)
            << "the next search runs in full";
    }
}

TEST_F(SearchTest, HookOfTheTopChoiceComesAfterItsLastEvaluation) {
    const TBoard board = Board("..w. .... .... .... .B.. .bw. .... ....");
    // With 4 moves at each level and depth 2 there are 25 choices, and the last hook call belongs
    // to the top one.
    HookLog::Reset(25);
    game::RandomSeed = 31;
    game::ChooseMove(board, 1, 2);
    EXPECT_EQ(HookLog::calls, 25);
    EXPECT_EQ(HookLog::seedAtStop, game::RandomSeed);
    // All 4 * 25 = 100 evaluations are done by the time that call stops the search, so the top
    // choice calls the hook after its moves are rated, not before.
    EXPECT_EQ(oracle::DrawsBetween(31, game::RandomSeed, kDrawLimit), 100);
}

TEST(ChooseMove, IsReproducibleFromTheSameStateOfTheGenerator) {
    const TBoard start = oracle::StartBoard();
    game::RandomSeed = 0;
    const TMove first = game::ChooseMove(start, 1, 2);
    const std::uint32_t seedAfter = game::RandomSeed;
    // Setting the generator back is all that is needed: the same move and the same final state
    // show that the search depends on no other state kept from the first run.
    game::RandomSeed = 0;
    EXPECT_EQ(game::ChooseMove(start, 1, 2), first);
    EXPECT_EQ(game::RandomSeed, seedAfter);
}

}  // namespace
