/*
 * One flag records termination: setting it ends waiting local loops at once, while the quit itself
 * is queued to the event loop.
 */
#include "application.h"

#include <QCoreApplication>

namespace vcl {

namespace detail {
bool terminated = false;
}  // namespace detail

using detail::terminated;

void ProcessMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Terminate() {
    if (terminated) return;
    // Set before the signal, so a message box woken by it already answers IDNO.
    terminated = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
    emit TerminationNotifier().Terminating();
}

void ClearTerminated() {
    terminated = false;
}

TTerminationNotifier& TerminationNotifier() {
    static TTerminationNotifier notifier;
    return notifier;
}

}  // namespace vcl
