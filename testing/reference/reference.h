// The computer player as first written, step by step on the engine's own board and
// generator: the reference that the fast search is checked and measured against.
#pragma once

#include <cstdint>

#include "game.h"

namespace reference {

// Draws from game::NextRandom, so it advances game::RandomSeed like the engine does.
double Evaluate(game::TBoard board);
game::TMove ChooseMove(game::TBoard board, std::int32_t side, std::int32_t depth);
double RateMove(game::TBoard board, std::int32_t side, game::TMove move, std::int32_t depth);
double LookAhead(game::TBoard board, std::int32_t side, std::int32_t depth);

// The same contract as game::SetMessageHook, with a hook of its own.
void SetMessageHook(game::TMessageHook hook);

}  // namespace reference
