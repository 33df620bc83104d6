#include "thinking.h"

#include <chrono>

#include "application.h"
#include "game.h"

namespace thinking {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int32_t kClockStride = 64;
constexpr Clock::duration kPumpInterval = std::chrono::milliseconds(10);

int runningScopes = 0;
bool newGameRequested = false;
Clock::time_point lastPump{};
std::int64_t pumps = 0;

}  // namespace

TThinkingScope::TThinkingScope() {
    ++runningScopes;
}

TThinkingScope::~TThinkingScope() {
    --runningScopes;
}

bool Running() {
    return runningScopes > 0;
}

void RequestNewGame() {
    newGameRequested = true;
}

bool TakeNewGameRequest() {
    const bool requested = newGameRequested;
    newGameRequested = false;
    return requested;
}

bool StopRequested() {
    return newGameRequested || vcl::Terminated();
}

void InstallMessageHook() {
    game::SetMessageHook(&MessageHook, kClockStride);
}

bool MessageHook() {
    if (!StopRequested()) {
        const Clock::time_point now = Clock::now();
        if (now - lastPump >= kPumpInterval) {
            ++pumps;
            vcl::ProcessMessages();
            // A dialog opened meanwhile pauses the search: count from its close.
            lastPump = Clock::now();
        }
    }
    return !StopRequested();
}

std::int64_t PumpCount() {
    return pumps;
}

}  // namespace thinking
