// A message for a screen reader, such as the move just played. With Qt 6.8 or later each
// message is announced for the notifier's window (QAccessibleAnnouncementEvent), and the
// notifier stays hidden. Before 6.8, which has no announcements, the notifier is an object of
// the accessible role Notification, of no size, whose name is the message, hidden and shown
// again for each message so that a screen reader speaks it as it shows. It draws nothing.
#pragma once

#include <QString>
#include <QWidget>

class Notifier : public QWidget {
    Q_OBJECT
public:
    explicit Notifier(QWidget* parent = nullptr);

    [[nodiscard]] const QString& message() const { return message_; }

public slots:
    void tell(const QString& message);

signals:
    // `message` has been told.
    void told(const QString& message);

private:
    QString message_;
};
