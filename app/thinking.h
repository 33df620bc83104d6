// The computer's thinking as the windows see it: which searches are running, the requests
// that stop them (a new game, the end of the application) and the engine's message hook,
// which keeps the windows alive while a search runs.
#pragma once

#include <cstdint>

namespace thinking {

// Marks a computer turn or a search of the application's as running for its lifetime.
class TThinkingScope {
public:
    TThinkingScope();
    ~TThinkingScope();
    TThinkingScope(const TThinkingScope&) = delete;
    TThinkingScope& operator=(const TThinkingScope&) = delete;
};

bool Running();

// Game > New while a search runs: the search stops and the new game waits for it to unwind.
void RequestNewGame();
// Returns whether a new game was requested, and clears the request.
bool TakeNewGameRequest();

// A new game is waiting or the application is terminating: the search is to stop.
bool StopRequested();

// Installs MessageHook as the engine's hook, called at every kClockStride-th choice.
void InstallMessageHook();

// Reads the clock and pumps the event loop when at least kPumpInterval has passed since
// the last pump; returns false when the search is to stop.
bool MessageHook();

// How many times MessageHook has pumped the event loop since the process started.
std::int64_t PumpCount();

}  // namespace thinking
