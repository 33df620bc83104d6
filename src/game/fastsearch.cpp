// The search of ChooseMove, RateMove and LookAhead, node for node and call for call, on
// three words of position instead of a board.
#include "fastsearch.h"

#include "fasteval.h"

namespace game::fast {
namespace {

constexpr double kWorstRating = -200.0;

TMessageHook messageHook = nullptr;
bool searchStopped = false;
std::int32_t choiceNesting = 0;

// LookAhead at depth 0: the result when the side cannot move, else Evaluate.
double LeafValue(const Position& p, std::int32_t side) {
    const MoveSummary white = Summarize(p, 1);
    const MoveSummary black = Summarize(p, -1);
    if (!(side > 0 ? white.any : black.any)) return ResultValue(p);
    return Evaluate(p, white, black);
}

double RateMove(const Position& p, std::int32_t side, Move move, std::int32_t depth) {
    Position next = p;
    std::int32_t nextSide = side;
    Apply(next, move, nextSide);
    const double value = depth == 0 ? LeafValue(next, nextSide) : LookAhead(next, nextSide, depth);
    return side * value;
}

}  // namespace

void SetMessageHook(TMessageHook hook) {
    messageHook = hook;
}

int Choose(const Position& p, std::int32_t side, std::int32_t depth, const Move* moves, int count) {
    if (choiceNesting++ == 0) searchStopped = false;
    double best = kWorstRating;
    int bestIndex = 0;
    for (int i = 0; i < count && !searchStopped; ++i) {
        const double v = RateMove(p, side, moves[i], depth);
        if (v > best) {
            best = v;
            bestIndex = i;
        }
    }
    if (messageHook != nullptr && !searchStopped && !messageHook()) searchStopped = true;
    --choiceNesting;
    return bestIndex;
}

double LookAhead(const Position& p, std::int32_t side, std::int32_t depth) {
    if (depth == 0) return LeafValue(p, side);
    MoveList moves;
    const int count = Generate(p, side, moves.data());
    if (count == 0) return ResultValue(p);
    const int chosen = Choose(p, side, depth - 1, moves.data(), count);
    if (searchStopped) return kDraw;
    Position next = p;
    Apply(next, moves[chosen], side);
    return LookAhead(next, side, depth - 1);
}

}  // namespace game::fast
