#include "eventpump.h"

#include <QCoreApplication>

#include "game.h"

EventPump::EventPump(std::function<bool()> stopRequested, Now now)
    : stopRequested_(std::move(stopRequested)), now_(std::move(now)) {}

EventPump::~EventPump() {
    game::SetMessageHook(nullptr);
}

void EventPump::install() {
    game::SetMessageHook([this] { return pumpIfDue(); }, kClockStride);
}

bool EventPump::pumpIfDue() {
    if (!stopRequested_()) {
        if (now_() - lastPump_ >= kPumpInterval) {
            ++count_;
            processPendingEvents();
            // A dialog opened meanwhile pauses the search: count from its close.
            lastPump_ = now_();
        }
    }
    return !stopRequested_();
}

void EventPump::processPendingEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
