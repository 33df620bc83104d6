// Plays whole games of the computer against itself through the real turn cycle: every turn is a
// press and release on the board's margin, every finished game's question is answered Yes, a game
// that reaches the turn limit is replaced by Game > New. An Observer checks the position after
// every ply (from the engine's hook, which runs between the plies of a turn) and after every turn.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace robust {

struct SoakReport {
    std::int64_t games = 0;
    std::int64_t results[4] = {0, 0, 0, 0};  // by result code 1..3; [0]: stopped at the limit
    std::int64_t turns = 0;
    std::int64_t plies = 0;
    std::vector<std::int64_t> residentKiB;  // sampled as the games go by
    QString failure;
};

// Plays `games` games with both sides at `level`, at most `turnLimit` turns each.
SoakReport soak(std::int32_t level, std::int64_t games, std::int64_t turnLimit);

// Reads the resident set of this process from /proc/self/statm.
std::int64_t currentResidentKiB();

}  // namespace robust
