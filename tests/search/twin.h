// Runs a search call from a given RandomSeed and records what it left behind: the result,
// RandomSeed and the number of hook calls, to set the engine's beside the reference's.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>

#include "game.h"

namespace search_test {

struct Outcome {
    std::uint64_t valueBits = 0;  // a double's bits, or a move packed
    std::uint32_t seedAfter = 0;
    std::int64_t hookCalls = 0;
    bool operator==(const Outcome&) const = default;
};

inline std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

inline std::uint64_t Bits(const game::TMove& move) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(move.FromSq)) << 40) ^
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(move.ToSq)) << 20) ^
           static_cast<std::uint32_t>(move.Kind);
}

// Installs counting hooks on both implementations for the life of the object. A hook
// answers false on its `stopAt`-th call (counting from 1) and true otherwise; 0 never stops.
class HookScope {
public:
    HookScope();
    ~HookScope();
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
};

void SetStopAt(std::int64_t call);

// Makes one call from RandomSeed `seed` with the hook count at 0.
Outcome RunFrom(std::uint32_t seed, const std::function<std::uint64_t()>& call);

}  // namespace search_test
