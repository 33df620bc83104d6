// The exhaustive fixed-depth search: a nested choice at every ply, the chosen line
// searched again, and the leaves scored by Evaluate.
#include "game.h"

namespace game {
namespace {

// A rating must exceed this to be chosen. If none does, as when every move rates -1000000, the
// first move stands.
constexpr double kWorstRating = -200.0;
constexpr double kWhiteWins = 1000000.0;
constexpr double kBlackWins = -1000000.0;
constexpr double kDraw = 0.0;

TMessageHook messageHook = nullptr;
bool searchStopped = false;
// ChooseMove re-enters itself through RateMove and LookAhead. Only the outermost call clears
// searchStopped, so a stop raised deep inside unwinds every level.
std::int32_t choiceNesting = 0;

double ResultValue(const TBoard& board) {
    std::int32_t result = 0;
    CheckGameOver(board, 0, result);
    if (result == 1) return kWhiteWins;
    if (result == 2) return kBlackWins;
    return kDraw;
}

}  // namespace

void SetMessageHook(TMessageHook hook) {
    messageHook = hook;
}

TMove ChooseMove(TBoard board, std::int32_t side, std::int32_t depth) {
    if (choiceNesting++ == 0) searchStopped = false;
    double best = kWorstRating;
    std::int32_t bestIndex = 1;
    TMoveList moves;
    std::int32_t count = 0;
    FindMoves(side, board, moves, count);
    for (std::int32_t i = 1; i <= count && !searchStopped; ++i) {
        const double v = RateMove(board, side, moves[i], depth);
        if (v > best) {
            best = v;
            bestIndex = i;
        }
    }
    // Asked once per choice, nested ones included, after its candidates are rated; a false answer
    // stops the search.
    if (messageHook != nullptr && !searchStopped && !messageHook()) searchStopped = true;
    --choiceNesting;
    return count == 0 ? TMove{} : moves[bestIndex];
}

double RateMove(TBoard board, std::int32_t side, TMove move, std::int32_t depth) {
    std::int32_t next = side;
    MakeMove(move, board, next);
    // LookAhead scores for White, so multiplying by the side makes higher better for the mover.
    // After a continued capture, next is still the same side.
    return side * LookAhead(board, next, depth);
}

double LookAhead(TBoard board, std::int32_t side, std::int32_t depth) {
    TMoveList moves;
    std::int32_t count = 0;
    FindMoves(side, board, moves, count);
    // Comes before the depth test, so a side without moves gets the game's result even at depth 0.
    if (count == 0) return ResultValue(board);
    if (depth == 0) return Evaluate(board);
    const TMove reply = ChooseMove(board, side, depth - 1);
    // The reply may come from an unfinished choice, so it is not played; callers discard this
    // value.
    if (searchStopped) return kDraw;
    MakeMove(reply, board, side);
    return LookAhead(board, side, depth - 1);
}

}  // namespace game
