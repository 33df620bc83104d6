#include "yesnobox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>

#include "windowframes.h"

YesNoBox::YesNoBox(const QString& title, const QString& text)
    : QMessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) {
    // The game's own words for the answers, translated with its other texts, whether or not
    // Qt's translations are installed.
    //: An answer to the game-over question; the & marks its access key.
    button(QMessageBox::Yes)->setText(tr("&Yes"));
    //: An answer to the game-over question; the & marks its access key.
    button(QMessageBox::No)->setText(tr("&No"));
    setWindowModality(Qt::NonModal);
    // Close only: the box offers no minimising, which would leave the board waiting for an
    // answer out of sight. Its close request is refused like Esc. It sizes itself to its text.
    windowframes::setFixedTitleButtons(this, windowframes::TitleButtons::CloseOnly);
}

bool YesNoBox::ask() {
    if (abandoned_) return false;
    QEventLoop loop;
    connect(this, &QMessageBox::finished, &loop, &QEventLoop::quit);
    const QPointer<QWidget> previous = QApplication::activeWindow();
    show();
    // A window without an owner and without modality is not given the keyboard by Qt, nor
    // by X when no window manager runs: the box asks for it, so that a key answers at once.
    activateWindow();
    loop.exec();
    const bool yes = clickedButton() == button(QMessageBox::Yes) && !abandoned_;
    // As a window manager would; without one, X would leave the keyboard on the root window.
    const QWidget* now = QApplication::activeWindow();
    if ((now == nullptr || now == this) && previous != nullptr && previous->isVisible() &&
        !abandoned_)
        previous->activateWindow();
    return yes;
}

void YesNoBox::abandon() {
    abandoned_ = true;
    done(QMessageBox::No);
}

void YesNoBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void YesNoBox::closeEvent(QCloseEvent* event) {
    if (clickedButton() == nullptr) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}
