/*
 * Keeps a constant table of boards written as text and decodes an entry into the engine's board of
 * signed piece codes, so the view that Positions returns stays valid for the whole run.
 */
#include "positions.h"

#include <array>

namespace bench {
namespace {

// The last field is the side to move, with the same signs as the pieces: 1 for White, -1 for
// Black.
constexpr std::array kPositions{
    Position{"start", "wwwwwwwwwwww--------bbbbbbbbbbbb", 1},
    Position{"opening", "wwww-wwwwww-w-w--b-b-bbbbbb-bbbb", 1},
    Position{"early", "wwwwwwwwww---w--b---bbbw-bbbbbbb", 1},
    Position{"middle-a", "ww-w--wwwwww-wwbb----b-bb-bbbbbb", 1},
    Position{"middle-b", "-www--wwww----b-w-b----w-bbbbbbb", -1},
    Position{"middle-c", "--ww---wbww--------b-b-w---b-bbb", -1},
    Position{"black-king", "wwBw-w-www-----w-----wbbwbbbb-bb", 1},
    Position{"white-kings", "-w-ww---w---------b-W--w----W-bb", -1},
    Position{"men-ending", "---w--ww------wbw-----bbw----b-b", 1},
    Position{"kings-both", "-----Bbb------------b-------W--b", -1},
    Position{"lone-king", "--BB---------W-----------------b", -1},
};

std::int32_t CodeOf(char c) {
    switch (c) {
        case 'w':
            return 1;
        case 'W':
            return 2;
        case 'b':
            return -1;
        case 'B':
            return -2;
        // The dash lands here, as does any character not listed above.
        default:
            return 0;
    }
}

}  // namespace

std::span<const Position> Positions() {
    return kPositions;
}

game::TBoard BoardOf(const Position& position) {
    game::TBoard board{};
    for (std::size_t i = 0; i < position.squares.size(); ++i) {
        // Text index 0 is square 1, so board[0] keeps its initial 0. The loop follows the text's
        // length, which therefore must not exceed 32.
        board[i + 1] = CodeOf(position.squares[i]);
    }
    return board;
}

}  // namespace bench
