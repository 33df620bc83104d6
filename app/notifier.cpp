#include "notifier.h"

Notifier::Notifier(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notifier"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Shown with its first message.
    hide();
}

void Notifier::tell(const QString& message) {
    message_ = message;
    setAccessibleName(message);
    // The showing is what a screen reader speaks; a hidden parent shows nothing yet.
    if (isVisible()) hide();
    show();
    emit told(message);
}
