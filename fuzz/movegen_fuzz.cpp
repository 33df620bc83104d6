// Move generation, making each listed move and the end-of-game test on positions made
// from the input bytes, checked against the independent rules of testing/oracle.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "game.h"
#include "input.h"
#include "oracle/rules.h"

namespace {

using fuzzinput::Check;

// No legal move looks like this, as squares end at 32, so a record that still equals it was left
// untouched.
constexpr game::TMove kMarker{777, 888, 999};
// Values for cell 0, which is no square: empty, extreme, and two that look like pieces. A
// generator that read the cell as part of the board could give different lists for them.
constexpr std::int32_t kSentinels[] = {0, std::numeric_limits<std::int32_t>::min(), -1, 2};
// Placed in the result before the call, to show afterwards whether CheckGameOver wrote to it.
constexpr std::int32_t kUnwritten = 42;

// Holds the raw list for checks on unused records, beside a plain copy of the counted moves. The
// count starts at -1, so a FindMoves that never set it would fail the range check in Generate.
struct Listing {
    std::vector<game::TMove> moves;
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
    // Has to come before the loop, which uses the count as an index into the list.
    Check(out.count >= 0 && out.count <= oracle::kMaxMoves, "count out of 0..48", position, side);
    // Moves are numbered from 1; record 0 is not one of them.
    for (std::int32_t i = 1; i <= out.count; ++i) {
        const game::TMove& m = (*out.list)[i];
        out.moves.push_back(m);
    }
    return out;
}

void CheckListing(const Listing& got, const game::TBoard& board, std::int32_t side) {
    const game::TMoveList& list = *got.list;
    // An unused record may be untouched or a default TMove, but nothing else.
    for (std::size_t i = got.count + 1; i < list.size(); ++i) {
        Check(list[i] == kMarker || list[i] == game::TMove{}, "a record past the count was written",
              board, side);
    }
    Check(list[0] == kMarker || list[0] == game::TMove{}, "record 0 holds a move", board, side);
    // Compares the starting squares alone, since moves of one piece share theirs; the order among
    // those is left to the last check.
    Check(std::is_sorted(
              got.moves.begin(), got.moves.end(),
              [](const game::TMove& a, const game::TMove& b) { return a.FromSq < b.FromSq; }),
          "moves not in ascending order of their squares", board, side);
    for (auto m = got.moves.begin(); m != got.moves.end(); ++m) {
        Check(std::find(m + 1, got.moves.end(), *m) == got.moves.end(), "a move listed twice",
              board, side);
    }
    // This exact comparison, order included, comes last so that the narrower checks above can name
    // a fault more precisely.
    Check(got.moves == oracle::ListMoves(board, side).moves,
          "the list differs from the legal moves (illegal, missing, out of order, or steps beside "
          "captures)",
          board, side);
}

// Plays the move on two copies, one by the engine and one by the rules. `board` stays as it was,
// so a failure report shows the position before the move.
void CheckMakeMove(const game::TBoard& board, std::int32_t side, const game::TMove& m) {
    game::TBoard engine = board;
    std::int32_t engineSide = side;
    game::MakeMove(m, engine, engineSide);
    game::TBoard model = board;
    const std::int32_t modelSide = oracle::Play(model, side, m);
    const std::string what = " after move " + std::to_string(m.FromSq) + "-" +
                             std::to_string(m.ToSq) + " kind " + std::to_string(m.Kind);
    Check(engine == model, "board differs" + what, board, side);
    Check(engineSide == modelSide, "side to move differs" + what, board, side);
    const std::string violation = oracle::Violation(engine);
    Check(violation.empty(), violation + what, board, side);
}

// Expects MakeMove to ignore a kind outside 1..4. One byte picks all three fields: 37 gives from
// 37 % 32 + 1 = 6, to 4 + 1 = 5, and kinds[1], which is 5.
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

// With moves left, the result must not be written at all; with none, it must match the rules'
// result for the board.
void CheckGameOverAgrees(const game::TBoard& board, std::int32_t side, std::int32_t count) {
    std::int32_t result = kUnwritten;
    game::CheckGameOver(board, count, result);
    if (count != 0) {
        Check(result == kUnwritten, "CheckGameOver wrote a result while moves exist", board, side);
        return;
    }
    Check(result == oracle::Result(board), "CheckGameOver disagrees with the piece counts", board,
          side);
}

}  // namespace

// The position is read first and one further byte feeds CheckUnknownKind. Bytes past the end read
// as 0, so a short input still goes through all the checks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzinput::Reader in(data, size);
    const fuzzinput::Position p = fuzzinput::ReadPosition(in);
    // Tests the decoder before the engine, so that a later failure cannot come from an illegal
    // position.
    Check(oracle::Violation(p.board).empty(), "the decoder made an illegal position", p.board,
          p.side);
    const Listing first = Generate(p.board, p.side, kSentinels[0]);
    CheckListing(first, p.board, p.side);
    // The first sentinel is used again here, which also checks that two equal calls give equal
    // lists.
    for (std::int32_t sentinel : kSentinels) {
        const Listing again = Generate(p.board, p.side, sentinel);
        Check(again.moves == first.moves && again.count == first.count,
              "the list depends on cell 0", p.board, p.side);
    }
    // Each move is tried from the same position, not one after another.
    for (const game::TMove& m : first.moves)
        CheckMakeMove(p.board, p.side, m);
    CheckUnknownKind(p.board, p.side, in.Byte());
    CheckGameOverAgrees(p.board, p.side, first.count);
    return 0;
}
