// Keeps a fixed-size top-level window out of the maximised state. Where a Wayland compositor
// leaves the title bar to the client, Qt draws a maximise button on every window, the
// fixed-size ones included; a click on it asks the compositor to maximise, and the answer
// must be obeyed: a compositor may end the program for a maximised window whose size is not
// the one it configured. So the window follows the request while it lasts, its size limits
// lifted, and asks at once to be back in the normal state, where its fixed size and place come
// back. A window maximised by other means goes back to the normal state the same way.
#pragma once

#include <QLayout>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;
class QWindow;

class MaximiseRefusal : public QObject {
    Q_OBJECT
public:
    // Watches `window` (a top-level widget of a fixed size), whose child it becomes.
    explicit MaximiseRefusal(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchNativeWindow();
    void followRequest(Qt::WindowState state);
    void releaseLimits();
    void restoreNormal();
    void restoreLimits();

    QWidget* window_;
    QPointer<QWindow> native_;
    // The size limits and layout constraint in force before a maximising, while lifted.
    bool lifted_ = false;
    bool restoring_ = false;
    QSize minimum_;
    QSize maximum_;
    QSize fixed_;
    QLayout::SizeConstraint constraint_ = QLayout::SetDefaultConstraint;
};
