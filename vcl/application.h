// The application object's services: the message pump and termination. Terminate takes
// effect once the running handler has returned to the event loop; until then Terminated()
// lets loops that pump messages see that they are to end.
#pragma once

#include <QObject>

namespace vcl {

// Processes all pending events, paints included.
void ProcessMessages();

namespace detail {
extern bool terminated;
}  // namespace detail

// Sets the Terminated flag and queues a quit request to the event loop.
void Terminate();
// Inline: the search's message hook asks at every choice.
inline bool Terminated() {
    return detail::terminated;
}

// Clears the flag, for a host that runs the same windows again (the tests do).
void ClearTerminated();

// Emits Terminating() when Terminate is first called, so that local loops waiting for an
// answer can end at once.
class TTerminationNotifier : public QObject {
    Q_OBJECT
signals:
    void Terminating();
};
TTerminationNotifier& TerminationNotifier();

}  // namespace vcl
