#include "boardwords.h"

#include <QStringList>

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

QString BoardWords::cellName(const game::TBoard& board, int column, int row, CellMarks marks) {
    const QString square = squareName(column, row);
    // Only the dark squares, column + row even, hold pieces.
    if ((column + row) % 2 != 0) return tr("%1 light square").arg(square);
    std::int32_t index = 0;
    game::CoordsToSquare(column, row, index);
    QString name = tr("%1 %2").arg(square, pieceWords(board[index]));
    if (marks.selected) name += tr(", selected");
    if (marks.target) name += tr(", move target");
    return name;
}

QString BoardWords::movePhrase(const game::TMove& move) {
    const QString from = squareName(move.FromSq);
    if (!jumps(move)) return tr("%1 to %2").arg(from, squareName(move.ToSq));
    std::int32_t fromColumn = 0;
    std::int32_t fromRow = 0;
    std::int32_t toColumn = 0;
    std::int32_t toRow = 0;
    game::SquareToCoords(move.FromSq, fromColumn, fromRow);
    game::SquareToCoords(move.ToSq, toColumn, toRow);
    const QString captured = squareName((fromColumn + toColumn) / 2, (fromRow + toRow) / 2);
    return tr("%1 takes %2").arg(from, captured);
}

QString BoardWords::turnSentence(std::int32_t side, const QList<game::TMove>& moves) {
    QStringList phrases;
    for (const game::TMove& move : moves)
        phrases.append(movePhrase(move));
    if (!moves.isEmpty() && crowns(moves.back())) phrases.append(tr("crowned"));
    const QString played = phrases.join(tr(", "));
    return side == game::kWhite ? tr("White: %1.").arg(played) : tr("Black: %1.").arg(played);
}

QString BoardWords::selectionSentence(std::int32_t square, const QList<std::int32_t>& targets) {
    QStringList names;
    for (const std::int32_t target : targets)
        names.append(squareName(target));
    return tr("%1 selected, can move to %2.").arg(squareName(square), names.join(tr(", ")));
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
