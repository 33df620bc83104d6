/*
 * Decodes bytes into a side, a depth and a board, mending what breaks the rules instead of
 * rejecting it, so that even an empty input gives a position.
 */
#include "input.h"

#include "oracle/notation.h"
#include "oracle/rules.h"

namespace fuzzinput {
namespace {

constexpr int kDepths = 3;
// Byte values 0..7 pick a cell: more empties than pieces, as in play.
constexpr std::int32_t kCodeOfByte[8] = {0, 0, 0, 1, 2, -1, -2, 0};

bool ManOnCrowningRow(std::int32_t code, int square) {
    const int row = oracle::CoordsOf(square).row;
    return (code == 1 && row == 8) || (code == -1 && row == 1);
}

}  // namespace

std::uint32_t Reader::Word() {
    std::uint32_t w = 0;
    // The first byte ends up highest: 1, 2, 3, 4 give 0x01020304.
    for (int i = 0; i < 4; ++i)
        w = (w << 8) | Byte();
    return w;
}

Position ReadPosition(Reader& in) {
    Position p;
    const std::uint8_t header = in.Byte();
    p.side = (header & 1) != 0 ? -1 : 1;
    // Header 5 has its lowest bit set, so side is -1, and 5 >> 1 = 2 gives depth 2.
    p.depth = (header >> 1) % kDepths;
    int pieces[2] = {0, 0};
    for (int sq = 1; sq <= 32; ++sq) {
        std::int32_t code = kCodeOfByte[in.Byte() & 7];
        int& count = pieces[code > 0 ? 0 : 1];
        // A thirteenth piece of one side becomes an empty square. An empty cell selects the second
        // counter above, but the tests for 0 keep it from being counted.
        if (code != 0 && count == oracle::kMaxPieces) code = 0;
        // Doubling makes the man a king of the same side, 1 to 2 or -1 to -2.
        if (ManOnCrowningRow(code, sq)) code *= 2;
        if (code != 0) ++count;
        p.board[sq] = code;
    }
    return p;
}

void Fail(const std::string& what, const game::TBoard& board, std::int32_t side) {
    std::fprintf(stderr, "FAILED: %s\n  %s\n", what.c_str(), oracle::Describe(board, side).c_str());
    std::abort();
}

}  // namespace fuzzinput
