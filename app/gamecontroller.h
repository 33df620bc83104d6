// The game in play: the board, the side to move, its moves, the press under way and the
// result, and the turn cycle around them. A press and a release on a square play a move, as
// do a key's activations of squares; when the side then to move is the computer's, its turn
// follows at once, on this thread, the event loop kept running by the engine's hook; a
// finished game asks its question whether to play again. It knows no window: it sends what a
// view shows as one BoardState at each change, and whether the view takes input, by signals.
#pragma once

#include <QList>
#include <QObject>
#include <cstdint>

#include "boardstate.h"
#include "eventpump.h"
#include "game.h"

class GameOverQuestion;

class GameController : public QObject {
    Q_OBJECT
public:
    // Asks `question` at the end of each game. The engine's hook is this controller's event
    // pump while it lives. The first game starts with startGame(), once the signals are
    // connected.
    explicit GameController(GameOverQuestion& question, QObject* parent = nullptr);

    [[nodiscard]] const game::TBoard& board() const { return board_; }
    [[nodiscard]] std::int32_t sideToMove() const { return sideToMove_; }
    [[nodiscard]] const game::TMoveList& moves() const { return moves_; }
    [[nodiscard]] std::int32_t moveCount() const { return moveCount_; }
    // What the windows show now: the last state sent.
    [[nodiscard]] const BoardState& state() const { return state_; }
    [[nodiscard]] std::int32_t result() const { return result_; }
    [[nodiscard]] bool isButtonDown() const { return buttonDown_; }
    // A computer's turn or the set-up of a game is running (possibly paused in a dialog).
    [[nodiscard]] bool isThinking() const { return thinking_ > 0; }
    [[nodiscard]] bool isQuitting() const { return quitting_; }

public slots:
    // A new game with the result cleared: the first one, and one after the question's Yes.
    void startGame();
    // Game > New: a new game, drawn; during a search, once the search has unwound.
    void newGame();
    // Sends the state again as it stands, for the board to be drawn again.
    void redraw();
    // The game is to end: a running search stops, quitRequested() is sent and a question
    // waiting for its answer gets No.
    void quit();

    // A press on `square` selects the piece there if it has moves; a release on a target of
    // the selected piece plays that move, and any release drops the selection.
    void press(std::int32_t square);
    void hover(std::int32_t square);
    void release(std::int32_t square);
    // A key's activation of `square`: with a piece selected, a release there; else a press
    // there, followed by a release there unless the press selected a piece.
    void activate(std::int32_t square);

signals:
    // What the windows are to show: sent at each step of the turn cycle that may change it (a
    // game set up, a press, a release, a computer's turn) and by redraw().
    void stateChanged(const BoardState& state);
    // An input (a press, a release, an activation, Game > New) is being handled: all that it
    // causes, a computer's reply and a new game after the question included, is sent before
    // inputHandled(). Inputs handled meanwhile, while a turn runs or the question waits, send
    // neither.
    void inputStarted();
    void inputHandled();
    // Whether a press, a movement or a release is taken from now on: not during a computer's
    // turn nor while the question waits. Sent at each step of the turn cycle, changed or not.
    void inputAllowed(bool allowed);
    // A computer's turn or the set-up of a game has started (true) or ended (false).
    void thinkingChanged(bool thinking);
    // A new game is set up, before any move of it is told.
    void gameStarted();
    // `side` has played `moves` (one move, or a computer's whole turn of continued captures);
    // the board, the side to move and the result are those after them.
    void movesPlayed(std::int32_t side, const QList<game::TMove>& moves);
    // The pointer is over the first square of one of the current moves, or not.
    void hoverChanged(bool overMove);
    // quit() was called: the application is to end once the running handler has returned to
    // the event loop.
    void quitRequested();

private:
    class ThinkingScope;
    class InputScope;
    // The tests set positions up, forget input and take quits back through it.
    friend class FixtureAccess;

    // `board` with `side` to move, the game in progress, sent, with its moves listed.
    void setPosition(const game::TBoard& board, std::int32_t side);
    // Forgets a press under way and a pending Game > New.
    void clearInput();
    // Takes back a quit, for a host that goes on with the same windows.
    void cancelQuit();

    // Sends the engine's board, side and result with the piece on `square` selected.
    void sendState(std::int32_t selected = game::kNoSquare, QList<std::int32_t> targets = {});
    void setUpGame();
    void refreshAfterMove();
    void computerTurn();
    void askPlayAgain();
    [[nodiscard]] bool stopRequested() const { return newGameRequested_ || quitting_; }
    [[nodiscard]] bool moveStartsAt(std::int32_t square) const;

    GameOverQuestion& question_;
    EventPump pump_;
    game::TBoard board_{};
    std::int32_t sideToMove_ = 0;
    game::TMoveList moves_{};
    std::int32_t moveCount_ = 0;
    BoardState state_;
    std::int32_t result_ = game::kNoResult;
    bool buttonDown_ = false;
    int thinking_ = 0;
    int inputs_ = 0;
    bool newGameRequested_ = false;
    bool quitting_ = false;
};
