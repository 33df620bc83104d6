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

void CenterOnDesktop(QWidget* form) {
    QScreen* screen = form->screen() != nullptr ? form->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect desktop = screen->availableGeometry();
    const QRect outer = OuterBounds(form);
    form->move(desktop.left() + (desktop.width() - outer.width()) / 2,
               desktop.top() + (desktop.height() - outer.height()) / 2);
}

void MoveOver(QWidget* dialog, const QWidget* owner) {
    dialog->winId();
    const QRect m = OuterBounds(owner);
    QRect d = OuterBounds(dialog);
    // A window manager frames a dialog only when it first shows: until then the dialog is
    // measured with its owner's frame, and a move places its client area.
    QPoint client(0, 0);
    if (d == dialog->geometry()) {
        const QRect inner = owner->geometry();
        const QMargins frame(inner.left() - m.left(), inner.top() - m.top(),
                             m.right() - inner.right(), m.bottom() - inner.bottom());
        d = d.marginsAdded(frame);
        client = QPoint(frame.left(), frame.top());
    }
    dialog->move((m.width() - d.width()) / 2 + m.left() + client.x(), dialog->pos().y());
    dialog->move(dialog->pos().x(), (m.height() - d.height()) / 2 + m.top() + client.y());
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
