#include "intrface.h"

#include <QCloseEvent>

#include "about.h"
#include "application.h"
#include "forms.h"
#include "preferencesdialog.h"
#include "thinking.h"

namespace intrface {

TfrmMain* frmMain = nullptr;
game::TBoard Board{};
bool MouseIsDown = false;
game::TMove Selected{};
game::TMoveList Moves{};
std::int32_t SideToMove = 0;
std::int32_t MoveCount = 0;
std::int32_t GameResult = game::kNoResult;

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    vcl::SetFixedFrame(this, vcl::TBorderIcons::SystemMenuAndMinimise);
    // The window's cursor covers its client area, the board: the menu bar keeps the arrow
    // whatever the board last set.
    MainMenu->setCursor(Qt::ArrowCursor);
    ConnectEvents();
    frmMain = this;
    FormCreate(this);
}

void TfrmMain::ConnectEvents() {
    connect(imgBoard, &vcl::TImage::MouseDown, this, &TfrmMain::imgBoardMouseDown);
    connect(imgBoard, &vcl::TImage::MouseMove, this, &TfrmMain::imgBoardMouseMove);
    connect(imgBoard, &vcl::TImage::MouseUp, this, &TfrmMain::imgBoardMouseUp);
    connect(imgBoard, &vcl::TImage::PictureLost, this, &TfrmMain::imgBoardPictureLost);
    connect(menuNew, &QAction::triggered, this, [this] { menuNewClick(menuNew); });
    connect(menuExit, &QAction::triggered, this, [this] { menuExitClick(menuExit); });
    connect(menuPreferences, &QAction::triggered, this,
            [this] { menuPreferencesClick(menuPreferences); });
    connect(menuAbout, &QAction::triggered, this, [this] { menuAboutClick(menuAbout); });
}

int TfrmMain::ClientWidth() const {
    return centralWidget()->width();
}

int TfrmMain::ClientHeight() const {
    return centralWidget()->height();
}

// Starts a game: the first one, and every one after the game-over question is answered Yes.
void TfrmMain::FormCreate(QObject*) {
    GameResult = game::kNoResult;
    SetUpGame();
    DrawBoard(this);
}

// NewGame, again if Game > New came during its opening-move search, then the moves of the
// new position so that a press before any pointer movement sees them.
void TfrmMain::SetUpGame() {
    do {
        const thinking::TThinkingScope scope;
        game::NewGame(Board, SideToMove);
    } while (thinking::TakeNewGameRequest() && !vcl::Terminated());
    game::FindMoves(SideToMove, Board, Moves, MoveCount);
}

void TfrmMain::RefreshAfterMove() {
    DrawBoard(this);
    game::FindMoves(SideToMove, Board, Moves, MoveCount);
    game::CheckGameOver(Board, MoveCount, GameResult);
}

void TfrmMain::menuNewClick(QObject*) {
    if (thinking::Running()) {
        // The running search stops; its owner sets up the new game once it has unwound.
        thinking::RequestNewGame();
        return;
    }
    SetUpGame();
    DrawBoard(this);
}

void TfrmMain::menuExitClick(QObject*) {
    vcl::Terminate();
}

void TfrmMain::menuPreferencesClick(QObject*) {
    vcl::SetTransientFor(preferences::frmPreferences, frmMain);
    vcl::MoveOver(preferences::frmPreferences, frmMain);
    vcl::ShowModal(preferences::frmPreferences, frmMain);
}

void TfrmMain::menuAboutClick(QObject*) {
    vcl::SetTransientFor(about::frmAbout, frmMain);
    vcl::MoveOver(about::frmAbout, frmMain);
    vcl::ShowModal(about::frmAbout, frmMain);
}

// OnActivate: the board is drawn again when the window first takes the focus. By then a
// window manager has framed the window, and it is centred again by that frame.
bool TfrmMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        vcl::CenterOnDesktop(this);
        DrawBoard(this);
    }
    return QMainWindow::event(event);
}

void TfrmMain::showEvent(QShowEvent* event) {
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        vcl::CenterOnDesktop(this);
    }
    QMainWindow::showEvent(event);
}

// Closing the main window ends the application, after a running turn has unwound.
void TfrmMain::closeEvent(QCloseEvent* event) {
    vcl::Terminate();
    event->accept();
}

}  // namespace intrface
