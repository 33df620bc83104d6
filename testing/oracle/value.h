// The static evaluation as stated, over any statement of the rules: the material (a man
// 1.0, a king 1.9, summed in the order of the squares) doubled, for each side the capture
// bonus once when its list opens with a capture and a crowning bonus for every crowning
// move, the lead in material, the lone White king's distance to the nearest Black piece,
// and last the random term, a draw of the generator divided by 32. oracle::Value runs it
// on the oracle's rules; reference::Evaluate on the engine's FindMoves and NextRandom. The
// weights are written here apart from the engine's (src/game/fast/evaluate.h) on purpose:
// the tests do not take them from the code they check.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "game.h"
#include "oracle/rules.h"

namespace oracle::value {

inline constexpr double kManValue = 1.0;
inline constexpr double kKingValue = 1.9;
inline constexpr double kMaterialWeight = 2.0;
inline constexpr double kCaptureBonus = 1.6;
inline constexpr double kCrowningBonus = 0.8;
inline constexpr double kLeadBonus = 0.03125;
inline constexpr std::int32_t kDistanceStart = 1000000;
inline constexpr double kRandomDivisor = 32.0;
// Material in tenths of a man (a man 10, a king 19), for exact comparisons.
inline constexpr std::int32_t kManTenths = 10;
inline constexpr std::int32_t kKingTenths = 19;

// `Rules` answers:
//   std::int32_t List(const game::TBoard&, std::int32_t side, game::TMoveList& cleared)
//       the side's moves in records 1..count of a list whose records are all zero
//   void Coords(std::int32_t square, std::int32_t& column, std::int32_t& row)
//   double Draw()   the generator's next number in [0, 1)
template <typename Rules>
void AddMoveTerms(Rules& rules, std::int32_t side, const game::TBoard& board, double& value) {
    game::TMoveList moves{};
    const std::int32_t count = rules.List(board, side, moves);
    if (moves[1].Kind == game::kJump || moves[1].Kind == game::kCrowningJump)
        value += side * kCaptureBonus;
    for (std::int32_t i = 1; i <= count; ++i) {
        if (moves[i].Kind > game::kJump) value += side * kCrowningBonus;
    }
}

template <typename Rules>
std::int32_t NearestBlackPiece(Rules& rules, const game::TBoard& board, std::int32_t kingSquare) {
    std::int32_t kingColumn = 0;
    std::int32_t kingRow = 0;
    rules.Coords(kingSquare, kingColumn, kingRow);
    std::int32_t distance = kDistanceStart;
    for (std::int32_t sq = 1; sq <= 32; ++sq) {
        if (board[sq] >= 0) continue;
        std::int32_t column = 0;
        std::int32_t row = 0;
        rules.Coords(sq, column, row);
        const std::int32_t d = std::abs(kingColumn - column) + std::abs(kingRow - row);
        if (d < distance) distance = d;
    }
    return distance;
}

// The material of both sides, square by square.
struct Material {
    double white = 0.0;
    double black = 0.0;
    std::int32_t whiteTenths = 0;
    std::int32_t blackTenths = 0;
    std::int32_t whiteMen = 0;
    std::int32_t whiteKings = 0;
    std::int32_t kingSquare = 0;  // the last White king's
};

inline Material MaterialOf(const game::TBoard& board) {
    Material m;
    for (std::int32_t sq = 1; sq <= 32; ++sq) {
        switch (board[sq]) {
            case kWhiteMan:
                m.white += kManValue;
                m.whiteTenths += kManTenths;
                ++m.whiteMen;
                break;
            case kWhiteKing:
                m.white += kKingValue;
                m.whiteTenths += kKingTenths;
                ++m.whiteKings;
                m.kingSquare = sq;
                break;
            case kBlackMan:
                m.black += kManValue;
                m.blackTenths += kManTenths;
                break;
            case kBlackKing:
                m.black += kKingValue;
                m.blackTenths += kKingTenths;
                break;
            default:
                break;
        }
    }
    return m;
}

template <typename Rules>
double StatedValue(Rules& rules, const game::TBoard& board) {
    const Material m = MaterialOf(board);
    double value = kMaterialWeight * (m.white - m.black);
    AddMoveTerms(rules, kWhite, board, value);
    AddMoveTerms(rules, kBlack, board, value);
    if (m.whiteTenths > m.blackTenths) value += kLeadBonus;
    if (m.blackTenths > m.whiteTenths) value -= kLeadBonus;
    if (m.whiteKings == 1 && m.whiteMen == 0)
        value += NearestBlackPiece(rules, board, m.kingSquare);
    value += rules.Draw() / kRandomDivisor;
    return value;
}

}  // namespace oracle::value
