// Squares, coordinates and the start position.
#include "game.h"
#include "preferences.h"

namespace game {

// Converts between squares 1..32 and columns and rows by arithmetic alone, and sets up a game,
// sometimes with White's first move already played.
std::int32_t Sign(std::int32_t value) {
    if (value > 0) return 1;
    if (value < 0) return -1;
    return 0;
}

void CoordsToSquare(std::int32_t column, std::int32_t row, std::int32_t& square) {
    square = 4 * (row - 1) + (column + 1) / 2;
}

void SquareToCoords(std::int32_t square, std::int32_t& column, std::int32_t& row) {
    row = (square + 3) / 4;
    // Odd rows use odd columns, hence the subtraction: square 2 gives column 3, square 6 column 4.
    column = 2 * ((square - 1) % 4 + 1) - (row % 2);
}

void NewGame(TBoard& board, std::int32_t& side) {
    for (std::int32_t sq = 1; sq <= 32; ++sq) {
        board[sq] = sq <= 12 ? 1 : (sq <= 20 ? 0 : -1);
    }
    side = 1;
    // The search needs the finished board and side; after its move the caller finds Black to play.
    if (preferences::WhitePlayer > preferences::kHuman) {
        const TMove opening =
            ChooseMove(board, side, preferences::DepthOf(preferences::WhitePlayer));
        MakeMove(opening, board, side);
    }
}

}  // namespace game
