// The fixed positions the benchmarks search: the start and a spread of middle games
// and endings, kings on both sides among them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game.h"

namespace bench {

struct Position {
    std::string_view name;
    // Squares 1..32 in order: w White man, W White king, b Black man, B Black king, - empty.
    std::string_view squares;
    std::int32_t side;
};

std::span<const Position> Positions();
game::TBoard BoardOf(const Position& position);

}  // namespace bench
