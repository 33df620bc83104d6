// The computer's turn within a release, and the game-over question.
#include "application.h"
#include "intrface.h"
#include "messagebox.h"
#include "preferences.h"
#include "thinking.h"

namespace intrface {

// Plays the side to move's moves until the move passes to the other side. Game > New during
// the turn stops it without applying anything and sets up the new game once the search has
// unwound; termination stops it and leaves the rest to the event loop.
void TfrmMain::ComputerTurn() {
    {
        const thinking::TThinkingScope scope;
        // The window paints the person's move before the search starts. Input queued by now
        // reaches the handlers here, before the board is disabled; they ignore it while the
        // turn is running.
        vcl::ProcessMessages();
        imgBoard->setEnabled(false);
        const std::int32_t side = SideToMove;
        while (SideToMove == side && !thinking::StopRequested()) {
            const game::TMove move = game::ChooseMove(
                Board, SideToMove, preferences::DepthOf(preferences::LevelOf(side)));
            if (thinking::StopRequested()) break;
            game::MakeMove(move, Board, SideToMove);
        }
    }
    if (vcl::Terminated()) return;
    if (thinking::TakeNewGameRequest()) SetUpGame();
    RefreshAfterMove();
    imgBoard->setEnabled(true);
}

void TfrmMain::SayGameOver(std::int32_t result) {
    imgBoard->setEnabled(false);
    const QString text = result == game::kWhiteWins   ? QStringLiteral("White wins. Play again?")
                         : result == game::kBlackWins ? QStringLiteral("Black wins. Play again?")
                                                      : QStringLiteral("Draw. Play again?");
    const int answer = vcl::MessageBox(text, QStringLiteral("Game over"),
                                       vcl::MB_YESNO | vcl::MB_ICONQUESTION | vcl::MB_DEFBUTTON2);
    if (answer == vcl::IDYES) {
        imgBoard->setEnabled(true);
        FormCreate(this);
    } else {
        vcl::Terminate();
    }
}

}  // namespace intrface
