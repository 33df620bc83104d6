// The table of kept leaves answers only for the very position and side it holds: after
// any sequence of stores, a lookup gives the leaves last stored for that position and side,
// or nothing, never those of another position; emptying it forgets everything at once.
#include "fast/leafcache.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "fast/bitboard.h"
#include "sample.h"

namespace search_test {
namespace {

using game::fast::Leaf;
using game::fast::LeafCache;
using game::fast::Position;

using Key = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::int32_t>;

Key KeyOf(const Position& p, std::int32_t side) {
    return Key{p.white, p.black, p.kings, side};
}

std::vector<Leaf> RandomLeaves(std::mt19937& rng) {
    std::vector<Leaf> leaves(1 + rng() % game::fast::kCachedMoves);
    for (Leaf& leaf : leaves)
        leaf = Leaf{static_cast<double>(rng()) / 7.0, (rng() & 1U) != 0};
    return leaves;
}

void ExpectLeaves(const LeafCache::Known& known, const std::vector<Leaf>& leaves) {
    ASSERT_EQ(known.count, static_cast<int>(leaves.size()));
    for (int i = 0; i < known.count; ++i) {
        EXPECT_EQ(known[i].value, leaves[i].value);
        EXPECT_EQ(known[i].ended, leaves[i].ended);
    }
}

TEST(LeafCache, NeverAnswersForAnotherPosition) {
    auto cache = std::make_unique<LeafCache>();  // too large for the stack
    std::mt19937 rng(8);
    std::vector<Sample> samples = RandomGamePositions(rng, 200, 150);
    std::map<Key, std::vector<Leaf>> stored;
    int found = 0;
    for (const Sample& s : samples) {
        const Position p = game::fast::FromBoard(s.board);
        const std::vector<Leaf> leaves = RandomLeaves(rng);
        cache->Store(p, s.side, leaves.data(), static_cast<int>(leaves.size()));
        stored[KeyOf(p, s.side)] = leaves;
        const Sample& earlier = samples[rng() % samples.size()];
        const Position q = game::fast::FromBoard(earlier.board);
        const LeafCache::Known known = cache->Find(q, earlier.side);
        const auto it = stored.find(KeyOf(q, earlier.side));
        if (known.count == 0) continue;
        ++found;
        ASSERT_NE(it, stored.end()) << "leaves found for a position never stored";
        ExpectLeaves(known, it->second);
    }
    EXPECT_GT(found, 100);
    cache->Clear();
    for (const Sample& s : samples) {
        EXPECT_EQ(cache->Find(game::fast::FromBoard(s.board), s.side).count, 0);
    }
}

// Places White and Black on disjoint squares, kings among them: the table does not care whether a
// position can arise in a game.
Position RandomPosition(std::mt19937& rng) {
    const auto white = static_cast<std::uint32_t>(rng());
    const auto black = static_cast<std::uint32_t>(rng()) & ~white;
    const auto kings = static_cast<std::uint32_t>(rng()) & (white | black);
    return Position{white, black, kings};
}

// A position's two sides to move are two nodes, which may fall into one slot of the table;
// one side's leaves are then never given for the other's.
TEST(LeafCache, KeepsTheTwoSidesToMoveApart) {
    auto cache = std::make_unique<LeafCache>();
    std::mt19937 rng(16);
    const std::vector<Leaf> white{Leaf{1.5, false}};
    const std::vector<Leaf> black{Leaf{-2.0, true}, Leaf{0.25, false}};
    int shared = 0;
    for (int i = 0; i < 200000; ++i) {
        const Position p = RandomPosition(rng);
        cache->Clear();
        cache->Store(p, 1, white.data(), static_cast<int>(white.size()));
        ASSERT_EQ(cache->Find(p, -1).count, 0) << "White's leaves given for Black to move";
        cache->Store(p, -1, black.data(), static_cast<int>(black.size()));
        ExpectLeaves(cache->Find(p, -1), black);
        const LeafCache::Known known = cache->Find(p, 1);
        if (known.count == static_cast<int>(white.size())) {
            ExpectLeaves(known, white);  // the two sides in slots of their own
            continue;
        }
        ++shared;
        ASSERT_EQ(known.count, 0) << "Black's leaves given for White to move";
    }
    // About 200000 / 2^14 positions have both sides in one slot; without them this test
    // checks nothing.
    EXPECT_GT(shared, 0);
}

TEST(LeafCache, KeepsNoMoreLeavesThanItHoldsRoomFor) {
    auto cache = std::make_unique<LeafCache>();
    const Position p{0x0000000FU, 0xF0000000U, 0};
    std::vector<Leaf> many(game::fast::kCachedMoves + 1, Leaf{1.0, false});
    cache->Store(p, 1, many.data(), static_cast<int>(many.size()));
    EXPECT_EQ(cache->Find(p, 1).count, 0);
    many.pop_back();
    cache->Store(p, 1, many.data(), static_cast<int>(many.size()));
    EXPECT_EQ(cache->Find(p, 1).count, game::fast::kCachedMoves);
    EXPECT_EQ(cache->Find(p, -1).count, 0) << "the other side to move is another node";
}

}  // namespace
}  // namespace search_test
