#include "notifier.h"

#include <QEvent>
#include <chrono>
#include <utility>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessible>
#include <QAccessibleAnnouncementEvent>
#endif

Notifier::Notifier(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notifier"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until its first message; with announcements, for good.
    hide();
    // Long enough for a window manager to activate the window; a window that stays inactive
    // (the person has gone to another program) still hears its messages.
    constexpr auto kHoldLimit = std::chrono::seconds(1);
    holdLimit_.setSingleShot(true);
    holdLimit_.setInterval(kHoldLimit);
    connect(&holdLimit_, &QTimer::timeout, this, &Notifier::release);
}

void Notifier::tell(const QString& message) {
    if (holding_) {
        held_.append(message);
    } else {
        say(message);
    }
}

void Notifier::holdUntilActive() {
    QWidget* owner = window();
    if (holding_ || owner->isActiveWindow() || !owner->isVisible() || owner->isMinimized()) return;
    holding_ = true;
    owner->installEventFilter(this);
    holdLimit_.start();
}

bool Notifier::eventFilter(QObject* watched, QEvent* event) {
    // The activation moves the keyboard focus after this event, and a screen reader speaks the
    // focus with the activation: the messages come after both.
    if (holding_ && watched == window() && event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &Notifier::release);
    return QWidget::eventFilter(watched, event);
}

void Notifier::release() {
    if (!holding_) return;
    holding_ = false;
    holdLimit_.stop();
    window()->removeEventFilter(this);
    const QStringList held = std::exchange(held_, {});
    for (const QString& message : held)
        say(message);
}

void Notifier::say(const QString& message) {
    message_ = message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Polite, as Qt makes it: a screen reader speaks it once it has said what it is saying.
    QAccessibleAnnouncementEvent announcement(window(), message);
    QAccessible::updateAccessibility(&announcement);
#else
    setAccessibleName(message);
    // The showing is what a screen reader speaks; a hidden parent shows nothing yet.
    if (isVisible()) hide();
    show();
#endif
    emit told(message);
}
