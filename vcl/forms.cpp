#include "forms.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vcl {

void SetFixedFrame(QWidget* form, TBorderIcons icons) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons == TBorderIcons::SystemMenuAndMinimise) {
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint;
    } else {
        flags |= Qt::Dialog;
    }
    form->setWindowFlags(flags);
    if (QLayout* layout = form->layout()) {
        // A window laid out around its controls (a main window's menu bar and client area).
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->activate();
    } else {
        form->setFixedSize(form->size());
    }
}

QRect OuterBounds(const QWidget* form) {
    return form->frameGeometry();
}

namespace {

QMargins FrameMargins(const QWidget* form) {
    const QRect outer = form->frameGeometry();
    const QRect inner = form->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The start of a span `size` long centred in the span from `start`, `room` long; the start
// itself when it does not fit, so that its beginning (a title bar, a menu bar) stays inside.
int Centred(int start, int room, int size) {
    return size > room ? start : start + (room - size) / 2;
}

}  // namespace

void CenterOnDesktop(QWidget* form) {
    QScreen* screen = form->screen() != nullptr ? form->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect desktop = screen->availableGeometry();
    // The frame as the platform reports it now: a window manager frames a window once it is
    // mapped, and Qt's widget keeps its earlier record until the window moves.
    const QWindow* window = form->windowHandle();
    const QMargins frame = window != nullptr ? window->frameMargins() : FrameMargins(form);
    const QRect client = form->geometry();
    const QRect outer = client.marginsAdded(frame);
    const QPoint left_top(Centred(desktop.left(), desktop.width(), outer.width()) + frame.left(),
                          Centred(desktop.top(), desktop.height(), outer.height()) + frame.top());
    form->setGeometry(QRect(left_top, client.size()));
}

void MoveOver(QWidget* dialog, const QWidget* owner) {
    dialog->winId();
    const QRect m = OuterBounds(owner);
    // A window manager frames a dialog only when it shows, and what Qt knows of the frame of
    // a dialog shown before may be out of date; the owner's frame stands in for the dialog's.
    const QMargins frame = FrameMargins(owner);
    const QRect client = dialog->geometry();
    const QRect d = client.marginsAdded(frame);
    // The client area is placed (not the frame), which a window manager honours as asked
    // whether or not the dialog is framed yet.
    const int left = (m.width() - d.width()) / 2 + m.left() + frame.left();
    dialog->setGeometry(QRect(QPoint(left, client.top()), client.size()));
    const int top = (m.height() - d.height()) / 2 + m.top() + frame.top();
    dialog->setGeometry(QRect(QPoint(left, top), client.size()));
}

int ShowModal(QDialog* dialog, QWidget* owner) {
    const int result = dialog->exec();
    if (owner->isVisible() && !owner->isMinimized()) owner->activateWindow();
    return result;
}

void SetTransientFor(QWidget* dialog, const QWidget* owner) {
    dialog->winId();
    QWindow* parent = owner->windowHandle();
    if (parent != nullptr) dialog->windowHandle()->setTransientParent(parent);
}

}  // namespace vcl
