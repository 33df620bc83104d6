// Moving by mouse: from the pointer to a square, the press that selects and highlights, the
// movement that keeps the moves current and shows the hand cursor, and the release that
// makes the move and runs the turn cycle.
#include "application.h"
#include "boardgeometry.h"
#include "intrface.h"
#include "preferences.h"
#include "thinking.h"

namespace intrface {

namespace {

bool PlayedByComputer(std::int32_t side) {
    return preferences::LevelOf(side) > preferences::kHuman;
}

bool MoveStartsAt(std::int32_t square) {
    for (std::int32_t i = 1; i <= MoveCount; ++i) {
        if (Moves[i].FromSq == square) return true;
    }
    return false;
}

}  // namespace

std::int32_t TfrmMain::SquareAt(int x, int y) const {
    return boardgeometry::PointToSquare(imgBoard->width(), x, y);
}

// Input that reaches the board while a turn or a search is under way is ignored.
void TfrmMain::imgBoardMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (thinking::Running()) return;
    MouseIsDown = true;
    const std::int32_t s = SquareAt(X, Y);
    Selected.FromSq = game::kNoSquare;
    for (std::int32_t i = 1; i <= MoveCount; ++i) {
        if (Moves[i].FromSq == s) {
            DrawPiece(Moves[i].ToSq, kHighlight);
            Selected.FromSq = s;
        }
    }
}

void TfrmMain::imgBoardMouseMove(QObject*, Qt::KeyboardModifiers, int X, int Y) {
    if (thinking::Running()) return;
    const std::int32_t s = SquareAt(X, Y);
    game::FindMoves(SideToMove, Board, Moves, MoveCount);
    frmMain->setCursor(MoveStartsAt(s) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfrmMain::imgBoardMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (thinking::Running() || !MouseIsDown) return;
    const std::int32_t s = SquareAt(X, Y);
    for (std::int32_t i = 1; i <= MoveCount; ++i) {
        if (Moves[i].FromSq == Selected.FromSq && Moves[i].ToSq == s) {
            Selected.ToSq = s;
            Selected.Kind = Moves[i].Kind;
            game::MakeMove(Selected, Board, SideToMove);
            game::ClearMoves(Moves);
            break;
        }
    }
    MouseIsDown = false;
    RefreshAfterMove();
    if (PlayedByComputer(SideToMove) && GameResult == game::kNoResult) ComputerTurn();
    if (GameResult > game::kNoResult && !vcl::Terminated()) SayGameOver(GameResult);
    // Again, after the turn and the question, which process messages: a press that reached
    // a handler nested in this one meanwhile has no release of its own, so the next release
    // must find the button up and do nothing.
    MouseIsDown = false;
}

}  // namespace intrface
