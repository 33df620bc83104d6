// Reads the position shown by the board picture in a screenshot and prints its 32 squares
// as one line: '.' empty, 'w' White man, 'W' White king, 'b' Black man, 'B' Black king,
// '*' a highlighted target, '?' none of these.
//
//   e2e_read_board SHOT.png LEFT TOP [--moves]
//
// LEFT, TOP: the board picture's top-left corner in the screenshot. --moves adds a line
// "moves W B" with the number of legal moves of White and of Black in the position read.
// Exit status: 0 read, 1 usage or unreadable file, 2 no board at that place, 3 a square
// that matches no drawing.
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "boardimage.h"
#include "game.h"

namespace {

constexpr int kBoardSize = 400;
constexpr int kSquares = 32;

enum ExitCode { kRead = 0, kUsage = 1, kNoBoard = 2, kUnknownSquare = 3 };

char Letter(boardimage::TSquareLook look) {
    switch (look) {
        case boardimage::TSquareLook::Empty:
            return '.';
        case boardimage::TSquareLook::WhiteMan:
            return 'w';
        case boardimage::TSquareLook::WhiteKing:
            return 'W';
        case boardimage::TSquareLook::BlackMan:
            return 'b';
        case boardimage::TSquareLook::BlackKing:
            return 'B';
        case boardimage::TSquareLook::Highlight:
            return '*';
        default:
            return '?';
    }
}

std::int32_t CountMoves(const game::TBoard& board, std::int32_t side) {
    game::TMoveList moves{};
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    return count;
}

}  // namespace

// QImage reads the built-in formats without an application object, which would cost more
// than the reading itself.
int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool wantMoves = args.size() == 5 && args.at(4) == "--moves";
    if (args.size() != 4 && !wantMoves) {
        std::fputs("usage: e2e_read_board SHOT.png LEFT TOP [--moves]\n", stderr);
        return kUsage;
    }
    const QImage shot(args.at(1));
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return kUsage;
    }
    const QRect area(args.at(2).toInt(), args.at(3).toInt(), kBoardSize, kBoardSize);
    if (!shot.rect().contains(area)) {
        std::fputs("the board's place lies outside the screenshot\n", stderr);
        return kNoBoard;
    }
    const QImage board = shot.copy(area).convertToFormat(QImage::Format_RGB32);
    std::string cells;
    for (int s = 1; s <= kSquares; ++s)
        cells += Letter(boardimage::ReadSquare(board, s));
    const std::optional<game::TBoard> position = boardimage::ReadBoard(board);
    if (!position && cells.find('?') == std::string::npos) {
        std::fputs("no board picture at that place\n", stderr);
        return kNoBoard;
    }
    std::printf("%s\n", cells.c_str());
    if (!position) return kUnknownSquare;
    if (wantMoves) {
        std::printf("moves %d %d\n", CountMoves(*position, 1), CountMoves(*position, -1));
    }
    return kRead;
}
