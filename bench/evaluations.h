// Counts the evaluations of a search from outside: each Evaluate advances RandomSeed by
// exactly one step of its generator, which has full period.
#pragma once

#include <cstdint>

namespace bench {

inline std::uint64_t StepsBetween(std::uint32_t before, std::uint32_t after) {
    std::uint64_t steps = 0;
    for (std::uint32_t seed = before; seed != after; seed = seed * 134775813U + 1U)
        ++steps;
    return steps;
}

}  // namespace bench
