// The board picture: background, grid, squares and pieces, drawn on imgBoard's canvas.
#include <cstdlib>

#include "intrface.h"

namespace intrface {

namespace {

constexpr int kCellsAcross = 10;
constexpr int kGridWidth = 3;
constexpr int kPieceInset = 4;
constexpr int kKingRingInset = 8;

}  // namespace

void TfrmMain::DrawBoard(QObject*) {
    vcl::TCanvas& canvas = imgBoard->Canvas();
    canvas.Brush.Color = vcl::clGray;
    canvas.Pen.Color = vcl::clWhite;
    canvas.Rectangle(0, 0, frmMain->ClientWidth(), frmMain->ClientHeight());

    canvas.Pen.Style = vcl::TPenStyle::psSolid;
    canvas.Pen.Color = vcl::clBlack;
    canvas.Pen.Width = kGridWidth;
    const int cell = imgBoard->width() / kCellsAcross;
    for (int i = 1; i <= 9; ++i) {
        canvas.MoveTo(cell, i * cell);
        canvas.LineTo(9 * cell, i * cell);
        canvas.MoveTo(i * cell, cell);
        canvas.LineTo(i * cell, 9 * cell);
    }

    canvas.Pen.Width = 0;
    for (int i = 2; i <= 9; ++i) {
        for (int j = 2; j <= 9; ++j) {
            canvas.Brush.Color = (i + j) % 2 == 0 ? vcl::clWhite : vcl::clGray;
            canvas.Rectangle((i - 1) * cell + 1, (j - 1) * cell + 1, i * cell, j * cell);
        }
    }

    for (std::int32_t s = 1; s <= 32; ++s) {
        if (Board[s] != 0) DrawPiece(s, Board[s]);
    }
}

void TfrmMain::DrawPiece(std::int32_t square, std::int32_t code) {
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(square, column, row);

    vcl::TCanvas& canvas = imgBoard->Canvas();
    canvas.Brush.Color = code > 0 ? vcl::clWhite : vcl::clBlack;
    canvas.Pen.Color = code > 0 ? vcl::clBlack : vcl::clWhite;

    const int w = imgBoard->width();
    const int cell = w / kCellsAcross;
    const int left = column * cell;
    const int top = w - (row + 1) * cell;
    const int right = (column + 1) * cell;
    const int bottom = w - row * cell;
    const auto inset = [&](int k, auto shape) {
        (canvas.*shape)(left + k, top + k, right - k, bottom - k);
    };

    if (std::abs(code) == 1) {
        inset(kPieceInset, &vcl::TCanvas::Ellipse);
    } else if (std::abs(code) == 2) {
        inset(kPieceInset, &vcl::TCanvas::Ellipse);
        inset(kKingRingInset, &vcl::TCanvas::Ellipse);
    } else if (code == kHighlight) {
        canvas.Brush.Color = vcl::clGray;
        canvas.Pen.Color = vcl::clYellow;
        inset(kPieceInset, &vcl::TCanvas::Rectangle);
    }
}

}  // namespace intrface
