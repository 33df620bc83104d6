/*
 * Holds each side's player level, human at first, and looks it up by side.
 */
#include "preferences.h"

namespace preferences {

std::int32_t WhitePlayer = kHuman;
std::int32_t BlackPlayer = kHuman;

std::int32_t LevelOf(std::int32_t side) {
    if (side == 1) return WhitePlayer;
    if (side == -1) return BlackPlayer;
    return kHuman;
}

}  // namespace preferences
