// Quindle: a game of checkers. Shows the main window and runs the event loop until the game
// is told to end.
#include <QApplication>
#include <QIcon>

#include "displayguard.h"
#include "mainwindow.h"

int main(int argc, char* argv[]) {
    DisplayGuard guard;
    QApplication application(argc, argv);
    guard.release();
    // The desktop entry's id: a Wayland shell finds the window's entry, icon and name by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quindle.Quindle"));
    // A question box left open keeps no window alive: the game ends when it is told to.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quindle.png")));

    MainWindow window;
    window.show();
    // A newly shown main window takes the focus, with or without a window manager.
    window.activateWindow();
    return QApplication::exec();
}
