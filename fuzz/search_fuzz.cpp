// A shallow search (depth 0..2) on positions made from the input bytes: the chosen move
// is one of the listed moves, also when the message hook (called at every choice or every
// n-th) stops the search part-way, and a stopped search leaves nothing behind that changes
// the next one.
#include <algorithm>
#include <cstdint>

#include "game.h"
#include "input.h"

namespace {

using fuzzinput::Check;

constexpr int kIntervals = 80;  // the hook is called at every choice, or every n-th

std::uint32_t hookCalls = 0;
std::uint32_t stopAtCall = 0;

bool StopAtChosenCall() {
    return ++hookCalls != stopAtCall;
}

bool Listed(const game::TMoveList& moves, std::int32_t count, const game::TMove& m) {
    return std::find(moves.begin() + 1, moves.begin() + 1 + count, m) != moves.begin() + 1 + count;
}

struct Outcome {
    game::TMove move;
    std::uint32_t seedAfter;
};

Outcome Search(const fuzzinput::Position& p, std::uint32_t seed, game::TMessageHook hook,
               std::int32_t interval = 1) {
    game::RandomSeed = seed;
    hookCalls = 0;
    game::SetMessageHook(hook, interval);
    const game::TMove m = game::ChooseMove(p.board, p.side, p.depth);
    game::SetMessageHook(nullptr);
    return {m, game::RandomSeed};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzinput::Reader in(data, size);
    const fuzzinput::Position p = fuzzinput::ReadPosition(in);
    const std::uint32_t seed = in.Word();
    stopAtCall = in.Byte();
    const std::int32_t interval = 1 + in.Byte() % kIntervals;
    game::TMoveList moves;
    std::int32_t count = 0;
    game::FindMoves(p.side, p.board, moves, count);
    if (count == 0) return 0;

    const Outcome plain = Search(p, seed, nullptr);
    Check(Listed(moves, count, plain.move), "the chosen move is not listed", p.board, p.side);
    const Outcome stopped = Search(p, seed, &StopAtChosenCall, interval);
    Check(Listed(moves, count, stopped.move), "a stopped search chose an unlisted move", p.board,
          p.side);
    const Outcome after = Search(p, seed, nullptr);
    Check(after.move == plain.move && after.seedAfter == plain.seedAfter,
          "a search after a stopped one differs from a fresh one", p.board, p.side);
    return 0;
}
