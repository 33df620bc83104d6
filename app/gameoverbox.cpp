#include "gameoverbox.h"

#include "game.h"
#include "yesnobox.h"

namespace {

QString gameOverText(std::int32_t result) {
    switch (result) {
        case game::kWhiteWins:
            //: The question at the end of a game: Yes starts a new one, No ends the program.
            return GameOverBox::tr("White wins. Play again?");
        case game::kBlackWins:
            return GameOverBox::tr("Black wins. Play again?");
        default:
            return GameOverBox::tr("Draw. Play again?");
    }
}

}  // namespace

bool GameOverBox::playAgain(std::int32_t result) {
    YesNoBox box(tr("Game over"), gameOverText(result));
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
