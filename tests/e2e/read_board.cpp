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
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "game.h"

namespace {

constexpr int kBoardSize = 400;
constexpr int kCell = kBoardSize / 10;
constexpr int kSquares = 32;
constexpr int kPieceInset = 4;
constexpr int kRingInset = 8;
constexpr int kRingScan = 5;

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kGray = qRgb(128, 128, 128);
constexpr QRgb kYellow = qRgb(255, 255, 0);

enum ExitCode { kRead = 0, kUsage = 1, kNoBoard = 2, kUnknownSquare = 3 };

QRgb Pixel(const QImage& board, int x, int y) {
    return board.pixel(x, y) | 0xff000000U;
}

// The gray margin inside the one-pixel white frame.
bool LooksLikeBoard(const QImage& board) {
    const int last = kBoardSize - 1;
    const int margin = kCell / 2;
    return Pixel(board, 0, 0) == kWhite && Pixel(board, last, last) == kWhite &&
           Pixel(board, margin, margin) == kGray && Pixel(board, last - margin, margin) == kGray &&
           Pixel(board, margin, last - margin) == kGray;
}

// A king carries a ring of the outline colour just inside its disc, left of the centre.
bool HasRing(const QImage& board, int left, int middle, QRgb outline) {
    for (int y = middle - 1; y <= middle; ++y) {
        for (int x = left + kRingInset - 2; x < left + kRingInset - 2 + kRingScan; ++x) {
            if (Pixel(board, x, y) == outline) return true;
        }
    }
    return false;
}

char ReadSquare(const QImage& board, int square) {
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(square, column, row);
    const int left = column * kCell;
    const int top = kBoardSize - (row + 1) * kCell;
    const int middle = top + kCell / 2;
    const QRgb centre = Pixel(board, left + kCell / 2, middle);
    const QRgb edge = Pixel(board, left + kPieceInset, middle);
    if (centre == kWhite) return HasRing(board, left, middle, kBlack) ? 'W' : 'w';
    if (centre == kBlack) return HasRing(board, left, middle, kWhite) ? 'B' : 'b';
    if (centre == kGray && edge == kYellow) return '*';
    if (centre == kGray && edge == kGray) return '.';
    return '?';
}

std::int32_t PieceCode(char cell) {
    switch (cell) {
        case 'w':
            return 1;
        case 'W':
            return 2;
        case 'b':
            return -1;
        case 'B':
            return -2;
        default:
            return 0;
    }
}

std::int32_t CountMoves(const std::string& cells, std::int32_t side) {
    game::TBoard board{};
    for (int s = 1; s <= kSquares; ++s)
        board.at(s) = PieceCode(cells.at(s - 1));
    game::TMoveList moves{};
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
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
    if (!LooksLikeBoard(board)) {
        std::fputs("no board picture at that place\n", stderr);
        return kNoBoard;
    }
    std::string cells;
    for (int s = 1; s <= kSquares; ++s)
        cells += ReadSquare(board, s);
    std::printf("%s\n", cells.c_str());
    if (wantMoves) std::printf("moves %d %d\n", CountMoves(cells, 1), CountMoves(cells, -1));
    return cells.find('?') == std::string::npos ? kRead : kUnknownSquare;
}
