#include "gameoverbox.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "freshkeys.h"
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
    const FreshKeys freshKeys(&box);
    keepInView(box);
    waiting_.append(&box);
    const bool yes = box.ask();
    waiting_.removeOne(&box);
    return yes;
}

// A window manager raises the window it activates, the main window over the box when the main
// window is clicked: the box is raised again once the activation is over, and the keyboard
// stays where the person put it, so that the menus still work while the question waits. Only
// a main window counts: a dialog opened meanwhile stays over the box, and a menu opened stays
// over everything.
void GameOverBox::keepInView(YesNoBox& box) {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &box,
                     [this, &box](QWindow* now) {
                         if (now == nullptr || now->type() != Qt::Window || !box.isVisible())
                             return;
                         QTimer::singleShot(0, &box, [this, &box] {
                             if (!box.isVisible() || QApplication::activePopupWidget() != nullptr)
                                 return;
                             box.raise();
                             //: Told to a screen reader when another window of the game takes the
                             //: keyboard while the question at the end of a game waits; %1 is the
                             //: question ("Draw. Play again?").
                             if (teller_)
                                 teller_(tr("The Game over question waits: %1").arg(box.text()));
                         });
                     });
}

void GameOverBox::abandon() {
    const QList<YesNoBox*> waiting = waiting_;
    for (YesNoBox* box : waiting)
        box->abandon();
}
