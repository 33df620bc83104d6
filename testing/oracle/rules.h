// An independent statement of the rules of the game, for checking the engine against: its
// own square geometry (a grid of columns and rows and four diagonal directions), move
// listing, move making, result, random generator and static value. It shares nothing with
// the engine but the types and their codes (game.h), and it links none of the engine's code:
// the engine tests, the robustness tests and the fuzzers check the engine against it.
#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "game.h"

namespace oracle {

inline constexpr std::int32_t kWhite = 1;
inline constexpr std::int32_t kBlack = -1;
inline constexpr std::int32_t kWhiteMan = 1;
inline constexpr std::int32_t kWhiteKing = 2;
inline constexpr std::int32_t kBlackMan = -1;
inline constexpr std::int32_t kBlackKing = -2;

inline constexpr std::int32_t kMaxPieces = 12;
inline constexpr std::int32_t kMaxMoves = 48;
// What SquareAt gives off the board or on a light square.
inline constexpr std::int32_t kOffBoard = 0;

struct Coords {
    std::int32_t column;
    std::int32_t row;
    bool operator==(const Coords&) const = default;
};

// Squares from the drawing of the board: four to a row from the bottom, odd rows starting in
// column 1 and even rows in column 2.
Coords CoordsOf(std::int32_t square);
// The dark square at (column, row), or kOffBoard.
std::int32_t SquareAt(std::int32_t column, std::int32_t row);

// The start position: White men on 1..12, Black men on 21..32, `cellZero` in the unused cell.
game::TBoard StartBoard(std::int32_t cellZero = 0);

// Whether cells 1..32 hold the start position with one of White's first moves played.
bool IsAfterAnOpeningMove(const game::TBoard& board);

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

// The result of a position whose side to move has no move: White wins, Black wins or draw.
std::int32_t Result(const game::TBoard& board);

// Empty when the board keeps the invariants of play, else what is wrong.
std::string Violation(const game::TBoard& board);

// The random generator's next state.
std::uint32_t NextSeed(std::uint32_t seed);
// A state whose next draw is exactly 0, so an evaluation from it has no random part.
std::uint32_t SeedBeforeZeroDraw();
// How many draws lead from `from` to `to`, or -1 if more than `limit`: each evaluation
// draws once, so this counts the evaluations of a search from how far RandomSeed moved.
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
