// What a screen reader is told of the game in play: each new game, each turn's moves, the
// targets of a selected piece, and whose turn it is, in words (BoardWords) shown by a
// Notifier; the board's description says whose turn it is. What one input brings about, such
// as a person's move and the computer's reply to it, is told as one message once the input
// has been handled: of messages that follow each other closely a screen reader speaks only
// the last.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <cstdint>

#include "game.h"

class GameController;
class Notifier;
class QWidget;

class GameNarrator : public QObject {
    Q_OBJECT
public:
    GameNarrator(const GameController& game, Notifier& notifier, QWidget& board,
                 QObject* parent = nullptr);

    // Holds back what is to be told while it lives; the outermost one tells it.
    class Hold {
    public:
        explicit Hold(GameNarrator& narrator) : narrator_(narrator) { ++narrator_.holds_; }
        ~Hold() {
            if (--narrator_.holds_ == 0) narrator_.tellHeld();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        GameNarrator& narrator_;
    };

    // Tells what is held now, as before a question that waits for its answer.
    void tellHeld();

public slots:
    void tellGameStarted();
    void tellMoves(std::int32_t side, const QList<game::TMove>& moves);
    void tellSelection(std::int32_t square);
    // The board's description brought up to date with the game.
    void describeTurn();

private:
    void tell(const QString& sentence, bool withTurn);
    [[nodiscard]] QString turnWords() const;

    const GameController& game_;
    Notifier& notifier_;
    QWidget& board_;
    QStringList held_;
    bool heldTurn_ = false;
    int holds_ = 0;
};
