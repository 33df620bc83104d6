// Helpers shared by the application's Qt Test suites and the robustness tests: the windows
// created as the program creates them, positions put on the board and compared, the mouse on
// squares, the picture checked against the board, and actions armed for the windows and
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

// Boards as columns of data-driven tests.
Q_DECLARE_METATYPE(game::TBoard)

namespace appfixture {

// The program's main window, made once per process as the program makes it, with its game,
// its board view and its dialogs.
MainWindow& mainWindow();
// Whether the window is made, and its end, as the program's end destroys it.
bool mainWindowExists();
void destroyMainWindow();
GameController& gameController();
BoardView& boardView();
PreferencesDialog& preferencesDialog();
AboutDialog& aboutDialog();
// The Preferences dialog's level groups.
RadioGroup* whiteGroup();
RadioGroup* blackGroup();
// The game's event pump, the engine's hook, and how many times it has processed events.
EventPump& eventPump();
std::int64_t pumpCount();
// Takes back a quit, for a test that goes on with the same windows.
void cancelQuit();

// A child of `parent` by its object name; fails the running test when there is none.
template <typename T>
T* child(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("no child %s", name);
    return found;
}

// The main window's menu action by its object name ("actionNew", "actionExit", ...).
QAction* menuAction(const char* name);

// Levels in the players' variables and in the Preferences dialog's radio groups, a quit
// taken back, input forgotten, the board enabled, the window shown, then a new game as the
// program starts one after the question's Yes.
void startGame(std::int32_t white, std::int32_t black);

// The position written in the board notation (notation.h) with `side` to move, drawn, with
// its moves listed. The start position is oracle::StartBoard (rules.h).
void setPosition(std::string_view position, std::int32_t side);

// The board drawn afresh as the game holds it.
void redraw();

// The board view alone, past the game: `board` drawn afresh, without frames; frames added on
// `squares` to what it shows.
void showOnView(const game::TBoard& board);
void showTargets(const QList<std::int32_t>& squares);

// How many of the squares 1..32 differ between two boards.
int countChanged(const game::TBoard& a, const game::TBoard& b);

// How many moves `side` has on `board`.
std::int32_t countMoves(const game::TBoard& board, std::int32_t side);

// The squares as a bit set: bit s for square s, as boardimage::readHighlights gives them.
std::uint64_t squareSet(const QList<int>& squares);

// The main window activated and waited for, for keys sent to it.
void activateMain();

QPoint squarePoint(std::int32_t square);
void pressAt(QPoint point, Qt::MouseButton button = Qt::LeftButton);
void moveTo(QPoint point);
void releaseAt(QPoint point, Qt::MouseButton button = Qt::LeftButton);
// Press on `from`, release on `to`.
void play(std::int32_t from, std::int32_t to);

// The board picture as drawn so far, in logical pixels: on a screen of high density each
// pixel is taken at its centre.
QImage boardPicture();
// The board picture as drawn so far in device pixels, pictureScale() times the view's size;
// null before the first drawing.
const QImage& devicePicture();
qreal pictureScale();
// Whether the board shows its keyboard cursor.
bool cursorShown();

// Where the board picture disagrees with the game's board, in words; empty when it agrees.
QString pictureDisagreement();
// Fails the running test unless the board picture shows the game's board.
void comparePictureWithBoard();

// The visible parentless message box, or nullptr.
QMessageBox* visibleMessageBox();

// Runs `action` from the event loop once `ready` holds, polling at every pass; gives up
// after `limitMs` and then runs `onTimeout`. Arm it before the call that will pump events.
void whenReady(std::function<bool()> ready, std::function<void()> action, int limitMs = 20000,
               std::function<void()> onTimeout = {});

// Runs `action` from the event loop once a turn or a search of the application's is running:
// for a turn, at its first processing of messages.
void whenThinking(std::function<void()> action);

// Makes every search of the engine last long enough for the event loop to be pumped many
// times: the game's event pump is wrapped in a hook that first waits kSlowHookMicroseconds,
// called at every choice.
inline constexpr int kSlowHookMicroseconds = 2;
void slowDownSearches();

// Stops every helper timer still waiting, so that none acts in a later test.
void cancelPending();

// Runs `action` from the event loop inside a pump of the engine's hook, that is in the middle
// of a search started after this call.
void duringSearch(std::function<void()> action);

// Runs `action` on the message box as soon as one shows.
void whenMessageBoxShows(std::function<void(QMessageBox*)> action);

// Clicks `button` of the message box as soon as it shows; records whether it showed.
void answerMessageBox(QMessageBox::StandardButton button, bool* shown = nullptr,
                      QString* text = nullptr);

// Answers No to a message box as soon as one shows (its close box leaves it open), and
// records that it showed: for calls that must show none.
void closeMessageBox(bool* shown);

// A count from the environment variable `name`, or `fallback` when it is unset or not a
// positive number.
std::int64_t countFromEnvironment(const char* name, std::int64_t fallback);

}  // namespace appfixture
