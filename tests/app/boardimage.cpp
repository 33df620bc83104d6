#include "boardimage.h"

#include <cmath>

#include "boardcolours.h"
#include "boardgeometry.h"

namespace boardimage {

namespace {

using boardgeometry::CellBox;
using boardgeometry::kKingRingInset;
using boardgeometry::kPieceInset;

// The colours are the canvas's palette; which part of a piece shows which of them is this
// reader's own statement, independent of the drawing's.
using boardcolours::kBlack;
using boardcolours::kBlue;
using boardcolours::kGray;
using boardcolours::kWhite;
using boardcolours::kYellow;

QRgb pixelAt(const QImage& picture, int x, int y) {
    return picture.pixel(x, y) | 0xFF000000U;
}

CellBox boxOf(const QImage& picture, std::int32_t square) {
    return boardgeometry::squareBox(picture.width(), square);
}

int centreOf(const CellBox& box) {
    return (box.top + box.bottom) / 2;
}

// A king's inner ring crosses the horizontal middle line near its inset; a man's disc is
// plain there. Looks a pixel either side, whatever the ellipse's rasterisation.
bool hasRing(const QImage& picture, const CellBox& box, QRgb outline) {
    const int middle = centreOf(box);
    for (int y = middle - 1; y <= middle; ++y) {
        for (int x = box.left + kKingRingInset - 1; x <= box.left + kKingRingInset + 1; ++x) {
            if (pixelAt(picture, x, y) == outline) return true;
        }
    }
    return false;
}

bool looksLikeBoard(const QImage& picture) {
    if (picture.isNull() || picture.width() != picture.height() || picture.width() < 100)
        return false;
    const int last = picture.width() - 1;
    const int margin = boardgeometry::cellSize(picture.width()) / 2;
    return pixelAt(picture, 0, 0) == kWhite && pixelAt(picture, last, last) == kWhite &&
           pixelAt(picture, margin, margin) == kGray &&
           pixelAt(picture, last - margin, margin) == kGray;
}

}  // namespace

std::int32_t codeOf(SquareLook look) {
    switch (look) {
        case SquareLook::WhiteMan:
            return 1;
        case SquareLook::WhiteKing:
            return 2;
        case SquareLook::BlackMan:
            return -1;
        case SquareLook::BlackKing:
            return -2;
        default:
            return 0;
    }
}

SquareLook readSquare(const QImage& picture, std::int32_t square) {
    const CellBox box = boxOf(picture, square);
    const int middle = centreOf(box);
    const QRgb centre = pixelAt(picture, (box.left + box.right) / 2, middle);
    const QRgb edge = pixelAt(picture, box.left + kPieceInset, middle);
    const QRgb gap = pixelAt(picture, box.left + kPieceInset - 1, middle);
    // The keyboard cursor's band lies over the gap of the square it is on.
    if (gap != kGray && gap != kBlue) return SquareLook::Unknown;
    if (centre == kWhite && edge == kBlack) {
        return hasRing(picture, box, kBlack) ? SquareLook::WhiteKing : SquareLook::WhiteMan;
    }
    if (centre == kBlack && edge == kWhite) {
        return hasRing(picture, box, kWhite) ? SquareLook::BlackKing : SquareLook::BlackMan;
    }
    if (centre == kGray && edge == kYellow) return SquareLook::Highlight;
    if (centre == kGray && edge == kGray) return SquareLook::Empty;
    return SquareLook::Unknown;
}

std::optional<game::TBoard> readBoard(const QImage& picture) {
    if (!looksLikeBoard(picture)) return std::nullopt;
    game::TBoard board{};
    for (std::int32_t s = 1; s <= 32; ++s) {
        const SquareLook look = readSquare(picture, s);
        if (look == SquareLook::Unknown) return std::nullopt;
        board[s] = codeOf(look);
    }
    return board;
}

std::uint64_t readHighlights(const QImage& picture) {
    std::uint64_t squares = 0;
    if (!looksLikeBoard(picture)) return squares;
    for (std::int32_t s = 1; s <= 32; ++s) {
        if (readSquare(picture, s) == SquareLook::Highlight) squares |= std::uint64_t{1} << s;
    }
    return squares;
}

QImage sampleLogical(const QImage& picture, double scale) {
    if (scale == 1.0 || picture.isNull()) return picture;
    const auto logical = [scale](int device) { return static_cast<int>(device / scale); };
    const auto centre = [scale](int x) { return static_cast<int>(std::floor((x + 0.5) * scale)); };
    QImage sampled(logical(picture.width()), logical(picture.height()), QImage::Format_RGB32);
    for (int y = 0; y < sampled.height(); ++y) {
        for (int x = 0; x < sampled.width(); ++x)
            sampled.setPixel(x, y, pixelAt(picture, centre(x), centre(y)));
    }
    return sampled;
}

QPoint squareCentre(int width, std::int32_t square) {
    const CellBox box = boardgeometry::squareBox(width, square);
    return {(box.left + box.right) / 2, centreOf(box)};
}

}  // namespace boardimage
