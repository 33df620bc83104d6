#include "freshkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

// Key events go to the focus widget first and then to its parents: an application-wide filter
// sees each of them, whichever widget of the window has the focus.
FreshKeys::FreshKeys(QWidget* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

FreshKeys::~FreshKeys() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool FreshKeys::isInWindow(QObject* object) const {
    const auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && window_ != nullptr &&
           (widget == window_ || window_->isAncestorOf(widget));
}

bool FreshKeys::eventFilter(QObject* watched, QEvent* event) {
    if (delivering_) return false;
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease) return false;
    if (!isInWindow(watched)) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.isAutoRepeat()) return true;
    if (press) return holdPress(watched, key);
    deliverHeld(key);
    return false;
}

// The first delivery of a press is held; the same event passed on to the parents is one
// already held.
bool FreshKeys::holdPress(QObject* receiver, const QKeyEvent& press) {
    for (const Held& held : held_) {
        if (held.press->key() == press.key()) return true;
    }
    held_.push_back({std::unique_ptr<QKeyEvent>(press.clone()), receiver});
    return true;
}

// A release delivers its held press first, and then goes on as it came. Without a held press
// it does nothing: a button acts on a release only after its press.
void FreshKeys::deliverHeld(const QKeyEvent& release) {
    for (auto it = held_.begin(); it != held_.end(); ++it) {
        if (it->press->key() != release.key()) continue;
        Held held = std::move(*it);
        held_.erase(it);
        if (held.receiver != nullptr) {
            delivering_ = true;
            QCoreApplication::sendEvent(held.receiver, held.press.get());
            delivering_ = false;
        }
        return;
    }
}
