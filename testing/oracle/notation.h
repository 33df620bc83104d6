// The one board notation of the tests, the benchmarks and the end-to-end test: squares 1..32
// in order, one letter each: '.' empty, 'w' White man, 'W' White king, 'b' Black man, 'B'
// Black king. Spaces are ignored, so that a position may be written a row of four at a
// time from row 1 up, as BoardText prints it:
//   "wwww wwww wwww .... .... bbbb bbbb bbbb"   the start position
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game.h"

namespace oracle {

// The letter of a piece code, '?' for any other number.
char Letter(std::int32_t code);

// The board's squares 1..32 in rows of four, separated by spaces; cell 0 is not shown.
std::string BoardText(const game::TBoard& board);

// The board written in `text`, with `cellZero` in cell 0; none unless the text holds exactly
// 32 letters of the notation besides spaces.
std::optional<game::TBoard> ParseBoard(std::string_view text, std::int32_t cellZero = 0);

// ParseBoard for the positions written in the tests: a text that is not a board stops the
// program with a message.
game::TBoard Board(std::string_view text, std::int32_t cellZero = 0);

// "White to move: " or "Black to move: " and the board, for failure messages.
std::string Describe(const game::TBoard& board, std::int32_t side);

}  // namespace oracle
