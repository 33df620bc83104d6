#include "boardstate.h"

#include <utility>

BoardState::BoardState(const game::TBoard& board, std::int32_t side, std::int32_t result)
    : position_(board), sideToMove_(side), result_(result) {}

BoardState BoardState::withSelection(std::int32_t square, QList<std::int32_t> targets) const {
    BoardState state = *this;
    state.selected_ = square;
    state.targets_ = std::move(targets);
    return state;
}
