// Reads the position from the board picture's pixels, the way a person looks at the screen:
// for the offscreen tests, the monkey tests and the end-to-end test.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <cstdint>
#include <optional>

#include "game.h"

namespace boardimage {

// What a dark square shows.
enum class SquareLook { Empty, WhiteMan, WhiteKing, BlackMan, BlackKing, Highlight, Unknown };

// Returns the piece code of a look: 0 for an empty square, a highlight or an unknown look.
std::int32_t codeOf(SquareLook look);

// Reads the look of one dark square (1..32) of a board picture (any multiple of 10 pixels wide).
SquareLook readSquare(const QImage& picture, std::int32_t square);

// Reads the piece codes of every square, a highlight as an empty square. Returns nullopt when the
// picture is no board picture (no white frame around a gray margin) or a square shows something
// other than a piece, an empty square or a highlight.
std::optional<game::TBoard> readBoard(const QImage& picture);

// Returns the squares that show a highlight as a bit set: bit s for square s.
std::uint64_t readHighlights(const QImage& picture);

// Returns the picture as `scale` device pixels to a logical pixel show it to the eye: takes each
// logical pixel's colour at its centre (the device pixel that holds the point (x + 1/2) times the
// scale). At a scale of 1 it returns the picture itself.
QImage sampleLogical(const QImage& picture, double scale);

// Returns the centre of a square in pixels of a picture `width` wide.
QPoint squareCentre(int width, std::int32_t square);

}  // namespace boardimage
