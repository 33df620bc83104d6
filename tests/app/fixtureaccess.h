// Reaches into the application past its interface, for the fixture alone: returns the main window's
// game and dialogs, sets positions on the game, forgets input and takes quits back, reads the event
// pump's count, makes the Preferences dialog show levels set elsewhere, and reads the board view's
// picture and whether its keyboard cursor shows. The classes it reaches name it as their friend.
#pragma once

#include <QImage>
#include <cstdint>

#include "game.h"

class AboutDialog;
class BoardView;
class EventPump;
class GameController;
class MainWindow;
class PreferencesDialog;

class FixtureAccess {
public:
    static GameController& game(const MainWindow& window);
    static PreferencesDialog& preferences(const MainWindow& window);
    static AboutDialog& about(const MainWindow& window);

    static void setPosition(GameController& game, const game::TBoard& board, std::int32_t side);
    static void clearInput(GameController& game);
    static void cancelQuit(GameController& game);
    static EventPump& eventPump(GameController& game);
    static std::int64_t pumpCount(const EventPump& pump);

    static void showLevels(PreferencesDialog& dialog);

    static const QImage& picture(const BoardView& view);
    static qreal pictureScale(const BoardView& view);
    static bool cursorShown(const BoardView& view);
};
