// Keeps a window from taking a key that went down before it showed: a key held from before,
// or still repeating, must not answer a question that has just opened. While it lives, every
// key press meant for the window (or a widget in it) is held back until the same key comes up
// again and is delivered then, just before its release; an auto-repeated press or release is
// dropped.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

class FreshKeys : public QObject {
    Q_OBJECT
public:
    explicit FreshKeys(QWidget* window);
    ~FreshKeys() override;
    FreshKeys(const FreshKeys&) = delete;
    FreshKeys& operator=(const FreshKeys&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A press held back, and the widget it was meant for.
    struct Held {
        std::unique_ptr<QKeyEvent> press;
        QPointer<QObject> receiver;
    };

    [[nodiscard]] bool isInWindow(QObject* object) const;
    [[nodiscard]] bool holdPress(QObject* receiver, const QKeyEvent& press);
    void deliverHeld(const QKeyEvent& release);

    QPointer<QWidget> window_;
    std::vector<Held> held_;
    bool delivering_ = false;
};
