// An independent statement of the rules, written from the board's geometry (a grid of
// columns and rows and four diagonal directions) rather than from the engine's square
// arithmetic, so that the fuzz targets can check the engine against it.
#pragma once

#include <string>
#include <vector>

#include "game.h"

namespace fuzzmodel {

struct Move {
    int from = 0;
    int to = 0;
    int kind = 0;
    auto operator<=>(const Move&) const = default;
};

constexpr int kNoSquare = 0;
constexpr int kMaxPieces = 12;
constexpr int kMaxMoves = 48;

int Column(int square);
int Row(int square);
// The dark square at (column, row), or kNoSquare off the board or on a light square.
int SquareAt(int column, int row);

// Every legal move of `side`, sorted; only captures when there is one.
std::vector<Move> LegalMoves(const game::TBoard& board, int side);

// The position after `move` and, in `side`, the side to move next.
game::TBoard Apply(const game::TBoard& board, const Move& move, int& side);

// Empty when the board keeps the invariants of play, else what is wrong.
std::string Violation(const game::TBoard& board);

int CountPieces(const game::TBoard& board, int side);

std::string Describe(const game::TBoard& board, int side);

}  // namespace fuzzmodel
