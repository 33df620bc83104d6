#include "displayguard.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt tells a program that no platform could start only by a fatal message, which aborts.
// Its text is not Qt's interface: it is matched as Qt 6.4.2's sources have it, for Qt 6 only;
// a Qt whose text differs shows its own message and aborts, which the no-display end-to-end
// test reports.
#if QT_VERSION < QT_VERSION_CHECK(7, 0, 0)
constexpr QLatin1StringView kNoPlatform("no Qt platform plugin could be initialized");
#endif

bool isNoPlatformMessage(QtMsgType type, const QString& text) {
#if QT_VERSION < QT_VERSION_CHECK(7, 0, 0)
    return type == QtFatalMsg && text.contains(kNoPlatform);
#else
    Q_UNUSED(type);
    Q_UNUSED(text);
    return false;
#endif
}

QString variable(const char* name) {
    return qEnvironmentVariable(name);
}

}  // namespace

DisplayGuard*& DisplayGuard::active() {
    static DisplayGuard* guard = nullptr;
    return guard;
}

DisplayGuard::DisplayGuard() {
    // Xlib's handler of a broken connection, and Qt's, end the process with exit(1) inside
    // the making of the application object: the messages held until then are passed on
    // first, so that such an end is not silent.
    [[maybe_unused]] static const bool releasedAtExit =
        std::atexit(&DisplayGuard::releaseActive) == 0;
    active() = this;
    previous_ = qInstallMessageHandler(&DisplayGuard::handle);
}

void DisplayGuard::releaseActive() {
    if (DisplayGuard* guard = active()) guard->release();
}

DisplayGuard::~DisplayGuard() {
    release();
}

void DisplayGuard::release() {
    if (released_) return;
    released_ = true;
    qInstallMessageHandler(previous_);
    active() = nullptr;
    for (const HeldMessage& message : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held_.clear();
}

QString DisplayGuard::failureLine() {
    const QString x11 = variable("DISPLAY");
    const QString wayland = variable("WAYLAND_DISPLAY");
    const QString advice = QStringLiteral(
        "set DISPLAY to a running X server or WAYLAND_DISPLAY to a Wayland compositor's socket");
    if (x11.isEmpty() && wayland.isEmpty())
        return QStringLiteral("quindle: no display: %1").arg(advice);
    QStringList tried;
    if (!wayland.isEmpty()) tried << QStringLiteral("WAYLAND_DISPLAY=%1").arg(wayland);
    if (!x11.isEmpty()) tried << QStringLiteral("DISPLAY=%1").arg(x11);
    return QStringLiteral("quindle: cannot open the display (%1): %2")
        .arg(tried.join(QStringLiteral(", ")), advice);
}

// Qt reports a platform it cannot start with warnings, then a fatal message after which it
// aborts: that fatal message ends the program here instead. Any other fatal message is Qt's.
void DisplayGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (isNoPlatformMessage(type, text)) {
        std::fprintf(stderr, "%s\n", qPrintable(failureLine()));
        std::fflush(stderr);
        std::_Exit(kExitStatus);
    }
    DisplayGuard* guard = active();
    if (guard == nullptr) return;
    if (type == QtFatalMsg) {
        guard->release();
        qt_message_output(type, context, text);
        return;
    }
    guard->held_.append({type, QByteArray(context.category), text});
}
