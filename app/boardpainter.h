// The board picture drawn on a canvas: the gray margin, the grid, the squares and the pieces,
// the frame that marks a square a selected piece can move to, and the keyboard cursor.
#pragma once

#include <QSize>
#include <cstdint>

#include "game.h"

class PixelCanvas;

namespace boardpainter {

// The whole picture of `board` on a canvas of `size` logical pixels.
void drawBoard(PixelCanvas& canvas, QSize size, const game::TBoard& board);

// The target frame on `square` (1..32) of a picture `width` pixels wide.
void drawTarget(PixelCanvas& canvas, int width, std::int32_t square);

// The keyboard cursor on the square at `column`, `row` (1..8, light squares too) of a picture
// `width` pixels wide: a blue band along the inside of the square's edge, clear of the pieces
// and of the target frames.
void drawCursor(PixelCanvas& canvas, int width, int column, int row);

}  // namespace boardpainter
