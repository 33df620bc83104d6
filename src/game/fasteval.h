// Evaluate on the search's own position: the same terms, added in the same order, with
// the same roundings as the evaluation square by square.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "bitboard.h"
#include "fastgen.h"

namespace game::fast {

inline constexpr double kManValue = 1.0;
inline constexpr double kKingValue = 1.9;
inline constexpr double kMaterialWeight = 2.0;
inline constexpr double kCaptureBonus = 1.6;
inline constexpr double kCrowningBonus = 0.8;
inline constexpr double kLeadBonus = 0.03125;
// Larger than every entry of kDistance, so the first black piece replaces it. With no black piece
// it is returned as it stands, and Evaluate adds it in full to a lone white king's score.
inline constexpr std::int32_t kDistanceStart = 1000000;
inline constexpr double kRandomScale = 0x1p-37;  // 1 / 2^32, then / 32: both exact
inline constexpr std::uint32_t kRandomMultiplier = 134775813U;
inline constexpr int kManTenths = 10;
inline constexpr int kKingTenths = 19;
inline constexpr double kWhiteWins = 1000000.0;
inline constexpr double kBlackWins = -1000000.0;
inline constexpr double kDraw = 0.0;

// What a side's move list tells the evaluation and the search.
struct MoveSummary {
    bool capture = false;  // the list opens with a capture
    int crowning = 0;      // crowning moves in the list
    bool any = false;      // the list is not empty
};

// Works on whole direction masks instead of a move list. Directions a and b are forward and c and
// d backward, where JumpSources and StepSources admit only kings. One capture rules out all steps,
// so the step masks are computed only when the four jump masks are empty.
inline MoveSummary Summarize(const Position& p, std::int32_t side) {
    const SideView v = ViewOf(p, side);
    const Direction a = v.white ? kUpRight : kDownRight;
    const Direction b = v.white ? kUpLeft : kDownLeft;
    const Direction c = v.white ? kDownRight : kUpRight;
    const Direction d = v.white ? kDownLeft : kUpLeft;
    const Bits jumpA = JumpSources(v, a);
    const Bits jumpB = JumpSources(v, b);
    MoveSummary s;
    s.capture = (jumpA | jumpB | JumpSources(v, c) | JumpSources(v, d)) != 0;
    if (s.capture) {
        // A jump covers two rows, so a white man crowns by jumping from row 6 to row 8 and a black
        // man from row 3 to row 1.
        const Bits twoAway = v.white ? Row(6) : Row(3);
        // Counted per direction: a man that can crown by jumping both ways adds 2, as it would
        // with two entries in the list.
        s.crowning =
            std::popcount(jumpA & v.men & twoAway) + std::popcount(jumpB & v.men & twoAway);
        s.any = true;
        return s;
    }
    const Bits stepA = StepSources(v, a);
    const Bits stepB = StepSources(v, b);
    const Bits oneAway = v.white ? Row(7) : Row(2);
    s.crowning = std::popcount(stepA & v.men & oneAway) + std::popcount(stepB & v.men & oneAway);
    s.any = (stepA | stepB | StepSources(v, c) | StepSources(v, d)) != 0;
    return s;
}

// The material of one side, 1.0 a man and 1.9 a king, summed in square order.
inline double Material(Bits pieces, Bits kings) {
    const Bits crowned = pieces & kings;
    if (crowned == 0) return static_cast<double>(std::popcount(pieces));
    // Isolates the lowest king and keeps the pieces below it. With crowned = 10100 in binary, the
    // lowest bit is 00100 and the mask 00011, so the men on bits 0 and 1 are counted at once. From
    // the first king on, the order of additions matters because 1.9 is not exact in binary.
    const Bits before = pieces & ((crowned & (0U - crowned)) - 1U);
    double sum = static_cast<double>(std::popcount(before));  // whole numbers: exact
    for (Bits rest = pieces & ~before; rest != 0; rest &= rest - 1U) {
        sum += (kings & rest & (0U - rest)) != 0 ? kKingValue : kManValue;
    }
    return sum;
}

// Whole tenths make the comparison of the two sides exact: ten kings and nineteen men both give
// 190, where floating-point sums could differ by a rounding.
inline int Tenths(Bits pieces, Bits kings) {
    return kManTenths * std::popcount(pieces & ~kings) +
           kKingTenths * std::popcount(pieces & kings);
}

inline constexpr auto kDistance = [] {
    std::array<std::array<std::uint8_t, 32>, 32> table{};
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) {
            const int rowA = a / 4 + 1;
            const int rowB = b / 4 + 1;
            // Playable squares shift by one column from row to row: index 0 is row 1, column 1,
            // and index 4 is row 2, column 2. The distance is the column gap plus the row gap, at
            // most 14 (index 0 to 31).
            const int columnA = 2 * (a % 4 + 1) - (rowA % 2);
            const int columnB = 2 * (b % 4 + 1) - (rowB % 2);
            const int dc = columnA > columnB ? columnA - columnB : columnB - columnA;
            const int dr = rowA > rowB ? rowA - rowB : rowB - rowA;
            table[a][b] = static_cast<std::uint8_t>(dc + dr);
        }
    }
    return table;
}();

inline std::int32_t NearestBlackPiece(int king, Bits black) {
    std::int32_t distance = kDistanceStart;
    for (; black != 0; black &= black - 1U) {
        const std::int32_t d = kDistance[king][std::countr_zero(black)];
        if (d < distance) distance = d;
    }
    return distance;
}

// Advances the shared RandomSeed, wrapping modulo 2^32, so each evaluation changes the next one's
// term and the order of calls affects scores. The term lies from 0 up to but not including 1/32,
// which is kLeadBonus.
inline double NextRandomTerm() {
    RandomSeed = RandomSeed * kRandomMultiplier + 1U;
    return static_cast<double>(RandomSeed) * kRandomScale;
}

inline double Evaluate(const Position& p, const MoveSummary& white, const MoveSummary& black) {
    double value = kMaterialWeight * (Material(p.white, p.kings) - Material(p.black, p.kings));
    if (white.capture) value += kCaptureBonus;
    // Added one at a time on purpose: 0.8 is inexact, and a single product could round differently
    // from the repeated sum.
    for (int i = 0; i < white.crowning; ++i)
        value += kCrowningBonus;
    if (black.capture) value += -kCaptureBonus;
    for (int i = 0; i < black.crowning; ++i)
        value += -kCrowningBonus;
    const int whiteTenths = Tenths(p.white, p.kings);
    const int blackTenths = Tenths(p.black, p.kings);
    if (whiteTenths > blackTenths) value += kLeadBonus;
    if (blackTenths > whiteTenths) value -= kLeadBonus;
    const Bits whiteKings = p.white & p.kings;
    // Applies only when White's whole force is one king; the score then grows with its distance
    // from the nearest black piece.
    if (whiteKings == p.white && std::has_single_bit(whiteKings)) {
        value += NearestBlackPiece(std::countr_zero(whiteKings), p.black);
    }
    return value + NextRandomTerm();
}

inline double Evaluate(const Position& p) {
    return Evaluate(p, Summarize(p, 1), Summarize(p, -1));
}

// The value of a position whose side to move has no move.
inline double ResultValue(const Position& p) {
    // Tested first, so a board with no pieces at all counts for White. With pieces on both sides
    // the result is a draw.
    if (p.black == 0) return kWhiteWins;
    if (p.white == 0) return kBlackWins;
    return kDraw;
}

}  // namespace game::fast
