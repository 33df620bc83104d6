// The main window and the game in play: the board picture, the menu, the mouse on the
// board, the computer's turn and the game-over question. The game state lives here for the
// whole run.
#pragma once

#include <QMainWindow>
#include <cstdint>

#include "game.h"
#include "ui_intrface.h"

namespace intrface {

class TfrmMain : public QMainWindow, public Ui::TfrmMain {
    Q_OBJECT
public:
    // Sets frmMain to the new window before FormCreate runs.
    explicit TfrmMain(QWidget* parent = nullptr);

    void SayGameOver(std::int32_t result);
    void DrawPiece(std::int32_t square, std::int32_t code);
    void DrawBoard(QObject* Sender);
    void menuExitClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void imgBoardMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                           int X, int Y);
    void imgBoardMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void imgBoardMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void menuNewClick(QObject* Sender);
    void menuPreferencesClick(QObject* Sender);
    void menuAboutClick(QObject* Sender);
    // The board's bitmap was made again at another device pixel ratio: the board, and the
    // highlights of a press under way, drawn on it again.
    void imgBoardPictureLost(QObject* Sender);

    // The client area below the menu bar, which the board picture fills.
    [[nodiscard]] int ClientWidth() const;
    [[nodiscard]] int ClientHeight() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectEvents();
    void SetUpGame();
    // After a move (or a release that made none): the board redrawn, the moves of the side
    // now to move listed, and the result asked for.
    void RefreshAfterMove();
    void ComputerTurn();
    [[nodiscard]] std::int32_t SquareAt(int x, int y) const;

    bool activated_ = false;
    bool shown_ = false;
};

// The highlight code taken by DrawPiece.
inline constexpr std::int32_t kHighlight = 3;

extern TfrmMain* frmMain;
extern game::TBoard Board;
extern bool MouseIsDown;
extern game::TMove Selected;
extern game::TMoveList Moves;
extern std::int32_t SideToMove;
extern std::int32_t MoveCount;
extern std::int32_t GameResult;

}  // namespace intrface
