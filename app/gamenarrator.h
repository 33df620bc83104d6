// What a screen reader is told of the game in play: each new game, each turn's moves, the
// targets of a selected piece, and whose turn it is, in words (BoardWords) shown by a
// Notifier; the board's description says whose turn it is. What one input brings about, such
// as a person's move and the computer's reply to it, is held back between holdBack() and
// tellHeld() and told then as one message: of messages that follow each other closely a
// screen reader speaks only the last.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <cstdint>

#include "boardstate.h"
#include "game.h"

class Notifier;
class QWidget;

class GameNarrator : public QObject {
    Q_OBJECT
public:
    GameNarrator(Notifier& notifier, QWidget& board, QObject* parent = nullptr);

public slots:
    // Holds back what is to be told, until tellHeld().
    void holdBack();
    // Tells what is held back, and what follows at once.
    void tellHeld();
    void tellGameStarted();
    void tellMoves(std::int32_t side, const QList<game::TMove>& moves);
    // Follows the game's state: the board's description, and the targets of a piece selected
    // now.
    void followState(const BoardState& state);

private:
    void tell(const QString& sentence, bool withTurn);
    // Tells what is held now, as before a question that waits for its answer.
    void tellNow();
    void describeTurn();
    [[nodiscard]] QString turnWords() const;

    Notifier& notifier_;
    QWidget& board_;
    BoardState state_;
    QStringList held_;
    bool heldTurn_ = false;
    bool holding_ = false;
};
