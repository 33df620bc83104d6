// An independent statement of the rules of the game, for checking the engine against: its
// own square numbering, move listing, move making and static value. It shares no code with
// the engine beyond the types.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "game.h"

namespace oracle {

constexpr std::int32_t kWhite = 1;
constexpr std::int32_t kBlack = -1;
constexpr std::int32_t kWhiteMan = 1;
constexpr std::int32_t kWhiteKing = 2;
constexpr std::int32_t kBlackMan = -1;
constexpr std::int32_t kBlackKing = -2;
// Short names for the pieces in the tests' tables of positions.
namespace pieces {
constexpr std::int32_t W = kWhiteMan;
constexpr std::int32_t WK = kWhiteKing;
constexpr std::int32_t B = kBlackMan;
constexpr std::int32_t BK = kBlackKing;
}  // namespace pieces

constexpr double kWhiteWins = 1000000.0;
constexpr double kBlackWins = -1000000.0;

struct Coords {
    std::int32_t column;
    std::int32_t row;
    bool operator==(const Coords&) const = default;
};

// Squares from the drawing of the board: four to a row from the bottom, odd rows starting in
// column 1 and even rows in column 2.
Coords CoordsOf(std::int32_t square);
// The square at (column, row), or 0 for a light or off-board square.
std::int32_t SquareAt(std::int32_t column, std::int32_t row);

// A board holding the given (square, code) pieces and `cellZero` in the unused cell 0.
game::TBoard MakeBoard(std::initializer_list<std::pair<std::int32_t, std::int32_t>> pieces,
                       std::int32_t cellZero = 0);

// The start position: White men on 1..12, Black men on 21..32.
game::TBoard StartBoard(std::int32_t cellZero = 0);

// A position keeping the invariants of play: at most 12 pieces a side, no man on its
// crowning row; pieces and kings in random numbers.
game::TBoard RandomPosition(std::mt19937& rng);

struct Listing {
    std::vector<game::TMove> moves;
    // Steps found, in the engine's visiting order, before the first capture; -1 without one.
    std::int32_t stepsBeforeCapture = -1;
};

// The side's legal moves: captures compulsory, ascending start squares, and for one piece
// steps right then left, forward rows first for a king, then its jumps in the same order.
Listing ListMoves(const game::TBoard& board, std::int32_t side);

// Whether the piece on `square` has a jump.
bool CanJumpFrom(const game::TBoard& board, std::int32_t side, std::int32_t square);

// Applies a listed move; returns the side to move next.
std::int32_t Play(game::TBoard& board, std::int32_t side, const game::TMove& move);

std::int32_t CountPieces(const game::TBoard& board, std::int32_t side);

// The random generator's next state.
std::uint32_t NextSeed(std::uint32_t seed);
// A state whose next draw is exactly 0, so an evaluation from it has no random part.
std::uint32_t SeedBeforeZeroDraw();
// How many draws lead from `from` to `to`, or -1 if more than `limit`.
std::int64_t DrawsBetween(std::uint32_t from, std::uint32_t to, std::int64_t limit);

// The static value with the random part drawn from `seed`, terms added in the stated order.
double Value(const game::TBoard& board, std::uint32_t seed);

// Game value of a position whose side to move has no move.
double ResultValue(const game::TBoard& board);

}  // namespace oracle

namespace game {
// Readable moves in test failure messages.
inline void PrintTo(const TMove& move, std::ostream* os) {
    *os << "(" << move.FromSq << ", " << move.ToSq << ", " << move.Kind << ")";
}
}  // namespace game
