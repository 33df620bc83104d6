// Keeps a fixed-size top-level window in the states the game allows it, all from one event
// filter on the window:
// - Minimising refused: a window the main window waits for (a dialog, the question) is shown
//   again at once when a window manager minimises it anyway (some offer minimising whatever
//   the window asks for), so that it cannot leave the main window waiting out of sight.
// - Maximising refused: where a Wayland compositor leaves the title bar to the client, Qt 6.4
//   draws a maximise button on every window, the fixed-size ones included; a click on it asks
//   the compositor to maximise, and the answer must be obeyed: a compositor may end the
//   program for a maximised window whose size is not the one it configured. So the window
//   follows the request while it lasts, its size limits lifted, and asks at once to be back in
//   the normal state, where its fixed size and place come back. A window maximised by other
//   means goes back to the normal state the same way.
#pragma once

#include <QLayout>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;
class QWindow;

class WindowStateKeeper : public QObject {
    Q_OBJECT
public:
    enum class Minimising { Allowed, Refused };
    enum class Maximising { Allowed, Refused };

    // Gives `window` a keeper where it needs one: minimising as given, maximising refused
    // where it must be (refusesMaximising). Once only: a window kept already keeps its keeper.
    static void keep(QWidget* window, Minimising minimising);

    // Whether maximising is refused here: on Qt's Wayland platform, with the Qt versions whose
    // maximise button on a fixed-size window has been seen to end the program.
    static bool refusesMaximising();

    // Watches `window` (a top-level widget of a fixed size), whose child it becomes.
    WindowStateKeeper(QWidget* window, Minimising minimising, Maximising maximising);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAgain();
    void watchNativeWindow();
    void followRequest(Qt::WindowState state);
    void releaseLimits();
    void restoreNormal();
    void restoreLimits();

    QWidget* window_;
    bool refuseMinimising_;
    bool refuseMaximising_;
    QPointer<QWindow> native_;
    // The size limits and layout constraint in force before a maximising, while lifted.
    bool lifted_ = false;
    bool restoring_ = false;
    QSize minimum_;
    QSize maximum_;
    QSize fixed_;
    QLayout::SizeConstraint constraint_ = QLayout::SetDefaultConstraint;
};
