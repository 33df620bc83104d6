// The static evaluation as stated (testing/oracle/value.h), on the engine's own generator,
// coordinates and random numbers.
#include "oracle/value.h"
#include "reference/reference.h"

namespace reference {
namespace {

struct EngineRules {
    static std::int32_t List(const game::TBoard& board, std::int32_t side, game::TMoveList& moves) {
        std::int32_t count = 0;
        game::FindMoves(side, board, moves, count);
        return count;
    }
    static void Coords(std::int32_t square, std::int32_t& column, std::int32_t& row) {
        game::SquareToCoords(square, column, row);
    }
    static double Draw() { return game::NextRandom(); }
};

}  // namespace

double Evaluate(game::TBoard board) {
    EngineRules rules;
    return oracle::value::StatedValue(rules, board);
}

}  // namespace reference
