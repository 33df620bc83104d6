// The board and the game in words, for a screen reader: the squares in algebraic notation
// (a1 at the bottom left, White at the bottom as the board is drawn), what stands on a square,
// a side's moves of one turn and whose turn it is. Every sentence is one translatable text
// with its placeholders, so that a translation can make its words agree; lists are joined as
// the default locale joins them (QLocale::setDefault, which Translations sets).
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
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
    // "e3 white man, selected", "f4 empty, move target", "b1 light".
    static QString cellName(const game::TBoard& board, int column, int row, CellMarks marks);

    // "c3 to d4" for a step, "c3 takes d4 to e5" for a jump (the captured piece's square, then
    // the landing square).
    static QString movePhrase(const game::TMove& move);
    // The moves `side` made in one turn: "White: c3 takes d4 to e5 and e5 takes f6 to g7,
    // crowned."
    static QString turnSentence(std::int32_t side, const QList<game::TMove>& moves);
    // "e3 selected, can move to d4 or f4." for the piece on `square` and its targets.
    static QString selectionSentence(std::int32_t square, const QList<std::int32_t>& targets);
    // "White to move." or "Black to move."
    static QString toMoveSentence(std::int32_t side);
    // "White wins.", "Black wins." or "Draw."
    static QString resultSentence(std::int32_t result);
    // "New game."
    static QString newGameSentence();

    // The items as a list where each counts, "a, b and c" in the default locale's words.
    static QString allOf(const QStringList& items);
    // The items as a choice of one of them, "a, b or c".
    static QString oneOf(const QStringList& items);
    // The names of `squares`, in the order given.
    static QStringList squareNames(const QList<std::int32_t>& squares);
};
