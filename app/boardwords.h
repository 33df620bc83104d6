// The board and the game in words, for a screen reader: the squares in algebraic notation
// (a1 at the bottom left, White at the bottom as the board is drawn), what stands on a square,
// a side's moves of one turn and whose turn it is. Every text is translatable.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <cstdint>

#include "game.h"

class BoardWords {
    Q_DECLARE_TR_FUNCTIONS(BoardWords)
public:
    // What a cell of the board shows besides its piece.
    struct CellMarks {
        bool selected = false;
        bool target = false;
    };

    // "e3" for column 5, row 3 (both 1..8).
    static QString squareName(int column, int row);
    // "e3" for a dark square 1..32.
    static QString squareName(std::int32_t square);
    // "white man", "white king", "black man", "black king" or "empty" for a piece code.
    static QString pieceWords(std::int32_t code);
    // "e3 white man, selected", "f4 empty, move target", "b1 light square".
    static QString cellName(const game::TBoard& board, int column, int row, CellMarks marks);

    // "c3 to d4" for a step, "c3 takes d4" for a jump (the square of the captured piece).
    static QString movePhrase(const game::TMove& move);
    // The moves `side` made in one turn: "White: c3 takes d4, e5 takes f6, crowned."
    static QString turnSentence(std::int32_t side, const QList<game::TMove>& moves);
    // "e3 selected, can move to d4, f4." for the piece on `square` and its targets.
    static QString selectionSentence(std::int32_t square, const QList<std::int32_t>& targets);
    // "White to move." or "Black to move."
    static QString toMoveSentence(std::int32_t side);
    // "White wins.", "Black wins." or "Draw."
    static QString resultSentence(std::int32_t result);
    // "New game."
    static QString newGameSentence();
};
