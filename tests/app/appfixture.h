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
MainWindow& Window();
// Whether the window is made, and its end, as the program's end destroys it.
bool WindowExists();
void DestroyWindow();
GameController& Game();
BoardView& View();
PreferencesDialog& Preferences();
AboutDialog& About();
// The Preferences dialog's level groups.
RadioGroup* WhiteGroup();
RadioGroup* BlackGroup();
// The game's event pump, the engine's hook, and how many times it has processed events.
EventPump& Pump();
std::int64_t PumpCount();
// Takes back a quit, for a test that goes on with the same windows.
void CancelQuit();

// A child of `parent` by its object name; fails the running test when there is none.
template <typename T>
T* Child(const QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) qFatal("no child %s", name);
    return child;
}

// The main window's menu action by its object name ("actionNew", "actionExit", ...).
QAction* Action(const char* name);

// Levels in the players' variables and in the Preferences dialog's radio groups, a quit
// taken back, input forgotten, the board enabled, the window shown, then a new game as the
// program starts one after the question's Yes.
void StartGame(std::int32_t white, std::int32_t black);

// The position written in the board notation (notation.h) with `side` to move, drawn, with
// its moves listed. The start position is oracle::StartBoard (rules.h).
void SetPosition(std::string_view position, std::int32_t side);

// The board drawn afresh as the game holds it.
void Redraw();

// How many of the squares 1..32 differ between two boards.
int CountChanged(const game::TBoard& a, const game::TBoard& b);

// How many moves `side` has on `board`.
std::int32_t CountMoves(const game::TBoard& board, std::int32_t side);

// The squares as a bit set: bit s for square s, as boardimage::ReadHighlights gives them.
std::uint64_t SquareSet(const QList<int>& squares);

// The main window activated and waited for, for keys sent to it.
void ActivateMain();

QPoint SquarePoint(std::int32_t square);
void Press(QPoint point, Qt::MouseButton button = Qt::LeftButton);
void Move(QPoint point);
void Release(QPoint point, Qt::MouseButton button = Qt::LeftButton);
// Press on `from`, release on `to`.
void Play(std::int32_t from, std::int32_t to);

// The board picture as drawn so far, in logical pixels: on a screen of high density each
// pixel is taken at its centre.
QImage Picture();
// The board picture as drawn so far in device pixels, PictureScale() times the view's size;
// null before the first drawing.
const QImage& DevicePicture();
qreal PictureScale();
// Whether the board shows its keyboard cursor.
bool CursorShown();

// Where the board picture disagrees with the game's board, in words; empty when it agrees.
QString PictureDisagreement();
// Fails the running test unless the board picture shows the game's board.
void ComparePictureWithBoard();

// The visible parentless message box, or nullptr.
QMessageBox* VisibleMessageBox();

// Runs `action` from the event loop once `ready` holds, polling at every pass; gives up
// after `limitMs` and then runs `onTimeout`. Arm it before the call that will pump events.
void WhenReady(std::function<bool()> ready, std::function<void()> action, int limitMs = 20000,
               std::function<void()> onTimeout = {});

// Runs `action` from the event loop once a turn or a search of the application's is running:
// for a turn, at its first processing of messages.
void WhenThinking(std::function<void()> action);

// Makes every search of the engine last long enough for the event loop to be pumped many
// times: the game's event pump is wrapped in a hook that first waits kSlowHookMicroseconds,
// called at every choice.
inline constexpr int kSlowHookMicroseconds = 2;
void SlowDownSearches();

// Stops every helper timer still waiting, so that none acts in a later test.
void CancelPending();

// Runs `action` from the event loop inside a pump of the engine's hook, that is in the middle
// of a search started after this call.
void DuringSearch(std::function<void()> action);

// Runs `action` on the message box as soon as one shows.
void WhenMessageBoxShows(std::function<void(QMessageBox*)> action);

// Clicks `button` of the message box as soon as it shows; records whether it showed.
void AnswerMessageBox(QMessageBox::StandardButton button, bool* shown = nullptr,
                      QString* text = nullptr);

// Answers No to a message box as soon as one shows (its close box leaves it open), and
// records that it showed: for calls that must show none.
void CloseMessageBox(bool* shown);

// A count from the environment variable `name`, or `fallback` when it is unset or not a
// positive number.
std::int64_t CountFromEnvironment(const char* name, std::int64_t fallback);

}  // namespace appfixture
