// Helpers shared by the application's Qt Test suites and the robustness tests: they make the
// windows as the program makes them, put positions on the board and compare them, move and press
// the mouse on squares, check the picture against the board, and arm actions for the windows and
// searches that a call is about to open or start.
#pragma once

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaType>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <functional>
#include <string_view>

#include "game.h"

class AboutDialog;
class BoardView;
class EventPump;
class GameController;
class MainWindow;
class PreferencesDialog;
class RadioGroup;

// Lets boards be columns of data-driven tests.
Q_DECLARE_METATYPE(game::TBoard)

namespace appfixture {

// Returns the program's main window, with its game, its board view and its dialogs; makes it at the
// first call of the process (or after destroyMainWindow) as the program makes it.
MainWindow& mainWindow();
// Says whether the window is made, and destroys it as the program's end does.
bool mainWindowExists();
void destroyMainWindow();
GameController& gameController();
BoardView& boardView();
PreferencesDialog& preferencesDialog();
AboutDialog& aboutDialog();
// whiteGroup() and blackGroup() return the Preferences dialog's level groups.
RadioGroup* whiteGroup();
RadioGroup* blackGroup();
// eventPump() returns the game's event pump, the engine's hook; pumpCount() counts the times
// it has processed events.
EventPump& eventPump();
std::int64_t pumpCount();
// Takes back a quit, for a test that goes on with the same windows.
void cancelQuit();

// Returns the child of `parent` that has the object name `name`; ends the process when there is
// none.
template <typename T>
T* child(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("no child %s", name);
    return found;
}

// Returns the main window's menu action that has the object name `name` ("actionNew", "actionExit",
// ...).
QAction* menuAction(const char* name);

// Sets the levels in the players' variables and in the Preferences dialog's radio groups, takes a
// quit back, forgets input, enables the board, shows the window, then starts a new game as the
// program starts one after the question's Yes.
void startGame(std::int32_t white, std::int32_t black);

// Sets up the position written in the board notation (notation.h) with `side` to move, draws it and
// lists its moves. The start position is oracle::StartBoard (rules.h).
void setPosition(std::string_view position, std::int32_t side);

// Draws the board afresh as the game holds it.
void redraw();

// Shows `board` on the board view alone, past the game, afresh and without frames; adds frames
// on `squares` to what the view shows.
void showOnView(const game::TBoard& board);
void showTargets(const QList<std::int32_t>& squares);

// Counts the squares of 1..32 that differ between two boards.
int countChanged(const game::TBoard& a, const game::TBoard& b);

// Counts the moves `side` has on `board`.
std::int32_t countMoves(const game::TBoard& board, std::int32_t side);

// Returns the squares as a bit set, bit s for square s, as boardimage::readHighlights gives them.
std::uint64_t squareSet(const QList<int>& squares);

// Activates the main window and waits until it is active, for keys sent to it.
void activateMain();

QPoint squarePoint(std::int32_t square);
void pressAt(QPoint point, Qt::MouseButton button = Qt::LeftButton);
void moveTo(QPoint point);
void releaseAt(QPoint point, Qt::MouseButton button = Qt::LeftButton);
// Presses on `from` and releases on `to`.
void play(std::int32_t from, std::int32_t to);

// Returns the board picture as drawn so far, in logical pixels: on a screen of high density it
// takes each pixel at its centre.
QImage boardPicture();
// Returns the board picture as drawn so far in device pixels, pictureScale() times the view's size;
// a null image before the first drawing.
const QImage& devicePicture();
qreal pictureScale();
// Says whether the board shows its keyboard cursor.
bool cursorShown();

// Says in words where the board picture disagrees with the game's board; returns an empty text when
// it agrees.
QString pictureDisagreement();
// Fails the running test unless the board picture shows the game's board.
void comparePictureWithBoard();

// Returns the visible parentless message box, or nullptr when none shows.
QMessageBox* visibleMessageBox();

// Runs `action` from the event loop once `widget` has shown: its Show event posts the action,
// which the loop that the showing call enters (a dialog's exec) then runs. Arm it before that
// call.
void whenShown(QWidget* widget, std::function<void()> action);

// Runs `action` from the event loop once a turn or a search of the application's is running:
// for a turn, at its first processing of messages.
void whenThinking(std::function<void()> action);

// Makes every search of the engine last long enough for the event loop to be pumped many times:
// wraps the game's event pump in a hook, called at every choice, that first waits
// kSlowHookMicroseconds.
inline constexpr int kSlowHookMicroseconds = 2;
void slowDownSearches();

// Stops every helper still waiting, so that none acts in a later test.
void cancelPending();

// Runs `action` from the event loop inside a pump of the engine's hook, that is in the middle
// of a search started after this call.
void duringSearch(std::function<void()> action);

// Runs `action` on the message box from the event loop as soon as one shows (its Show event
// posts the action, which the box's own loop runs), or at the loop's next pass when one
// shows already.
void whenMessageBoxShows(std::function<void(QMessageBox*)> action);

// Clicks `button` of the message box as soon as it shows; records whether it showed, and its
// text. With No and `shown`, for calls that must show none: a box that shows all the same is
// answered (its close box would leave it open) and the test goes on.
void answerMessageBox(QMessageBox::StandardButton button, bool* shown = nullptr,
                      QString* text = nullptr);

// Reads a count from the environment variable `name`; returns `fallback` when it is unset or not a
// positive number.
std::int64_t countFromEnvironment(const char* name, std::int64_t fallback);

}  // namespace appfixture
