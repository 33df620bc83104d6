// Watches the running application from outside, as a tester at the screen would, and
// checks after every event that the game is in a state that play can reach: the board keeps
// the invariants, a move happens only through legal moves after a release, a new game is
// set up from the start position, a finished game asks its question exactly once, and the
// board picture shows the board.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "transitions.h"

namespace robust {

class Observer {
public:
    // Notes that a new game has been asked for (start-up, Game > New, Yes to the question): until
    // it is seen, the position may also change to a fresh game.
    void expectNewGame();
    // Notes the answer Yes to `question`: its new game is set up once the question has gone.
    void expectNewGameAfterQuestion(QMessageBox* question) {
        newGameAfterQuestion_ = true;
        answeredQuestion_ = question;
    }
    // Keeps the expectation as it stood before, for a request that did not reach the application (a
    // shortcut key while no window of it is active).
    struct SavedExpectation {
        bool newGame;
        bool opening;
        bool pending;
    };
    SavedExpectation expectation() const {
        return {newGameExpected_, openingAllowed_, pendingBehindSearch_};
    }
    void restore(const SavedExpectation& e) {
        newGameExpected_ = e.newGame;
        openingAllowed_ = e.opening;
        pendingBehindSearch_ = e.pending;
    }
    // Notes that a release has reached the board: moves may be played until the next fresh game.
    void releaseSent() { releaseSinceFresh_ = true; }

    // Checks the state now. `idle`: no handler of the application is running (the event
    // loop itself called the tester). Returns an empty string or what is wrong.
    QString check(bool idle);

    // Counts the question's answers seen so far, by result code 1..3.
    std::int64_t questionsAsked(std::int32_t result) const { return asked_[result]; }

private:
    QString checkPosition(const Position& now);
    QString checkQuestion(const Position& now);
    QString checkIdle(const Position& now);
    QString checkPicture() const;
    QString checkHighlights() const;

public:
    // Checks, after a pointer movement to `square` (1..32, or game::kNoSquare off the squares) that
    // reached the board, that the hand cursor shows exactly over squares from which a current move
    // starts.
    QString checkCursor(std::int32_t square) const;

private:
    Position last_{};
    bool newGameExpected_ = true;
    bool openingAllowed_ = false;
    bool pendingBehindSearch_ = false;
    bool newGameAfterQuestion_ = false;
    QPointer<QMessageBox> answeredQuestion_;
    bool releaseSinceFresh_ = false;
    bool askedThisGame_ = false;
    bool boxWasVisible_ = false;
    std::int64_t asked_[4] = {0, 0, 0, 0};
};

// Says whether a dialog or the question of the tested application is open.
bool dialogOpen();

}  // namespace robust
