// A message for a screen reader, such as the move just played: an object of the accessible
// role Notification, of no size, whose name is the message, hidden and shown again for each
// message so that a screen reader speaks it as it shows. It draws nothing.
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
    // `message` has been shown.
    void told(const QString& message);

private:
    QString message_;
};
