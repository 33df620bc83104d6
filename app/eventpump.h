// Keeps the windows alive while the engine searches. Installed as the engine's message hook,
// it reads the clock at every kClockStride-th choice and processes the pending events when
// kPumpInterval has passed since the last time; it tells the search to stop when its owner
// says so.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

class EventPump {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::int32_t kClockStride = 64;
    static constexpr Clock::duration kPumpInterval = std::chrono::milliseconds(10);

    using Now = std::function<Clock::time_point()>;

    // `stopRequested` says whether the running search is to stop; `now` reads the clock (the
    // tests give a clock of their own).
    explicit EventPump(std::function<bool()> stopRequested, Now now = Clock::now);
    // Removes the hook.
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Installs pumpIfDue() as the engine's hook.
    void install();
    // The hook: pumps if the interval has passed; returns false when the search is to stop.
    bool pumpIfDue();
    // Processes every pending event, paints included.
    static void processPendingEvents();

private:
    // The tests count the pumps through it.
    friend class FixtureAccess;

    std::function<bool()> stopRequested_;
    Now now_;
    Clock::time_point lastPump_{};
    // How many times pumpIfDue() has processed events.
    std::int64_t count_ = 0;
};
