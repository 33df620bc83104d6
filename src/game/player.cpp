// The computer player's public routines: the random generator, the static evaluation from
// White's point of view and the exhaustive fixed-depth search (a nested choice at every
// ply, the chosen line searched again, the leaves scored by Evaluate). The work is done on
// the search's own position (fast/); these routines convert at the boundary.
#include <utility>

#include "fast/evaluate.h"
#include "fast/search.h"
#include "game.h"

namespace game {
namespace {

bool IsSide(std::int32_t side) {
    return side == 1 || side == -1;
}

}  // namespace

std::uint32_t RandomSeed = 0;

double NextRandom() {
    RandomSeed = NextSeed(RandomSeed);
    return static_cast<double>(RandomSeed) / 4294967296.0;
}

double Evaluate(TBoard board) {
    return fast::Evaluate(fast::FromBoard(board));
}

void SetMessageHook(TMessageHook hook, std::int32_t interval) {
    fast::SetMessageHook(std::move(hook), interval);
}

TMove ChooseMove(TBoard board, std::int32_t side, std::int32_t depth) {
    const fast::Position position = fast::FromBoard(board);
    fast::MoveList moves{};
    const int count = IsSide(side) ? fast::Generate(position, side, moves.data()) : 0;
    const int chosen = fast::Choose(position, side, depth, moves.data(), count);
    return count == 0 ? TMove{} : fast::ToTMove(moves[chosen]);
}

double RateMove(TBoard board, std::int32_t side, TMove move, std::int32_t depth) {
    std::int32_t next = side;
    MakeMove(move, board, next);
    return side * LookAhead(board, next, depth);
}

double LookAhead(TBoard board, std::int32_t side, std::int32_t depth) {
    const fast::Position position = fast::FromBoard(board);
    if (!IsSide(side)) return fast::ResultValue(position);
    return fast::LookAhead(position, side, depth);
}

}  // namespace game
