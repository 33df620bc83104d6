#include "boardwords.h"

#include <QLocale>

namespace {

bool crowns(const game::TMove& move) {
    return move.Kind == game::kCrowningStep || move.Kind == game::kCrowningJump;
}

bool jumps(const game::TMove& move) {
    return move.Kind == game::kJump || move.Kind == game::kCrowningJump;
}

}  // namespace

QString BoardWords::squareName(int column, int row) {
    return QChar(u'a' + (column - 1)) + QString::number(row);
}

QString BoardWords::squareName(std::int32_t square) {
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(square, column, row);
    return squareName(column, row);
}

QStringList BoardWords::squareNames(const QList<std::int32_t>& squares) {
    QStringList names;
    for (const std::int32_t square : squares)
        names.append(squareName(square));
    return names;
}

QString BoardWords::pieceWords(std::int32_t code) {
    switch (code) {
        case game::kMan:
            return tr("white man");
        case game::kKing:
            return tr("white king");
        case -game::kMan:
            return tr("black man");
        case -game::kKing:
            return tr("black king");
        default:
            return tr("empty");
    }
}

// One text per piece and mark, so that "selected" can agree with the piece.
QString BoardWords::cellName(const game::TBoard& board, int column, int row, CellMarks marks) {
    const QString square = squareName(column, row);
    // Only the dark squares, column + row even, hold pieces.
    //: A light square of the board, which never holds a piece, kept short: %1 is the square.
    if ((column + row) % 2 != 0) return tr("%1 light").arg(square);
    std::int32_t index = 0;
    game::CoordsToSquare(column, row, index);
    const std::int32_t code = board[index];
    if (marks.selected) {
        switch (code) {
            case game::kMan:
                //: A board cell: %1 is the square; the piece on it is the one selected.
                return tr("%1 white man, selected").arg(square);
            case game::kKing:
                //: A board cell: %1 is the square; the piece on it is the one selected.
                return tr("%1 white king, selected").arg(square);
            case -game::kMan:
                //: A board cell: %1 is the square; the piece on it is the one selected.
                return tr("%1 black man, selected").arg(square);
            case -game::kKing:
                //: A board cell: %1 is the square; the piece on it is the one selected.
                return tr("%1 black king, selected").arg(square);
            default:
                break;
        }
    }
    if (marks.target && code == 0) {
        //: A board cell: %1 is an empty square the selected piece can move to.
        return tr("%1 empty, move target").arg(square);
    }
    //: A board cell: %1 is the square, %2 what stands on it ("white man", "empty").
    return tr("%1 %2").arg(square, pieceWords(code));
}

QString BoardWords::movePhrase(const game::TMove& move) {
    const QString from = squareName(move.FromSq);
    const QString to = squareName(move.ToSq);
    //: A step: from square %1 to square %2.
    if (!jumps(move)) return tr("%1 to %2").arg(from, to);
    std::int32_t fromColumn = 0;
    std::int32_t fromRow = 0;
    std::int32_t toColumn = 0;
    std::int32_t toRow = 0;
    game::SquareToCoords(move.FromSq, fromColumn, fromRow);
    game::SquareToCoords(move.ToSq, toColumn, toRow);
    const QString captured = squareName((fromColumn + toColumn) / 2, (fromRow + toRow) / 2);
    //: A capture: the piece on %1 jumps over the piece on %2 and lands on %3.
    return tr("%1 takes %2 to %3").arg(from, captured, to);
}

QString BoardWords::turnSentence(std::int32_t side, const QList<game::TMove>& moves) {
    QStringList phrases;
    for (const game::TMove& move : moves)
        phrases.append(movePhrase(move));
    const QString played = allOf(phrases);
    if (!moves.isEmpty() && crowns(moves.back())) {
        //: White's turn, whose last move made a king: %1 is the moves ("e3 to f4").
        if (side == game::kWhite) return tr("White: %1, crowned.").arg(played);
        //: Black's turn, whose last move made a king: %1 is the moves ("e3 to f4").
        return tr("Black: %1, crowned.").arg(played);
    }
    //: White's turn: %1 is the moves played ("e3 to f4", "c3 takes d4 to e5").
    if (side == game::kWhite) return tr("White: %1.").arg(played);
    //: Black's turn: %1 is the moves played ("e3 to f4", "c3 takes d4 to e5").
    return tr("Black: %1.").arg(played);
}

QString BoardWords::selectionSentence(std::int32_t square, const QList<std::int32_t>& targets) {
    //: The piece on square %1 is selected; %2 is the squares it can go to ("d4 or f4").
    return tr("%1 selected, can move to %2.").arg(squareName(square), oneOf(squareNames(targets)));
}

QString BoardWords::toMoveSentence(std::int32_t side) {
    return side == game::kWhite ? tr("White to move.") : tr("Black to move.");
}

QString BoardWords::resultSentence(std::int32_t result) {
    switch (result) {
        case game::kWhiteWins:
            return tr("White wins.");
        case game::kBlackWins:
            return tr("Black wins.");
        default:
            return tr("Draw.");
    }
}

QString BoardWords::newGameSentence() {
    return tr("New game.");
}

// The texts' own English joins as they are written ("a, b and c"), whatever English locale
// is the default (the United States' adds a comma before "and"); the C locale, which has no
// words of its own, joins as that English too.
QString BoardWords::allOf(const QStringList& items) {
    QLocale locale;
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    return locale.createSeparatedList(items);
}

// As the default locale's list of all, with "or" for its last joint: "a, b or c".
QString BoardWords::oneOf(const QStringList& items) {
    if (items.size() < 2) return items.value(0);
    QString list = items.front();
    for (qsizetype i = 1; i + 1 < items.size(); ++i) {
        //: Joins one more choice to a list of choices ("a3 to b4, c3 to d4").
        list = tr("%1, %2").arg(list, items[i]);
    }
    //: Joins the last choice to a list of choices ("d4 or f4", "a3, b4 or c5").
    return tr("%1 or %2").arg(list, items.back());
}
