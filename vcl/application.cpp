#include "application.h"

#include <QCoreApplication>

namespace vcl {

namespace {
bool terminated = false;
}  // namespace

void ProcessMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Terminate() {
    if (terminated) return;
    terminated = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
    emit TerminationNotifier().Terminating();
}

bool Terminated() {
    return terminated;
}

void ClearTerminated() {
    terminated = false;
}

TTerminationNotifier& TerminationNotifier() {
    static TTerminationNotifier notifier;
    return notifier;
}

}  // namespace vcl
