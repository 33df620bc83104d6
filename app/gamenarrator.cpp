#include "gamenarrator.h"

#include <QWidget>
#include <algorithm>

#include "boardwords.h"
#include "gamecontroller.h"
#include "notifier.h"

GameNarrator::GameNarrator(const GameController& game, Notifier& notifier, QWidget& board,
                           QObject* parent)
    : QObject(parent), game_(game), notifier_(notifier), board_(board) {
    describeTurn();
}

QString GameNarrator::turnWords() const {
    if (game_.result() != game::kNoResult) return BoardWords::resultSentence(game_.result());
    return BoardWords::toMoveSentence(game_.sideToMove());
}

void GameNarrator::describeTurn() {
    board_.setAccessibleDescription(turnWords());
}

void GameNarrator::tellGameStarted() {
    tell(BoardWords::newGameSentence(), true);
}

// A move that ends the game is told at once: the question that follows waits for its answer.
void GameNarrator::tellMoves(std::int32_t side, const QList<game::TMove>& moves) {
    tell(BoardWords::turnSentence(side, moves), true);
    if (game_.result() != game::kNoResult) tellHeld();
}

void GameNarrator::tellSelection(std::int32_t square) {
    QList<std::int32_t> targets;
    for (std::int32_t i = 1; i <= game_.moveCount(); ++i) {
        if (game_.moves()[i].FromSq == square) targets.append(game_.moves()[i].ToSq);
    }
    // Read as the board is read, row by row from a1.
    std::sort(targets.begin(), targets.end());
    tell(BoardWords::selectionSentence(square, targets), false);
}

// A sentence of a move or a new game is followed by whose turn it is then, once per message.
void GameNarrator::tell(const QString& sentence, bool withTurn) {
    held_.append(sentence);
    heldTurn_ = heldTurn_ || withTurn;
    if (holds_ == 0) tellHeld();
}

void GameNarrator::tellHeld() {
    describeTurn();
    if (held_.isEmpty()) return;
    if (heldTurn_) held_.append(turnWords());
    notifier_.tell(held_.join(u' '));
    held_.clear();
    heldTurn_ = false;
}
