// The two implementations of the computer player that the benchmarks time side by side.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "fast/search.h"
#include "game.h"
#include "reference/reference.h"

namespace bench {

struct Player {
    std::string_view name;
    game::TMove (*choose)(game::TBoard board, std::int32_t side, std::int32_t depth);
    void (*forget)();  // drops what the player keeps between searches
};

inline void ForgetNothing() {}

inline constexpr std::array kPlayers{
    Player{"literal", &reference::ChooseMove, &ForgetNothing},
    Player{"engine", &game::ChooseMove, &game::fast::ClearLeafCache},
};

}  // namespace bench
