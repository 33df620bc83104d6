// Quindle: a game of checkers. Creates the windows and runs the event loop until the
// application is told to terminate.
#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "application.h"
#include "intrface.h"
#include "startup.h"

namespace {

// Qt's platform plugin ends the program with a fatal message and an abort (status 134, a core
// dump, and advice to reinstall) when it finds no display to connect to. While the application
// object is made, messages are held back; a fatal one gives way to one line that names the
// cause and what to set, and the program exits with status 1. Otherwise the held messages go
// on to the handler before, in their order.
class StartUpMessages {
public:
    StartUpMessages() : previous_(qInstallMessageHandler(&Hold)) {}
    StartUpMessages(const StartUpMessages&) = delete;
    StartUpMessages& operator=(const StartUpMessages&) = delete;
    ~StartUpMessages() {
        qInstallMessageHandler(previous_);
        for (const Held& message : Messages()) {
            previous_(message.type, QMessageLogContext(), message.text);
        }
        Messages().clear();
    }

private:
    struct Held {
        QtMsgType type;
        QString text;
    };

    static QList<Held>& Messages() {
        static QList<Held> messages;
        return messages;
    }

    static QString Setting(const char* name) {
        const QString value = qEnvironmentVariable(name);
        return QStringLiteral("%1=%2").arg(QLatin1String(name),
                                           value.isEmpty() ? QStringLiteral("(unset)") : value);
    }

    static void Hold(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtFatalMsg) {
            Messages().append({type, text});
            return;
        }
        const bool none = qEnvironmentVariableIsEmpty("DISPLAY") &&
                          qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        const QString line =
            none ? QStringLiteral(
                       "quindle: no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY "
                       "(Wayland) is set; start the game in a desktop session, or "
                       "set one of them")
                 : QStringLiteral(
                       "quindle: cannot connect to the display (%1, %2): set DISPLAY "
                       "or WAYLAND_DISPLAY to a running X server or Wayland compositor")
                       .arg(Setting("DISPLAY"), Setting("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "%s\n", qPrintable(line));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    QtMessageHandler previous_;
};

// On Wayland, Qt 6.4 can hang for ever while the application object is destroyed: its event
// thread for the default queue may quit with a read that the main thread prepared for it, and
// the thread for the frame callbacks then waits in wl_display_read_events for that read, while
// the main thread waits for that thread. With the windows destroyed and the compositor told so
// (a round trip), nothing is left to tear down that the end of the process does not end: the
// process ends here.
void EndOnWayland(int code) {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
    QGuiApplication::sync();
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace

int main(int argc, char* argv[]) {
    std::optional<StartUpMessages> startUp(std::in_place);
    QApplication application(argc, argv);
    startUp.reset();
    // A shell matches the windows to the desktop entry by this id: it is the Wayland app_id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quindle.Quindle"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quindle.png")));

    startup::CreateForms();
    int code = 0;
    if (!vcl::Terminated()) {
        intrface::frmMain->show();
        // A newly shown main window takes the focus, with or without a window manager.
        intrface::frmMain->activateWindow();
        code = QApplication::exec();
    }
    startup::DestroyForms();
    EndOnWayland(code);
    return code;
}
