// The leaves of depth-1 nodes met before. The search's second look at a chosen line
// meets again the positions it met the first time, and only the random terms differ
// there; the leaves' values before their random terms depend on the position alone, so
// they are kept in a direct-mapped table of fixed size and reused, to the last bit.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "fast/bitboard.h"

namespace game::fast {

// A position where the search stops: its value before Evaluate's random term, or, when
// the side to move there has no move, its result, which takes no random term. Left
// uninitialised in arrays: only leaves below a count are read.
struct Leaf {
    double value;
    bool ended;
};

inline constexpr int kCachedMoves = 16;
static_assert(kCachedMoves <= 16, "a node keeps its leaves' ended flags in 16 bits");

class LeafCache {
public:
    // The leaves kept for `side` to move in p, read in place; count 0 when there are none.
    struct Known {
        const double* values;
        std::uint32_t ended;  // bit i: leaf i is an ended game
        int count;

        Leaf operator[](int i) const {
            assert(i >= 0 && i < count);
            return Leaf{values[i], ((ended >> i) & 1U) != 0};
        }
    };

    [[nodiscard]] Known Find(const Position& p, std::int32_t side) const {
        const Node& node = nodes_[Index(p, side)];
        if (node.side != side || node.generation != generation_ || node.white != p.white ||
            node.black != p.black || node.kings != p.kings) {
            return Known{nullptr, 0, 0};
        }
        assert(node.count <= kCachedMoves);
        return Known{node.values.data(), node.ended, node.count};
    }

    // Keeps the `count` leaves of p, if they fit.
    void Store(const Position& p, std::int32_t side, const Leaf* leaves, int count) {
        assert(count >= 0);
        if (count > kCachedMoves) return;
        Node& node = nodes_[Index(p, side)];
        node.white = p.white;
        node.black = p.black;
        node.kings = p.kings;
        node.generation = generation_;
        node.side = static_cast<std::int8_t>(side);
        node.count = static_cast<std::uint8_t>(count);
        node.ended = 0;
        for (int i = 0; i < count; ++i) {
            node.values[i] = leaves[i].value;
            node.ended |= static_cast<std::uint16_t>(leaves[i].ended ? 1U << i : 0U);
        }
    }

    // Empties the table at once: slots of an older generation count as empty. When the
    // generation wraps around, the slots are emptied one by one.
    void Clear() {
        if (++generation_ != 0) return;
        for (Node& node : nodes_)
            node.side = 0;
    }

private:
    static constexpr int kIndexBits = 14;

    struct Node {
        Bits white = 0;
        Bits black = 0;
        Bits kings = 0;
        std::uint32_t generation = 0;
        std::int8_t side = 0;  // 0: an empty slot
        std::uint8_t count = 0;
        std::uint16_t ended = 0;  // bit i: leaf i is an ended game
        std::array<double, kCachedMoves> values{};
    };

    static std::uint32_t Index(const Position& p, std::int32_t side) {
        std::uint64_t x = (std::uint64_t{p.white} << 32 | p.black) ^
                          (std::uint64_t{p.kings} * 0x9E3779B97F4A7C15ULL) ^
                          (side > 0 ? 0x2545F4914F6CDD1DULL : 0ULL);
        x *= 0xFF51AFD7ED558CCDULL;
        return static_cast<std::uint32_t>(x >> (64 - kIndexBits));
    }

    std::array<Node, std::size_t{1} << kIndexBits> nodes_{};
    std::uint32_t generation_ = 0;
};

}  // namespace game::fast
