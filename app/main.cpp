// Quindle: a game of checkers. Shows the main window and runs the event loop until the game
// is told to end.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "accessibility.h"
#include "displayguard.h"
#include "mainwindow.h"
#include "translations.h"
#ifdef Q_OS_WASM
#include "browserpage.h"
#endif

namespace {

// Qt's Wayland plugin can hang for ever while the application object is destroyed: its event
// thread for the default queue may quit with a read that the main thread prepared for it, and
// the thread for the frame callbacks then waits in wl_display_read_events for that read, while
// the main thread waits for that thread. With the windows destroyed and the compositor told so
// (a round trip), nothing is left to tear down that the end of the process does not end: the
// process ends here. Seen with Qt 6.4.2; no later Qt has been tried, so the bound is the next
// minor release: move it once the Wayland end-to-end tests pass without this on a newer Qt.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
void endOnWayland(int code) {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
    QGuiApplication::sync();
    std::fflush(nullptr);
    std::_Exit(code);
}
#else
void endOnWayland(int /*code*/) {}
#endif

}  // namespace

int main(int argc, char* argv[]) {
    DisplayGuard guard;
    QApplication application(argc, argv);
    guard.release();
    // Before the first window, whose texts are translated as it is made.
    const Translations translations;
    // The desktop entry's id: a Wayland shell finds the window's entry, icon and name by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quindle.Quindle"));
    // A question box left open keeps no window alive: the game ends when it is told to.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quindle.png")));

    accessibility::installFactory();

    int code = 0;
    {
        MainWindow window;
#ifdef Q_OS_WASM
        // In the browser exec() hands the page back to the browser at once and never returns:
        // the page, the window and this frame live on while the browser runs the events.
        BrowserPage page(&window, translations.language());
        page.show();
#else
        window.show();
#endif
        // A newly shown main window takes the focus, with or without a window manager.
        window.activateWindow();
        code = QApplication::exec();
    }
    endOnWayland(code);
    return code;
}
