// The exhaustive fixed-depth search: a nested choice at every ply, the chosen line
// searched again, and the leaves scored by Evaluate.
#include "reference.h"

namespace reference {
namespace {

using game::TBoard;
using game::TMove;
using game::TMoveList;

constexpr double kWorstRating = -200.0;
constexpr double kWhiteWins = 1000000.0;
constexpr double kBlackWins = -1000000.0;
constexpr double kDraw = 0.0;

game::TMessageHook messageHook = nullptr;
bool searchStopped = false;
std::int32_t choiceNesting = 0;

double ResultValue(const TBoard& board) {
    std::int32_t result = 0;
    game::CheckGameOver(board, 0, result);
    if (result == 1) return kWhiteWins;
    if (result == 2) return kBlackWins;
    return kDraw;
}

}  // namespace

void SetMessageHook(game::TMessageHook hook) {
    messageHook = hook;
}

TMove ChooseMove(TBoard board, std::int32_t side, std::int32_t depth) {
    if (choiceNesting++ == 0) searchStopped = false;
    double best = kWorstRating;
    std::int32_t bestIndex = 1;
    TMoveList moves;
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    for (std::int32_t i = 1; i <= count && !searchStopped; ++i) {
        const double v = reference::RateMove(board, side, moves[i], depth);
        if (v > best) {
            best = v;
            bestIndex = i;
        }
    }
    if (messageHook != nullptr && !searchStopped && !messageHook()) searchStopped = true;
    --choiceNesting;
    return count == 0 ? TMove{} : moves[bestIndex];
}

double RateMove(TBoard board, std::int32_t side, TMove move, std::int32_t depth) {
    std::int32_t next = side;
    game::MakeMove(move, board, next);
    return side * reference::LookAhead(board, next, depth);
}

double LookAhead(TBoard board, std::int32_t side, std::int32_t depth) {
    TMoveList moves;
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    if (count == 0) return ResultValue(board);
    if (depth == 0) return reference::Evaluate(board);
    const TMove reply = reference::ChooseMove(board, side, depth - 1);
    if (searchStopped) return kDraw;
    game::MakeMove(reply, board, side);
    return reference::LookAhead(board, side, depth - 1);
}

}  // namespace reference
