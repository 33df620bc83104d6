#include "messagebox.h"

#include <QEventLoop>
#include <QMessageBox>

#include "application.h"

namespace vcl {

namespace {

constexpr unsigned kButtonsMask = 0x0000000F;
constexpr unsigned kIconMask = 0x000000F0;
constexpr unsigned kDefaultMask = 0x00000F00;

QMessageBox::Icon IconOf(unsigned flags) {
    return (flags & kIconMask) == MB_ICONQUESTION ? QMessageBox::Question : QMessageBox::NoIcon;
}

}  // namespace

int MessageBox(const QString& text, const QString& caption, unsigned flags) {
    if (Terminated() || (flags & kButtonsMask) != MB_YESNO) return IDNO;
    QMessageBox box(IconOf(flags), caption, text, QMessageBox::Yes | QMessageBox::No);
    box.setWindowModality(Qt::NonModal);
    box.setDefaultButton((flags & kDefaultMask) == MB_DEFBUTTON2 ? QMessageBox::No
                                                                 : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);

    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    QObject::connect(&TerminationNotifier(), &TTerminationNotifier::Terminating, &loop,
                     &QEventLoop::quit);
    box.show();
    if (!Terminated()) loop.exec();
    const bool yes = box.clickedButton() == box.button(QMessageBox::Yes) && !Terminated();
    return yes ? IDYES : IDNO;
}

}  // namespace vcl
