// Whole games from the start position, the input bytes picking each move among those
// listed (or letting the computer choose at depth 0 or 1): every position reached keeps
// the invariants, and the engine agrees with the model rules at every ply.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "game.h"
#include "input.h"
#include "model.h"
#include "preferences.h"

namespace {

using fuzzinput::Check;
using fuzzmodel::Move;

constexpr std::uint8_t kComputerChoosesBit = 0x80;
constexpr std::uint8_t kDepthBit = 0x40;

std::vector<Move> Listed(const game::TBoard& board, std::int32_t side) {
    game::TMoveList moves;
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    std::vector<Move> out;
    for (std::int32_t i = 1; i <= count; ++i)
        out.push_back({moves[i].FromSq, moves[i].ToSq, moves[i].Kind});
    return out;
}

Move Pick(const std::vector<Move>& moves, const game::TBoard& board, std::int32_t side,
          std::uint8_t byte) {
    if ((byte & kComputerChoosesBit) == 0) return moves[byte % moves.size()];
    const game::TMove m = game::ChooseMove(board, side, (byte & kDepthBit) != 0 ? 1 : 0);
    return {m.FromSq, m.ToSq, m.Kind};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzinput::Reader in(data, size);
    game::RandomSeed = in.Word();
    preferences::WhitePlayer = 0;
    game::TBoard board{};
    std::int32_t side = 0;
    game::NewGame(board, side);
    while (!in.AtEnd()) {
        const std::vector<Move> moves = Listed(board, side);
        std::vector<Move> sorted = moves;
        std::sort(sorted.begin(), sorted.end());
        Check(sorted == fuzzmodel::LegalMoves(board, side), "the list differs from the rules",
              board, side);
        if (moves.empty()) {
            std::int32_t result = 0;
            game::CheckGameOver(board, 0, result);
            Check(result >= 1 && result <= 3, "no result for a side without moves", board, side);
            return 0;
        }
        const Move m = Pick(moves, board, side, in.Byte());
        Check(std::find(moves.begin(), moves.end(), m) != moves.end(), "an unlisted move", board,
              side);
        std::int32_t modelSide = side;
        const game::TBoard expected = fuzzmodel::Apply(board, m, modelSide);
        const game::TBoard before = board;
        const std::int32_t sideBefore = side;
        game::MakeMove(game::TMove{m.from, m.to, m.kind}, board, side);
        Check(board == expected && side == modelSide, "MakeMove differs from the rules", before,
              sideBefore);
        const std::string violation = fuzzmodel::Violation(board);
        Check(violation.empty(), violation, before, sideBefore);
    }
    return 0;
}
