// Whole games from the start position, the input bytes picking each move among those
// listed (or letting the computer choose at depth 0 or 1): every position reached keeps
// the invariants, and the engine agrees with the independent rules at every ply.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "game.h"
#include "input.h"
#include "oracle/rules.h"
#include "preferences.h"

namespace {

using fuzzinput::Check;

constexpr std::uint8_t kComputerChoosesBit = 0x80;
constexpr std::uint8_t kDepthBit = 0x40;

std::vector<game::TMove> Listed(const game::TBoard& board, std::int32_t side) {
    game::TMoveList moves;
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    return {moves.begin() + 1, moves.begin() + 1 + count};
}

game::TMove Pick(const std::vector<game::TMove>& moves, const game::TBoard& board,
                 std::int32_t side, std::uint8_t byte) {
    if ((byte & kComputerChoosesBit) == 0) return moves[byte % moves.size()];
    return game::ChooseMove(board, side, (byte & kDepthBit) != 0 ? 1 : 0);
}

// MakeMove, checked against the rules and the invariants of play.
void PlayChecked(game::TBoard& board, std::int32_t& side, const game::TMove& m) {
    game::TBoard expected = board;
    const std::int32_t modelSide = oracle::Play(expected, side, m);
    const game::TBoard before = board;
    const std::int32_t sideBefore = side;
    game::MakeMove(m, board, side);
    Check(board == expected && side == modelSide, "MakeMove differs from the rules", before,
          sideBefore);
    const std::string violation = oracle::Violation(board);
    Check(violation.empty(), violation, before, sideBefore);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzinput::Reader in(data, size);
    game::RandomSeed = in.Word();
    preferences::WhitePlayer = preferences::kHuman;
    game::TBoard board{};
    std::int32_t side = 0;
    game::NewGame(board, side);
    while (!in.AtEnd()) {
        const std::vector<game::TMove> moves = Listed(board, side);
        Check(moves == oracle::ListMoves(board, side).moves, "the list differs from the rules",
              board, side);
        if (moves.empty()) {
            std::int32_t result = game::kNoResult;
            game::CheckGameOver(board, 0, result);
            Check(result == oracle::Result(board),
                  "no result, or a wrong one, for a side without moves", board, side);
            return 0;
        }
        const game::TMove m = Pick(moves, board, side, in.Byte());
        Check(std::find(moves.begin(), moves.end(), m) != moves.end(), "an unlisted move", board,
              side);
        PlayChecked(board, side, m);
    }
    return 0;
}
