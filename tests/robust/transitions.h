// Tells what may happen to the game's position between two looks at it: a run of legal moves, or a
// new game set up from the start position.
#pragma once

#include <cstdint>

#include "game.h"

namespace robust {

struct Position {
    game::TBoard board{};
    std::int32_t side = 1;
    bool operator==(const Position&) const = default;
};

// Says whether `p` is the start position with White to move, or, when `openingAllowed`, with one of
// White's first moves played and Black to move. Cell 0 is ignored.
bool isFreshGame(const Position& p, bool openingAllowed);

// Says whether legal moves lead from `from` to `to`: at most `maxSteps` plain moves (steps, as
// opposed to jumps, of which there are as many as pieces have disappeared). The empty run counts.
// Cell 0 is ignored.
bool reachable(const Position& from, const Position& to, int maxSteps);

}  // namespace robust
