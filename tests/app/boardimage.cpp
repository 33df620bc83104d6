#include "boardimage.h"

namespace boardimage {

namespace {

constexpr int kCellsAcross = 10;
constexpr int kPieceInset = 4;
constexpr int kRingInset = 8;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGray = 0xFF808080;
constexpr QRgb kYellow = 0xFFFFFF00;

QRgb Pixel(const QImage& picture, int x, int y) {
    return picture.pixel(x, y) | 0xFF000000U;
}

struct TCellBox {
    int left;
    int top;
    int cell;
};

TCellBox BoxOf(const QImage& picture, std::int32_t square) {
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(square, column, row);
    const int width = picture.width();
    const int cell = width / kCellsAcross;
    return {column * cell, width - (row + 1) * cell, cell};
}

// A king's inner ring crosses the horizontal middle line near the inset of 8; a man's
// disc is plain there. Looks a pixel either side, whatever the ellipse's rasterisation.
bool HasRing(const QImage& picture, const TCellBox& box, QRgb outline) {
    const int middle = box.top + box.cell / 2;
    for (int y = middle - 1; y <= middle; ++y) {
        for (int x = box.left + kRingInset - 1; x <= box.left + kRingInset + 1; ++x) {
            if (Pixel(picture, x, y) == outline) return true;
        }
    }
    return false;
}

bool LooksLikeBoard(const QImage& picture) {
    if (picture.isNull() || picture.width() != picture.height() || picture.width() < 100)
        return false;
    const int last = picture.width() - 1;
    const int margin = picture.width() / kCellsAcross / 2;
    return Pixel(picture, 0, 0) == kWhite && Pixel(picture, last, last) == kWhite &&
           Pixel(picture, margin, margin) == kGray &&
           Pixel(picture, last - margin, margin) == kGray;
}

std::int32_t CodeOf(TSquareLook look) {
    switch (look) {
        case TSquareLook::WhiteMan:
            return 1;
        case TSquareLook::WhiteKing:
            return 2;
        case TSquareLook::BlackMan:
            return -1;
        case TSquareLook::BlackKing:
            return -2;
        default:
            return 0;
    }
}

}  // namespace

TSquareLook ReadSquare(const QImage& picture, std::int32_t square) {
    const TCellBox box = BoxOf(picture, square);
    const int middle = box.top + box.cell / 2;
    const QRgb centre = Pixel(picture, box.left + box.cell / 2, middle);
    const QRgb edge = Pixel(picture, box.left + kPieceInset, middle);
    const QRgb gap = Pixel(picture, box.left + kPieceInset - 1, middle);
    if (gap != kGray) return TSquareLook::Unknown;
    if (centre == kWhite && edge == kBlack) {
        return HasRing(picture, box, kBlack) ? TSquareLook::WhiteKing : TSquareLook::WhiteMan;
    }
    if (centre == kBlack && edge == kWhite) {
        return HasRing(picture, box, kWhite) ? TSquareLook::BlackKing : TSquareLook::BlackMan;
    }
    if (centre == kGray && edge == kYellow) return TSquareLook::Highlight;
    if (centre == kGray && edge == kGray) return TSquareLook::Empty;
    return TSquareLook::Unknown;
}

std::optional<game::TBoard> ReadBoard(const QImage& picture) {
    if (!LooksLikeBoard(picture)) return std::nullopt;
    game::TBoard board{};
    for (std::int32_t s = 1; s <= 32; ++s) {
        const TSquareLook look = ReadSquare(picture, s);
        if (look == TSquareLook::Unknown) return std::nullopt;
        board[s] = CodeOf(look);
    }
    return board;
}

std::uint64_t ReadHighlights(const QImage& picture) {
    std::uint64_t squares = 0;
    if (!LooksLikeBoard(picture)) return squares;
    for (std::int32_t s = 1; s <= 32; ++s) {
        if (ReadSquare(picture, s) == TSquareLook::Highlight) squares |= std::uint64_t{1} << s;
    }
    return squares;
}

QPoint SquareCentre(int width, std::int32_t square) {
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(square, column, row);
    const int cell = width / kCellsAcross;
    return {column * cell + cell / 2, width - (row + 1) * cell + cell / 2};
}

}  // namespace boardimage
