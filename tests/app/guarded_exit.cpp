// Exits while a display guard holds a message, as Xlib's handler of a broken connection does
// while the application object is made.
#include <QtGlobal>
#include <cstdlib>

#include "displayguard.h"

int main() {
    DisplayGuard guard;
    qWarning("a message held at start-up");
    std::exit(DisplayGuard::kExitStatus);
}
