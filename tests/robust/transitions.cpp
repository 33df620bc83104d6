#include "transitions.h"

#include "model.h"

namespace robust {
namespace {

constexpr int kSquares = 32;

bool SameCells(const game::TBoard& a, const game::TBoard& b) {
    for (int sq = 1; sq <= kSquares; ++sq) {
        if (a[sq] != b[sq]) return false;
    }
    return true;
}

int Pieces(const game::TBoard& board) {
    return fuzzmodel::CountPieces(board, 1) + fuzzmodel::CountPieces(board, -1);
}

game::TBoard StartBoard() {
    game::TBoard board{};
    for (int sq = 1; sq <= 12; ++sq)
        board[sq] = 1;
    for (int sq = 21; sq <= kSquares; ++sq)
        board[sq] = -1;
    return board;
}

// Depth-first over legal moves; jumps are bounded by the pieces that have gone, steps by
// `stepsLeft`.
bool Search(const TPosition& at, const TPosition& to, int jumpsLeft, int stepsLeft) {
    if (at.side == to.side && SameCells(at.board, to.board)) return true;
    for (const fuzzmodel::Move& m : fuzzmodel::LegalMoves(at.board, at.side)) {
        const bool jump = m.kind == 2 || m.kind == 4;
        if (jump ? jumpsLeft == 0 : stepsLeft == 0) continue;
        TPosition next;
        next.side = at.side;
        next.board = fuzzmodel::Apply(at.board, m, next.side);
        if (Search(next, to, jumpsLeft - (jump ? 1 : 0), stepsLeft - (jump ? 0 : 1))) return true;
    }
    return false;
}

}  // namespace

bool IsFreshGame(const TPosition& p, bool openingAllowed) {
    const game::TBoard start = StartBoard();
    if (p.side == 1 && SameCells(p.board, start)) return true;
    if (!openingAllowed || p.side != -1) return false;
    for (const fuzzmodel::Move& m : fuzzmodel::LegalMoves(start, 1)) {
        int side = 1;
        if (SameCells(fuzzmodel::Apply(start, m, side), p.board)) return true;
    }
    return false;
}

bool Reachable(const TPosition& from, const TPosition& to, int maxSteps) {
    const int gone = Pieces(from.board) - Pieces(to.board);
    if (gone < 0) return false;
    return Search(from, to, gone, maxSteps);
}

}  // namespace robust
