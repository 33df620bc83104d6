// The rules engine and the computer player: board, move generation, making moves,
// the end of the game, evaluation and the fixed-depth search.
//
// Where each routine runs, and which tests keep the two implementations equal:
//   Sign, CoordsToSquare, SquareToCoords, NewGame   game/board.cpp
//   ClearMoves, FindMoves                           game/movegen.cpp
//   MakeMove, CheckGameOver                         game/makemove.cpp
//       the rules square by square, as they are stated; checked against the independent
//       rules of testing/oracle by tests/engine and the fuzzers (fuzz/).
//   NextRandom, Evaluate, ChooseMove, RateMove,     game/player.cpp, which converts the
//   LookAhead, SetMessageHook                       board and hands the work to game/fast/
//       the bitboard search (namespace game::fast) that the program runs; kept equal, value
//       for value and evaluation for evaluation, to the literal player of testing/reference
//       (on FindMoves and MakeMove) by tests/search (differential_test, games_test,
//       reentry_test, signature_test), and to the independent rules by
//       tests/engine/search_test and evaluate_test.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace game {

// Cells 1..32 are the dark squares; cell 0 is never read. Codes: 0 empty, 1 White man,
// 2 White king, -1 Black man, -2 Black king.
using TBoard = std::array<std::int32_t, 33>;

// The sides, and the pieces' ranks: a cell's code is its owner's side times its rank.
inline constexpr std::int32_t kWhite = 1;
inline constexpr std::int32_t kBlack = -1;
inline constexpr std::int32_t kMan = 1;
inline constexpr std::int32_t kKing = 2;

// The move kinds of TMove::Kind; only men make the crowning ones.
inline constexpr std::int32_t kStep = 1;
inline constexpr std::int32_t kJump = 2;
inline constexpr std::int32_t kCrowningStep = 3;
inline constexpr std::int32_t kCrowningJump = 4;

// A move record of three zeros holds no move.
struct TMove {
    std::int32_t FromSq = 0;
    std::int32_t ToSq = 0;
    std::int32_t Kind = 0;
    bool operator==(const TMove&) const = default;
};

// Moves stand in records 1..count; the count is kept by the caller.
using TMoveList = std::array<TMove, 49>;

// Game results: kNoResult while the game goes on; CheckGameOver gives one of the others.
inline constexpr std::int32_t kNoResult = 0;
inline constexpr std::int32_t kWhiteWins = 1;
inline constexpr std::int32_t kBlackWins = 2;
inline constexpr std::int32_t kDraw = 3;

// The search's value of an ended game, from White's point of view: kWinValue when White has
// won, -kWinValue when Black has, kDrawValue for a draw; the same at every depth.
inline constexpr double kWinValue = 1000000.0;
inline constexpr double kDrawValue = 0.0;

// A number that is no square: what a point off the dark squares gives, and what the selected
// move's start holds while no piece is selected.
inline constexpr std::int32_t kNoSquare = 100;

// The random generator's state, 0 at process start and never reseeded, and its step.
extern std::uint32_t RandomSeed;
inline constexpr std::uint32_t kRandomMultiplier = 134775813U;
constexpr std::uint32_t NextSeed(std::uint32_t seed) {
    return seed * kRandomMultiplier + 1U;
}

std::int32_t Sign(std::int32_t value);
void CoordsToSquare(std::int32_t column, std::int32_t row, std::int32_t& square);
void SquareToCoords(std::int32_t square, std::int32_t& column, std::int32_t& row);
void NewGame(TBoard& board, std::int32_t& side);
void ClearMoves(TMoveList& moves);
void FindMoves(std::int32_t side, const TBoard& board, TMoveList& moves, std::int32_t& count);
void MakeMove(TMove move, TBoard& board, std::int32_t& side);
void CheckGameOver(const TBoard& board, std::int32_t count, std::int32_t& result);
double NextRandom();
double Evaluate(TBoard board);
TMove ChooseMove(TBoard board, std::int32_t side, std::int32_t depth);
double RateMove(TBoard board, std::int32_t side, TMove move, std::int32_t depth);
double LookAhead(TBoard board, std::int32_t side, std::int32_t depth);

// The host's message pump, called at the end of every ChooseMove, or of every
// `interval`-th one, so that a window stays alive while the computer thinks (a host whose
// pump only looks at a clock saves the call in between). Returning false stops the running
// search: it unwinds without further evaluations, and the move it returns is then only
// known to be one of the listed moves. With no hook installed the search never stops early.
// The hook may carry its host's state (a lambda's captures).
using TMessageHook = std::function<bool()>;
void SetMessageHook(TMessageHook hook, std::int32_t interval = 1);

}  // namespace game
