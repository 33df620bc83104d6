// The board picture's geometry, shared by the drawing, the mouse and the tests that read the
// picture: a square picture of 10 × 10 cells, the 8 × 8 squares inside a margin one cell
// wide. Columns count from the picture's left edge and rows from its bottom edge, the margin
// being column and row 0 and 9; everything follows from the picture's width.
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>

#include "game.h"

namespace boardgeometry {

inline constexpr int kCellsAcross = 10;
inline constexpr int kSquaresAcross = 8;

// A man's disc and a highlight's frame lie this far inside the cell box, a king's inner
// ring farther.
inline constexpr int kPieceInset = 4;
inline constexpr int kKingRingInset = 8;

constexpr int cellSize(int width) {
    return width / kCellsAcross;
}

// The pixels left <= x < right, top <= y < bottom.
struct CellBox {
    int left;
    int top;
    int right;
    int bottom;
};

// The cell box at `column`, `row` (0..9, the squares 1..8) of a picture `width` pixels wide.
constexpr CellBox cellBoxAt(int width, int column, int row) {
    const int cell = cellSize(width);
    return {column * cell, width - (row + 1) * cell, (column + 1) * cell, width - row * cell};
}

// The cell box of a square (1..32) of a picture `width` pixels wide.
inline CellBox squareBox(int width, std::int32_t square) {
    assert(square >= 1 && square <= 32);
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(square, column, row);
    return cellBoxAt(width, column, row);
}

// A square's column and row, 1..8, light squares too.
struct Place {
    int column;
    int row;
};

// The square under the point (x, y) of a picture `width` pixels wide, dark or light; none for
// the margin, a point outside the picture or a picture too small for its cells.
inline std::optional<Place> pointToPlace(int width, int x, int y) {
    const int cell = cellSize(width);
    if (cell <= 0) return std::nullopt;
    // Division truncates toward zero: a point left of the picture falls in column 0 or less,
    // one above it in row 10 or more, off the squares either way.
    const int column = x / cell;
    const int row = (width - y) / cell;
    const bool onBoard =
        column >= 1 && column <= kSquaresAcross && row >= 1 && row <= kSquaresAcross;
    if (!onBoard) return std::nullopt;
    return Place{column, row};
}

// The dark square under the point (x, y) of a picture `width` pixels wide: 1..32, or
// game::kNoSquare for a light square, the margin or a point outside the picture.
inline std::int32_t pointToSquare(int width, int x, int y) {
    const std::optional<Place> place = pointToPlace(width, x, y);
    if (!place || (place->column + place->row) % 2 != 0) return game::kNoSquare;
    std::int32_t square = 0;
    game::CoordsToSquare(place->column, place->row, square);
    return square;
}

}  // namespace boardgeometry
