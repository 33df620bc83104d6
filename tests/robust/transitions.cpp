#include "transitions.h"

#include "oracle/rules.h"

namespace robust {
namespace {

constexpr int kSquares = 32;

bool sameCells(const game::TBoard& a, const game::TBoard& b) {
    for (int sq = 1; sq <= kSquares; ++sq) {
        if (a[sq] != b[sq]) return false;
    }
    return true;
}

int pieceCount(const game::TBoard& board) {
    return oracle::CountPieces(board, oracle::kWhite) + oracle::CountPieces(board, oracle::kBlack);
}

// Searches depth-first over legal moves; the pieces that have gone bound the jumps, `stepsLeft` the
// steps.
bool search(const Position& at, const Position& to, int jumpsLeft, int stepsLeft) {
    if (at.side == to.side && sameCells(at.board, to.board)) return true;
    for (const game::TMove& m : oracle::ListMoves(at.board, at.side).moves) {
        const bool jump = m.Kind == game::kJump || m.Kind == game::kCrowningJump;
        if (jump ? jumpsLeft == 0 : stepsLeft == 0) continue;
        Position next{at.board, at.side};
        next.side = oracle::Play(next.board, at.side, m);
        if (search(next, to, jumpsLeft - (jump ? 1 : 0), stepsLeft - (jump ? 0 : 1))) return true;
    }
    return false;
}

}  // namespace

bool isFreshGame(const Position& p, bool openingAllowed) {
    if (p.side == 1 && sameCells(p.board, oracle::StartBoard())) return true;
    return openingAllowed && p.side == -1 && oracle::IsAfterAnOpeningMove(p.board);
}

bool reachable(const Position& from, const Position& to, int maxSteps) {
    const int gone = pieceCount(from.board) - pieceCount(to.board);
    if (gone < 0) return false;
    return search(from, to, gone, maxSteps);
}

}  // namespace robust
