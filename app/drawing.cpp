// The board picture: background, grid, squares and pieces, drawn on imgBoard's canvas.
#include <cstdlib>

#include "boardgeometry.h"
#include "intrface.h"

namespace intrface {

namespace {

constexpr int kGridWidth = 3;

}  // namespace

void TfrmMain::DrawBoard(QObject*) {
    vcl::TCanvas& canvas = imgBoard->Canvas();
    canvas.Brush.Color = vcl::clGray;
    canvas.Pen.Color = vcl::clWhite;
    canvas.Rectangle(0, 0, frmMain->ClientWidth(), frmMain->ClientHeight());

    canvas.Pen.Style = vcl::TPenStyle::psSolid;
    canvas.Pen.Color = vcl::clBlack;
    canvas.Pen.Width = kGridWidth;
    const int cell = boardgeometry::CellSize(imgBoard->width());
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
    using boardgeometry::kKingRingInset;
    using boardgeometry::kPieceInset;
    vcl::TCanvas& canvas = imgBoard->Canvas();
    canvas.Brush.Color = code > 0 ? vcl::clWhite : vcl::clBlack;
    canvas.Pen.Color = code > 0 ? vcl::clBlack : vcl::clWhite;

    const boardgeometry::TCellBox box = boardgeometry::SquareBox(imgBoard->width(), square);
    const auto inset = [&](int k, auto shape) {
        (canvas.*shape)(box.left + k, box.top + k, box.right - k, box.bottom - k);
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

void TfrmMain::imgBoardPictureLost(QObject* /*Sender*/) {
    DrawBoard(this);
    if (!MouseIsDown) return;
    for (std::int32_t i = 1; i <= MoveCount; ++i) {
        if (Moves[i].FromSq == Selected.FromSq) DrawPiece(Moves[i].ToSq, kHighlight);
    }
}

}  // namespace intrface
