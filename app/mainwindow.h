// The main window: the board view under the menu bar, at a fixed size. It owns the game in
// play, the game's end-of-game question and the two dialogs, and wires them: the menu and the
// board view's input to the game, the game's state to the view and to the narrator, whether
// the game takes input to the view, and the game's quit to the application.
#pragma once

#include <QMainWindow>
#include <memory>

class AboutDialog;
class BoardView;
class GameController;
class GameNarrator;
class GameOverBox;
class Notifier;
class PreferencesDialog;
class QDialog;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Sets up the first game and draws it, then makes the Preferences dialog, which sets the
    // players' default levels, and the About dialog.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

public slots:
    void showPreferences();
    void showAbout();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The tests reach the game and the dialogs through it.
    friend class FixtureAccess;

    // Shows `dialog` until it closes; gives the result.
    int showDialog(QDialog* dialog);
    // The board takes the keyboard back from the menu bar, or from nothing.
    void focusBoard();
    void showHover(bool overMove);
    void allowInput(bool allowed);
    void placeCursorOnMovablePiece();

    std::unique_ptr<Ui::MainWindow> ui_;
    std::unique_ptr<GameOverBox> question_;
    std::unique_ptr<GameController> game_;
    std::unique_ptr<PreferencesDialog> preferences_;
    std::unique_ptr<AboutDialog> about_;
    Notifier* notifier_ = nullptr;
    std::unique_ptr<GameNarrator> narrator_;
    bool activated_ = false;
    bool shown_ = false;
    // Shown, and to be centred again once a window manager has framed it.
    bool centring_ = false;
};
