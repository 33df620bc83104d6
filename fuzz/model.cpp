/*
 * Finds legal moves, plays them and checks boards by turning square numbers into columns and rows
 * and back. LegalMoves gathers steps and jumps from AddMovesOf and returns the jumps alone if
 * there are any. Apply plays one move, then asks LegalMoves about the new board to see whether the
 * turn goes on. Piece codes carry the sign of their side, 1 or -1, which is why sides are
 * multiplied and compared with them directly.
 */
#include "model.h"

#include <algorithm>
#include <sstream>

namespace fuzzmodel {
namespace {

constexpr int kSquares = 32;
constexpr int kPerRow = 4;
constexpr int kLastRow = 8;
constexpr int kMan = 1;
constexpr int kKing = 2;

struct Direction {
    int dc;
    int dr;
};

constexpr Direction kDirections[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

int CrowningRow(int side) {
    return side > 0 ? kLastRow : 1;
}

bool Forward(int side, const Direction& d) {
    // White's men move towards row 8 and Black's towards row 1, so the row change equals the
    // side's number.
    return d.dr == side;
}

int Owner(int code) {
    return code > 0 ? 1 : (code < 0 ? -1 : 0);
}

void AddMovesOf(const game::TBoard& board, int side, int from, std::vector<Move>& steps,
                std::vector<Move>& jumps) {
    const int code = board[from];
    // A king's code is twice the side, so it fails this test and keeps all four directions.
    const bool man = code == side * kMan;
    for (const Direction& d : kDirections) {
        if (man && !Forward(side, d)) continue;
        const int c = Column(from);
        const int r = Row(from);
        const int near = SquareAt(c + d.dc, r + d.dr);
        if (near == kNoSquare) continue;
        const bool crowns = man && r + d.dr == CrowningRow(side);
        if (board[near] == 0) {
            // Kinds are 1 for a step, 2 for a jump, 3 for a step that crowns and 4 for a jump that
            // crowns.
            steps.push_back({from, near, crowns ? 3 : 1});
            continue;
        }
        // A piece of the same side blocks the direction; an enemy can be jumped if the square
        // behind it is on the board and empty.
        if (Owner(board[near]) != -side) continue;
        const int far = SquareAt(c + 2 * d.dc, r + 2 * d.dr);
        if (far == kNoSquare || board[far] != 0) continue;
        const bool crownsByJump = man && r + 2 * d.dr == CrowningRow(side);
        jumps.push_back({from, far, crownsByJump ? 4 : 2});
    }
}

}  // namespace

int Row(int square) {
    return (square - 1) / kPerRow + 1;
}

int Column(int square) {
    const int indexInRow = (square - 1) % kPerRow;
    const bool evenRow = Row(square) % 2 == 0;
    // Even rows are shifted one column to the right: square 5 is the first of row 2 and lies in
    // column 2, while square 1 lies in column 1.
    return 2 * indexInRow + 1 + (evenRow ? 1 : 0);
}

int SquareAt(int column, int row) {
    // The board is square, so kLastRow bounds the columns too.
    if (column < 1 || column > kLastRow || row < 1 || row > kLastRow) return kNoSquare;
    if ((column + row) % 2 != 0) return kNoSquare;
    // The inverse of Row and Column: column 2, row 2 gives 4 + 0 + 1 = 5.
    return (row - 1) * kPerRow + (column - 1) / 2 + 1;
}

std::vector<Move> LegalMoves(const game::TBoard& board, int side) {
    std::vector<Move> steps;
    std::vector<Move> jumps;
    for (int sq = 1; sq <= kSquares; ++sq) {
        if (Owner(board[sq]) == side) AddMovesOf(board, side, sq, steps, jumps);
    }
    std::vector<Move>& result = jumps.empty() ? steps : jumps;
    // Sorting by from, to and kind makes the result independent of the order of kDirections.
    std::sort(result.begin(), result.end());
    return result;
}

game::TBoard Apply(const game::TBoard& board, const Move& move, int& side) {
    game::TBoard after = board;
    const bool crowns = move.kind == 3 || move.kind == 4;
    const bool jumps = move.kind == 2 || move.kind == 4;
    after[move.to] = crowns ? kKing * board[move.from] : board[move.from];
    after[move.from] = 0;
    if (jumps) {
        // The captured piece stands midway: a jump from 1 (column 1, row 1) to 10 (column 3, row
        // 3) clears column 2, row 2, which is square 5.
        const int over = SquareAt((Column(move.from) + Column(move.to)) / 2,
                                  (Row(move.from) + Row(move.to)) / 2);
        after[over] = 0;
    }
    bool again = false;
    // A jump that crowns has kind 4 and so ends the turn, even if the new king could capture.
    if (move.kind == 2) {
        for (const Move& next : LegalMoves(after, side)) {
            const bool capture = next.kind == 2 || next.kind == 4;
            // The turn goes on only for the piece that just jumped; a capture open to another
            // piece does not count.
            if (capture && next.from == move.to) again = true;
        }
    }
    if (!again) side = -side;
    return after;
}

int CountPieces(const game::TBoard& board, int side) {
    int n = 0;
    for (int sq = 1; sq <= kSquares; ++sq) {
        if (Owner(board[sq]) == side) ++n;
    }
    return n;
}

// Returns the first problem found, looking at codes and crowning rows square by square before the
// piece counts. Cell 0 is not examined.
std::string Violation(const game::TBoard& board) {
    for (int sq = 1; sq <= kSquares; ++sq) {
        const int code = board[sq];
        if (code < -kKing || code > kKing) return "bad code on square " + std::to_string(sq);
        if (code == kMan && Row(sq) == CrowningRow(1)) return "White man on row 8";
        if (code == -kMan && Row(sq) == CrowningRow(-1)) return "Black man on row 1";
    }
    if (CountPieces(board, 1) > kMaxPieces) return "more than 12 White pieces";
    if (CountPieces(board, -1) > kMaxPieces) return "more than 12 Black pieces";
    return {};
}

std::string Describe(const game::TBoard& board, int side) {
    std::ostringstream out;
    out << "side " << side << ", cells";
    for (int sq = 1; sq <= kSquares; ++sq)
        out << ' ' << board[sq];
    return out.str();
}

}  // namespace fuzzmodel
