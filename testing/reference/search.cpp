// The literal search on the engine's own generator and MakeMove, with the literal
// evaluation.
#include "search.h"

#include <utility>

#include "reference.h"

namespace reference {
namespace {

using game::TBoard;
using game::TMove;

game::TMessageHook messageHook = nullptr;

// Binds the Search template to the engine's functions, so its evaluations draw from the engine's
// generator.
struct EngineRules {
    static Moves List(const TBoard& board, std::int32_t side) {
        Moves moves;
        game::FindMoves(side, board, moves.list, moves.count);
        return moves;
    }
    static std::int32_t Play(TBoard& board, std::int32_t side, TMove move) {
        // `side` is a local copy that MakeMove updates to the side to move next.
        game::MakeMove(move, board, side);
        return side;
    }
    static double Evaluate(const TBoard& board) { return reference::Evaluate(board); }
    static double ResultValue(const TBoard& board) {
        // LookAhead asks for this when List found no moves; a result other than a win scores as a
        // draw.
        std::int32_t result = game::kNoResult;
        game::CheckGameOver(board, 0, result);
        if (result == game::kWhiteWins) return game::kWinValue;
        if (result == game::kBlackWins) return -game::kWinValue;
        return game::kDrawValue;
    }
    // Without a hook the search goes on; a hook returning false stops it.
    static bool Pump() { return messageHook == nullptr || messageHook(); }
};

EngineRules engineRules;
// Holds engineRules by reference, so it is defined after it. A choice started from inside the hook
// shares its nesting count and stop flag.
Search<EngineRules> search(engineRules);

}  // namespace

void SetMessageHook(game::TMessageHook hook) {
    messageHook = std::move(hook);
}

TMove ChooseMove(TBoard board, std::int32_t side, std::int32_t depth) {
    return search.ChooseMove(board, side, depth);
}

double RateMove(TBoard board, std::int32_t side, TMove move, std::int32_t depth) {
    return search.RateMove(board, side, move, depth);
}

double LookAhead(TBoard board, std::int32_t side, std::int32_t depth) {
    return search.LookAhead(board, side, depth);
}

}  // namespace reference
