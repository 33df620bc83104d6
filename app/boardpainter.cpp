#include "boardpainter.h"

#include <cstdlib>

#include "boardcolours.h"
#include "boardgeometry.h"
#include "pixelcanvas.h"

namespace boardpainter {

namespace {

using namespace boardcolours;

constexpr int kGridWidth = 3;
constexpr std::int32_t kSquares = 32;
// The grid's lines and the squares' columns and rows run from cell 1 to this cell.
constexpr int kLastLine = boardgeometry::kSquaresAcross + 1;
// The cursor's band covers the square's own outline and the two pixels inside it, up to the
// pieces' inset.
constexpr int kCursorInset = 1;
constexpr int kCursorWidth = boardgeometry::kPieceInset - kCursorInset;

QRect insetBox(const boardgeometry::CellBox& box, int inset) {
    return {QPoint(box.left + inset, box.top + inset),
            QPoint(box.right - inset - 1, box.bottom - inset - 1)};
}

void drawGrid(PixelCanvas& canvas, int cell) {
    canvas.setPen(kBlack, kGridWidth);
    for (int i = 1; i <= kLastLine; ++i) {
        canvas.drawLine({cell, i * cell}, {kLastLine * cell, i * cell});
        canvas.drawLine({i * cell, cell}, {i * cell, kLastLine * cell});
    }
}

// Every square outlined in black: the squares that are played on gray, the others white.
void drawSquares(PixelCanvas& canvas, int cell) {
    canvas.setPen(kBlack);
    for (int i = 2; i <= kLastLine; ++i) {
        for (int j = 2; j <= kLastLine; ++j) {
            canvas.setBrush((i + j) % 2 == 0 ? kWhite : kGray);
            canvas.drawRectangle(QRect(QPoint((i - 1) * cell + 1, (j - 1) * cell + 1),
                                       QPoint(i * cell - 1, j * cell - 1)));
        }
    }
}

// A man is a disc in its side's colour outlined in the other's; a king has a ring inside.
void drawPiece(PixelCanvas& canvas, int width, std::int32_t square, std::int32_t code) {
    canvas.setBrush(code > 0 ? kWhite : kBlack);
    canvas.setPen(code > 0 ? kBlack : kWhite);
    const boardgeometry::CellBox box = boardgeometry::squareBox(width, square);
    canvas.drawEllipse(insetBox(box, boardgeometry::kPieceInset));
    if (std::abs(code) == game::kKing)
        canvas.drawEllipse(insetBox(box, boardgeometry::kKingRingInset));
}

}  // namespace

void drawBoard(PixelCanvas& canvas, QSize size, const game::TBoard& board) {
    canvas.setBrush(kGray);
    canvas.setPen(kWhite);
    canvas.drawRectangle(QRect(QPoint(0, 0), size));
    const int cell = boardgeometry::cellSize(size.width());
    drawGrid(canvas, cell);
    drawSquares(canvas, cell);
    for (std::int32_t s = 1; s <= kSquares; ++s) {
        const std::int32_t code = board[s];
        if (std::abs(code) == game::kMan || std::abs(code) == game::kKing)
            drawPiece(canvas, size.width(), s, code);
    }
}

void drawCursor(PixelCanvas& canvas, int width, int column, int row) {
    const QRect box = insetBox(boardgeometry::cellBoxAt(width, column, row), kCursorInset);
    const int band = kCursorWidth;
    const int side = box.height() - 2 * band;
    canvas.setNoPen();
    canvas.setBrush(kBlue);
    canvas.drawRectangle(QRect(box.left(), box.top(), box.width(), band));
    canvas.drawRectangle(QRect(box.left(), box.bottom() + 1 - band, box.width(), band));
    canvas.drawRectangle(QRect(box.left(), box.top() + band, band, side));
    canvas.drawRectangle(QRect(box.right() + 1 - band, box.top() + band, band, side));
}

void drawTarget(PixelCanvas& canvas, int width, std::int32_t square) {
    canvas.setBrush(kGray);
    canvas.setPen(kYellow);
    canvas.drawRectangle(
        insetBox(boardgeometry::squareBox(width, square), boardgeometry::kPieceInset));
}

}  // namespace boardpainter
