#include "gamenarrator.h"

#include <QWidget>
#include <algorithm>

#include "boardwords.h"
#include "notifier.h"

GameNarrator::GameNarrator(Notifier& notifier, QWidget& board, QObject* parent)
    : QObject(parent), notifier_(notifier), board_(board) {
    describeTurn();
}

QString GameNarrator::turnWords() const {
    if (state_.result() != game::kNoResult) return BoardWords::resultSentence(state_.result());
    return BoardWords::toMoveSentence(state_.sideToMove());
}

void GameNarrator::describeTurn() {
    board_.setAccessibleDescription(turnWords());
}

void GameNarrator::holdBack() {
    holding_ = true;
}

void GameNarrator::tellHeld() {
    holding_ = false;
    tellNow();
}

void GameNarrator::tellGameStarted() {
    tell(BoardWords::newGameSentence(), true);
}

// A move that ends the game is told at once: the question that follows waits for its answer.
void GameNarrator::tellMoves(std::int32_t side, const QList<game::TMove>& moves) {
    tell(BoardWords::turnSentence(side, moves), true);
    if (state_.result() != game::kNoResult) tellNow();
}

void GameNarrator::followState(const BoardState& state) {
    const std::int32_t selected = state.selectedSquare();
    const bool newlySelected = selected != game::kNoSquare && selected != state_.selectedSquare();
    state_ = state;
    describeTurn();
    if (!newlySelected) return;
    // Read as the board is read, row by row from a1.
    QList<std::int32_t> targets = state.targets();
    std::sort(targets.begin(), targets.end());
    tell(BoardWords::selectionSentence(selected, targets), false);
}

// A sentence of a move or a new game is followed by whose turn it is then, once per message.
void GameNarrator::tell(const QString& sentence, bool withTurn) {
    held_.append(sentence);
    heldTurn_ = heldTurn_ || withTurn;
    if (!holding_) tellNow();
}

void GameNarrator::tellNow() {
    describeTurn();
    if (held_.isEmpty()) return;
    if (heldTurn_) held_.append(turnWords());
    notifier_.tell(held_.join(u' '));
    held_.clear();
    heldTurn_ = false;
}
