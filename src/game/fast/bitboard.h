// The search's own position: three 32-bit sets (White, Black, kings), bit i for square
// i + 1, and the diagonal shifts between them.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#include "game.h"

namespace game::fast {

using Bits = std::uint32_t;

struct Position {
    Bits white = 0;
    Bits black = 0;
    Bits kings = 0;
};

inline constexpr Bits kOddRows = 0x0F0F0F0FU;   // rows 1, 3, 5, 7: columns 1, 3, 5, 7
inline constexpr Bits kEvenRows = 0xF0F0F0F0U;  // rows 2, 4, 6, 8: columns 2, 4, 6, 8
inline constexpr Bits kColumn1 = 0x01010101U;
inline constexpr Bits kColumn8 = 0x80808080U;

constexpr Bits Row(int row) {
    assert(row >= 1 && row <= 8);
    return Bits{0xFU} << (4 * (row - 1));
}

constexpr Bits Bit(int index) {
    assert(index >= 0 && index < 32);
    return Bits{1} << index;
}

// One square diagonally: up is toward row 8, right toward column 8.
constexpr Bits UpRight(Bits x) {
    return ((x & kOddRows) << 4) | ((x & kEvenRows & ~kColumn8) << 5);
}
constexpr Bits UpLeft(Bits x) {
    return ((x & kOddRows & ~kColumn1) << 3) | ((x & kEvenRows) << 4);
}
constexpr Bits DownRight(Bits x) {
    return ((x & kOddRows) >> 4) | ((x & kEvenRows & ~kColumn8) >> 3);
}
constexpr Bits DownLeft(Bits x) {
    return ((x & kOddRows & ~kColumn1) >> 5) | ((x & kEvenRows) >> 4);
}

// The generator's direction order: up-right, up-left, down-right, down-left.
enum Direction : int { kUpRight, kUpLeft, kDownRight, kDownLeft };

constexpr Bits Shift(Direction d, Bits x) {
    switch (d) {
        case kUpRight:
            return UpRight(x);
        case kUpLeft:
            return UpLeft(x);
        case kDownRight:
            return DownRight(x);
        default:
            return DownLeft(x);
    }
}

// The opposite shift: the squares whose neighbour in direction D lies in x. The direction
// is a template argument, so that each use is the one shift.
template <Direction D>
constexpr Bits ShiftBack(Bits x) {
    if constexpr (D == kUpRight) {
        return DownLeft(x);
    } else if constexpr (D == kUpLeft) {
        return DownRight(x);
    } else if constexpr (D == kDownRight) {
        return UpLeft(x);
    } else {
        return UpRight(x);
    }
}

// Where moves in direction D start, for the generator and the evaluation alike. `open` is
// Open<D>(empty), the squares whose neighbour in direction D is empty: the pieces there
// can step; those that can jump have an opponent's piece there and an empty square beyond.
template <Direction D>
constexpr Bits Open(Bits empty) {
    return ShiftBack<D>(empty);
}
constexpr Bits StepSources(Bits pieces, Bits open) {
    return pieces & open;
}
template <Direction D>
constexpr Bits JumpSources(Bits pieces, Bits theirs, Bits open) {
    return pieces & ShiftBack<D>(theirs & open);
}

inline Position FromBoard(const TBoard& board) {
    Position p;
    for (int sq = 1; sq <= 32; ++sq) {
        const std::int32_t cell = board[sq];
        assert(cell >= -2 && cell <= 2);
        const Bits bit = Bit(sq - 1);
        if (cell > 0) p.white |= bit;
        if (cell < 0) p.black |= bit;
        if (cell == 2 || cell == -2) p.kings |= bit;
    }
    return p;
}

}  // namespace game::fast
