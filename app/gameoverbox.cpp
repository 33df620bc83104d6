#include "gameoverbox.h"

#include "game.h"
#include "yesnobox.h"

namespace {

QString gameOverText(std::int32_t result) {
    switch (result) {
        case game::kWhiteWins:
            return QStringLiteral("White wins. Play again?");
        case game::kBlackWins:
            return QStringLiteral("Black wins. Play again?");
        default:
            return QStringLiteral("Draw. Play again?");
    }
}

}  // namespace

bool GameOverBox::playAgain(std::int32_t result) {
    YesNoBox box(QStringLiteral("Game over"), gameOverText(result));
    box.setDefaultButton(QMessageBox::No);
    waiting_.append(&box);
    const bool yes = box.ask();
    waiting_.removeOne(&box);
    return yes;
}

void GameOverBox::abandon() {
    const QList<YesNoBox*> waiting = waiting_;
    for (YesNoBox* box : waiting)
        box->abandon();
}
