// Reads the position shown by the board picture in a screenshot and prints its 32 squares
// as one line: '.' empty, 'w' White man, 'W' White king, 'b' Black man, 'B' Black king,
// '*' a highlighted target, '?' none of these.
//
//   e2e_read_board SHOT.png (LEFT TOP | --find) [--ratio R] [--moves] [--play w|b] [--blocks]
//
// LEFT, TOP: the board picture's top-left corner in the screenshot; --find looks for it
// instead (a board picture anywhere, as a compositor places windows) and prints "at LEFT TOP"
// first. --ratio R: the picture is drawn at R device pixels to a logical pixel (a screen of
// high density), so it is R x 400 pixels wide. --moves adds a line "moves W B" with the
// number of legal moves of White and of Black in the position read; --play adds a line
// "play FROM TO NEXT AFTER": the first legal move of that side, the side to move after it and
// the position after it; --blocks adds "blocks N": how many aligned R x R blocks of the
// picture's pixels hold more than one colour (none in a picture drawn at 400 pixels and
// enlarged, many along the discs' edges in one drawn at the screen's resolution).
// Exit status: 0 read, 1 usage or unreadable file, 2 no board at that place, 3 a square
// that matches no drawing.
#include <QImage>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "boardimage.h"
#include "game.h"
#include "oracle/notation.h"

namespace {

constexpr int kBoardSize = 400;
constexpr int kSquares = 32;

enum ExitCode { kRead = 0, kUsage = 1, kNoBoard = 2, kUnknownSquare = 3 };

// Returns a square's letter in the board notation, or '*' for a highlight and '?' for a look that
// is none of the drawings.
char letter(boardimage::SquareLook look) {
    switch (look) {
        case boardimage::SquareLook::Highlight:
            return '*';
        case boardimage::SquareLook::Unknown:
            return '?';
        default:
            return oracle::Letter(boardimage::codeOf(look));
    }
}

std::int32_t countMoves(const game::TBoard& board, std::int32_t side) {
    game::TMoveList moves{};
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    return count;
}

// Prints the first legal move of `side`, the side to move after it and the position after it.
void printPlay(game::TBoard board, std::int32_t side) {
    game::TMoveList moves{};
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    if (count == 0) {
        std::puts("play none");
        return;
    }
    const game::TMove move = moves[1];
    game::MakeMove(move, board, side);
    std::string after;
    for (int s = 1; s <= kSquares; ++s)
        after += oracle::Letter(board[s]);
    std::printf("play %d %d %c %s\n", move.FromSq, move.ToSq, side == 1 ? 'w' : 'b', after.c_str());
}

int countMixedBlocks(const QImage& picture, int ratio) {
    int mixed = 0;
    for (int y = 0; y + ratio <= picture.height(); y += ratio) {
        for (int x = 0; x + ratio <= picture.width(); x += ratio) {
            const QRgb first = picture.pixel(x, y);
            bool one = true;
            for (int j = 0; j < ratio && one; ++j) {
                for (int i = 0; i < ratio && one; ++i)
                    one = picture.pixel(x + i, y + j) == first;
            }
            mixed += one ? 0 : 1;
        }
    }
    return mixed;
}

// Finds the board picture's top-left corner: a white frame around a gray margin, whose squares all
// read as pieces, empty squares or highlights.
std::optional<QPoint> findBoard(const QImage& shot, int size, double ratio) {
    constexpr QRgb kWhite = 0xFFFFFFFF;
    constexpr QRgb kGray = 0xFF808080;
    const auto at = [&shot](int x, int y) { return shot.pixel(x, y) | 0xFF000000U; };
    for (int y = 0; y + size <= shot.height(); ++y) {
        for (int x = 0; x + size <= shot.width(); ++x) {
            if (at(x, y) != kWhite || at(x + size - 1, y + size - 1) != kWhite ||
                at(x + size / 20, y + size / 20) != kGray || at(x + size - 1, y) != kWhite ||
                at(x, y + size - 1) != kWhite)
                continue;
            const QImage board = boardimage::sampleLogical(shot.copy(x, y, size, size), ratio);
            if (boardimage::readBoard(board)) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

}  // namespace

// QImage reads the built-in formats without an application object, which would cost more
// than the reading itself.
int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const auto option = [&args](const QString& name) {
        const qsizetype i = args.indexOf(name);
        if (i < 0 || i + 1 >= args.size()) return QString();
        const QString value = args.at(i + 1);
        args.remove(i, 2);
        return value;
    };
    const auto flag = [&args](const QString& name) { return args.removeAll(name) > 0; };
    const QString ratioText = option("--ratio");
    const QString playSide = option("--play");
    const bool wantMoves = flag("--moves");
    const bool find = flag("--find");
    const bool wantBlocks = flag("--blocks");
    const double ratio = ratioText.isEmpty() ? 1.0 : ratioText.toDouble();
    if (args.size() != (find ? 1 : 3) || ratio <= 0 ||
        (!playSide.isEmpty() && playSide != "w" && playSide != "b")) {
        std::fputs(
            "usage: e2e_read_board SHOT.png (LEFT TOP | --find) [--ratio R] [--moves]"
            " [--play w|b] [--blocks]\n",
            stderr);
        return kUsage;
    }
    const QImage shot = QImage(args.at(0)).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(0)));
        return kUsage;
    }
    const int size = static_cast<int>(std::floor(kBoardSize * ratio + 0.5));
    QPoint corner;
    if (find) {
        const std::optional<QPoint> found = findBoard(shot, size, ratio);
        if (!found) {
            std::fputs("no board picture in the screenshot\n", stderr);
            return kNoBoard;
        }
        corner = *found;
        std::printf("at %d %d\n", corner.x(), corner.y());
    } else {
        corner = QPoint(args.at(1).toInt(), args.at(2).toInt());
    }
    const QRect area(corner, QSize(size, size));
    if (!shot.rect().contains(area)) {
        std::fputs("the board's place lies outside the screenshot\n", stderr);
        return kNoBoard;
    }
    const QImage board = boardimage::sampleLogical(shot.copy(area), ratio);
    std::string cells;
    for (int s = 1; s <= kSquares; ++s)
        cells += letter(boardimage::readSquare(board, s));
    const std::optional<game::TBoard> position = boardimage::readBoard(board);
    if (!position && cells.find('?') == std::string::npos) {
        std::fputs("no board picture at that place\n", stderr);
        return kNoBoard;
    }
    std::printf("%s\n", cells.c_str());
    if (!position) return kUnknownSquare;
    if (wantMoves) {
        std::printf("moves %d %d\n", countMoves(*position, 1), countMoves(*position, -1));
    }
    if (!playSide.isEmpty()) printPlay(*position, playSide == "w" ? 1 : -1);
    if (wantBlocks) {
        std::printf("blocks %d\n",
                    countMixedBlocks(shot.copy(area), std::max(1, static_cast<int>(ratio))));
    }
    return kRead;
}
