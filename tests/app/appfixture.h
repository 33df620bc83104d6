// Helpers shared by the application's Qt Test suites: the windows created as the program
// creates them, positions put on the board, the mouse on squares, and answers given to
// windows that a call is about to open.
#pragma once

#include <QImage>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "game.h"

namespace appfixture {

// Creates the windows once per process, through the program's own start-up.
void CreateFormsOnce();

// Levels in the globals and in the Preferences dialog's radio groups, termination cleared,
// the board enabled, the window shown, then a new game through FormCreate.
void StartGame(std::int32_t white, std::int32_t black);

// A position of (square, code) pairs with `side` to move, drawn, with its moves listed.
void SetPosition(std::initializer_list<std::pair<std::int32_t, std::int32_t>> pieces,
                 std::int32_t side);

game::TBoard StartPosition();

QPoint SquarePoint(std::int32_t square);
void Press(QPoint point, Qt::MouseButton button = Qt::LeftButton);
void Move(QPoint point);
void Release(QPoint point, Qt::MouseButton button = Qt::LeftButton);
// Press on `from`, release on `to`.
void Play(std::int32_t from, std::int32_t to);

// The board picture as drawn so far.
QImage Picture();

// The visible parentless message box, or nullptr.
QMessageBox* VisibleMessageBox();

// Runs `action` from the event loop once `ready` holds, polling at every pass; gives up
// after `limitMs` and then runs `onTimeout`. Arm it before the call that will pump events.
void WhenReady(std::function<bool()> ready, std::function<void()> action, int limitMs = 20000,
               std::function<void()> onTimeout = {});

// Makes every search of the engine last long enough for the event loop to be pumped many
// times: the application's hook is wrapped in one that first waits kSlowHookMicroseconds.
inline constexpr int kSlowHookMicroseconds = 2;
void SlowDownSearches();

// Stops every helper timer still waiting, so that none acts in a later test.
void CancelPending();

// Runs `action` from the event loop inside a pump of the engine's hook, that is in the middle
// of a search started after this call.
void DuringSearch(std::function<void()> action);

// Clicks `button` of the message box as soon as it shows; records whether it showed.
void AnswerMessageBox(QMessageBox::StandardButton button, bool* shown = nullptr,
                      QString* text = nullptr);

}  // namespace appfixture
