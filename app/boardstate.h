// The game at one moment as the windows show it: the position, the side to move, the result,
// and the selected piece with the squares it can move to. The game sends it whole at each
// change; the board's picture, the board's interface to a screen reader and what a screen
// reader is told all read it.
#pragma once

#include <QList>
#include <cstdint>

#include "game.h"

class BoardState {
public:
    BoardState() = default;
    // `board` with `side` to move and `result`, no piece selected.
    BoardState(const game::TBoard& board, std::int32_t side, std::int32_t result);

    // The same position with the piece on `square` (or game::kNoSquare) selected and the
    // frames on `targets`, in the order given.
    [[nodiscard]] BoardState withSelection(std::int32_t square, QList<std::int32_t> targets) const;

    [[nodiscard]] const game::TBoard& position() const { return position_; }
    [[nodiscard]] std::int32_t sideToMove() const { return sideToMove_; }
    [[nodiscard]] std::int32_t result() const { return result_; }
    // The selected piece's square, or game::kNoSquare.
    [[nodiscard]] std::int32_t selectedSquare() const { return selected_; }
    [[nodiscard]] const QList<std::int32_t>& targets() const { return targets_; }
    [[nodiscard]] bool isTarget(std::int32_t square) const { return targets_.contains(square); }

private:
    game::TBoard position_{};
    std::int32_t sideToMove_ = 0;
    std::int32_t result_ = game::kNoResult;
    std::int32_t selected_ = game::kNoSquare;
    QList<std::int32_t> targets_;
};
