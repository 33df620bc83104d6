#include "maximiserefusal.h"

#include <QEvent>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>

MaximiseRefusal::MaximiseRefusal(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    watchNativeWindow();
}

// The native window exists once the widget has been shown (or its id asked for), and may be
// made anew when its flags change.
void MaximiseRefusal::watchNativeWindow() {
    QWindow* native = window_->windowHandle();
    if (native == nullptr || native == native_) return;
    if (native_ != nullptr) native_->disconnect(this);
    native_ = native;
    connect(native, &QWindow::windowStateChanged, this, &MaximiseRefusal::followRequest);
}

// The native window's state changes as soon as a request leaves the program (Qt's own title
// bar asks this way), before the compositor's answer: the size limits are lifted then, so
// that the answer's size is taken.
void MaximiseRefusal::followRequest(Qt::WindowState state) {
    if (state == Qt::WindowMaximized) releaseLimits();
}

void MaximiseRefusal::releaseLimits() {
    if (lifted_) return;
    lifted_ = true;
    minimum_ = window_->minimumSize();
    maximum_ = window_->maximumSize();
    fixed_ = window_->size();
    if (QLayout* layout = window_->layout()) {
        constraint_ = layout->sizeConstraint();
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    }
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Once the maximised state has been shown at the size the compositor gave, that is after the
// events being handled now, the normal state is asked for.
void MaximiseRefusal::restoreNormal() {
    if (!window_->isMaximized()) return;
    releaseLimits();
    restoring_ = true;
    window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
    if (window_->size() == fixed_) restoreLimits();
}

// The limits come back once the compositor has given the window its normal size again.
void MaximiseRefusal::restoreLimits() {
    restoring_ = false;
    lifted_ = false;
    window_->setMinimumSize(minimum_);
    window_->setMaximumSize(maximum_);
    if (QLayout* layout = window_->layout()) {
        layout->setSizeConstraint(constraint_);
        layout->activate();
    }
}

bool MaximiseRefusal::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::WinIdChange:
            watchNativeWindow();
            break;
        case QEvent::WindowStateChange:
            if (window_->isMaximized())
                QTimer::singleShot(0, this, &MaximiseRefusal::restoreNormal);
            break;
        case QEvent::Resize:
            if (restoring_ && !window_->isMaximized() && window_->size() == fixed_) restoreLimits();
            break;
        default:
            break;
    }
    return false;
}
