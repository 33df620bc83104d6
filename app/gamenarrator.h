// What a screen reader is told of the game in play: each new game with who plays each side,
// each turn's moves, the targets of a selected piece, whose turn it is (or that the same side
// must capture again, or why the game has ended), why a key's activation did nothing, and
// the reports the board's keys ask for, in words (BoardWords, PositionReport) shown by a
// Notifier; the board's description says whose turn it is. What one input brings about, such
// as a person's move and the computer's reply to it, is held back between holdBack() and
// tellHeld() and told then as one message: of messages that follow each other closely a
// screen reader speaks only the last.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "boardstate.h"
#include "boardview.h"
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
    // A key activates the square at `cell` (column and row 1..8) in the state followed now:
    // when the input does nothing, the reason is told once it has been handled.
    void noteActivation(QPoint cell);
    // Esc is about to drop the selection.
    void noteSelectionDropping();
    // Tells what a key asks for at once.
    void tellReport(BoardView::Report report);
    // Tells that the cursor is at the board's edge.
    void tellEdge();
    // Tells who plays each side now, as after the Preferences' OK.
    void tellPlayers();

private:
    void tell(const QString& sentence, bool withTurn);
    // Tells what is held now, as before a question that waits for its answer.
    void tellNow();
    void describeTurn();
    [[nodiscard]] QString turnWords() const;
    // What follows a move in a message: whose turn it is, that the side that moved must
    // capture again, or why the game has ended.
    [[nodiscard]] QString nextWords() const;
    // Why the noted activation, or Esc, did nothing; empty if neither was noted.
    [[nodiscard]] QString refusal() const;

    Notifier& notifier_;
    QWidget& board_;
    BoardState state_;
    QStringList held_;
    bool heldTurn_ = false;
    bool heldKeysHint_ = false;
    bool holding_ = false;
    // The side whose moves are held, or 0.
    std::int32_t mover_ = 0;
    // The key's input under way: the square activated, or the selection Esc drops.
    std::optional<QPoint> activated_;
    std::int32_t selectedBefore_ = game::kNoSquare;
    bool dropping_ = false;
};
