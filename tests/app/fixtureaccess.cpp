#include "fixtureaccess.h"

#include "aboutdialog.h"
#include "boardview.h"
#include "eventpump.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "preferencesdialog.h"

GameController& FixtureAccess::game(const MainWindow& window) {
    return *window.game_;
}

PreferencesDialog& FixtureAccess::preferences(const MainWindow& window) {
    return *window.preferences_;
}

AboutDialog& FixtureAccess::about(const MainWindow& window) {
    return *window.about_;
}

void FixtureAccess::setPosition(GameController& game, const game::TBoard& board,
                                std::int32_t side) {
    game.setPosition(board, side);
}

void FixtureAccess::clearInput(GameController& game) {
    game.clearInput();
}

void FixtureAccess::cancelQuit(GameController& game) {
    game.cancelQuit();
}

EventPump& FixtureAccess::eventPump(GameController& game) {
    return game.pump_;
}

std::int64_t FixtureAccess::pumpCount(const EventPump& pump) {
    return pump.count_;
}

void FixtureAccess::showLevels(PreferencesDialog& dialog) {
    dialog.showLevels();
}

const QImage& FixtureAccess::picture(const BoardView& view) {
    return view.picture_;
}

qreal FixtureAccess::pictureScale(const BoardView& view) {
    return view.scale_;
}

bool FixtureAccess::cursorShown(const BoardView& view) {
    return view.cursorShown_;
}
