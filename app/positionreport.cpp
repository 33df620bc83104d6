#include "positionreport.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <algorithm>

#include "boardwords.h"
#include "preferences.h"

namespace {

constexpr std::int32_t kLastSquare = 32;

struct Moves {
    game::TMoveList list{};
    std::int32_t count = 0;
};

Moves movesOf(const game::TBoard& board, std::int32_t side) {
    Moves moves;
    game::FindMoves(side, board, moves.list, moves.count);
    return moves;
}

bool isJump(const game::TMove& move) {
    return move.Kind == game::kJump || move.Kind == game::kCrowningJump;
}

// The moves' targets by the square they start from, both in board order.
QMap<std::int32_t, QList<std::int32_t>> targetsByPiece(const Moves& moves) {
    QMap<std::int32_t, QList<std::int32_t>> targets;
    for (std::int32_t i = 1; i <= moves.count; ++i)
        targets[moves.list[i].FromSq].append(moves.list[i].ToSq);
    for (QList<std::int32_t>& list : targets)
        std::sort(list.begin(), list.end());
    return targets;
}

// The captures "b4 takes c5 to d6", in board order of their pieces, then of their landings.
QStringList capturePhrases(const Moves& moves) {
    QList<game::TMove> captures;
    for (std::int32_t i = 1; i <= moves.count; ++i)
        captures.append(moves.list[i]);
    std::sort(captures.begin(), captures.end(), [](const game::TMove& a, const game::TMove& b) {
        return a.FromSq != b.FromSq ? a.FromSq < b.FromSq : a.ToSq < b.ToSq;
    });
    QStringList phrases;
    for (const game::TMove& move : captures)
        phrases.append(BoardWords::movePhrase(move));
    return phrases;
}

bool capturesForced(const Moves& moves) {
    return moves.count > 0 && isJump(moves.list[1]);
}

// The squares of `side`'s men and kings, in board order.
struct Pieces {
    QList<std::int32_t> men;
    QList<std::int32_t> kings;
    [[nodiscard]] qsizetype total() const { return men.size() + kings.size(); }
};

Pieces piecesOf(const game::TBoard& board, std::int32_t side) {
    Pieces pieces;
    for (std::int32_t square = 1; square <= kLastSquare; ++square) {
        if (board[square] == side) pieces.men.append(square);
        if (board[square] == game::kKing * side) pieces.kings.append(square);
    }
    return pieces;
}

}  // namespace

QString PositionReport::keysSentence() {
    //: The board's keys, spoken on F1. Keep the key names as the keyboard labels them; the
    //: letters a to h and the digits 1 to 8 name the columns and the rows.
    return tr(
        "Arrows move one square. Diagonally: Shift+Up up and right, Shift+Right down and "
        "right, Shift+Down down and left, Shift+Left up and left, or keypad 9, 3, 1 and 7. "
        "A letter and a digit, such as e3, go to that square. Space or Enter selects a "
        "piece and moves it, Esc drops the selection. M tells the moves, P the pieces, N "
        "their count, L the last message again. F2 starts a new game.");
}

QString PositionReport::keysHintSentence() {
    //: Said at the start of each game: F1 tells the board's keys.
    return tr("F1 for the keys.");
}

// One side's pieces: its men's squares and its kings', each list empty or not.
QString PositionReport::sideSentence(std::int32_t side, const game::TBoard& board) {
    const Pieces pieces = piecesOf(board, side);
    const QString total = QString::number(pieces.total());
    const QString men = BoardWords::allOf(BoardWords::squareNames(pieces.men));
    const QString kings = BoardWords::allOf(BoardWords::squareNames(pieces.kings));
    const bool white = side == game::kWhite;
    if (pieces.total() == 0) return white ? tr("White has no pieces.") : tr("Black has no pieces.");
    if (pieces.kings.isEmpty()) {
        //: White's pieces: %1 is how many, %2 the squares of its men.
        if (white) return tr("White, %1: men %2.").arg(total, men);
        //: Black's pieces: %1 is how many, %2 the squares of its men.
        return tr("Black, %1: men %2.").arg(total, men);
    }
    if (pieces.men.isEmpty()) {
        //: White's pieces: %1 is how many, %2 the squares of its kings.
        if (white) return tr("White, %1: kings %2.").arg(total, kings);
        //: Black's pieces: %1 is how many, %2 the squares of its kings.
        return tr("Black, %1: kings %2.").arg(total, kings);
    }
    //: White's pieces: %1 is how many, %2 the squares of its men, %3 those of its kings.
    if (white) return tr("White, %1: men %2; kings %3.").arg(total, men, kings);
    //: Black's pieces: %1 is how many, %2 the squares of its men, %3 those of its kings.
    return tr("Black, %1: men %2; kings %3.").arg(total, men, kings);
}

QString PositionReport::piecesSentence(const game::TBoard& board) {
    return sideSentence(game::kWhite, board) + u' ' + sideSentence(game::kBlack, board);
}

QString PositionReport::countSentence(const game::TBoard& board) {
    const Pieces white = piecesOf(board, game::kWhite);
    const Pieces black = piecesOf(board, game::kBlack);
    const QString whiteTotal = QString::number(white.total());
    const QString blackTotal = QString::number(black.total());
    const QString whiteKings = QString::number(white.kings.size());
    const QString blackKings = QString::number(black.kings.size());
    if (white.kings.isEmpty() && black.kings.isEmpty()) {
        //: How many pieces each side has: %1 White's, %2 Black's.
        return tr("White %1; Black %2.").arg(whiteTotal, blackTotal);
    }
    if (black.kings.isEmpty()) {
        //: How many pieces each side has: %1 White's, %2 how many of them are kings, %3
        //: Black's.
        return tr("White %1, kings %2; Black %3.").arg(whiteTotal, whiteKings, blackTotal);
    }
    if (white.kings.isEmpty()) {
        //: How many pieces each side has: %1 White's, %2 Black's, %3 how many of Black's are
        //: kings.
        return tr("White %1; Black %2, kings %3.").arg(whiteTotal, blackTotal, blackKings);
    }
    //: How many pieces each side has: %1 White's, %2 how many of them are kings, %3 Black's,
    //: %4 how many of Black's are kings.
    return tr("White %1, kings %2; Black %3, kings %4.")
        .arg(whiteTotal, whiteKings, blackTotal, blackKings);
}

QString PositionReport::movesSentence(const game::TBoard& board, std::int32_t side) {
    const Moves moves = movesOf(board, side);
    if (moves.count == 0) return endSentence(board, side);
    const bool white = side == game::kWhite;
    if (capturesForced(moves)) {
        const QString captures = BoardWords::oneOf(capturePhrases(moves));
        //: What White may do when a capture is compulsory: %1 is the captures to choose
        //: from ("b4 takes c5 to d6 or f4 takes e5 to d6").
        return white ? tr("White must capture: %1.").arg(captures)
                     //: What Black may do when a capture is compulsory: %1 is the captures
                     //: to choose from ("b6 takes c5 to d4").
                     : tr("Black must capture: %1.").arg(captures);
    }
    QStringList pieces;
    const auto targets = targetsByPiece(moves);
    for (auto it = targets.begin(); it != targets.end(); ++it) {
        //: A piece that can move: %1 is its square, %2 where it can go ("b4 or d4").
        pieces.append(tr("%1 to %2")
                          .arg(BoardWords::squareName(it.key()),
                               BoardWords::oneOf(BoardWords::squareNames(it.value()))));
    }
    const QString list = BoardWords::allOf(pieces);
    //: What White may do: %1 is its pieces that can move and where to ("a3 to b4 and c3 to
    //: b4 or d4").
    return white ? tr("White to move. Can move: %1.").arg(list)
                 //: What Black may do: %1 is its pieces that can move and where to ("b6 to
                 //: a5 or c5 and d6 to e5").
                 : tr("Black to move. Can move: %1.").arg(list);
}

QString PositionReport::refusalSentence(const game::TBoard& board, std::int32_t side, int column,
                                        int row) {
    const QString name = BoardWords::squareName(column, row);
    //: A press on a light square, where no piece ever stands: %1 is the square.
    if ((column + row) % 2 != 0) return tr("%1 is a light square.").arg(name);
    std::int32_t square = 0;
    game::CoordsToSquare(column, row, square);
    const std::int32_t code = board[square];
    //: A press on an empty square with no piece selected: %1 is the square.
    if (code == 0) return tr("%1 is empty.").arg(name);
    const bool white = side == game::kWhite;
    if (game::Sign(code) != side) {
        //: A press on a piece of the side not to move: %1 is its square.
        return white ? tr("%1 is Black's. White to move.").arg(name)
                     //: A press on a piece of the side not to move: %1 is its square.
                     : tr("%1 is White's. Black to move.").arg(name);
    }
    const Moves moves = movesOf(board, side);
    if (targetsByPiece(moves).contains(square)) return {};
    if (capturesForced(moves)) {
        const QString captures = BoardWords::oneOf(capturePhrases(moves));
        //: A press on a piece that cannot move because White must capture with another: %1
        //: is its square, %2 the captures to choose from ("b4 takes c5 to d6").
        return white ? tr("%1 cannot move, as White must capture: %2.").arg(name, captures)
                     //: A press on a piece that cannot move because Black must capture with
                     //: another: %1 is its square, %2 the captures to choose from.
                     : tr("%1 cannot move, as Black must capture: %2.").arg(name, captures);
    }
    //: A press on a piece with no move at all: %1 is its square.
    return tr("%1 is blocked.").arg(name);
}

QString PositionReport::notTargetSentence(std::int32_t from, int column, int row) {
    std::int32_t square = game::kNoSquare;
    if ((column + row) % 2 == 0) game::CoordsToSquare(column, row, square);
    if (square == from) return selectionDroppedSentence();
    //: A release where the selected piece cannot go: %1 is the piece's square, %2 the square
    //: pressed. The piece is no longer selected.
    return tr("%1 cannot move to %2. Selection dropped.")
        .arg(BoardWords::squareName(from), BoardWords::squareName(column, row));
}

QString PositionReport::againSentence(const game::TBoard& board, std::int32_t side) {
    QStringList pieces;
    const auto targets = targetsByPiece(movesOf(board, side));
    for (auto it = targets.begin(); it != targets.end(); ++it)
        pieces.append(BoardWords::squareName(it.key()));
    const QString list = BoardWords::oneOf(pieces);
    //: After a jump, White is still to move and must jump again: %1 is the squares of the
    //: pieces that can ("e5 or c3").
    return side == game::kWhite ? tr("White must capture again with %1.").arg(list)
                                //: After a jump, Black is still to move and must jump again: %1
                                //: is the squares of the pieces that can.
                                : tr("Black must capture again with %1.").arg(list);
}

QString PositionReport::endSentence(const game::TBoard& board, std::int32_t side) {
    if (piecesOf(board, game::kWhite).total() == 0) return tr("White has no pieces left.");
    if (piecesOf(board, game::kBlack).total() == 0) return tr("Black has no pieces left.");
    //: The end of a game: White, to move, has pieces but none can move, which is a draw.
    return side == game::kWhite ? tr("White cannot move: a draw.")
                                //: The end of a game: Black, to move, has pieces but none can move,
                                //: which is a draw.
                                : tr("Black cannot move: a draw.");
}

QString PositionReport::playersSentence(std::int32_t whiteLevel, std::int32_t blackLevel) {
    //: Who plays each side: %1 and %2 are the players as Preferences names them ("Human",
    //: "Computer - Easy").
    return tr("White: %1. Black: %2.").arg(levelName(whiteLevel), levelName(blackLevel));
}

QString PositionReport::selectionDroppedSentence() {
    //: Esc, or a press on the selected piece again: no piece is selected any more.
    return tr("Selection dropped.");
}

QString PositionReport::edgeSentence() {
    //: A key would take the cursor off the board: it stays where it is.
    return tr("Edge of the board.");
}

// The Preferences dialog's own texts, so that both say the same.
QString PositionReport::levelName(std::int32_t level) {
    switch (level) {
        case preferences::kEasy:
            return QCoreApplication::translate("PreferencesDialog", "Computer - Easy");
        case preferences::kNormal:
            return QCoreApplication::translate("PreferencesDialog", "Computer - Normal");
        case preferences::kHard:
            return QCoreApplication::translate("PreferencesDialog", "Computer - Hard");
        default:
            return QCoreApplication::translate("PreferencesDialog", "Human");
    }
}
