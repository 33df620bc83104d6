/*
 * Works out draughts moves from column and row arithmetic: CoordsOf and SquareAt turn square
 * numbers into grid points and back, and MovesOfPiece looks along the diagonals between them.
 * ListMoves gathers the lists of the single pieces and makes captures compulsory, while Play
 * changes the board and asks CanJumpFrom whether the same side goes on. Value hands the same
 * listing and coordinates, with a seed of its own, to the evaluation template. A cell times a side
 * is positive for that side's piece, negative for the other side's and 0 for an empty square.
 */
#include "oracle/rules.h"

#include <algorithm>

#include "oracle/value.h"

namespace oracle {
namespace {

using game::kCrowningJump;
using game::kCrowningStep;
using game::kJump;
using game::kStep;

// The generator's own statement here, so that a wrong constant in the engine shows.
constexpr std::uint32_t kMultiplier = 134775813U;
// 2 to the power 32: a 32-bit state divided by it lies in [0, 1), and a double holds the quotient
// exactly.
constexpr double kTwoTo32 = 4294967296.0;

struct Direction {
    std::int32_t dc;
    std::int32_t dr;
};

// The directions a piece tries, in order: right then left, a king forward (up) first.
std::vector<Direction> DirectionsOf(std::int32_t code) {
    if (code == kWhiteMan) return {{1, 1}, {-1, 1}};
    if (code == kBlackMan) return {{1, -1}, {-1, -1}};
    return {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
}

bool IsMan(std::int32_t code) {
    return code == kWhiteMan || code == kBlackMan;
}

std::int32_t CrowningRow(std::int32_t side) {
    return side == kWhite ? 8 : 1;
}

struct PieceMoves {
    std::vector<game::TMove> steps;
    std::vector<game::TMove> jumps;
};

// Expects an occupied square, since DirectionsOf gives four directions to any code that is not a
// man's; both callers test this first.
PieceMoves MovesOfPiece(const game::TBoard& board, std::int32_t side, std::int32_t square) {
    PieceMoves result;
    const std::int32_t code = board[square];
    const Coords at = CoordsOf(square);
    const bool man = IsMan(code);
    for (const Direction d : DirectionsOf(code)) {
        const std::int32_t to = SquareAt(at.column + d.dc, at.row + d.dr);
        // kOffBoard is also the index of the unused cell, so without the first test an empty cell
        // 0 would pass for a free square.
        if (to != kOffBoard && board[to] == 0) {
            // Crowning kinds are for men: a king on the far row keeps the plain kind, or Play
            // would double its code again.
            const bool crowns = man && at.row + d.dr == CrowningRow(side);
            result.steps.push_back({square, to, crowns ? kCrowningStep : kStep});
        }
    }
    for (const Direction d : DirectionsOf(code)) {
        const std::int32_t over = SquareAt(at.column + d.dc, at.row + d.dr);
        // From square 9 (column 1, row 3) going up and right, `over` is (2, 4), square 13, and
        // `to` is (3, 5), square 18.
        const std::int32_t to = SquareAt(at.column + 2 * d.dc, at.row + 2 * d.dr);
        if (over == kOffBoard || to == kOffBoard || board[to] != 0) continue;
        // The product is 0 for an empty square and positive for an own piece; neither can be
        // jumped.
        if (board[over] * side >= 0) continue;
        const bool crowns = man && at.row + 2 * d.dr == CrowningRow(side);
        result.jumps.push_back({square, to, crowns ? kCrowningJump : kJump});
    }
    return result;
}

// The oracle's own rules for the stated value.
struct OracleRules {
    std::uint32_t seed;

    static std::int32_t List(const game::TBoard& board, std::int32_t side, game::TMoveList& moves) {
        const std::vector<game::TMove> listed = ListMoves(board, side).moves;
        // Records count from 1. The rest must be zero on entry, as AddMoveTerms reads record 1
        // even when the count is 0.
        std::copy(listed.begin(), listed.end(), moves.begin() + 1);
        return static_cast<std::int32_t>(listed.size());
    }
    static void Coords(std::int32_t square, std::int32_t& column, std::int32_t& row) {
        const oracle::Coords c = CoordsOf(square);
        column = c.column;
        row = c.row;
    }
    // The seed is not advanced, so a second call would repeat the number; StatedValue draws once.
    double Draw() const { return NextSeed(seed) / kTwoTo32; }
};

}  // namespace

Coords CoordsOf(std::int32_t square) {
    // Square 14 gives row 13 / 4 + 1 = 4 and index 1, so column 2 * 1 + 2 = 4; SquareAt(4, 4)
    // leads back to 14.
    const std::int32_t row = (square - 1) / 4 + 1;
    const std::int32_t index = (square - 1) % 4;
    return {row % 2 == 1 ? 2 * index + 1 : 2 * index + 2, row};
}

std::int32_t SquareAt(std::int32_t column, std::int32_t row) {
    if (column < 1 || column > 8 || row < 1 || row > 8) return kOffBoard;
    // Dark squares have an even sum of column and row, as (1, 1) has.
    if ((column + row) % 2 != 0) return kOffBoard;
    return (row - 1) * 4 + (column - 1) / 2 + 1;
}

game::TBoard StartBoard(std::int32_t cellZero) {
    game::TBoard board{};
    board[0] = cellZero;
    for (std::int32_t square = 1; square <= 12; ++square)
        board[square] = kWhiteMan;
    for (std::int32_t square = 21; square <= 32; ++square)
        board[square] = kBlackMan;
    return board;
}

bool IsAfterAnOpeningMove(const game::TBoard& board) {
    // Takes over cell 0 of the given board, so that this unused cell cannot make the comparison of
    // whole boards fail.
    const game::TBoard start = StartBoard(board[0]);
    const std::vector<game::TMove> openings = ListMoves(start, kWhite).moves;
    return std::any_of(openings.begin(), openings.end(), [&](const game::TMove& m) {
        game::TBoard after = start;
        Play(after, kWhite, m);
        return after == board;
    });
}

game::TBoard RandomPosition(std::mt19937& rng) {
    game::TBoard board{};
    std::uniform_int_distribution<std::int32_t> pieces(0, 12);
    std::uniform_int_distribution<std::int32_t> square(1, 32);
    std::bernoulli_distribution king(0.3);
    for (const std::int32_t side : {kWhite, kBlack}) {
        const std::int32_t wanted = pieces(rng);
        // The limit on tries ends the loop when free squares are hard to hit, so a side may get
        // fewer pieces than wanted.
        for (std::int32_t placed = 0, tries = 0; placed < wanted && tries < 200; ++tries) {
            const std::int32_t sq = square(rng);
            if (board[sq] != 0) continue;
            const bool onCrowningRow = CoordsOf(sq).row == CrowningRow(side);
            board[sq] = (king(rng) || onCrowningRow) ? 2 * side : side;
            ++placed;
        }
    }
    return board;
}

Listing ListMoves(const game::TBoard& board, std::int32_t side) {
    Listing steps;
    Listing jumps;
    std::int32_t stepsSeen = 0;
    for (std::int32_t square = 1; square <= 32; ++square) {
        if (board[square] * side <= 0) continue;
        const PieceMoves piece = MovesOfPiece(board, side, square);
        // Counting ends with the first piece that can jump, whose own steps still count: after a
        // piece with 2 steps, one with 1 step and a jump gives 3.
        if (jumps.moves.empty()) stepsSeen += static_cast<std::int32_t>(piece.steps.size());
        if (!piece.jumps.empty() && jumps.moves.empty()) jumps.stepsBeforeCapture = stepsSeen;
        steps.moves.insert(steps.moves.end(), piece.steps.begin(), piece.steps.end());
        jumps.moves.insert(jumps.moves.end(), piece.jumps.begin(), piece.jumps.end());
    }
    // One jump anywhere discards the steps. With neither kind the empty `steps` is returned, its
    // stepsBeforeCapture still -1.
    return jumps.moves.empty() ? steps : jumps;
}

bool CanJumpFrom(const game::TBoard& board, std::int32_t side, std::int32_t square) {
    if (board[square] * side <= 0) return false;
    return !MovesOfPiece(board, side, square).jumps.empty();
}

std::int32_t Play(game::TBoard& board, std::int32_t side, const game::TMove& move) {
    const bool jump = move.Kind == kJump || move.Kind == kCrowningJump;
    const bool crowns = move.Kind == kCrowningStep || move.Kind == kCrowningJump;
    const std::int32_t code = board[move.FromSq];
    board[move.FromSq] = 0;
    // Doubling turns a man's code into the king's of the same side: 1 to 2, -1 to -2.
    board[move.ToSq] = crowns ? 2 * code : code;
    if (jump) {
        const Coords from = CoordsOf(move.FromSq);
        const Coords to = CoordsOf(move.ToSq);
        // The jumped square is the midpoint: from (1, 3) to (3, 5) it is (2, 4).
        board[SquareAt((from.column + to.column) / 2, (from.row + to.row) / 2)] = 0;
    }
    // Tested after the captured piece is gone, so it cannot be jumped twice. A man crowned by its
    // jump ends the turn.
    if (move.Kind == kJump && CanJumpFrom(board, side, move.ToSq)) return side;
    return -side;
}

std::int32_t CountPieces(const game::TBoard& board, std::int32_t side) {
    return static_cast<std::int32_t>(std::count_if(
        board.begin() + 1, board.end(), [side](std::int32_t c) { return c * side > 0; }));
}

std::uint32_t NextSeed(std::uint32_t seed) {
    // The product needs 64 bits; the remainder below keeps its low 32.
    const std::uint64_t next = static_cast<std::uint64_t>(seed) * kMultiplier + 1U;
    return static_cast<std::uint32_t>(next % (std::uint64_t{1} << 32));
}

std::uint32_t SeedBeforeZeroDraw() {
    // Solve seed * multiplier + 1 = 0 (mod 2^32) with the multiplier's inverse (Newton).
    std::uint32_t inverse = kMultiplier;
    // An odd number is its own inverse modulo 8, so 3 bits are right at the start. Each round
    // doubles them: 6, 12, 24, 48, past the 32 needed.
    for (int i = 0; i < 5; ++i)
        inverse *= 2U - kMultiplier * inverse;
    return 0U - inverse;
}

std::int64_t DrawsBetween(std::uint32_t from, std::uint32_t to, std::int64_t limit) {
    // The limit is inclusive, and equal states give 0 draws.
    for (std::int64_t n = 0; n <= limit; ++n) {
        if (from == to) return n;
        from = NextSeed(from);
    }
    return -1;
}

double Value(const game::TBoard& board, std::uint32_t seed) {
    OracleRules rules{seed};
    return value::StatedValue(rules, board);
}

std::int32_t Result(const game::TBoard& board) {
    // Black is looked at first, so a board without pieces counts as a White win.
    if (CountPieces(board, kBlack) == 0) return game::kWhiteWins;
    if (CountPieces(board, kWhite) == 0) return game::kBlackWins;
    return game::kDraw;
}

double ResultValue(const game::TBoard& board) {
    const std::int32_t result = Result(board);
    if (result == game::kWhiteWins) return 1000000.0;
    if (result == game::kBlackWins) return -1000000.0;
    return 0.0;
}

std::string Violation(const game::TBoard& board) {
    for (std::int32_t sq = 1; sq <= 32; ++sq) {
        const std::int32_t code = board[sq];
        if (code < kBlackKing || code > kWhiteKing)
            return "bad code on square " + std::to_string(sq);
        if (code == kWhiteMan && CoordsOf(sq).row == CrowningRow(kWhite))
            return "White man on row 8";
        if (code == kBlackMan && CoordsOf(sq).row == CrowningRow(kBlack))
            return "Black man on row 1";
    }
    if (CountPieces(board, kWhite) > kMaxPieces) return "more than 12 White pieces";
    if (CountPieces(board, kBlack) > kMaxPieces) return "more than 12 Black pieces";
    return {};
}

}  // namespace oracle
