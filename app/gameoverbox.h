// The end-of-game question as a Yes/No box titled "Game over" that says who won, No the
// default button. The box is made for each question and gone once it is answered.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "gameoverquestion.h"

class YesNoBox;

class GameOverBox final : public GameOverQuestion {
    Q_DECLARE_TR_FUNCTIONS(GameOverBox)

public:
    // On Wayland each box is a child window of `owner`'s (the main window's), and as wide as
    // its caption needs where Qt draws the title bar; elsewhere a box has no owner.
    explicit GameOverBox(QWidget* owner = nullptr);

    bool playAgain(std::int32_t result) override;
    void abandon() override;

private:
    QPointer<QWidget> owner_;
    // The boxes waiting for their answers, the innermost last.
    QList<YesNoBox*> waiting_;
};
