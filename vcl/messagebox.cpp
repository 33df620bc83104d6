#include "messagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

#include "application.h"

namespace vcl {

namespace {

constexpr unsigned kButtonsMask = 0x0000000F;
constexpr unsigned kIconMask = 0x000000F0;
constexpr unsigned kDefaultMask = 0x00000F00;

QMessageBox::Icon IconOf(unsigned flags) {
    return (flags & kIconMask) == MB_ICONQUESTION ? QMessageBox::Question : QMessageBox::NoIcon;
}

// A box without a Cancel button: Esc does nothing and a close request (the close box,
// Alt+F4, WM_DELETE_WINDOW) leaves it open, so only its buttons answer it.
class TQuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        if (clickedButton() == nullptr) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

}  // namespace

int MessageBox(const QString& text, const QString& caption, unsigned flags) {
    if (Terminated() || (flags & kButtonsMask) != MB_YESNO) return IDNO;
    TQuestionBox box(IconOf(flags), caption, text, QMessageBox::Yes | QMessageBox::No);
    box.setWindowModality(Qt::NonModal);
    box.setDefaultButton((flags & kDefaultMask) == MB_DEFBUTTON2 ? QMessageBox::No
                                                                 : QMessageBox::Yes);

    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    QObject::connect(&TerminationNotifier(), &TTerminationNotifier::Terminating, &loop,
                     &QEventLoop::quit);
    const QPointer<QWidget> previous = QApplication::activeWindow();
    box.show();
    // A window without an owner and without modality is not given the keyboard by Qt, nor
    // by X when no window manager runs: the box asks for it, so that a key answers at once.
    box.activateWindow();
    if (!Terminated()) loop.exec();
    const bool yes = box.clickedButton() == box.button(QMessageBox::Yes) && !Terminated();
    // Unless another window of the program has taken it meanwhile, the keyboard goes back to
    // the window that had it before, as a window manager would give it back; without one, X
    // would leave it on the root window.
    const QWidget* now = QApplication::activeWindow();
    if ((now == nullptr || now == &box) && previous != nullptr && previous->isVisible() &&
        !Terminated())
        previous->activateWindow();
    return yes ? IDYES : IDNO;
}

}  // namespace vcl
