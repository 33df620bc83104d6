#include "windowstatekeeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void WindowStateKeeper::keep(QWidget* window, Minimising minimising) {
    const Maximising maximising = refusesMaximising() ? Maximising::Refused : Maximising::Allowed;
    if (minimising == Minimising::Allowed && maximising == Maximising::Allowed) return;
    if (window->findChild<WindowStateKeeper*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    new WindowStateKeeper(window, minimising, maximising);
}

// Seen with Qt 6.4.2 under weston 10 and mutter 43 (KWin draws its own title bar, without a
// maximise button for these windows); no later Qt has been tried, so the bound is the next
// minor release, 6.5: move it once the Wayland end-to-end maximise tests pass without this on
// a newer Qt.
bool WindowStateKeeper::refusesMaximising() {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::platformName() == QLatin1String("wayland");
#else
    return false;
#endif
}

WindowStateKeeper::WindowStateKeeper(QWidget* window, Minimising minimising, Maximising maximising)
    : QObject(window),
      window_(window),
      refuseMinimising_(minimising == Minimising::Refused),
      refuseMaximising_(maximising == Maximising::Refused) {
    window->installEventFilter(this);
    if (refuseMaximising_) watchNativeWindow();
}

void WindowStateKeeper::showAgain() {
    if (!window_->isVisible() || !window_->isMinimized()) return;
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

// The native window exists once the widget has been shown (or its id asked for), and may be
// made anew when its flags change.
void WindowStateKeeper::watchNativeWindow() {
    QWindow* native = window_->windowHandle();
    if (native == nullptr || native == native_) return;
    if (native_ != nullptr) native_->disconnect(this);
    native_ = native;
    connect(native, &QWindow::windowStateChanged, this, &WindowStateKeeper::followRequest);
}

// The native window's state changes as soon as a request leaves the program (Qt's own title
// bar asks this way), before the compositor's answer: the size limits are lifted then, so
// that the answer's size is taken.
void WindowStateKeeper::followRequest(Qt::WindowState state) {
    if (state == Qt::WindowMaximized) releaseLimits();
}

void WindowStateKeeper::releaseLimits() {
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
void WindowStateKeeper::restoreNormal() {
    if (!window_->isMaximized()) return;
    releaseLimits();
    restoring_ = true;
    window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
    if (window_->size() == fixed_) restoreLimits();
}

// The limits come back once the compositor has given the window its normal size again.
void WindowStateKeeper::restoreLimits() {
    restoring_ = false;
    lifted_ = false;
    window_->setMinimumSize(minimum_);
    window_->setMaximumSize(maximum_);
    if (QLayout* layout = window_->layout()) {
        layout->setSizeConstraint(constraint_);
        layout->activate();
    }
}

bool WindowStateKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::WinIdChange:
            if (refuseMaximising_) watchNativeWindow();
            break;
        case QEvent::WindowStateChange:
            if (refuseMinimising_ && window_->isMinimized())
                QTimer::singleShot(0, this, &WindowStateKeeper::showAgain);
            if (refuseMaximising_ && window_->isMaximized())
                QTimer::singleShot(0, this, &WindowStateKeeper::restoreNormal);
            break;
        case QEvent::Resize:
            if (restoring_ && !window_->isMaximized() && window_->size() == fixed_) restoreLimits();
            break;
        default:
            break;
    }
    return false;
}
