#include "mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "aboutdialog.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "gamenarrator.h"
#include "gameoverbox.h"
#include "notifier.h"
#include "preferencesdialog.h"
#include "ui_mainwindow.h"
#include "version.h"
#include "windowframes.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::MainWindow>()),
      question_(std::make_unique<GameOverBox>(this)) {
    ui_->setupUi(this);
    setWindowTitle(QLatin1String(version::kTitle));
    windowframes::setFixedFrame(this, windowframes::TitleButtons::CloseAndMinimise);
    // The window's cursor shows where a move starts; the menu bar keeps the arrow.
    ui_->menuBar->setCursor(Qt::ArrowCursor);

    game_ = std::make_unique<GameController>(*question_);
    BoardView* view = ui_->boardView;
    GameController* game = game_.get();
    view->setAccessibleName(tr("Board"));
    notifier_ = new Notifier(this);
    narrator_ = std::make_unique<GameNarrator>(*notifier_, *view);
    GameNarrator* narrator = narrator_.get();
    connect(view, &BoardView::pressed, game, &GameController::press);
    connect(view, &BoardView::moved, game, &GameController::hover);
    connect(view, &BoardView::released, game, &GameController::release);
    // The narrator notes a key's activation before the game handles it.
    connect(view, &BoardView::activated, narrator,
            [narrator, view] { narrator->noteActivation(view->cursor()); });
    connect(view, &BoardView::activated, game, &GameController::activate);
    connect(view, &BoardView::selectionDropping, narrator, &GameNarrator::noteSelectionDropping);
    connect(view, &BoardView::reportAsked, narrator, &GameNarrator::tellReport);
    connect(view, &BoardView::edgeReached, narrator, &GameNarrator::tellEdge);
    question_->setNotifier(notifier_);
    connect(game, &GameController::stateChanged, view, &BoardView::showState);
    connect(game, &GameController::inputAllowed, this, &MainWindow::allowInput);
    connect(game, &GameController::hoverChanged, this, &MainWindow::showHover);
    connect(game, &GameController::stateChanged, narrator, &GameNarrator::followState);
    // What an input brings about is told once the input has been handled.
    connect(game, &GameController::inputStarted, narrator, &GameNarrator::holdBack);
    connect(game, &GameController::inputHandled, narrator, &GameNarrator::tellHeld);
    connect(game, &GameController::gameStarted, narrator, &GameNarrator::tellGameStarted);
    connect(game, &GameController::movesPlayed, narrator, &GameNarrator::tellMoves);
    // Queued: the application ends once the running handler has returned to the event loop.
    connect(game, &GameController::quitRequested, QCoreApplication::instance(),
            &QCoreApplication::quit, Qt::QueuedConnection);
    connect(ui_->actionNew, &QAction::triggered, game, &GameController::newGame);
    connect(ui_->actionExit, &QAction::triggered, game, &GameController::quit);
    connect(ui_->actionPreferences, &QAction::triggered, this, &MainWindow::showPreferences);
    connect(ui_->actionAbout, &QAction::triggered, this, &MainWindow::showAbout);
    // A menu left without a dialog, by Esc or a click elsewhere, leaves the keyboard on the
    // board, not on the menu bar.
    for (QMenu* menu : {ui_->menuGame, ui_->menuOptions, ui_->menuHelp}) {
        connect(menu, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, &MainWindow::focusBoard); });
    }
    // The Preferences dialog sets the players' default levels, which the first game's message
    // names.
    preferences_ = std::make_unique<PreferencesDialog>();
    about_ = std::make_unique<AboutDialog>();
    game->startGame();
    placeCursorOnMovablePiece();
    view->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::showPreferences() {
    if (showDialog(preferences_.get()) == QDialog::Accepted) narrator_->tellPlayers();
}

void MainWindow::showAbout() {
    showDialog(about_.get());
}

// The dialogs are windows of their own, without a parent widget, transient for this window so
// that a window manager, or a compositor that places windows itself, keeps them over it. Once
// a dialog has closed, by whatever way, this window has the keyboard again, with or without a
// window manager (without one, X would leave the focus on the root window).
// The board has the keyboard then, and a screen reader hears its square, and after it what
// the dialog changed.
int MainWindow::showDialog(QDialog* dialog) {
    dialog->winId();
    if (QWindow* owner = windowHandle()) dialog->windowHandle()->setTransientParent(owner);
    windowframes::centreOver(dialog, this);
    const int result = dialog->exec();
    notifier_->holdUntilActive();
    focusBoard();
    if (isVisible() && !isMinimized()) activateWindow();
    return result;
}

// Not while a menu is open (one menu closing as the next opens), nor while the board takes no
// input (it gets the keyboard back when it does).
void MainWindow::focusBoard() {
    BoardView* view = ui_->boardView;
    if (QApplication::activePopupWidget() != nullptr || !view->isEnabled()) return;
    if (focusWidget() == nullptr || focusWidget() == ui_->menuBar) view->setFocus();
}

void MainWindow::showHover(bool overMove) {
    setCursor(overMove ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Disabling the board takes the keyboard focus from it: the board gets it back, unless the
// menu bar has taken it meanwhile.
void MainWindow::allowInput(bool allowed) {
    BoardView* view = ui_->boardView;
    view->setEnabled(allowed);
    if (allowed && (focusWidget() == nullptr || focusWidget() == view)) view->setFocus();
}

// The keyboard cursor starts on the movable piece nearest the board's centre.
void MainWindow::placeCursorOnMovablePiece() {
    constexpr int kCentreTwice = 9;  // between columns (rows) 4 and 5, doubled
    int best = -1;
    QPoint place;
    for (std::int32_t i = 1; i <= game_->moveCount(); ++i) {
        std::int32_t column = 0;
        std::int32_t row = 0;
        game::SquareToCoords(game_->moves()[i].FromSq, column, row);
        const int distance = std::abs(2 * column - kCentreTwice) + std::abs(2 * row - kCentreTwice);
        if (best < 0 || distance < best) {
            best = distance;
            place = {column, row};
        }
    }
    if (best >= 0) ui_->boardView->placeCursor(place.x(), place.y());
}

// The board is drawn again when the window first takes the focus. A window manager frames the
// window only once it shows: the window is centred again, by its frame, as soon as the frame
// is known.
bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        game_->redraw();
        // The first game's message came before the window showed, when no screen reader
        // could hear it.
        notifier_->tell(notifier_->message());
    }
    // Qt learns of the frame by the time the window is painted or activated framed.
    const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                        event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate;
    if (placed && centring_ && windowframes::frameKnown(this)) {
        centring_ = false;
        windowframes::centreOnScreen(this);
    }
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        centring_ = true;
        windowframes::centreOnScreen(this);
    }
    QMainWindow::showEvent(event);
}

// Closing the main window ends the application, after a running turn has unwound.
void MainWindow::closeEvent(QCloseEvent* event) {
    game_->quit();
    event->accept();
}
