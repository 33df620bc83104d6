// A monkey at the mouse and the keyboard sends random input from a seeded generator to the running
// application, at random moments, also from inside the computer's search, and an Observer checks
// every event. A run is a series of sessions, each the program's own event loop from a new game
// until the application is told to end (Exit, the close box, No to the question, or the monkey
// ending the session once its events are spent).
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

class QAction;
class QTimer;

#include "observer.h"

namespace robust {

struct MonkeyMode {
    std::int32_t white;
    std::int32_t black;
};

class Monkey {
public:
    static constexpr int kMaxNesting = 8;

    Monkey(std::uint32_t seed, MonkeyMode mode, std::int64_t events);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Runs sessions until the events are spent. Returns an empty string, or the failure
    // followed by the seed and the events of the failing session.
    QString run();

    std::int64_t eventsSent() const { return sent_; }
    std::int64_t sessions() const { return sessions_; }
    std::int64_t questionsAsked() const { return questions_; }

    // Fails the run on a warning from Qt or the application.
    void warned(const QString& message);

    // Wraps the engine's hook: now and then sends an event from inside the search.
    static bool hook();

private:
    enum class Origin { Timer, Hook };

    void runSession();
    void tick(Origin origin);
    void act(Origin origin);
    // Runs `action` one level deeper, with the timer of that level running.
    void nested(const std::function<void()>& action);
    void mainWindowEvent(Origin origin);
    void questionEvent();
    void dialogEvent();
    void preferencesEvent();
    void aboutEvent();
    void endSession();
    void closeWithoutNesting();

    void legalMoveClick();
    void keyEvent();
    void sendKey(Qt::Key key);
    void legalMoveByKeys();
    void cursorTo(std::int32_t square);
    void pressAt(QPoint at, Qt::MouseButton button);
    void moveTo(QPoint at);
    void releaseAt(QPoint at, Qt::MouseButton button);
    void queueClick(QPoint at, Qt::MouseButton button);
    void deliverQueuedClick(QPoint at, Qt::MouseButton button);
    void newGame();
    void openDialog(QAction* item);
    void exitProgram();

    int percent() { return static_cast<int>(rng_() % 100); }
    QPoint randomPoint();
    Qt::MouseButton randomButton();
    void logEvent(const QString& event);
    bool idle() const;
    void checkNow();
    void fail(const QString& failure);

    std::mt19937 rng_;
    std::uint32_t seed_;
    MonkeyMode mode_;
    std::int64_t budget_;
    std::int64_t sent_ = 0;
    std::int64_t sessions_ = 0;
    std::int64_t questions_ = 0;
    int depth_ = 0;
    int dialogsRunning_ = 0;  // dialogs opened by the monkey whose exec has not returned
    Qt::MouseButtons held_;
    int loopLevels_[kMaxNesting + 2] = {};  // the event loop level each depth acts at
    std::int64_t newTriggers_ = 0;
    bool active_ = false;
    std::vector<std::unique_ptr<QTimer>>* timers_ = nullptr;
    QObject queue_;  // owns the queued clicks: none is delivered after the monkey has gone
    QString failure_;
    QStringList sessionLog_;
    Observer observer_;
};

}  // namespace robust
