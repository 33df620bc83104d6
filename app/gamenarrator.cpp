#include "gamenarrator.h"

#include <QWidget>
#include <algorithm>

#include "boardwords.h"
#include "notifier.h"
#include "positionreport.h"
#include "preferences.h"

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

QString GameNarrator::nextWords() const {
    if (state_.result() != game::kNoResult)
        return PositionReport::endSentence(state_.position(), state_.sideToMove());
    if (mover_ == state_.sideToMove())
        return PositionReport::againSentence(state_.position(), state_.sideToMove());
    return BoardWords::toMoveSentence(state_.sideToMove());
}

void GameNarrator::holdBack() {
    holding_ = true;
}

// An input that told nothing tells why, if it was a key's.
void GameNarrator::tellHeld() {
    holding_ = false;
    if (held_.isEmpty()) {
        const QString why = refusal();
        if (!why.isEmpty()) held_.append(why);
    }
    activated_.reset();
    dropping_ = false;
    tellNow();
}

void GameNarrator::noteActivation(QPoint cell) {
    activated_ = cell;
    selectedBefore_ = state_.selectedSquare();
}

void GameNarrator::noteSelectionDropping() {
    dropping_ = true;
}

QString GameNarrator::refusal() const {
    if (dropping_) return PositionReport::selectionDroppedSentence();
    if (!activated_) return {};
    if (selectedBefore_ != game::kNoSquare)
        return PositionReport::notTargetSentence(selectedBefore_, activated_->x(), activated_->y());
    return PositionReport::refusalSentence(state_.position(), state_.sideToMove(), activated_->x(),
                                           activated_->y());
}

// Who plays which side, whose turn it is, and where the keys are told.
void GameNarrator::tellGameStarted() {
    heldKeysHint_ = true;
    tell(BoardWords::newGameSentence() + u' ' +
             PositionReport::playersSentence(preferences::WhitePlayer, preferences::BlackPlayer),
         true);
}

// A move that ends the game is told at once: the question that follows waits for its answer.
void GameNarrator::tellMoves(std::int32_t side, const QList<game::TMove>& moves) {
    mover_ = side;
    tell(BoardWords::turnSentence(side, moves), true);
    if (state_.result() != game::kNoResult) tellNow();
}

void GameNarrator::tellReport(BoardView::Report report) {
    const game::TBoard& board = state_.position();
    switch (report) {
        case BoardView::Report::Keys:
            notifier_.tell(PositionReport::keysSentence());
            break;
        case BoardView::Report::Pieces:
            notifier_.tell(PositionReport::piecesSentence(board));
            break;
        case BoardView::Report::Count:
            notifier_.tell(PositionReport::countSentence(board));
            break;
        case BoardView::Report::Moves:
            notifier_.tell(PositionReport::movesSentence(board, state_.sideToMove()));
            break;
        case BoardView::Report::Last:
            notifier_.tell(notifier_.message());
            break;
    }
}

void GameNarrator::tellEdge() {
    notifier_.tell(PositionReport::edgeSentence());
}

void GameNarrator::tellPlayers() {
    notifier_.tell(
        PositionReport::playersSentence(preferences::WhitePlayer, preferences::BlackPlayer));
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
    if (heldTurn_) held_.append(nextWords());
    if (heldKeysHint_) held_.append(PositionReport::keysHintSentence());
    notifier_.tell(held_.join(u' '));
    held_.clear();
    heldTurn_ = false;
    heldKeysHint_ = false;
    mover_ = 0;
}
