// The exhaustive fixed-depth search as first stated, over any statement of the rules: a
// nested choice at every ply, the chosen line searched again, the leaves scored by the
// evaluation and positions without moves by their result. reference::ChooseMove runs it on
// the engine's generator; the engine tests run it on the independent rules of testing/oracle.
#pragma once

#include <cstdint>

#include "game.h"

namespace reference {

// A side's moves as FindMoves lists them: records 1..count.
struct Moves {
    game::TMoveList list;
    std::int32_t count = 0;
};

// `Rules` answers, for a board and a side:
//   Moves List(const game::TBoard&, std::int32_t side)
//   std::int32_t Play(game::TBoard&, std::int32_t side, game::TMove)   the side to move next
//   double Evaluate(const game::TBoard&)                       one draw of the generator
//   double ResultValue(const game::TBoard&)                    for a side without moves
//   bool Pump()        at the end of every choice; false stops the search
// A stopped search unwinds without further evaluations; the next choice starts afresh.
template <typename Rules>
class Search {
public:
    explicit Search(Rules& rules) : rules_(rules) {}

    game::TMove ChooseMove(game::TBoard board, std::int32_t side, std::int32_t depth) {
        if (nesting_++ == 0) stopped_ = false;
        double best = kWorstRating;
        std::int32_t bestIndex = 1;
        const Moves moves = rules_.List(board, side);
        for (std::int32_t i = 1; i <= moves.count && !stopped_; ++i) {
            const double v = RateMove(board, side, moves.list[i], depth);
            if (v > best) {
                best = v;
                bestIndex = i;
            }
        }
        if (!stopped_ && !rules_.Pump()) stopped_ = true;
        --nesting_;
        return moves.count == 0 ? game::TMove{} : moves.list[bestIndex];
    }

    double RateMove(game::TBoard board, std::int32_t side, game::TMove move, std::int32_t depth) {
        const std::int32_t next = rules_.Play(board, side, move);
        return side * LookAhead(board, next, depth);
    }

    double LookAhead(game::TBoard board, std::int32_t side, std::int32_t depth) {
        if (rules_.List(board, side).count == 0) return rules_.ResultValue(board);
        if (depth == 0) return rules_.Evaluate(board);
        const game::TMove reply = ChooseMove(board, side, depth - 1);
        if (stopped_) return game::kDrawValue;
        side = rules_.Play(board, side, reply);
        return LookAhead(board, side, depth - 1);
    }

private:
    static constexpr double kWorstRating = -200.0;

    Rules& rules_;
    bool stopped_ = false;
    std::int32_t nesting_ = 0;
};

}  // namespace reference
