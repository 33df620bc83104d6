// The board picture drawn on a canvas: the gray margin, the grid, the squares and the pieces,
// and the frame that marks a square a selected piece can move to.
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

}  // namespace boardpainter
