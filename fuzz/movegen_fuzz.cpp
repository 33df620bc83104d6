// Move generation, making each listed move and the end-of-game test on positions made
// from the input bytes, checked against the independent rules in model.h.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "game.h"
#include "input.h"
#include "model.h"

namespace {

using fuzzinput::Check;
using fuzzmodel::Move;

constexpr game::TMove kMarker{777, 888, 999};
constexpr std::int32_t kSentinels[] = {0, std::numeric_limits<std::int32_t>::min(), -1, 2};
constexpr std::int32_t kNoResult = 42;

struct Listing {
    std::vector<Move> moves;
    std::unique_ptr<game::TMoveList> list;
    std::int32_t count = -1;
};

// Runs FindMoves on heap copies sized exactly as the types, so that ASan reports any
// access outside cells 0..32 or records 0..48; cell 0 holds `sentinel`.
Listing Generate(const game::TBoard& position, std::int32_t side, std::int32_t sentinel) {
    auto board = std::make_unique<game::TBoard>(position);
    (*board)[0] = sentinel;
    Listing out;
    out.list = std::make_unique<game::TMoveList>();
    out.list->fill(kMarker);
    game::FindMoves(side, *board, *out.list, out.count);
    Check(out.count >= 0 && out.count <= fuzzmodel::kMaxMoves, "count out of 0..48", position,
          side);
    for (std::int32_t i = 1; i <= out.count; ++i) {
        const game::TMove& m = (*out.list)[i];
        out.moves.push_back({m.FromSq, m.ToSq, m.Kind});
    }
    return out;
}

void CheckListing(const Listing& got, const game::TBoard& board, std::int32_t side) {
    const game::TMoveList& list = *got.list;
    for (std::size_t i = got.count + 1; i < list.size(); ++i) {
        Check(list[i] == kMarker || list[i] == game::TMove{}, "a record past the count was written",
              board, side);
    }
    Check(list[0] == kMarker || list[0] == game::TMove{}, "record 0 holds a move", board, side);
    Check(std::is_sorted(got.moves.begin(), got.moves.end(),
                         [](const Move& a, const Move& b) { return a.from < b.from; }),
          "moves not in ascending order of their squares", board, side);
    std::vector<Move> sorted = got.moves;
    std::sort(sorted.begin(), sorted.end());
    Check(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "a move listed twice",
          board, side);
    Check(sorted == fuzzmodel::LegalMoves(board, side),
          "the list differs from the legal moves (illegal, missing, or steps beside captures)",
          board, side);
}

void CheckMakeMove(const game::TBoard& board, std::int32_t side, const Move& m) {
    game::TBoard engine = board;
    std::int32_t engineSide = side;
    game::MakeMove(game::TMove{m.from, m.to, m.kind}, engine, engineSide);
    std::int32_t modelSide = side;
    const game::TBoard model = fuzzmodel::Apply(board, m, modelSide);
    const std::string what = " after move " + std::to_string(m.from) + "-" + std::to_string(m.to) +
                             " kind " + std::to_string(m.kind);
    Check(engine == model, "board differs" + what, board, side);
    Check(engineSide == modelSide, "side to move differs" + what, board, side);
    const std::string violation = fuzzmodel::Violation(engine);
    Check(violation.empty(), violation + what, board, side);
}

void CheckUnknownKind(const game::TBoard& board, std::int32_t side, std::uint8_t byte) {
    const std::int32_t kinds[] = {0, 5, -1, std::numeric_limits<std::int32_t>::max()};
    game::TBoard after = board;
    std::int32_t afterSide = side;
    const std::int32_t from = byte % 32 + 1;
    const std::int32_t to = (byte / 8) % 32 + 1;
    game::MakeMove(game::TMove{from, to, kinds[byte % 4]}, after, afterSide);
    Check(after == board && afterSide == side, "a move of unknown kind changed something", board,
          side);
}

void CheckGameOverAgrees(const game::TBoard& board, std::int32_t side, std::int32_t count) {
    std::int32_t result = kNoResult;
    game::CheckGameOver(board, count, result);
    if (count != 0) {
        Check(result == kNoResult, "CheckGameOver wrote a result while moves exist", board, side);
        return;
    }
    const int white = fuzzmodel::CountPieces(board, 1);
    const int black = fuzzmodel::CountPieces(board, -1);
    const std::int32_t expected = black == 0 ? 1 : (white == 0 ? 2 : 3);
    Check(result == expected, "CheckGameOver disagrees with the piece counts", board, side);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzinput::Reader in(data, size);
    const fuzzinput::Position p = fuzzinput::ReadPosition(in);
    Check(fuzzmodel::Violation(p.board).empty(), "the decoder made an illegal position", p.board,
          p.side);
    const Listing first = Generate(p.board, p.side, kSentinels[0]);
    CheckListing(first, p.board, p.side);
    for (std::int32_t sentinel : kSentinels) {
        const Listing again = Generate(p.board, p.side, sentinel);
        Check(again.moves == first.moves && again.count == first.count,
              "the list depends on cell 0", p.board, p.side);
    }
    for (const Move& m : first.moves)
        CheckMakeMove(p.board, p.side, m);
    CheckUnknownKind(p.board, p.side, in.Byte());
    CheckGameOverAgrees(p.board, p.side, first.count);
    return 0;
}
