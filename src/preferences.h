// The player levels: 0 "Human", 1..3 the computer at "Easy", "Normal" and "Hard".
// Readers take the current value at each decision; the Preferences dialog writes them.
#pragma once

#include <cstdint>

namespace preferences {

extern std::int32_t WhitePlayer;
extern std::int32_t BlackPlayer;

}  // namespace preferences
