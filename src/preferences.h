// The player levels: kHuman "Human", and the computer at kEasy "Easy", kNormal "Normal" and
// kHard "Hard", the items of the Preferences dialog's radio groups. Readers take the current
// value at each decision; the Preferences dialog writes them.
#pragma once

#include <cstdint>

namespace preferences {

inline constexpr std::int32_t kHuman = 0;
inline constexpr std::int32_t kEasy = 1;
inline constexpr std::int32_t kNormal = 2;
inline constexpr std::int32_t kHard = 3;

extern std::int32_t WhitePlayer;
extern std::int32_t BlackPlayer;

// The level of the player of `side`: WhitePlayer for 1, BlackPlayer for -1, kHuman else.
std::int32_t LevelOf(std::int32_t side);

// The depth at which the computer chooses a move at `level`: each candidate is rated by a
// search of that depth below it.
constexpr std::int32_t DepthOf(std::int32_t level) {
    return 2 * level;
}

}  // namespace preferences
