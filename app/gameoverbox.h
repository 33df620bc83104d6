// The end-of-game question as a Yes/No box titled "Game over" that says who won, No the
// default button. The box is made for each question and gone once it is answered.
#pragma once

#include <QCoreApplication>
#include <QList>

#include "gameoverquestion.h"

class YesNoBox;

class GameOverBox final : public GameOverQuestion {
    Q_DECLARE_TR_FUNCTIONS(GameOverBox)

public:
    GameOverBox() = default;

    bool playAgain(std::int32_t result) override;
    void abandon() override;

private:
    // The boxes waiting for their answers, the innermost last.
    QList<YesNoBox*> waiting_;
};
