/*
 * Runs calls of either implementation under one shared hook, with the count and RandomSeed reset
 * before each call; the stop point outlasts a call, so two runs in a row stop alike.
 */
#include "twin.h"

#include "reference/reference.h"

namespace search_test {
namespace {

std::int64_t calls = 0;
std::int64_t stopAt = 0;

bool CountingHook() {
    ++calls;
    // The count is at least 1 here, so a stop point of 0 matches no call.
    return calls != stopAt;
}

}  // namespace

Outcome RunFrom(std::uint32_t seed, const std::function<std::uint64_t()>& call) {
    calls = 0;
    game::RandomSeed = seed;
    Outcome outcome;
    outcome.valueBits = call();
    outcome.seedAfter = game::RandomSeed;
    outcome.hookCalls = calls;
    return outcome;
}

HookScope::HookScope() {
    game::SetMessageHook(&CountingHook);
    reference::SetMessageHook(&CountingHook);
}

HookScope::~HookScope() {
    game::SetMessageHook(nullptr);
    reference::SetMessageHook(nullptr);
    stopAt = 0;
}

void SetStopAt(std::int64_t call) {
    stopAt = call;
}

}  // namespace search_test
