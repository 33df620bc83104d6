// Quindle: a game of checkers. Shows the main window and runs the event loop until the game
// is told to end.
#include <QApplication>
#include <QIcon>

#include "mainwindow.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // A question box left open keeps no window alive: the game ends when it is told to.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quindle.png")));

    MainWindow window;
    window.show();
    // A newly shown main window takes the focus, with or without a window manager.
    window.activateWindow();
    return QApplication::exec();
}
