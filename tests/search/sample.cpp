/*
 * Builds positions by playing random moves with the game's own rules or by scattering pieces, and
 * scales the amount of work from the environment. Randomness comes from the caller's generator, so
 * a fixed seed repeats the samples with the same standard library.
 */
#include "sample.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace search_test {

std::vector<Sample> RandomGamePositions(std::mt19937& rng, int games, int maxPlies) {
    std::vector<Sample> samples;
    for (int g = 0; g < games; ++g) {
        Sample s;
        game::NewGame(s.board, s.side);
        for (int ply = 0; ply < maxPlies; ++ply) {
            // Stored before the moves are looked up, so a final position without moves is a sample
            // too.
            samples.push_back(s);
            game::TMoveList moves;
            std::int32_t count = 0;
            game::FindMoves(s.side, s.board, moves, count);
            if (count == 0) break;
            std::uniform_int_distribution<std::int32_t> pick(1, count);
            const std::int32_t mover = s.side;
            game::MakeMove(moves[pick(rng)], s.board, s.side);
            // MakeMove leaves the side unchanged when a capture goes on.
            s.continuing = s.side == mover;
        }
    }
    return samples;
}

std::vector<Sample> RandomEndings(std::mt19937& rng, int count) {
    constexpr std::array<std::int32_t, 4> kCodes{1, 2, -1, -2};
    std::vector<Sample> samples;
    std::uniform_int_distribution<int> pieces(1, 7);
    std::uniform_int_distribution<int> square(1, 32);
    std::uniform_int_distribution<int> code(0, 3);
    while (static_cast<int>(samples.size()) < count) {
        Sample s;
        s.side = (rng() & 1U) != 0 ? 1 : -1;
        // A draw may hit a taken square and replace its piece, or be skipped as a man on its
        // crowning row, so 7 draws can leave fewer pieces, even none.
        for (int n = pieces(rng); n > 0; --n) {
            const int sq = square(rng);
            const std::int32_t c = kCodes[code(rng)];
            const bool whiteManOnRow8 = c == 1 && sq >= 29;
            const bool blackManOnRow1 = c == -1 && sq <= 4;
            if (!whiteManOnRow8 && !blackManOnRow1) s.board[sq] = c;
        }
        samples.push_back(s);
    }
    return samples;
}

std::int32_t MoveCount(const game::TBoard& board, std::int32_t side) {
    game::TMoveList moves;
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    return count;
}

double Scale() {
    const char* text = std::getenv("QUINDLE_SEARCH_TEST_SCALE");
    if (text == nullptr) return 1.0;
    // atof gives 0 for text that is no number, which falls back to 1.0 below.
    const double scale = std::atof(text);
    return scale > 0.0 ? scale : 1.0;
}

int Scaled(int base) {
    // Rounds down but not below 1: 60 at scale 0.01 gives 1.
    return std::max(1, static_cast<int>(base * Scale()));
}

}  // namespace search_test
