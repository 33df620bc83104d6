#include "notifier.h"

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
}

void Notifier::tell(const QString& message) {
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
