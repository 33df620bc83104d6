// The end-of-game question as a Yes/No box titled "Game over" that says who won, No the
// default button. The box is made for each question and gone once it is answered. It takes
// only keys pressed while it shows (FreshKeys), and while it waits no other window of the
// program stays over it: when one is activated, the box is raised again, without taking the
// keyboard from it, and a screen reader is told that the question waits.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "gameoverquestion.h"

class YesNoBox;

class GameOverBox final : public GameOverQuestion {
    Q_DECLARE_TR_FUNCTIONS(GameOverBox)

public:
    // On Wayland each box is a child window of `owner`'s (the main window's), and as wide as
    // its caption needs where Qt draws the title bar; elsewhere a box has no owner.
    explicit GameOverBox(QWidget* owner = nullptr);

    // What a screen reader is to be told, such as that the question waits.
    using Teller = std::function<void(const QString&)>;

    bool playAgain(std::int32_t result) override;
    void abandon() override;

    // Tells through `teller` from now on.
    void setTeller(Teller teller) { teller_ = std::move(teller); }

private:
    void keepInView(YesNoBox& box);

    QPointer<QWidget> owner_;
    // The boxes waiting for their answers, the innermost last.
    QList<YesNoBox*> waiting_;
    Teller teller_;
};
