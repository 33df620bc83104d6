// The static evaluation, one square and one list record at a time.
#include <cstdlib>

#include "reference.h"

namespace reference {
namespace {

using game::TBoard;
using game::TMoveList;

constexpr double kManValue = 1.0;
constexpr double kKingValue = 1.9;
constexpr double kMaterialWeight = 2.0;
constexpr double kCaptureBonus = 1.6;
constexpr double kCrowningBonus = 0.8;
constexpr double kLeadBonus = 0.03125;
constexpr std::int32_t kDistanceStart = 1000000;
constexpr double kRandomDivisor = 32.0;

// Material in tenths of a man (a man 10, a king 19), for exact comparisons.
constexpr std::int32_t kManTenths = 10;
constexpr std::int32_t kKingTenths = 19;

void AddMoveTerms(std::int32_t side, const TBoard& board, double& value) {
    TMoveList moves;
    std::int32_t count = 0;
    game::ClearMoves(moves);
    game::FindMoves(side, board, moves, count);
    if (moves[1].Kind == game::kJump || moves[1].Kind == game::kCrowningJump)
        value += side * kCaptureBonus;
    for (std::int32_t i = 1; i <= count; ++i) {
        if (moves[i].Kind > game::kJump) value += side * kCrowningBonus;
    }
}

std::int32_t NearestBlackPiece(const TBoard& board, std::int32_t kingSquare) {
    std::int32_t kingColumn = 0;
    std::int32_t kingRow = 0;
    game::SquareToCoords(kingSquare, kingColumn, kingRow);
    std::int32_t distance = kDistanceStart;
    for (std::int32_t sq = 1; sq <= 32; ++sq) {
        if (board[sq] >= 0) continue;
        std::int32_t column = 0;
        std::int32_t row = 0;
        game::SquareToCoords(sq, column, row);
        const std::int32_t d = std::abs(kingColumn - column) + std::abs(kingRow - row);
        if (d < distance) distance = d;
    }
    return distance;
}

}  // namespace

double Evaluate(TBoard board) {
    double white = 0.0;
    double black = 0.0;
    std::int32_t whiteTenths = 0;
    std::int32_t blackTenths = 0;
    std::int32_t whiteMen = 0;
    std::int32_t whiteKings = 0;
    std::int32_t kingSquare = 0;
    for (std::int32_t sq = 1; sq <= 32; ++sq) {
        switch (board[sq]) {
            case 1:
                white += kManValue;
                whiteTenths += kManTenths;
                ++whiteMen;
                break;
            case 2:
                white += kKingValue;
                whiteTenths += kKingTenths;
                ++whiteKings;
                kingSquare = sq;
                break;
            case -1:
                black += kManValue;
                blackTenths += kManTenths;
                break;
            case -2:
                black += kKingValue;
                blackTenths += kKingTenths;
                break;
            default:
                break;
        }
    }
    double value = kMaterialWeight * (white - black);
    AddMoveTerms(1, board, value);
    AddMoveTerms(-1, board, value);
    if (whiteTenths > blackTenths) value += kLeadBonus;
    if (blackTenths > whiteTenths) value -= kLeadBonus;
    if (whiteKings == 1 && whiteMen == 0) value += NearestBlackPiece(board, kingSquare);
    value += game::NextRandom() / kRandomDivisor;
    return value;
}

}  // namespace reference
