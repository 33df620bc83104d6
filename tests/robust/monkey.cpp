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

Monkey* running = nullptr;
QtMessageHandler previousHandler = nullptr;

// Warnings that the offscreen platform and QTest print in normal operation: the board
// refusing input while disabled, and fixed-size windows.
bool Expected(const QString& message) {
    return message.contains(QLatin1String("propagateSizeHints")) ||
           message.contains(QLatin1String("not accepted by receiving widget"));
}

void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (running != nullptr && type != QtInfoMsg && type != QtDebugMsg && !Expected(message))
        running->Warned(message);
    if (previousHandler != nullptr) previousHandler(type, context, message);
}

constexpr std::uint32_t kHookOdds = 150;  // one event per this many hook calls, on average
constexpr int kJitter = 18;
constexpr int kPicture = 400;
constexpr int kOutside = 80;
constexpr int kLevelWeights[4] = {35, 45, 18, 2};

QString PointText(QPoint p) {
    return QString("(%1,%2)").arg(p.x()).arg(p.y());
}

QString ButtonText(Qt::MouseButton b) {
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

// QTest takes the null point for the widget's centre: nudge the corner off it.
QPoint Deliverable(QPoint p) {
    return p.isNull() ? QPoint(1, 0) : p;
}

BoardView* Board() {
    return &appfixture::View();
}

}  // namespace

Monkey::Monkey(std::uint32_t seed, MonkeyMode mode, std::int64_t events)
    : rng_(seed), seed_(seed), mode_(mode), budget_(events) {
    running = this;
    game::SetMessageHook(&Monkey::Hook);
    previousHandler = qInstallMessageHandler(&WatchMessages);
}

void Monkey::Warned(const QString& message) {
    Fail("Qt warns: " + message);
}

Monkey::~Monkey() {
    qInstallMessageHandler(previousHandler);
    running = nullptr;
    appfixture::Pump().install();
}

bool Monkey::Hook() {
    if (running != nullptr && running->active_ && running->rng_() % kHookOdds == 0)
        running->Tick(Origin::Hook);
    return appfixture::Pump().pumpIfDue();
}

QString Monkey::Run() {
    while (sent_ < budget_ && failure_.isEmpty())
        RunSession();
    return failure_;
}

void Monkey::RunSession() {
    ++sessions_;
    sessionLog_.clear();
    observer_ = Observer{};
    Log(QString("session %1: White level %2, Black level %3")
            .arg(sessions_)
            .arg(mode_.white)
            .arg(mode_.black));
    appfixture::StartGame(mode_.white, mode_.black);
    appfixture::Window().activateWindow();
    CheckNow();
    // Qt does not fire a timer again while its handler runs, so every level of nesting
    // has a timer of its own, running while the level below it acts.
    std::vector<std::unique_ptr<QTimer>> timers;
    for (int level = 0; level <= kMaxNesting + 1; ++level) {
        timers.push_back(std::make_unique<QTimer>());
        timers.back()->setInterval(0);
        QObject::connect(timers.back().get(), &QTimer::timeout, &queue_,
                         [this] { Tick(Origin::Timer); });
    }
    timers_ = &timers;
    QObject::connect(appfixture::Action("actionNew"), &QAction::triggered, &queue_,
                     [this] { ++newTriggers_; });
    active_ = true;
    timers.front()->start();
    if (failure_.isEmpty()) QApplication::exec();
    active_ = false;
    timers_ = nullptr;
    QObject::disconnect(appfixture::Action("actionNew"), nullptr, &queue_, nullptr);
    questions_ +=
        observer_.QuestionsAsked(1) + observer_.QuestionsAsked(2) + observer_.QuestionsAsked(3);
    if (!failure_.isEmpty()) return;
    if (appfixture::VisibleMessageBox() != nullptr) Fail("a question outlives the application");
    if (appfixture::Preferences().isVisible() || appfixture::About().isVisible())
        Fail("a dialog outlives the application");
    if (appfixture::Game().isThinking()) Fail("a search outlives the application");
}

void Monkey::Tick(Origin origin) {
    if (!active_ || !failure_.isEmpty() || appfixture::Game().isQuitting()) return;
    // The timer acts in a loop that has opened since the monkey's last event (a dialog, the
    // question), not where a handler merely pumps events: inside a search, events come from
    // the hook, at moments the generator picks.
    const int loopLevel = QThread::currentThread()->loopLevel();
    if (origin == Origin::Timer && depth_ > 0 && loopLevel <= loopLevels_[depth_]) return;
    if (depth_ >= kMaxNesting) return CloseWithoutNesting();
    // A dialog closed but not yet returned from its loop: no person is that quick.
    if (dialogsRunning_ > 0 && !DialogOpen()) return;
    // A look before acting: what opened since the last event (the question) is seen first.
    Nested([this, origin] {
        CheckNow();
        if (failure_.isEmpty()) Act(origin);
    });
}

void Monkey::Nested(const std::function<void()>& action) {
    ++depth_;
    loopLevels_[depth_] = QThread::currentThread()->loopLevel();
    QTimer& inner = *(*timers_)[depth_];
    const bool innerWasActive = inner.isActive();
    inner.start();
    action();
    if (!innerWasActive) inner.stop();
    --depth_;
}

void Monkey::Act(Origin origin) {
    if (sent_ >= budget_) {
        EndSession();
    } else if (DialogOpen()) {
        DialogEvent();
    } else if (appfixture::VisibleMessageBox() != nullptr && Percent() < 40) {
        QuestionEvent();
    } else {
        MainWindowEvent(origin);
    }
}

void Monkey::MainWindowEvent(Origin origin) {
    const int r = Percent();
    if (origin == Origin::Hook) {
        if (r < 10) return Press(RandomPoint(), RandomButton());
        if (r < 20) return Release(RandomPoint(), RandomButton());
        if (r < 25) return MoveTo(RandomPoint());
        if (r < 40) return QueueClick(RandomPoint(), RandomButton());
        if (r < 60) return NewGame();
        if (r < 72) return OpenDialog(appfixture::Action("actionPreferences"));
        if (r < 84) return OpenDialog(appfixture::Action("actionAbout"));
        if (r < 86) return Exit();
        if (r < 93) return KeyEvent();
        return LegalMoveClick();
    }
    if (r < 10) return Press(RandomPoint(), RandomButton());
    if (r < 20) return MoveTo(RandomPoint());
    if (r < 30) return Release(RandomPoint(), RandomButton());
    if (r < 36) return QueueClick(RandomPoint(), RandomButton());
    if (r == 36) return NewGame();
    if (r == 37) return OpenDialog(appfixture::Action("actionPreferences"));
    if (r == 38) return OpenDialog(appfixture::Action("actionAbout"));
    if (r == 39 && Percent() < 20) return Exit();
    if (r < 55) return KeyEvent();
    LegalMoveClick();
}

void Monkey::QuestionEvent() {
    QMessageBox* box = appfixture::VisibleMessageBox();
    const int r = Percent();
    ++sent_;
    if (r < 70) {
        Log("question: Yes");
        observer_.ExpectNewGameAfterQuestion(box);
        box->button(QMessageBox::Yes)->click();
    } else if (r < 78) {
        Log("question: No");
        box->button(QMessageBox::No)->click();
    } else if (r < 84) {
        Log("question: Escape");
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (r < 90) {
        Log("question: close box");
        box->close();
    } else if (r < 95) {
        Log("question: key Y");
        observer_.ExpectNewGameAfterQuestion(box);
        QTest::keyClick(box, Qt::Key_Y);
    } else {
        Log("question: Return");
        QTest::keyClick(box, Qt::Key_Return);
    }
    CheckNow();
}

void Monkey::DialogEvent() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == &appfixture::Preferences()) return PreferencesEvent();
    if (dialog == &appfixture::About()) return AboutEvent();
    Fail("an unknown modal window is open: " + dialog->windowTitle());
}

void Monkey::PreferencesEvent() {
    PreferencesDialog* dialog = &appfixture::Preferences();
    const int r = Percent();
    ++sent_;
    if (r < 60) {
        RadioGroup* group = r < 30 ? appfixture::WhiteGroup() : appfixture::BlackGroup();
        const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
        int pick = Percent();
        int level = 0;
        while (level < 3 && pick >= kLevelWeights[level])
            pick -= kLevelWeights[level++];
        Log(QString("preferences: %1 item %2").arg(r < 30 ? "White" : "Black").arg(level));
        if (level < items.size()) items[level]->click();
    } else if (r < 75) {
        Log("preferences: OK");
        appfixture::Child<QPushButton>(*dialog, "okButton")->click();
    } else if (r < 85) {
        Log("preferences: Cancel");
        appfixture::Child<QPushButton>(*dialog, "cancelButton")->click();
    } else if (r < 90) {
        Log("preferences: Escape");
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else if (r < 95) {
        Log("preferences: Return");
        QTest::keyClick(dialog, Qt::Key_Return);
    } else {
        Log("preferences: close box");
        dialog->close();
    }
    CheckNow();
}

void Monkey::AboutEvent() {
    const int r = Percent();
    ++sent_;
    if (r < 60) {
        Log("about: OK");
        appfixture::Child<QPushButton>(appfixture::About(), "okButton")->click();
    } else if (r < 75) {
        Log("about: Return");
        QTest::keyClick(&appfixture::About(), Qt::Key_Return);
    } else if (r < 85) {
        Log("about: Escape");
        QTest::keyClick(&appfixture::About(), Qt::Key_Escape);
    } else {
        Log("about: close box");
        appfixture::About().close();
    }
    CheckNow();
}

// As deep as the monkey goes: it only closes what is open, so that the loops unwind.
void Monkey::CloseWithoutNesting() {
    if (DialogOpen()) {
        Log("too deep: the dialog is closed");
        static_cast<QDialog*>(QApplication::activeModalWidget())->reject();
    } else if (QMessageBox* box = appfixture::VisibleMessageBox()) {
        Log("too deep: question: Yes");
        observer_.ExpectNewGameAfterQuestion(box);
        box->button(QMessageBox::Yes)->click();
    }
}

void Monkey::EndSession() {
    if (DialogOpen()) {
        Log("events spent: the dialog is closed");
        static_cast<QDialog*>(QApplication::activeModalWidget())->reject();
        return;
    }
    Log("events spent: Game > Exit");
    appfixture::Action("actionExit")->trigger();
}

void Monkey::LegalMoveClick() {
    if (appfixture::Game().moveCount() <= 0) {
        const QPoint at = RandomPoint();
        Press(at, Qt::LeftButton);
        if (failure_.isEmpty()) Release(at, Qt::LeftButton);
        return;
    }
    const game::TMove& m = appfixture::Game().moves()[1 + rng_() % appfixture::Game().moveCount()];
    const QPoint from = appfixture::SquarePoint(m.FromSq);
    const QPoint to = appfixture::SquarePoint(m.ToSq);
    const Qt::MouseButton button = Percent() < 80 ? Qt::LeftButton : RandomButton();
    if (Percent() < 50) MoveTo(from);
    if (failure_.isEmpty()) Press(from, button);
    if (failure_.isEmpty() && Percent() < 50) MoveTo(to);
    if (failure_.isEmpty()) Release(to, button);
}

// A key on the board: the cursor's keys, Space, Enter and Esc at random, or a legal move
// played by them.
void Monkey::KeyEvent() {
    static constexpr Qt::Key kKeys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,
                                        Qt::Key_Down,   Qt::Key_Home,     Qt::Key_End,
                                        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space,
                                        Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Escape};
    if (Percent() < 30) return LegalMoveByKeys();
    Key(kKeys[rng_() % std::size(kKeys)]);
}

void Monkey::Key(Qt::Key key) {
    ++sent_;
    Log("key " + QKeySequence(key).toString());
    // Space, Enter and Esc may release on the board.
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
        key == Qt::Key_Escape)
        observer_.ReleaseSent();
    QTest::keyClick(Board(), key);
    CheckNow();
}

void Monkey::LegalMoveByKeys() {
    if (appfixture::Game().moveCount() <= 0) return Key(Qt::Key_Space);
    const game::TMove& m = appfixture::Game().moves()[1 + rng_() % appfixture::Game().moveCount()];
    CursorTo(m.FromSq);
    if (failure_.isEmpty()) Key(Qt::Key_Space);
    if (failure_.isEmpty()) CursorTo(m.ToSq);
    if (failure_.isEmpty()) Key(Percent() < 50 ? Qt::Key_Space : Qt::Key_Return);
}

// The arrows that take the board's cursor to `square`, when the board takes keys.
void Monkey::CursorTo(std::int32_t square) {
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(square, column, row);
    // A disabled board takes no key: the steps stop after as many as cross the board.
    constexpr int kMostSteps = 14;
    for (int step = 0; step < kMostSteps && failure_.isEmpty(); ++step) {
        if (Board()->cursor() == QPoint(column, row)) return;
        const QPoint at = Board()->cursor();
        if (at.x() != column) {
            Key(at.x() < column ? Qt::Key_Right : Qt::Key_Left);
        } else {
            Key(at.y() < row ? Qt::Key_Up : Qt::Key_Down);
        }
    }
}

void Monkey::Press(QPoint at, Qt::MouseButton button) {
    ++sent_;
    Log("press " + ButtonText(button) + " " + PointText(at));
    QTest::mousePress(Board(), button, {}, Deliverable(at));
    held_ |= button;
    CheckNow();
}

void Monkey::MoveTo(QPoint at) {
    ++sent_;
    Log("move " + PointText(at));
    // QTest moves the cursor through the window system when no button is held, and where
    // the event then lands depends on the windows around: send it to the board instead.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(Board()->mapToGlobal(at)),
                     Qt::NoButton, held_, Qt::NoModifier);
    QApplication::sendEvent(Board(), &move);
    CheckNow();
    if (failure_.isEmpty() && Idle()) {
        const QString wrong =
            observer_.CheckCursor(boardgeometry::pointToSquare(Board()->width(), at.x(), at.y()));
        if (!wrong.isEmpty()) Fail(wrong);
    }
}

void Monkey::Release(QPoint at, Qt::MouseButton button) {
    ++sent_;
    Log("release " + ButtonText(button) + " " + PointText(at));
    observer_.ReleaseSent();
    QTest::mouseRelease(Board(), button, {}, Deliverable(at));
    held_ &= ~Qt::MouseButtons(button);
    CheckNow();
}

// A click that waits in the queue until the application next processes its events, as
// input does that arrives while a handler runs. A modal dialog open by then takes it away
// from the main window, as the window system does.
void Monkey::QueueClick(QPoint at, Qt::MouseButton button) {
    ++sent_;
    Log("queued click " + ButtonText(button) + " " + PointText(at));
    QMetaObject::invokeMethod(
        &queue_, [this, at, button] { DeliverQueuedClick(at, button); }, Qt::QueuedConnection);
}

void Monkey::DeliverQueuedClick(QPoint at, Qt::MouseButton button) {
    if (!active_ || !failure_.isEmpty() || appfixture::Game().isQuitting() || DialogOpen()) return;
    if (depth_ >= kMaxNesting) return;
    Nested([this, at, button] {
        Log("queued click delivered " + PointText(at));
        QTest::mousePress(Board(), button, {}, Deliverable(at));
        CheckNow();
        observer_.ReleaseSent();
        if (failure_.isEmpty()) QTest::mouseRelease(Board(), button, {}, Deliverable(at));
        CheckNow();
    });
}

void Monkey::NewGame() {
    ++sent_;
    const Observer::SavedExpectation before = observer_.Expectation();
    observer_.ExpectNewGame();
    if (Percent() < 80) {
        Log("Game > New");
        appfixture::Action("actionNew")->trigger();
    } else {
        Log("key F2");
        const std::int64_t triggers = newTriggers_;
        QTest::keyClick(&appfixture::Window(), Qt::Key_F2);
        if (newTriggers_ == triggers) {
            Log("(F2 reached no shortcut)");
            observer_.Restore(before);
        }
    }
    CheckNow();
}

// Options > Preferences... or Help > About...: returns once the dialog has closed.
void Monkey::OpenDialog(QAction* item) {
    ++sent_;
    Log(item == appfixture::Action("actionPreferences") ? "Options > Preferences..."
                                                        : "Help > About...");
    ++dialogsRunning_;
    item->trigger();
    --dialogsRunning_;
    CheckNow();
}

void Monkey::Exit() {
    ++sent_;
    const int r = Percent();
    if (r < 50) {
        Log("Game > Exit");
        appfixture::Action("actionExit")->trigger();
    } else if (r < 75) {
        Log("main window: close box");
        appfixture::Window().close();
    } else {
        Log("key F10");
        QTest::keyClick(&appfixture::Window(), Qt::Key_F10);
    }
    CheckNow();
}

QPoint Monkey::RandomPoint() {
    const int r = Percent();
    if (r < 60) {
        const QPoint centre = appfixture::SquarePoint(1 + rng_() % 32);
        const int dx = static_cast<int>(rng_() % (2 * kJitter + 1)) - kJitter;
        const int dy = static_cast<int>(rng_() % (2 * kJitter + 1)) - kJitter;
        return centre + QPoint(dx, dy);
    }
    const int low = r < 85 ? 0 : -kOutside;
    const int span = r < 85 ? kPicture : kPicture + 2 * kOutside;
    const int x = low + static_cast<int>(rng_() % span);
    const int y = low + static_cast<int>(rng_() % span);
    return {x, y};
}

Qt::MouseButton Monkey::RandomButton() {
    const int r = Percent();
    if (r < 50) return Qt::LeftButton;
    if (r < 70) return Qt::RightButton;
    if (r < 85) return Qt::MiddleButton;
    if (r < 93) return Qt::BackButton;
    return Qt::ForwardButton;
}

void Monkey::Log(const QString& event) {
    const QString where =
        appfixture::Game().isThinking() ? QStringLiteral(" searching") : QString();
    sessionLog_.append(QString("#%1 [%2%3] %4").arg(sent_).arg(depth_).arg(where, event));
    if (qEnvironmentVariableIsSet("QUINDLE_MONKEY_TRACE")) qInfo().noquote() << sessionLog_.back();
}

// No handler of the application is on the stack: the program's own event loop called the
// monkey, and no search runs.
bool Monkey::Idle() const {
    return depth_ == 1 && QThread::currentThread()->loopLevel() == 1 &&
           !appfixture::Game().isThinking();
}

void Monkey::CheckNow() {
    if (!failure_.isEmpty()) return;
    if (qEnvironmentVariableIsSet("QUINDLE_MONKEY_TRACE"))
        qInfo() << "check depth" << depth_ << "running" << appfixture::Game().isThinking() << "side"
                << appfixture::Game().sideToMove() << "cell 14" << appfixture::Game().board()[14];
    const QString failure = observer_.Check(Idle());
    if (!failure.isEmpty()) Fail(failure);
}

void Monkey::Fail(const QString& failure) {
    if (!failure_.isEmpty()) return;
    failure_ = QString("%1\nseed %2, White level %3, Black level %4, session %5\nevents:\n%6")
                   .arg(failure)
                   .arg(seed_)
                   .arg(mode_.white)
                   .arg(mode_.black)
                   .arg(sessions_)
                   .arg(sessionLog_.join('\n'));
    active_ = false;
    if (appfixture::Preferences().isVisible()) appfixture::Preferences().reject();
    if (appfixture::About().isVisible()) appfixture::About().reject();
    appfixture::Game().quit();
    QCoreApplication::exit(1);
}

}  // namespace robust
