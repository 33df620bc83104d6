// Applying a move, the continued-capture test and the result of a game that cannot go on.
#include <cassert>

#include "game.h"

namespace game {
namespace {

// The captured piece stands at the midpoint. A jump from column 3, row 3 to column 5, row 5 gives
// (4, 4). Meaningful for jumps only, where both coordinates differ by two and the halves are
// whole.
std::int32_t JumpedSquare(const TMove& move) {
    std::int32_t fromColumn = 0;
    std::int32_t fromRow = 0;
    std::int32_t toColumn = 0;
    std::int32_t toRow = 0;
    SquareToCoords(move.FromSq, fromColumn, fromRow);
    SquareToCoords(move.ToSq, toColumn, toRow);
    std::int32_t over = 0;
    CoordsToSquare((fromColumn + toColumn) / 2, (fromRow + toRow) / 2, over);
    assert(over >= 1 && over <= 32);
    return over;
}

// Whether the piece that has just landed on `square` can capture again.
bool CanContinue(const TBoard& board, std::int32_t side, std::int32_t square) {
    TMoveList scratch;
    std::int32_t count = 0;
    FindMoves(side, board, scratch, count);
    for (std::int32_t i = 1; i <= count; ++i) {
        const TMove& m = scratch[i];
        // The list covers all of the side's pieces, and holds steps when there is no capture, so
        // both the square and the kind must match.
        if (m.FromSq == square && (m.Kind == kJump || m.Kind == kCrowningJump)) return true;
    }
    return false;
}

}  // namespace

// A kind outside the four leaves board and side untouched, and its squares are not checked.
void MakeMove(TMove move, TBoard& board, std::int32_t& side) {
    assert(move.Kind < kStep || move.Kind > kCrowningJump ||
           (move.FromSq >= 1 && move.FromSq <= 32 && move.ToSq >= 1 && move.ToSq <= 32));
    switch (move.Kind) {
        case kStep:
            board[move.ToSq] = board[move.FromSq];
            board[move.FromSq] = 0;
            side = -side;
            break;
        case kJump:
            board[move.ToSq] = board[move.FromSq];
            board[move.FromSq] = 0;
            board[JumpedSquare(move)] = 0;
            // Must run after the captured piece is gone and before the side changes, since the
            // test generates moves for the same side on the new board.
            if (!CanContinue(board, side, move.ToSq)) side = -side;
            break;
        case kCrowningStep:
            // Doubling turns 1 into 2 and -1 into -2, keeping the owner's sign. It relies on the
            // mover being a man.
            board[move.ToSq] = 2 * board[move.FromSq];
            board[move.FromSq] = 0;
            side = -side;
            break;
        case kCrowningJump:
            board[move.ToSq] = 2 * board[move.FromSq];
            board[move.FromSq] = 0;
            board[JumpedSquare(move)] = 0;
            // Crowning ends the turn, even if the new king could capture again.
            side = -side;
            break;
        default:
            break;
    }
}

void CheckGameOver(const TBoard& board, std::int32_t count, std::int32_t& result) {
    // While moves remain, the caller's result is left as it was.
    if (count != 0) return;
    std::int32_t white = 0;
    std::int32_t black = 0;
    for (std::int32_t sq = 1; sq <= 32; ++sq) {
        if (board[sq] > 0) ++white;
        if (board[sq] < 0) ++black;
    }
    if (black == 0) {
        result = kWhiteWins;
    } else if (white == 0) {
        result = kBlackWins;
    } else {
        result = kDraw;
    }
}

}  // namespace game
