#include "eventpump.h"

#include <QCoreApplication>

#include "game.h"

EventPump::EventPump(std::function<bool()> stopRequested)
    : stopRequested_(std::move(stopRequested)) {}

EventPump::~EventPump() {
    game::SetMessageHook(nullptr);
}

void EventPump::install() {
    game::SetMessageHook([this] { return pumpIfDue(); }, kClockStride);
}

bool EventPump::pumpIfDue() {
    if (!stopRequested_()) {
        const Clock::time_point now = Clock::now();
        if (now - lastPump_ >= kPumpInterval) {
            ++count_;
            processPendingEvents();
            // A dialog opened meanwhile pauses the search: count from its close.
            lastPump_ = Clock::now();
        }
    }
    return !stopRequested_();
}

void EventPump::processPendingEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
