#include "forms.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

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
    // The native window knows its frame: without it a dialog never shown yet would be
    // measured by its client size.
    dialog->winId();
    const QRect m = OuterBounds(owner);
    const QRect d = OuterBounds(dialog);
    dialog->move((m.width() - d.width()) / 2 + m.left(), dialog->pos().y());
    dialog->move(dialog->pos().x(), (m.height() - d.height()) / 2 + m.top());
}

int ShowModal(QDialog* dialog, QWidget* owner) {
    const int result = dialog->exec();
    if (owner->isVisible() && !owner->isMinimized()) owner->activateWindow();
    return result;
}

}  // namespace vcl
