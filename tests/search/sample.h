// Makes positions for the differential tests from a seeded generator of the tests' own
// (never RandomSeed): positions met in random games, and sparse random endings.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "game.h"

namespace search_test {

struct Sample {
    game::TBoard board{};
    std::int32_t side = 1;
    bool continuing = false;  // reached by a jump after which the same side moves again
};

// Returns every position of `games` random games from the start, continued captures included, up to
// the end of each game or `maxPlies` plies.
std::vector<Sample> RandomGamePositions(std::mt19937& rng, int games, int maxPlies);

// Returns boards with a few pieces each, kings among them and no man on its crowning row.
std::vector<Sample> RandomEndings(std::mt19937& rng, int count);

// Counts the moves of `side` on `board`.
std::int32_t MoveCount(const game::TBoard& board, std::int32_t side);

// Multiplies the work of the heavier tests: QUINDLE_SEARCH_TEST_SCALE, default 1.0.
double Scale();
int Scaled(int base);

}  // namespace search_test
