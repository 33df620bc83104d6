// Guards the making of the application object: when Qt can open no display (neither DISPLAY
// nor WAYLAND_DISPLAY set, or a display that does not answer), Qt itself aborts with advice to
// reinstall. While a guard lives, Qt's start-up messages are held back; if Qt gives up, the
// program prints one line that names the display and what to set, and exits with status 1.
// Once the application object is made, release() passes the held messages on, as does an
// exit() while they are held.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class DisplayGuard {
public:
    static constexpr int kExitStatus = 1;

    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // Restores the message handler and passes the held messages on to it.
    void release();

    // The line printed when no display opens, for the environment as it is. It stays in
    // English: it is printed from inside QApplication's constructor, before a translator can
    // be installed, to a terminal or a log, where it is searched for as it stands.
    static QString failureLine();

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    static void releaseActive();
    static DisplayGuard*& active();

    QtMessageHandler previous_ = nullptr;
    QList<HeldMessage> held_;
    bool released_ = false;
};
