// What a screen reader says of a position when asked or when a key does nothing: where the
// pieces are, how many there are, what the side to move may do, why a press starts no move,
// the keys of the board, who plays each side, and why a game has ended. Every sentence is one
// translatable text (BoardWords holds the squares' and the moves' words).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "game.h"

class PositionReport {
    Q_DECLARE_TR_FUNCTIONS(PositionReport)
public:
    // The board's keys, briefly (F1).
    static QString keysSentence();
    // "F1 for the keys."
    static QString keysHintSentence();
    // Where the pieces stand, White's then Black's, men and kings apart, in board order (P):
    // "White, 9: men a1, c1 and e1; kings f8 and h8. Black, 3: men b6, d6 and f6."
    static QString piecesSentence(const game::TBoard& board);
    // How many pieces each side has (N): "White 9, kings 2; Black 3."
    static QString countSentence(const game::TBoard& board);
    // What `side` may do (M): "White to move. Can move: a3 to b4, c3 to b4 or d4 and e3 to
    // f4.", or "White must capture: b4 takes c5 to d6." The first square named is a piece
    // that can move. A game that has ended says why instead.
    static QString movesSentence(const game::TBoard& board, std::int32_t side);
    // Why a press on the square at `column`, `row` with no piece selected selects nothing:
    // "d4 cannot move: White must capture: b4 takes c5 to d6.", "d2 is blocked.", "e4 is
    // empty.". Empty where the press selects a piece.
    static QString refusalSentence(const game::TBoard& board, std::int32_t side, int column,
                                   int row);
    // Why a release on `square` with the piece on `from` selected played nothing.
    static QString notTargetSentence(std::int32_t from, int column, int row);
    // `side`, still to move after a jump, must capture again: "White must capture again with
    // e5 or c3."
    static QString againSentence(const game::TBoard& board, std::int32_t side);
    // Why the game ended, `side` to move and without moves: "Black cannot move: a draw." or
    // "Black has no pieces left."
    static QString endSentence(const game::TBoard& board, std::int32_t side);
    // The players: "White: Human. Black: Computer - Normal."
    static QString playersSentence(std::int32_t whiteLevel, std::int32_t blackLevel);
    // "Selection dropped."
    static QString selectionDroppedSentence();
    // "Edge of the board."
    static QString edgeSentence();
    // A level as the Preferences dialog names it: "Human", "Computer - Easy", ...
    static QString levelName(std::int32_t level);

private:
    static QString sideSentence(std::int32_t side, const game::TBoard& board);
};
