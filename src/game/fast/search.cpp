// The search of ChooseMove, RateMove and LookAhead, node for node and call for call, on
// three words of position instead of a board.
#include "search.h"

#include <utility>

#include "evaluate.h"
#include "leafcache.h"

// The search counts pieces with std::popcount. Every function of the search that is not
// inlined is built twice, for x86-64 CPUs with the POPCNT instruction and for the others; the
// loader picks one by the CPU once, and the built copies call each other directly. Elsewhere
// (other compilers and processors, or no ifunc support) there is one plain copy.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__gnu_linux__)
#define QUINDLE_POPCOUNT_CLONES [[gnu::target_clones("popcnt", "default")]]
#else
#define QUINDLE_POPCOUNT_CLONES
#endif
// The helpers of the built copies are inlined into each copy, so that they count with the
// copy's instructions.
#define QUINDLE_SEARCH_INLINE [[gnu::always_inline]] inline

namespace game::fast {
namespace {

constexpr double kWorstRating = -200.0;

TMessageHook messageHook = nullptr;
std::int32_t hookInterval = 1;
std::int32_t choicesToHook = 1;
bool searchStopped = false;
std::int32_t choiceNesting = 0;

// Static storage, not the heap; its contents never go stale.
LeafCache leafCache;

QUINDLE_SEARCH_INLINE Leaf ScoreLeaf(const Position& p, std::int32_t side, Materials materials) {
    const Summary summary = SummarizeBoth(p);
    if ((side > 0 ? summary.white.any : summary.black.any) == 0) return Leaf{ResultValue(p), true};
    return Leaf{ValueBeforeRandom(p, summary, materials), false};
}

// LookAhead at depth 0, on a leaf already scored.
QUINDLE_SEARCH_INLINE double LeafValue(const Leaf& leaf) {
    return leaf.ended ? leaf.value : leaf.value + NextRandomTerm();
}

// The choice's bookkeeping around its ratings: the stop flag is reset by the outermost
// choice, and the hook runs at the end of every interval-th choice unless the search was
// stopped.
struct ChoiceScope {
    ChoiceScope() {
        if (choiceNesting++ == 0) searchStopped = false;
    }
    ~ChoiceScope() {
        if (messageHook != nullptr && !searchStopped && --choicesToHook == 0) {
            choicesToHook = hookInterval;
            if (!messageHook()) searchStopped = true;
        }
        --choiceNesting;
    }
    ChoiceScope(const ChoiceScope&) = delete;
    ChoiceScope& operator=(const ChoiceScope&) = delete;
};

// The outcome of a choice among leaves: the chosen index and a copy of its leaf, taken
// before the hook runs (a search started from the hook may reuse the cache), and whether
// every leaf was scored.
struct LeafChoice {
    int index;
    Leaf leaf;
    bool complete;
};

// Choose at depth 0: each move rated by the leaf after it. Keeps every leaf so that the
// caller's second look at the chosen one needs only a fresh random term. The side is a
// constant here, so that the compiler drops every choice made on it.
template <std::int32_t Side>
QUINDLE_POPCOUNT_CLONES LeafChoice ChooseAmongLeavesFor(const Position& p, const Move* moves,
                                                        int count, Leaf* leaves) {
    const ChoiceScope scope;
    const Materials materials = MaterialsOf(p);
    double best = kWorstRating;
    int bestIndex = 0;
    int i = 0;
    for (; i < count && !searchStopped; ++i) {
        Position next = p;
        std::int32_t nextSide = Side;
        Apply(next, moves[i], nextSide);
        leaves[i] = ScoreLeaf(next, nextSide, MaterialsAfter(p, next, moves[i], Side, materials));
        const double v = Side * LeafValue(leaves[i]);
        if (v > best) {
            best = v;
            bestIndex = i;
        }
    }
    return LeafChoice{bestIndex, i > bestIndex ? leaves[bestIndex] : Leaf{kDrawValue, true},
                      i == count};
}

QUINDLE_SEARCH_INLINE LeafChoice ChooseAmongLeaves(const Position& p, std::int32_t side,
                                                   const Move* moves, int count, Leaf* leaves) {
    return side > 0 ? ChooseAmongLeavesFor<1>(p, moves, count, leaves)
                    : ChooseAmongLeavesFor<-1>(p, moves, count, leaves);
}

// The same choice over leaves scored before. The table is read in place: the chosen leaf
// is copied out before the hook runs.
QUINDLE_SEARCH_INLINE LeafChoice ChooseAmongKnownLeaves(std::int32_t side,
                                                        const LeafCache::Known& known) {
    const ChoiceScope scope;
    double best = kWorstRating;
    int bestIndex = 0;
    int i = 0;
    for (; i < known.count && !searchStopped; ++i) {
        const double v = side * LeafValue(known[i]);
        if (v > best) {
            best = v;
            bestIndex = i;
        }
    }
    return LeafChoice{bestIndex, known[bestIndex], i == known.count};
}

// LookAhead at depth 1.
QUINDLE_SEARCH_INLINE double LookAheadOneMore(const Position& p, std::int32_t side) {
    if (const LeafCache::Known known = leafCache.Find(p, side); known.count > 0) {
        const LeafChoice choice = ChooseAmongKnownLeaves(side, known);
        return searchStopped ? kDrawValue : LeafValue(choice.leaf);
    }
    MoveList moves;
    const int count = Generate(p, side, moves.data());
    if (count == 0) return ResultValue(p);
    std::array<Leaf, kMaxMoves> leaves;
    const LeafChoice choice = ChooseAmongLeaves(p, side, moves.data(), count, leaves.data());
    if (choice.complete) leafCache.Store(p, side, leaves.data(), count);
    return searchStopped ? kDrawValue : LeafValue(choice.leaf);
}

}  // namespace

void SetMessageHook(TMessageHook hook, std::int32_t interval) {
    messageHook = std::move(hook);
    hookInterval = interval > 1 ? interval : 1;
    choicesToHook = hookInterval;
}

void ClearLeafCache() {
    leafCache.Clear();
}

QUINDLE_POPCOUNT_CLONES int Choose(const Position& p, std::int32_t side, std::int32_t depth,
                                   const Move* moves, int count) {
    if (depth == 0) {
        std::array<Leaf, kMaxMoves> leaves;
        return ChooseAmongLeaves(p, side, moves, count, leaves.data()).index;
    }
    const ChoiceScope scope;
    double best = kWorstRating;
    int bestIndex = 0;
    for (int i = 0; i < count && !searchStopped; ++i) {
        Position next = p;
        std::int32_t nextSide = side;
        Apply(next, moves[i], nextSide);
        const double v = side * LookAhead(next, nextSide, depth);
        if (v > best) {
            best = v;
            bestIndex = i;
        }
    }
    return bestIndex;
}

QUINDLE_POPCOUNT_CLONES double LookAhead(const Position& p, std::int32_t side, std::int32_t depth) {
    if (depth == 0) return LeafValue(ScoreLeaf(p, side, MaterialsOf(p)));
    if (depth == 1) return LookAheadOneMore(p, side);
    MoveList moves;
    const int count = Generate(p, side, moves.data());
    if (count == 0) return ResultValue(p);
    const int chosen = Choose(p, side, depth - 1, moves.data(), count);
    if (searchStopped) return kDrawValue;
    Position next = p;
    Apply(next, moves[chosen], side);
    return LookAhead(next, side, depth - 1);
}

}  // namespace game::fast
