// Evaluate on the search's own position: the same terms, added in the same order, with
// the same roundings as the evaluation square by square.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "fast/bitboard.h"
#include "fast/moves.h"

namespace game::fast {

inline constexpr double kManValue = 1.0;
inline constexpr double kKingValue = 1.9;
inline constexpr double kMaterialWeight = 2.0;
inline constexpr double kCaptureBonus = 1.6;
inline constexpr double kCrowningBonus = 0.8;
inline constexpr double kLeadBonus = 0.03125;
inline constexpr std::int32_t kDistanceStart = 1000000;
inline constexpr double kRandomScale = 0x1p-37;  // 1 / 2^32, then / 32: both exact
inline constexpr int kManTenths = 10;
inline constexpr int kKingTenths = 19;

// What a side's move list tells the evaluation and the search.
// Plain words, so that the summary stays in registers.
struct MoveSummary {
    std::uint32_t capture = 0;   // 1: the list opens with a capture
    std::uint32_t crowning = 0;  // crowning moves in the list
    std::uint32_t any = 0;       // 1: the list is not empty
};

struct Summary {
    MoveSummary white;
    MoveSummary black;
};

// The squares of `pieces` that jump or step in two directions A and B; `openA` and `openB`
// are Open<A>(empty) and Open<B>(empty).
struct Sources {
    Bits jumpA;
    Bits jumpB;
    Bits stepA;
    Bits stepB;
};

template <Direction A, Direction B>
inline Sources SourcesOf(Bits pieces, Bits theirs, Bits openA, Bits openB) {
    return Sources{JumpSources<A>(pieces, theirs, openA), JumpSources<B>(pieces, theirs, openB),
                   StepSources(pieces, openA), StepSources(pieces, openB)};
}

// One side's summary from its sources in the two forward directions (`ahead`) and those of
// its kings in the two backward ones (`back`).
inline MoveSummary SummarizeSide(Bits men, const Sources& ahead, const Sources& back, Bits oneAway,
                                 Bits twoAway) {
    const Bits jumpA = ahead.jumpA;
    const Bits jumpB = ahead.jumpB;
    const Bits stepA = ahead.stepA;
    const Bits stepB = ahead.stepB;
    MoveSummary s;
    s.capture = (jumpA | jumpB | back.jumpA | back.jumpB) != 0 ? 1U : 0U;
    const int crowningJumps =
        std::popcount(jumpA & men & twoAway) + std::popcount(jumpB & men & twoAway);
    const int crowningSteps =
        std::popcount(stepA & men & oneAway) + std::popcount(stepB & men & oneAway);
    s.crowning = static_cast<std::uint32_t>(s.capture != 0 ? crowningJumps : crowningSteps);
    s.any = s.capture | ((stepA | stepB | back.stepA | back.stepB) != 0 ? 1U : 0U);
    return s;
}

inline Summary SummarizeBoth(const Position& p) {
    const Bits empty = ~(p.white | p.black);
    // Shared by both sides' men and kings.
    const Bits openUpRight = Open<kUpRight>(empty);
    const Bits openUpLeft = Open<kUpLeft>(empty);
    const Bits openDownRight = Open<kDownRight>(empty);
    const Bits openDownLeft = Open<kDownLeft>(empty);
    const auto up = [&](Bits pieces, Bits theirs) {
        return SourcesOf<kUpRight, kUpLeft>(pieces, theirs, openUpRight, openUpLeft);
    };
    const auto down = [&](Bits pieces, Bits theirs) {
        return SourcesOf<kDownRight, kDownLeft>(pieces, theirs, openDownRight, openDownLeft);
    };
    Summary s;
    s.white = SummarizeSide(p.white & ~p.kings, up(p.white, p.black),
                            down(p.white & p.kings, p.black), Row(7), Row(6));
    s.black = SummarizeSide(p.black & ~p.kings, down(p.black, p.white),
                            up(p.black & p.kings, p.white), Row(2), Row(3));
    return s;
}

inline constexpr std::array<double, 2> kPieceValue{kManValue, kKingValue};

// The material of one side, 1.0 a man and 1.9 a king, summed in square order. The men
// before the first king add up to a whole number, exactly; from there on each piece is
// added in turn, its value looked up rather than branched on.
inline double Material(Bits pieces, Bits kings) {
    const Bits crowned = pieces & kings;
    if (crowned == 0) return static_cast<double>(std::popcount(pieces));
    const Bits before = pieces & ((crowned & (0U - crowned)) - 1U);
    auto sum = static_cast<double>(std::popcount(before));
    for (Bits rest = pieces & ~before; rest != 0; rest &= rest - 1U) {
        sum += kPieceValue[(kings >> std::countr_zero(rest)) & 1U];
    }
    return sum;
}

struct Materials {
    double white;
    double black;
};

inline Materials MaterialsOf(const Position& p) {
    return Materials{Material(p.white, p.kings), Material(p.black, p.kings)};
}

// The materials after `side` has played m on `before`, from those before it. A side's sum
// depends only on the order of men and kings among its pieces: the opponent's changes
// only by a capture, the mover's only by crowning or by carrying its piece past pieces of
// the other rank.
inline Materials MaterialsAfter(const Position& before, const Position& after, const Move& m,
                                std::int32_t side, Materials materials) {
    double& mover = side > 0 ? materials.white : materials.black;
    double& opponent = side > 0 ? materials.black : materials.white;
    if (m.over != 0) opponent = Material(side > 0 ? after.black : after.white, after.kings);
    const Bits low = m.from < m.to ? m.from : m.to;
    const Bits high = m.from < m.to ? m.to : m.from;
    const Bits passed =
        (side > 0 ? before.white : before.black) & (high - 1U) & ~(low | (low - 1U));
    const Bits passedKings = passed & before.kings;
    const bool king = (before.kings & m.from) != 0;
    if (m.crown != 0 || passedKings != (king ? passed : 0U)) {
        mover = Material(side > 0 ? after.white : after.black, after.kings);
    }
    return materials;
}

inline int Tenths(Bits pieces, Bits kings) {
    return kManTenths * std::popcount(pieces & ~kings) +
           kKingTenths * std::popcount(pieces & kings);
}

// Dark squares lie an even distance apart (|column difference| + |row difference|), from
// 2 to 14. kWithin[k][j] holds the squares at most 2 × j from square k; j = 7 holds all.
inline constexpr int kDistanceSteps = 8;
struct alignas(32) Rings {
    std::array<Bits, kDistanceSteps> within;
};
inline constexpr auto kWithin = [] {
    std::array<Rings, 32> table{};
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) {
            const int rowA = a / 4 + 1;
            const int rowB = b / 4 + 1;
            const int columnA = 2 * (a % 4 + 1) - (rowA % 2);
            const int columnB = 2 * (b % 4 + 1) - (rowB % 2);
            const int dc = columnA > columnB ? columnA - columnB : columnB - columnA;
            const int dr = rowA > rowB ? rowA - rowB : rowB - rowA;
            for (int j = 0; j < kDistanceSteps; ++j) {
                if (dc + dr <= 2 * j) table[a].within[j] |= Bit(b);
            }
        }
    }
    return table;
}();

// The distance from the king to the nearest Black piece: a step of 2 for every ring
// around the king that holds none.
inline std::int32_t NearestBlackPiece(int king, Bits black) {
    if (black == 0) return kDistanceStart;
    const Rings& rings = kWithin[king];
    std::int32_t empty = 0;
    for (int j = 0; j < kDistanceSteps; ++j)
        empty += (black & rings.within[j]) == 0 ? 1 : 0;
    return 2 * empty;
}

inline double NextRandomTerm() {
    RandomSeed = NextSeed(RandomSeed);
    return static_cast<double>(RandomSeed) * kRandomScale;
}

// Evaluate without its random term, the last one added.
// A term that may be absent is added as 0.0 then: the running value is never -0.0, so
// adding +0.0 leaves it as it is, and no branch depends on the position.
inline constexpr std::array<double, 2> kCaptureTerm{0.0, kCaptureBonus};
inline constexpr std::array<double, 3> kLeadTerm{-kLeadBonus, 0.0, kLeadBonus};

inline double ValueBeforeRandom(const Position& p, Summary summary, Materials materials) {
    const MoveSummary white = summary.white;
    const MoveSummary black = summary.black;
    double value = kMaterialWeight * (materials.white - materials.black);
    value += kCaptureTerm[white.capture];
    for (std::uint32_t i = 0; i < white.crowning; ++i)
        value += kCrowningBonus;
    value += -kCaptureTerm[black.capture];
    for (std::uint32_t i = 0; i < black.crowning; ++i)
        value += -kCrowningBonus;
    const int whiteTenths = Tenths(p.white, p.kings);
    const int blackTenths = Tenths(p.black, p.kings);
    const int lead = whiteTenths > blackTenths ? 2 : (blackTenths > whiteTenths ? 0 : 1);
    value += kLeadTerm[lead];
    const Bits whiteKings = p.white & p.kings;
    if (whiteKings == p.white && std::has_single_bit(whiteKings)) {
        value += NearestBlackPiece(std::countr_zero(whiteKings), p.black);
    }
    return value;
}

inline double Evaluate(const Position& p) {
    return ValueBeforeRandom(p, SummarizeBoth(p), MaterialsOf(p)) + NextRandomTerm();
}

// The value of a position whose side to move has no move.
inline double ResultValue(const Position& p) {
    if (p.black == 0) return kWinValue;
    if (p.white == 0) return -kWinValue;
    return kDrawValue;
}

}  // namespace game::fast
