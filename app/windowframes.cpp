#include "windowframes.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "windowstatekeeper.h"

namespace windowframes {

namespace {

QMargins frameMargins(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frame as the platform reports it now; the widget's own record of it can lag behind the
// window manager's framing.
QMargins currentFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr ? handle->frameMargins() : frameMargins(window);
}

}  // namespace

bool frameKnown(const QWidget* window) {
    return !currentFrame(window).isNull();
}

void setFixedTitleButtons(QWidget* window, TitleButtons buttons) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
#ifdef Q_OS_WIN
    // Windows' single fixed border: a dialog frame instead of the sizing border (WS_THICKFRAME)
    // and no maximising, whatever the size limits say. Only Windows' platform reads the hint.
    flags |= Qt::MSWindowsFixedSizeDialogHint;
#endif
    if (buttons == TitleButtons::CloseAndMinimise) {
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint;
    } else {
        flags |= Qt::Dialog;
    }
    window->setWindowFlags(flags);
    WindowStateKeeper::keep(window, buttons == TitleButtons::CloseAndMinimise
                                        ? WindowStateKeeper::Minimising::Allowed
                                        : WindowStateKeeper::Minimising::Refused);
}

void setFixedFrame(QWidget* window, TitleButtons buttons) {
    setFixedTitleButtons(window, buttons);
    if (QLayout* layout = window->layout()) {
        // A window laid out around its widgets (a main window's menu bar and client area).
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->activate();
    } else {
        window->setFixedSize(window->size());
    }
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect desktop = screen->availableGeometry();
    const QMargins frame = currentFrame(window);
    const QRect client = window->geometry();
    const QRect outer = client.marginsAdded(frame);
    // All in logical pixels: at a device pixel ratio of 2 a window moves in steps of two
    // device pixels, and a frame of an odd number of device pixels (Openbox's: 20 + 1 high)
    // counts as whole logical pixels, its 1-pixel border as one (two device pixels). A centre
    // that falls on an odd device pixel lies between two places the window can take.
    // A window larger than the screen keeps its title bar and menu bar on it.
    const int left =
        std::max(desktop.left(), desktop.left() + (desktop.width() - outer.width()) / 2);
    const int top =
        std::max(desktop.top(), desktop.top() + (desktop.height() - outer.height()) / 2);
    // The client area is placed, by the frame as it is now.
    window->setGeometry(QRect(QPoint(left + frame.left(), top + frame.top()), client.size()));
}

void centreOver(QWidget* dialog, const QWidget* owner) {
    dialog->winId();
    const QRect m = owner->frameGeometry();
    // A window manager frames a dialog only when it shows, and what Qt knows of the frame of
    // a dialog shown before may be out of date; the owner's frame stands in for the dialog's.
    const QMargins frame = frameMargins(owner);
    const QRect client = dialog->geometry();
    const QRect d = client.marginsAdded(frame);
    // The client area is placed (not the frame), which a window manager honours as asked
    // whether or not the dialog is framed yet.
    const int left = (m.width() - d.width()) / 2 + m.left() + frame.left();
    dialog->setGeometry(QRect(QPoint(left, client.top()), client.size()));
    const int top = (m.height() - d.height()) / 2 + m.top() + frame.top();
    dialog->setGeometry(QRect(QPoint(left, top), client.size()));
}

}  // namespace windowframes
