// The exhaustive search on the search's own position; game/player.cpp hands the public
// routines to it.
#pragma once

#include <cstdint>

#include "fast/bitboard.h"
#include "fast/moves.h"

namespace game::fast {

void SetMessageHook(TMessageHook hook, std::int32_t interval);

// Forgets the leaves kept from earlier searches (for measurements from a cold start; the
// results never depend on it).
void ClearLeafCache();

// ChooseMove over a list generated for `side` on `p`: the index of the chosen move.
int Choose(const Position& p, std::int32_t side, std::int32_t depth, const Move* moves, int count);
double LookAhead(const Position& p, std::int32_t side, std::int32_t depth);

}  // namespace game::fast
