// Benchmarks of single choices: ChooseMove/<player>/<position>/<depth>.
#pragma once

#include <string_view>

#include "players.h"

namespace bench {

inline constexpr std::string_view kChoicePrefix = "ChooseMove/";

void RegisterChoiceBenchmarks();

}  // namespace bench
