// The static evaluation, from White's point of view, and its random generator. The terms
// are computed on the search's own position (fasteval.h).
#include "fasteval.h"
#include "game.h"

namespace game {

std::uint32_t RandomSeed = 0;

double NextRandom() {
    RandomSeed = RandomSeed * 134775813U + 1U;
    return static_cast<double>(RandomSeed) / 4294967296.0;
}

double Evaluate(TBoard board) {
    return fast::Evaluate(fast::FromBoard(board));
}

}  // namespace game
