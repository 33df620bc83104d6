// Move generation and making moves on the search's own position, in exactly the order
// and with exactly the kinds of FindMoves and MakeMove.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "fast/bitboard.h"

namespace game::fast {

inline constexpr int kMaxMoves = 48;

// A move as the sets it changes: `over` is empty for a step, `crown` holds the target of
// a crowning move. Left uninitialised in lists: only records below the count are read.
struct Move {
    Bits from;
    Bits to;
    Bits over;
    Bits crown;
    std::uint8_t kind;
};

using MoveList = std::array<Move, kMaxMoves>;

inline TMove ToTMove(const Move& m) {
    assert(std::has_single_bit(m.from) && std::has_single_bit(m.to));
    return TMove{std::countr_zero(m.from) + 1, std::countr_zero(m.to) + 1, m.kind};
}

// For each direction and square: the neighbour, and the square beyond it, as sets
// (empty off the board).
inline constexpr auto kNeighbour = [] {
    std::array<std::array<Bits, 32>, 4> table{};
    for (int d = 0; d < 4; ++d) {
        for (int i = 0; i < 32; ++i)
            table[d][i] = Shift(static_cast<Direction>(d), Bit(i));
    }
    return table;
}();
inline constexpr auto kBeyond = [] {
    std::array<std::array<Bits, 32>, 4> table{};
    for (int d = 0; d < 4; ++d) {
        for (int i = 0; i < 32; ++i) {
            const auto dir = static_cast<Direction>(d);
            table[d][i] = Shift(dir, Shift(dir, Bit(i)));
        }
    }
    return table;
}();

// A side's pieces seen from that side: its men move forward (up for White, down for
// Black), its kings both ways; `crowning` is its crowning row.
struct SideView {
    Bits mine;
    Bits theirs;
    Bits men;
    Bits kings;
    Bits empty;
    Bits crowning;
    bool white;
};

inline SideView ViewOf(const Position& p, std::int32_t side) {
    const bool white = side > 0;
    const Bits mine = white ? p.white : p.black;
    const Bits theirs = white ? p.black : p.white;
    return SideView{mine,
                    theirs,
                    mine & ~p.kings,
                    mine & p.kings,
                    ~(p.white | p.black),
                    white ? Row(8) : Row(1),
                    white};
}

inline bool IsAhead(const SideView& v, Direction d) {
    return v.white == (d == kUpRight || d == kUpLeft);
}

// The pieces that may move in direction d: every piece ahead, kings only backward.
inline Bits Movers(const SideView& v, Direction d) {
    return IsAhead(v, d) ? v.mine : v.kings;
}

// The side's sources in each direction, in the direction order.
template <Direction... D>
std::array<Bits, 4> JumpSourcesOf(const SideView& v) {
    return {JumpSources<D>(Movers(v, D), v.theirs, Open<D>(v.empty))...};
}
template <Direction... D>
std::array<Bits, 4> StepSourcesOf(const SideView& v) {
    return {StepSources(Movers(v, D), Open<D>(v.empty))...};
}

// Appends, square by square, each source's moves in the direction order.
template <bool Jumps>
int Collect(const SideView& v, const std::array<Bits, 4>& sources, Move* out) {
    int count = 0;
    for (Bits all = sources[0] | sources[1] | sources[2] | sources[3]; all != 0; all &= all - 1) {
        const int from = std::countr_zero(all);
        const Bits fromBit = all & (0U - all);
        const Bits crowns = (v.men & fromBit) != 0 ? v.crowning : 0U;
        unsigned directions = ((sources[0] >> from) & 1U) | (((sources[1] >> from) & 1U) << 1) |
                              (((sources[2] >> from) & 1U) << 2) |
                              (((sources[3] >> from) & 1U) << 3);
        for (; directions != 0; directions &= directions - 1) {
            const int d = std::countr_zero(directions);
            const Bits next = kNeighbour[d][from];
            assert(count < kMaxMoves);
            Move& m = out[count++];
            m.from = fromBit;
            m.to = Jumps ? kBeyond[d][from] : next;
            m.over = Jumps ? next : 0U;
            m.crown = m.to & crowns;
            const bool crowning = m.crown != 0;
            m.kind = static_cast<std::uint8_t>(Jumps ? (crowning ? kCrowningJump : kJump)
                                                     : (crowning ? kCrowningStep : kStep));
        }
    }
    return count;
}

// The side's moves as FindMoves lists them: every capture if there is one, else every step.
inline int Generate(const Position& p, std::int32_t side, Move* out) {
    const SideView v = ViewOf(p, side);
    std::array<Bits, 4> sources = JumpSourcesOf<kUpRight, kUpLeft, kDownRight, kDownLeft>(v);
    if ((sources[0] | sources[1] | sources[2] | sources[3]) != 0) {
        return Collect<true>(v, sources, out);
    }
    sources = StepSourcesOf<kUpRight, kUpLeft, kDownRight, kDownLeft>(v);
    return Collect<false>(v, sources, out);
}

// Whether the piece that has just landed on `square` (one bit) can capture again.
inline bool CanJumpFrom(const Position& p, std::int32_t side, Bits square) {
    assert(std::has_single_bit(square));
    const int i = std::countr_zero(square);
    const Bits theirs = side > 0 ? p.black : p.white;
    const Bits empty = ~(p.white | p.black);
    const bool king = (p.kings & square) != 0;
    const int first = king || side > 0 ? kUpRight : kDownRight;
    const int last = king || side < 0 ? kDownLeft : kUpLeft;
    bool can = false;
    for (int d = first; d <= last; ++d) {
        can |= (theirs & kNeighbour[d][i]) != 0 && (empty & kBeyond[d][i]) != 0;
    }
    return can;
}

// MakeMove on the search's position: the side is left unchanged only after a jump from
// which the landed piece can capture again.
inline void Apply(Position& p, const Move& m, std::int32_t& side) {
    assert(std::has_single_bit(m.from) && std::has_single_bit(m.to));
    assert((m.from & (side > 0 ? p.white : p.black)) != 0 && (m.to & (p.white | p.black)) == 0);
    const Bits white = side > 0 ? ~Bits{0} : Bits{0};  // selects the mover's set
    const Bits path = m.from | m.to;
    p.white = (p.white ^ (path & white)) & ~(m.over & ~white);
    p.black = (p.black ^ (path & ~white)) & ~(m.over & white);
    p.kings ^= (p.kings & m.from) != 0 ? path : 0U;
    p.kings = (p.kings & ~m.over) | m.crown;
    if (m.kind != kJump || !CanJumpFrom(p, side, m.to)) side = -side;
}

}  // namespace game::fast
