// A message for a screen reader, such as the move just played. With Qt 6.8 or later each
// message is announced for the notifier's window (QAccessibleAnnouncementEvent), and the
// notifier stays hidden. Before 6.8, which has no announcements, the notifier is an object of
// the accessible role Notification, of no size, whose name is the message, hidden and shown
// again for each message so that a screen reader speaks it as it shows. It draws nothing.
//
// A screen reader speaks a window's activation as soon as it comes, cutting short what it is
// saying: what is told after another window of the program has closed waits until this window
// is active again (holdUntilActive).
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class Notifier : public QWidget {
    Q_OBJECT
public:
    explicit Notifier(QWidget* parent = nullptr);

    [[nodiscard]] const QString& message() const { return message_; }

public slots:
    void tell(const QString& message);
    // Holds what is told from now on until the window is next activated, and then tells it, in
    // order; for a second at most. Does nothing while the window is active or hidden.
    void holdUntilActive();

signals:
    // `message` has been told.
    void told(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void say(const QString& message);
    void release();

    QString message_;
    QStringList held_;
    bool holding_ = false;
    QTimer holdLimit_;
};
