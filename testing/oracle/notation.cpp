/*
 * Converts between boards and their 32-letter text, with one table serving both directions.
 * BoardText and ParseBoard go through it square by square, Board turns a failed parse into an
 * abort, and Describe prefixes the side to move.
 */
#include "oracle/notation.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace oracle {
namespace {

struct Piece {
    char letter;
    std::int32_t code;
};

constexpr std::array<Piece, 5> kPieces{{{'.', 0}, {'w', 1}, {'W', 2}, {'b', -1}, {'B', -2}}};

std::optional<std::int32_t> CodeOf(char letter) {
    for (const Piece& piece : kPieces) {
        if (piece.letter == letter) return piece.code;
    }
    return std::nullopt;
}

}  // namespace

char Letter(std::int32_t code) {
    for (const Piece& piece : kPieces) {
        if (piece.code == code) return piece.letter;
    }
    return '?';
}

std::string BoardText(const game::TBoard& board) {
    std::string text;
    for (std::int32_t square = 1; square <= 32; ++square) {
        // True at squares 5, 9 and so on up to 29, so no space leads or trails.
        if (square > 1 && square % 4 == 1) text += ' ';
        text += Letter(board[square]);
    }
    return text;
}

std::optional<game::TBoard> ParseBoard(std::string_view text, std::int32_t cellZero) {
    game::TBoard board{};
    board[0] = cellZero;
    std::int32_t square = 0;
    for (const char c : text) {
        if (c == ' ') continue;
        const std::optional<std::int32_t> code = CodeOf(c);
        // A 33rd letter is refused here, before the increment could write past square 32.
        if (!code || square == 32) return std::nullopt;
        board[++square] = *code;
    }
    if (square != 32) return std::nullopt;
    return board;
}

game::TBoard Board(std::string_view text, std::int32_t cellZero) {
    const std::optional<game::TBoard> board = ParseBoard(text, cellZero);
    if (!board) {
        // The precision bounds the output, since a string_view need not end in a null character.
        std::fprintf(stderr, "not a board: \"%.*s\"\n", static_cast<int>(text.size()), text.data());
        std::abort();
    }
    return *board;
}

std::string Describe(const game::TBoard& board, std::int32_t side) {
    return std::string(side == 1    ? "White"
                       : side == -1 ? "Black"
                                    : "nobody") +
           " to move: " + BoardText(board);
}

}  // namespace oracle
