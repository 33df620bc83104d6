// The end-of-game question as a Yes/No box titled "Game over" that says who won, No the
// default button. The box is made for each question and gone once it is answered. It takes
// only keys pressed while it shows (FreshKeys), and while it waits no other window of the
// program stays over it: when one is activated, the box is raised again, without taking the
// keyboard from it, and a screen reader is told that the question waits. What is told after
// the answer waits until the owner is active again.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "gameoverquestion.h"

class Notifier;
class YesNoBox;

class GameOverBox final : public GameOverQuestion {
    Q_DECLARE_TR_FUNCTIONS(GameOverBox)

public:
    // On Wayland each box is a child window of `owner`'s (the main window's), and as wide as
    // its caption needs where Qt draws the title bar; elsewhere a box has no owner.
    explicit GameOverBox(QWidget* owner = nullptr);

    bool playAgain(std::int32_t result) override;
    void abandon() override;

    // Tells a screen reader through `notifier` from now on.
    void setNotifier(Notifier* notifier) { notifier_ = notifier; }

private:
    void keepInView(YesNoBox& box);

    QPointer<QWidget> owner_;
    // The boxes waiting for their answers, the innermost last.
    QList<YesNoBox*> waiting_;
    Notifier* notifier_ = nullptr;
};
