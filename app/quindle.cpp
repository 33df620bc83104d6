// Quindle: a game of checkers. Creates the windows and runs the event loop until the
// application is told to terminate.
#include <QApplication>
#include <QIcon>

#include "application.h"
#include "intrface.h"
#include "startup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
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
    return code;
}
