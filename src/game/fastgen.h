// Move generation and making moves on the search's own position, in exactly the order
// and with exactly the kinds of FindMoves and MakeMove.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "bitboard.h"

namespace game::fast {

inline constexpr std::uint8_t kStep = 1;
inline constexpr std::uint8_t kJump = 2;
inline constexpr std::uint8_t kCrowningStep = 3;
inline constexpr std::uint8_t kCrowningJump = 4;
inline constexpr int kMaxMoves = 48;

// Squares as bit indices 0..31.
struct Move {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    std::uint8_t over = 0;
    std::uint8_t kind = 0;
};

using MoveList = std::array<Move, kMaxMoves>;

inline TMove ToTMove(Move m) {
    return TMove{m.from + 1, m.to + 1, m.kind};
}

// For each direction and square: the neighbour's index, or kNone off the board.
inline constexpr std::uint8_t kNone = 32;
inline constexpr auto kNeighbour = [] {
    std::array<std::array<std::uint8_t, 32>, 4> table{};
    for (int d = 0; d < 4; ++d) {
        for (int i = 0; i < 32; ++i) {
            const Bits next = Shift(static_cast<Direction>(d), Bit(i));
            table[d][i] = next == 0 ? kNone : static_cast<std::uint8_t>(std::countr_zero(next));
        }
    }
    return table;
}();

// A side's pieces seen from that side: its men move forward in the two directions
// `ahead`, its kings in all four; `crowning` is its crowning row.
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

inline Bits JumpSources(const SideView& v, Direction d) {
    return Movers(v, d) & ShiftBack(d, v.theirs & ShiftBack(d, v.empty));
}

inline Bits StepSources(const SideView& v, Direction d) {
    return Movers(v, d) & ShiftBack(d, v.empty);
}

// Appends, square by square, each source's moves in the direction order.
inline int Collect(const SideView& v, const std::array<Bits, 4>& sources, bool jumps, Move* out) {
    int count = 0;
    for (Bits all = sources[0] | sources[1] | sources[2] | sources[3]; all != 0; all &= all - 1) {
        const int from = std::countr_zero(all);
        const bool man = (v.men >> from) & 1U;
        for (int d = 0; d < 4; ++d) {
            if (((sources[d] >> from) & 1U) == 0) continue;
            const std::uint8_t next = kNeighbour[d][from];
            const std::uint8_t to = jumps ? kNeighbour[d][next] : next;
            const bool crowns = man && ((v.crowning >> to) & 1U) != 0;
            const std::uint8_t kind =
                jumps ? (crowns ? kCrowningJump : kJump) : (crowns ? kCrowningStep : kStep);
            out[count++] = Move{static_cast<std::uint8_t>(from), to, next, kind};
        }
    }
    return count;
}

// The side's moves as FindMoves lists them: every capture if there is one, else every step.
inline int Generate(const Position& p, std::int32_t side, Move* out) {
    const SideView v = ViewOf(p, side);
    std::array<Bits, 4> sources{};
    for (int d = 0; d < 4; ++d)
        sources[d] = JumpSources(v, static_cast<Direction>(d));
    if ((sources[0] | sources[1] | sources[2] | sources[3]) != 0) {
        return Collect(v, sources, true, out);
    }
    for (int d = 0; d < 4; ++d)
        sources[d] = StepSources(v, static_cast<Direction>(d));
    return Collect(v, sources, false, out);
}

// Whether the piece on `square` can capture again.
inline bool CanJumpFrom(const Position& p, std::int32_t side, int square) {
    const SideView v = ViewOf(p, side);
    const Bits piece = Bit(square);
    for (int d = 0; d < 4; ++d) {
        if ((JumpSources(v, static_cast<Direction>(d)) & piece) != 0) return true;
    }
    return false;
}

// MakeMove on the search's position: the side is left unchanged only after a jump from
// which the landed piece can capture again.
inline void Apply(Position& p, Move m, std::int32_t& side) {
    const Bits from = Bit(m.from);
    const Bits to = Bit(m.to);
    Bits& mine = side > 0 ? p.white : p.black;
    Bits& theirs = side > 0 ? p.black : p.white;
    mine ^= from | to;
    if ((p.kings & from) != 0) p.kings ^= from | to;
    if (m.kind == kJump || m.kind == kCrowningJump) {
        theirs &= ~Bit(m.over);
        p.kings &= ~Bit(m.over);
    }
    if (m.kind == kCrowningStep || m.kind == kCrowningJump) p.kings |= to;
    if (m.kind != kJump || !CanJumpFrom(p, side, m.to)) side = -side;
}

}  // namespace game::fast
