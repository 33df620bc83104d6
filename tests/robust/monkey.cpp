/*
 * Drives the application's windows with random input drawn from a seeded generator, until a budget
 * of events is spent or something goes wrong. run() plays sessions, and each starts a game and
 * enters the Qt event loop, where zero-interval timers and the game's message hook call tick(). A
 * tick goes through nested(), which tracks how deeply handlers are stacked, then checks the state
 * and picks one action by weighted chance. Actions count themselves in sent_, write to the session
 * log, tell the observer what to expect, deliver the input and check again. The first failure is
 * kept in failure_ and unwinds the dialogs, the search and the loops.
 */
#include "monkey.h"

#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <iterator>
#include <memory>
#include <vector>

#include "aboutdialog.h"
#include "appfixture.h"
#include "boardgeometry.h"
#include "boardimage.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "preferences.h"
#include "preferencesdialog.h"
#include "radiogroup.h"

namespace robust {
namespace {

// The monkey that the plain callbacks below reach, since neither Qt's message handler nor the
// game's hook carries an object pointer. It holds one object: a second Monkey would replace the
// first here, and the destructor of either would clear it.
Monkey* running = nullptr;
QtMessageHandler previousHandler = nullptr;

// Says whether a warning is one that the offscreen platform and QTest print in normal operation: of
// the board refusing input while disabled, and of fixed-size windows.
bool expected(const QString& message) {
    return message.contains(QLatin1String("propagateSizeHints")) ||
           message.contains(QLatin1String("not accepted by receiving widget"));
}

// Turns a warning or worse into a failure of the run, while info and debug output merely passes
// through. Closing dialogs inside fail() may raise further warnings; these come back here
// harmlessly, because failure_ is already set and the first text stays.
void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (running != nullptr && type != QtInfoMsg && type != QtDebugMsg && !expected(message))
        running->warned(message);
    if (previousHandler != nullptr) previousHandler(type, context, message);
}

constexpr std::uint32_t kHookOdds = 150;  // one event per this many hook calls, on average
// Largest distance in pixels, along each axis, of a random point from the centre of its square.
constexpr int kJitter = 18;
constexpr int kPicture = 400;
constexpr int kOutside = 80;
// Chances of the four levels, adding up to 100. They are walked by subtraction in
// preferencesEvent().
constexpr int kLevelWeights[4] = {35, 45, 18, 2};

QString pointText(QPoint p) {
    return QString("(%1,%2)").arg(p.x()).arg(p.y());
}

QString buttonText(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return QStringLiteral("left");
        case Qt::RightButton:
            return QStringLiteral("right");
        case Qt::MiddleButton:
            return QStringLiteral("middle");
        case Qt::BackButton:
            return QStringLiteral("back");
        default:
            return QStringLiteral("forward");
    }
}

// QTest takes the null point for the widget's centre: nudges the corner off it.
QPoint deliverable(QPoint p) {
    return p.isNull() ? QPoint(1, 0) : p;
}

BoardView* boardWidget() {
    return &appfixture::boardView();
}

}  // namespace

// Sets the running pointer before installing either callback, so that a call arriving at once
// finds its object.
Monkey::Monkey(std::uint32_t seed, MonkeyMode mode, std::int64_t events)
    : rng_(seed), seed_(seed), mode_(mode), budget_(events) {
    running = this;
    game::SetMessageHook(&Monkey::hook);
    previousHandler = qInstallMessageHandler(&watchMessages);
}

void Monkey::warned(const QString& message) {
    fail("Qt warns: " + message);
}

// Puts the former handler back before clearing the pointer. A hook call that still arrived
// afterwards would find null and only pump events.
Monkey::~Monkey() {
    qInstallMessageHandler(previousHandler);
    running = nullptr;
    appfixture::eventPump().install();
}

// Called by the game code, also in the middle of a search. While a session is active each call
// draws one number, so the count of hook calls shapes all later random choices; outside a session
// the test stops early and the generator stays put.
bool Monkey::hook() {
    if (running != nullptr && running->active_ && running->rng_() % kHookOdds == 0)
        running->tick(Origin::Hook);
    return appfixture::eventPump().pumpIfDue();
}

// Returns an empty string when the budget is spent without a failure. A session that the monkey
// ends early by leaving the program is simply followed by another, as sent_ carries over.
QString Monkey::run() {
    while (sent_ < budget_ && failure_.isEmpty())
        runSession();
    return failure_;
}

void Monkey::runSession() {
    ++sessions_;
    // The log and the observer start afresh, so a failure report lists the events of its own
    // session alone.
    sessionLog_.clear();
    observer_ = Observer{};
    logEvent(QString("session %1: White level %2, Black level %3")
                 .arg(sessions_)
                 .arg(mode_.white)
                 .arg(mode_.black));
    appfixture::startGame(mode_.white, mode_.black);
    appfixture::mainWindow().activateWindow();
    // Checks the starting state while active_ is still false, before any event is sent.
    checkNow();
    // Qt does not fire a timer again while its handler runs, so every level of nesting
    // has a timer of its own, running while the level below it acts.
    std::vector<std::unique_ptr<QTimer>> timers;
    // Timer 0 belongs to the session's own loop and timer n to depth n. nested() indexes up to
    // kMaxNesting, which this range covers.
    for (int level = 0; level <= kMaxNesting + 1; ++level) {
        timers.push_back(std::make_unique<QTimer>());
        timers.back()->setInterval(0);
        QObject::connect(timers.back().get(), &QTimer::timeout, &queue_,
                         [this] { tick(Origin::Timer); });
    }
    // Lends a local vector to nested(). The pointer is good only while active_ is set, so both are
    // cleared before this function returns.
    timers_ = &timers;
    // Counts real triggers of the action, which lets newGame() tell whether F2 arrived. The
    // connection is cut after the loop; otherwise every session would add one more and a single
    // trigger would count several times.
    QObject::connect(appfixture::menuAction("actionNew"), &QAction::triggered, &queue_,
                     [this] { ++newTriggers_; });
    active_ = true;
    timers.front()->start();
    // A failure in the first check has already called exit(), which does not stop a loop entered
    // later. Starting one then would leave it running with ticks that all return at once.
    if (failure_.isEmpty()) QApplication::exec();
    active_ = false;
    timers_ = nullptr;
    QObject::disconnect(appfixture::menuAction("actionNew"), nullptr, &queue_, nullptr);
    // Added up here because the next session replaces the observer and its counts.
    questions_ +=
        observer_.questionsAsked(1) + observer_.questionsAsked(2) + observer_.questionsAsked(3);
    if (!failure_.isEmpty()) return;
    // With the event loop gone, nothing may remain open or running. These checks are skipped after
    // a failure, whose first report would be kept anyway.
    if (appfixture::visibleMessageBox() != nullptr) fail("a question outlives the application");
    if (appfixture::preferencesDialog().isVisible() || appfixture::aboutDialog().isVisible())
        fail("a dialog outlives the application");
    if (appfixture::gameController().isThinking()) fail("a search outlives the application");
}

void Monkey::tick(Origin origin) {
    if (!active_ || !failure_.isEmpty() || appfixture::gameController().isQuitting()) return;
    // The timer acts in a loop that has opened since the monkey's last event (a dialog, the
    // question), not where a handler merely pumps events: inside a search, events come from
    // the hook, at moments the generator picks.
    const int loopLevel = QThread::currentThread()->loopLevel();
    // Example: an action at depth 1 was entered at loop level 1. If it opens a dialog with its own
    // loop, the level becomes 2 and the timer may act; if it merely processes events, the level
    // stays 1 and the tick is dropped.
    if (origin == Origin::Timer && depth_ > 0 && loopLevel <= loopLevels_[depth_]) return;
    if (depth_ >= kMaxNesting) return closeWithoutNesting();
    // A dialog closed but not yet returned from its loop: no person is that quick.
    if (dialogsRunning_ > 0 && !dialogOpen()) return;
    // Looks before acting: what opened since the last event (the question) is seen first.
    nested([this, origin] {
        checkNow();
        if (failure_.isEmpty()) act(origin);
    });
}

// Runs an action one level deeper. It notes the loop level at entry, for tick() to compare with,
// and keeps this depth's timer going, so that a dialog opened by the action still receives events.
// The caller must have checked that depth_ is below kMaxNesting.
void Monkey::nested(const std::function<void()>& action) {
    ++depth_;
    loopLevels_[depth_] = QThread::currentThread()->loopLevel();
    QTimer& inner = *(*timers_)[depth_];
    const bool innerWasActive = inner.isActive();
    inner.start();
    action();
    if (!innerWasActive) inner.stop();
    --depth_;
}

// The spent budget comes first, so that nothing else is begun once the session should end. An open
// question is answered in 40 of 100 ticks; in the others the main window gets input while the
// question still stands.
void Monkey::act(Origin origin) {
    if (sent_ >= budget_) {
        endSession();
    } else if (dialogOpen()) {
        dialogEvent();
    } else if (appfixture::visibleMessageBox() != nullptr && percent() < 40) {
        questionEvent();
    } else {
        mainWindowEvent(origin);
    }
}

void Monkey::mainWindowEvent(Origin origin) {
    const int r = percent();
    // During a search the rare actions become common: a new game takes 20 of 100 draws here
    // against 1 below, and each dialog 12 against 1. Hook ticks are few, and these are the actions
    // that cut into a running search.
    if (origin == Origin::Hook) {
        if (r < 10) return pressAt(randomPoint(), randomButton());
        if (r < 20) return releaseAt(randomPoint(), randomButton());
        if (r < 25) return moveTo(randomPoint());
        if (r < 40) return queueClick(randomPoint(), randomButton());
        if (r < 60) return newGame();
        if (r < 72) return openDialog(appfixture::menuAction("actionPreferences"));
        if (r < 84) return openDialog(appfixture::menuAction("actionAbout"));
        if (r < 86) return exitProgram();
        if (r < 93) return keyEvent();
        return legalMoveClick();
    }
    if (r < 10) return pressAt(randomPoint(), randomButton());
    if (r < 20) return moveTo(randomPoint());
    if (r < 30) return releaseAt(randomPoint(), randomButton());
    if (r < 36) return queueClick(randomPoint(), randomButton());
    if (r == 36) return newGame();
    if (r == 37) return openDialog(appfixture::menuAction("actionPreferences"));
    if (r == 38) return openDialog(appfixture::menuAction("actionAbout"));
    // Leaves the program in about 1 of 500 draws. When the second draw says no, 39 is still below
    // 55 and a key is sent instead.
    if (r == 39 && percent() < 20) return exitProgram();
    if (r < 55) return keyEvent();
    legalMoveClick();
}

void Monkey::questionEvent() {
    QMessageBox* box = appfixture::visibleMessageBox();
    const int r = percent();
    ++sent_;
    if (r < 70) {
        logEvent("question: Yes");
        // The observer is told before the click, because click() runs the handlers before it
        // returns and a nested check may already see the new game.
        observer_.expectNewGameAfterQuestion(box);
        box->button(QMessageBox::Yes)->click();
    } else if (r < 78) {
        logEvent("question: No");
        box->button(QMessageBox::No)->click();
    } else if (r < 84) {
        logEvent("question: Escape");
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (r < 90) {
        logEvent("question: close box");
        box->close();
    } else if (r < 95) {
        logEvent("question: key Y");
        observer_.expectNewGameAfterQuestion(box);
        QTest::keyClick(box, Qt::Key_Y);
    } else {
        logEvent("question: Return");
        QTest::keyClick(box, Qt::Key_Return);
    }
    checkNow();
}

void Monkey::dialogEvent() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == &appfixture::preferencesDialog()) return preferencesEvent();
    if (dialog == &appfixture::aboutDialog()) return aboutEvent();
    // Any other modal window counts as a failure, since the monkey has no events for it.
    fail("an unknown modal window is open: " + dialog->windowTitle());
}

void Monkey::preferencesEvent() {
    PreferencesDialog* dialog = &appfixture::preferencesDialog();
    const int r = percent();
    ++sent_;
    if (r < 60) {
        // One draw decides both the kind of event and the group: below 30 is White, 30 to 59
        // Black. The level gets a draw of its own.
        RadioGroup* group = r < 30 ? appfixture::whiteGroup() : appfixture::blackGroup();
        const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
        int pick = percent();
        int level = 0;
        // Example: a pick of 50 loses 35 and leaves 15, which is below 45, so level 1 is chosen. A
        // pick of 98 drops to 63, 18 and 0, and the bound on level ends the walk at 3.
        while (level < 3 && pick >= kLevelWeights[level])
            pick -= kLevelWeights[level++];
        logEvent(QString("preferences: %1 item %2").arg(r < 30 ? "White" : "Black").arg(level));
        // A group with fewer buttons than the level asks for gets no click, though the event is
        // still counted.
        if (level < items.size()) items[level]->click();
    } else if (r < 75) {
        logEvent("preferences: OK");
        appfixture::child<QPushButton>(*dialog, "okButton")->click();
    } else if (r < 85) {
        logEvent("preferences: Cancel");
        appfixture::child<QPushButton>(*dialog, "cancelButton")->click();
    } else if (r < 90) {
        logEvent("preferences: Escape");
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else if (r < 95) {
        logEvent("preferences: Return");
        QTest::keyClick(dialog, Qt::Key_Return);
    } else {
        logEvent("preferences: close box");
        dialog->close();
    }
    checkNow();
}

void Monkey::aboutEvent() {
    const int r = percent();
    ++sent_;
    if (r < 60) {
        logEvent("about: OK");
        appfixture::child<QPushButton>(appfixture::aboutDialog(), "okButton")->click();
    } else if (r < 75) {
        logEvent("about: Return");
        QTest::keyClick(&appfixture::aboutDialog(), Qt::Key_Return);
    } else if (r < 85) {
        logEvent("about: Escape");
        QTest::keyClick(&appfixture::aboutDialog(), Qt::Key_Escape);
    } else {
        logEvent("about: close box");
        appfixture::aboutDialog().close();
    }
    checkNow();
}

// At the deepest nesting the monkey only closes what is open, so that the loops unwind.
void Monkey::closeWithoutNesting() {
    // Neither counts an event nor checks: the levels below do their own checks once their loops
    // return.
    if (dialogOpen()) {
        logEvent("too deep: the dialog is closed");
        static_cast<QDialog*>(QApplication::activeModalWidget())->reject();
    } else if (QMessageBox* box = appfixture::visibleMessageBox()) {
        logEvent("too deep: question: Yes");
        observer_.expectNewGameAfterQuestion(box);
        box->button(QMessageBox::Yes)->click();
    }
}

// Takes one step per call. After a dialog is closed sent_ still equals or exceeds the budget, so a
// later tick comes back here and triggers Exit.
void Monkey::endSession() {
    if (dialogOpen()) {
        logEvent("events spent: the dialog is closed");
        static_cast<QDialog*>(QApplication::activeModalWidget())->reject();
        return;
    }
    logEvent("events spent: Game > Exit");
    appfixture::menuAction("actionExit")->trigger();
}

void Monkey::legalMoveClick() {
    // Without a legal move the modulo below would divide by zero, so a plain left click at one
    // random point is sent instead.
    if (appfixture::gameController().moveCount() <= 0) {
        const QPoint at = randomPoint();
        pressAt(at, Qt::LeftButton);
        if (failure_.isEmpty()) releaseAt(at, Qt::LeftButton);
        return;
    }
    // The list is used from index 1. With 7 moves and a draw of 20, 20 % 7 is 6 and move 7 is
    // taken.
    const game::TMove& m =
        appfixture::gameController().moves()[1 + rng_() % appfixture::gameController().moveCount()];
    // Both points are worked out before any event is sent, so they belong to the same move even if
    // handling the press changes the list.
    const QPoint from = appfixture::squarePoint(m.FromSq);
    const QPoint to = appfixture::squarePoint(m.ToSq);
    const Qt::MouseButton button = percent() < 80 ? Qt::LeftButton : randomButton();
    if (percent() < 50) moveTo(from);
    // Each step checks the state itself, so the rest of the move is dropped as soon as one of them
    // has failed.
    if (failure_.isEmpty()) pressAt(from, button);
    if (failure_.isEmpty() && percent() < 50) moveTo(to);
    if (failure_.isEmpty()) releaseAt(to, button);
}

// Sends a key to the board: the cursor's keys, Space, Enter and Esc at random, or a legal move
// played by them.
void Monkey::keyEvent() {
    static constexpr Qt::Key kKeys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,
                                        Qt::Key_Down,   Qt::Key_Home,     Qt::Key_End,
                                        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space,
                                        Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Escape};
    if (percent() < 30) return legalMoveByKeys();
    sendKey(kKeys[rng_() % std::size(kKeys)]);
}

void Monkey::sendKey(Qt::Key key) {
    ++sent_;
    logEvent("key " + QKeySequence(key).toString());
    // Space, Enter and Esc may release on the board.
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
        key == Qt::Key_Escape)
        observer_.releaseSent();
    QTest::keyClick(boardWidget(), key);
    checkNow();
}

void Monkey::legalMoveByKeys() {
    // With no move to play, Space is sent alone, which also avoids a modulo by zero.
    if (appfixture::gameController().moveCount() <= 0) return sendKey(Qt::Key_Space);
    const game::TMove& m =
        appfixture::gameController().moves()[1 + rng_() % appfixture::gameController().moveCount()];
    cursorTo(m.FromSq);
    if (failure_.isEmpty()) sendKey(Qt::Key_Space);
    if (failure_.isEmpty()) cursorTo(m.ToSq);
    if (failure_.isEmpty()) sendKey(percent() < 50 ? Qt::Key_Space : Qt::Key_Return);
}

// Presses the arrows that take the board's cursor to `square`, when the board takes keys.
void Monkey::cursorTo(std::int32_t square) {
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(square, column, row);
    // A disabled board takes no key: the steps stop after as many as cross the board.
    constexpr int kMostSteps = 14;
    for (int step = 0; step < kMostSteps && failure_.isEmpty(); ++step) {
        // Reads the cursor anew before every step, so a key that was refused is simply tried
        // again. The column is settled first, then the row, which grows upwards: from (2,1) to
        // (4,3) the keys are Right and then Up.
        if (boardWidget()->cursor() == QPoint(column, row)) return;
        const QPoint at = boardWidget()->cursor();
        if (at.x() != column) {
            sendKey(at.x() < column ? Qt::Key_Right : Qt::Key_Left);
        } else {
            sendKey(at.y() < row ? Qt::Key_Up : Qt::Key_Down);
        }
    }
}

void Monkey::pressAt(QPoint at, Qt::MouseButton button) {
    ++sent_;
    // Logs the point as chosen. A press at (0,0) is logged so, but delivered at (1,0).
    logEvent("press " + buttonText(button) + " " + pointText(at));
    QTest::mousePress(boardWidget(), button, {}, deliverable(at));
    // Remembers the button for the move events, which have to state what is held; releaseAt()
    // takes it out again.
    held_ |= button;
    checkNow();
}

void Monkey::moveTo(QPoint at) {
    ++sent_;
    logEvent("move " + pointText(at));
    // QTest moves the cursor through the window system when no button is held, and where the event
    // then lands depends on the windows around: sends it to the board instead.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(boardWidget()->mapToGlobal(at)),
                     Qt::NoButton, held_, Qt::NoModifier);
    QApplication::sendEvent(boardWidget(), &move);
    checkNow();
    // The cursor shape is compared only when the application is at rest, as inside a handler or a
    // search it may not yet match the square under the pointer.
    if (failure_.isEmpty() && idle()) {
        const QString wrong = observer_.checkCursor(
            boardgeometry::pointToSquare(boardWidget()->width(), at.x(), at.y()));
        if (!wrong.isEmpty()) fail(wrong);
    }
}

void Monkey::releaseAt(QPoint at, Qt::MouseButton button) {
    ++sent_;
    logEvent("release " + buttonText(button) + " " + pointText(at));
    // Told before the release goes out, because the move it completes may start a search, whose
    // hook can tick and check before mouseRelease() returns.
    observer_.releaseSent();
    QTest::mouseRelease(boardWidget(), button, {}, deliverable(at));
    held_ &= ~Qt::MouseButtons(button);
    checkNow();
}

// Queues a click that waits until the application next processes its events, as input does that
// arrives while a handler runs. A modal dialog open by then takes it away from the main window, as
// the window system does.
void Monkey::queueClick(QPoint at, Qt::MouseButton button) {
    ++sent_;
    logEvent("queued click " + buttonText(button) + " " + pointText(at));
    // The point and button are copied into the call, which runs only when events are next
    // processed, long after this function's arguments are gone.
    QMetaObject::invokeMethod(
        &queue_, [this, at, button] { deliverQueuedClick(at, button); }, Qt::QueuedConnection);
}

void Monkey::deliverQueuedClick(QPoint at, Qt::MouseButton button) {
    // Tests again at delivery what held when the click was queued: meanwhile the session may have
    // ended or failed, or a dialog may have opened. A dropped click stays counted in sent_.
    if (!active_ || !failure_.isEmpty() || appfixture::gameController().isQuitting() ||
        dialogOpen())
        return;
    if (depth_ >= kMaxNesting) return;
    nested([this, at, button] {
        logEvent("queued click delivered " + pointText(at));
        QTest::mousePress(boardWidget(), button, {}, deliverable(at));
        // Checks between press and release too, so a failure is pinned to the half that caused it.
        checkNow();
        observer_.releaseSent();
        if (failure_.isEmpty()) QTest::mouseRelease(boardWidget(), button, {}, deliverable(at));
        checkNow();
    });
}

void Monkey::newGame() {
    ++sent_;
    // Kept in case the key goes nowhere. The expectation must be set before the trigger, whose
    // handler runs at once, and is taken back if no new game was asked for.
    const Observer::SavedExpectation before = observer_.expectation();
    observer_.expectNewGame();
    if (percent() < 80) {
        logEvent("Game > New");
        appfixture::menuAction("actionNew")->trigger();
    } else {
        logEvent("key F2");
        const std::int64_t triggers = newTriggers_;
        QTest::keyClick(&appfixture::mainWindow(), Qt::Key_F2);
        // If the counter stood at 4 and still does, F2 did not trigger the action, for instance
        // because another window blocks the shortcut.
        if (newTriggers_ == triggers) {
            logEvent("(F2 reached no shortcut)");
            observer_.restore(before);
        }
    }
    checkNow();
}

// Opens Options > Preferences... or Help > About...; returns once the dialog has closed.
void Monkey::openDialog(QAction* item) {
    ++sent_;
    logEvent(item == appfixture::menuAction("actionPreferences") ? "Options > Preferences..."
                                                                 : "Help > About...");
    // Stays raised until trigger() returns. tick() uses it to hold still between the closing of a
    // dialog and the return of its loop; a count rather than a flag keeps nested calls apart.
    ++dialogsRunning_;
    item->trigger();
    --dialogsRunning_;
    checkNow();
}

void Monkey::exitProgram() {
    ++sent_;
    const int r = percent();
    if (r < 50) {
        logEvent("Game > Exit");
        appfixture::menuAction("actionExit")->trigger();
    } else if (r < 75) {
        logEvent("main window: close box");
        appfixture::mainWindow().close();
    } else {
        logEvent("key F10");
        QTest::keyClick(&appfixture::mainWindow(), Qt::Key_F10);
    }
    checkNow();
}

// Aims 60 of 100 points near the centre of one of the 32 squares, 25 anywhere in the picture, and
// 15 in a wider area that reaches past its edges.
QPoint Monkey::randomPoint() {
    const int r = percent();
    if (r < 60) {
        const QPoint centre = appfixture::squarePoint(1 + rng_() % 32);
        // A remainder of 0 to 36 less 18 gives -18 to 18.
        const int dx = static_cast<int>(rng_() % (2 * kJitter + 1)) - kJitter;
        const int dy = static_cast<int>(rng_() % (2 * kJitter + 1)) - kJitter;
        return centre + QPoint(dx, dy);
    }
    // The wider area starts at -80 and spans 560, so its coordinates run from -80 to 479; inside
    // the picture they run from 0 to 399.
    const int low = r < 85 ? 0 : -kOutside;
    const int span = r < 85 ? kPicture : kPicture + 2 * kOutside;
    const int x = low + static_cast<int>(rng_() % span);
    const int y = low + static_cast<int>(rng_() % span);
    return {x, y};
}

Qt::MouseButton Monkey::randomButton() {
    const int r = percent();
    if (r < 50) return Qt::LeftButton;
    if (r < 70) return Qt::RightButton;
    if (r < 85) return Qt::MiddleButton;
    if (r < 93) return Qt::BackButton;
    return Qt::ForwardButton;
}

void Monkey::logEvent(const QString& event) {
    const QString where =
        appfixture::gameController().isThinking() ? QStringLiteral(" searching") : QString();
    // Gives lines such as "#12 [2 searching] move (30,40)": event number, depth, and whether a
    // search runs. Callers raise sent_ first, so an event carries its own number.
    sessionLog_.append(QString("#%1 [%2%3] %4").arg(sent_).arg(depth_).arg(where, event));
    // Printing at once shows the events even if the process dies before fail() can report them.
    if (qEnvironmentVariableIsSet("QUINDLE_MONKEY_TRACE")) qInfo().noquote() << sessionLog_.back();
}

// Says whether no handler of the application is on the stack: the program's own event loop called
// the monkey, and no search runs.
bool Monkey::idle() const {
    // Depth 1 is a tick straight from the session's loop, and loop level 1 means no dialog has
    // opened another. The check at the start of a session runs at depth 0 and so does not count as
    // idle.
    return depth_ == 1 && QThread::currentThread()->loopLevel() == 1 &&
           !appfixture::gameController().isThinking();
}

void Monkey::checkNow() {
    if (!failure_.isEmpty()) return;
    if (qEnvironmentVariableIsSet("QUINDLE_MONKEY_TRACE"))
        qInfo() << "check depth" << depth_ << "running" << appfixture::gameController().isThinking()
                << "side" << appfixture::gameController().sideToMove() << "cell 14"
                << appfixture::gameController().board()[14];
    // The observer learns whether the application is at rest, as some rules can hold only then.
    const QString failure = observer_.check(idle());
    if (!failure.isEmpty()) fail(failure);
}

// Keeps the first failure with the seed, the levels and the session's events. The text is stored
// before anything is closed, because closing runs handlers that may check or warn again.
void Monkey::fail(const QString& failure) {
    if (!failure_.isEmpty()) return;
    failure_ = QString("%1\nseed %2, White level %3, Black level %4, session %5\nevents:\n%6")
                   .arg(failure)
                   .arg(seed_)
                   .arg(mode_.white)
                   .arg(mode_.black)
                   .arg(sessions_)
                   .arg(sessionLog_.join('\n'));
    active_ = false;
    // Dialogs are rejected and the controller told to quit so that the stacked handlers can
    // return; exit() then ends the event loops. The exit code is not read: run() reports through
    // failure_.
    if (appfixture::preferencesDialog().isVisible()) appfixture::preferencesDialog().reject();
    if (appfixture::aboutDialog().isVisible()) appfixture::aboutDialog().reject();
    appfixture::gameController().quit();
    QCoreApplication::exit(1);
}

}  // namespace robust
