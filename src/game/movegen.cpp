// The legal-move generator: ascending squares, steps before jumps within a piece,
// and every step discarded once the first capture is found.
#include <cassert>

#include "game.h"

namespace game {
namespace {

// One generation's running state: the caller's list, the count and the capture flag.
struct Generator {
    std::int32_t side;
    const TBoard& board;
    TMoveList& moves;
    std::int32_t count = 0;
    // Once set, later pieces skip their steps altogether, and those already stored have been wiped
    // by TryJump.
    bool captureFound = false;

    void Store(std::int32_t from, std::int32_t to, std::int32_t kind) {
        assert(from >= 1 && from <= 32 && to >= 1 && to <= 32);
        // Moves are stored from index 1 and entry 0 stays unused, so the highest usable index is
        // size() - 1.
        assert(count + 1 < static_cast<std::int32_t>(moves.size()));
        ++count;
        moves[count] = TMove{from, to, kind};
    }

    void TryStep(std::int32_t from, std::int32_t column, std::int32_t row, std::int32_t kind) {
        std::int32_t to = 0;
        CoordsToSquare(column, row, to);
        // The column is tested before the board is read, because an edge piece passes column 0 or
        // 9 and the square computed for it must not be used. Rows are the caller's duty.
        if (column >= 1 && column <= 8 && board[to] == 0) Store(from, to, kind);
    }

    void TryJump(std::int32_t from, std::int32_t overColumn, std::int32_t overRow,
                 std::int32_t column, std::int32_t row, std::int32_t kind) {
        std::int32_t over = 0;
        std::int32_t to = 0;
        CoordsToSquare(overColumn, overRow, over);
        CoordsToSquare(column, row, to);
        if (column < 1 || column > 8) return;
        if (Sign(board[over]) != -side || board[to] != 0) return;
        // The first capture discards every step collected so far, including those of the same
        // piece, and restarts the count. Later captures are appended.
        if (!captureFound) {
            for (std::int32_t i = 0; i <= count; ++i)
                moves[i] = TMove{};
            count = 0;
            captureFound = true;
        }
        Store(from, to, kind);
    }

    void Man(std::int32_t sq, std::int32_t column, std::int32_t row) {
        // The side doubles as the row direction, +1 for White and -1 for Black. A white man on row
        // 6 has front 7, a plain step, and beyond 8, a crowning jump. On row 7 its step crowns,
        // while beyond is 9, so kind becomes 0 and no jump is tried.
        const std::int32_t front = row + side;
        const std::int32_t beyond = row + 2 * side;
        if (!captureFound) {
            const std::int32_t kind = (front >= 2 && front <= 7)   ? kStep
                                      : (front == 8 || front == 1) ? kCrowningStep
                                                                   : 0;
            if (kind != 0) {
                TryStep(sq, column + 1, front, kind);
                TryStep(sq, column - 1, front, kind);
            }
        }
        const std::int32_t kind = (beyond >= 2 && beyond <= 7)   ? kJump
                                  : (beyond == 8 || beyond == 1) ? kCrowningJump
                                                                 : 0;
        if (kind != 0) {
            TryJump(sq, column + 1, front, column + 2, beyond, kind);
            TryJump(sq, column - 1, front, column - 2, beyond, kind);
        }
    }

    // Tries the higher rows before the lower ones, and the right column before the left; this
    // fixes the order of the list. Kings use only the plain kinds, even on the last rows.
    void King(std::int32_t sq, std::int32_t column, std::int32_t row) {
        if (!captureFound) {
            if (row + 1 <= 8) {
                TryStep(sq, column + 1, row + 1, kStep);
                TryStep(sq, column - 1, row + 1, kStep);
            }
            if (row - 1 >= 1) {
                TryStep(sq, column + 1, row - 1, kStep);
                TryStep(sq, column - 1, row - 1, kStep);
            }
        }
        if (row + 2 <= 8) {
            TryJump(sq, column + 1, row + 1, column + 2, row + 2, kJump);
            TryJump(sq, column - 1, row + 1, column - 2, row + 2, kJump);
        }
        if (row - 2 >= 1) {
            TryJump(sq, column + 1, row - 1, column + 2, row - 2, kJump);
            TryJump(sq, column - 1, row - 1, column - 2, row - 2, kJump);
        }
    }
};

}  // namespace

void ClearMoves(TMoveList& moves) {
    moves.fill(TMove{});
}

void FindMoves(std::int32_t side, const TBoard& board, TMoveList& moves, std::int32_t& count) {
    Generator gen{side, board, moves};
    for (std::int32_t sq = 1; sq <= 32; ++sq) {
        const std::int32_t cell = board[sq];
        // The product is positive only for the side's own pieces; empty squares and opposing
        // pieces give zero or less.
        if (side * cell <= 0) continue;
        std::int32_t column = 0;
        std::int32_t row = 0;
        SquareToCoords(sq, column, row);
        if (cell == side) {
            gen.Man(sq, column, row);
        } else if (cell == 2 * side) {
            gen.King(sq, column, row);
        }
    }
    // Written only at the end. Entries beyond the count are not cleared here, so callers must go
    // by the count.
    count = gen.count;
}

}  // namespace game
