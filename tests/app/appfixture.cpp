/*
 * Drives one shared main window for the application's tests: it starts games, sets positions,
 * sends mouse input and reads the drawn picture back. The accessors reach the controller, view and
 * dialogs through mainWindow(), which builds the window at its first use. For moments when the
 * test itself is blocked, in a dialog's loop or a search, the waiting helpers take an action and
 * run it later from the event loop, so they must be called before the call that blocks. They are
 * kept in one pending list, from which cancelPending removes those still waiting.
 */
#include "appfixture.h"

#include "accessibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "boardimage.h"
#include "boardstate.h"
#include "boardview.h"
#include "eventpump.h"
#include "fixtureaccess.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "oracle/notation.h"
#include "preferences.h"
#include "preferencesdialog.h"
#include "radiogroup.h"

namespace appfixture {

namespace {

// Returns a reference, so that creating and destroying the window change the same pointer.
MainWindow*& mainWindowPointer() {
    static MainWindow* window = nullptr;
    return window;
}

}  // namespace

MainWindow& mainWindow() {
    MainWindow*& window = mainWindowPointer();
    if (window == nullptr) {
        // Comes before the window is built, so the factory is in place when its widgets come into
        // being.
        accessibility::installFactory();
        window = new MainWindow;
    }
    return *window;
}

// Unlike mainWindow(), this does not create the window.
bool mainWindowExists() {
    return mainWindowPointer() != nullptr;
}

void destroyMainWindow() {
    // The pointer is cleared before the deletion runs, so mainWindowExists() is already false
    // while the window is being destroyed. Without a window this does nothing.
    delete std::exchange(mainWindowPointer(), nullptr);
}

GameController& gameController() {
    return FixtureAccess::game(mainWindow());
}

BoardView& boardView() {
    return *child<BoardView>(mainWindow(), "boardView");
}

PreferencesDialog& preferencesDialog() {
    return FixtureAccess::preferences(mainWindow());
}

AboutDialog& aboutDialog() {
    return FixtureAccess::about(mainWindow());
}

RadioGroup* whiteGroup() {
    return child<RadioGroup>(preferencesDialog(), "whiteGroup");
}

RadioGroup* blackGroup() {
    return child<RadioGroup>(preferencesDialog(), "blackGroup");
}

EventPump& eventPump() {
    return FixtureAccess::eventPump(gameController());
}

std::int64_t pumpCount() {
    return FixtureAccess::pumpCount(eventPump());
}

void cancelQuit() {
    FixtureAccess::cancelQuit(gameController());
}

QAction* menuAction(const char* name) {
    return child<QAction>(mainWindow(), name);
}

void startGame(std::int32_t white, std::int32_t black) {
    MainWindow& window = mainWindow();
    // A pending quit and input left from before are cleared first, so that they do not reach the
    // new game.
    cancelQuit();
    FixtureAccess::clearInput(gameController());
    // The players are set before showLevels and startGame run, so that both find the new values.
    preferences::WhitePlayer = white;
    preferences::BlackPlayer = black;
    FixtureAccess::showLevels(preferencesDialog());
    boardView().setEnabled(true);
    if (!window.isVisible()) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qWarning("the main window is not exposed");
    }
    gameController().startGame();
}

void setPosition(std::string_view position, std::int32_t side) {
    FixtureAccess::setPosition(gameController(), oracle::Board(position), side);
}

void redraw() {
    gameController().redraw();
}

// Changes the view alone: the controller lends its side to move but keeps its own board.
void showOnView(const game::TBoard& board) {
    boardView().showState(BoardState(board, gameController().sideToMove(), game::kNoResult));
}

void showTargets(const QList<std::int32_t>& squares) {
    const BoardState& shown = boardView().state();
    // The new squares are added to the targets already shown, and the selection stays.
    boardView().showState(shown.withSelection(shown.selectedSquare(), shown.targets() + squares));
}

int countChanged(const game::TBoard& a, const game::TBoard& b) {
    int n = 0;
    for (int s = 1; s <= 32; ++s)
        n += a[s] != b[s] ? 1 : 0;
    return n;
}

std::int32_t countMoves(const game::TBoard& board, std::int32_t side) {
    game::TMoveList moves{};
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    return count;
}

// Square n becomes bit n, so order and duplicates drop out: 1, 3, 3 gives 2 + 8 = 10. Square 32
// needs bit 32, hence the 64-bit type.
std::uint64_t squareSet(const QList<int>& squares) {
    std::uint64_t set = 0;
    for (int s : squares)
        set |= std::uint64_t{1} << s;
    return set;
}

void activateMain() {
    mainWindow().activateWindow();
    // A failure here returns from this helper, not from the test that called it.
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
}

QPoint squarePoint(std::int32_t square) {
    // Computed from the view's present width, so a point taken before a resize is out of date
    // after it.
    return boardimage::squareCentre(boardView().width(), square);
}

void pressAt(QPoint point, Qt::MouseButton button) {
    QTest::mousePress(&boardView(), button, {}, point);
}

void moveTo(QPoint point) {
    QTest::mouseMove(&boardView(), point);
}

void releaseAt(QPoint point, Qt::MouseButton button) {
    QTest::mouseRelease(&boardView(), button, {}, point);
}

// The pointer is moved ahead of the press and of the release, so the view gets a move event to
// each square first.
void play(std::int32_t from, std::int32_t to) {
    moveTo(squarePoint(from));
    pressAt(squarePoint(from));
    moveTo(squarePoint(to));
    releaseAt(squarePoint(to));
}

QImage boardPicture() {
    return boardimage::sampleLogical(devicePicture(), pictureScale());
}

const QImage& devicePicture() {
    return FixtureAccess::picture(boardView());
}

qreal pictureScale() {
    return FixtureAccess::pictureScale(boardView());
}

bool cursorShown() {
    return FixtureAccess::cursorShown(boardView());
}

// Reports the first square that differs, in ascending order; an empty string means agreement. A
// picture that cannot be read counts as a disagreement.
QString pictureDisagreement() {
    const std::optional<game::TBoard> shown = boardimage::readBoard(boardPicture());
    if (!shown) return QStringLiteral("the board picture cannot be read");
    for (int s = 1; s <= 32; ++s) {
        if ((*shown)[s] != gameController().board()[s])
            return QString("the picture shows %1 on square %2, the board holds %3")
                .arg((*shown)[s])
                .arg(s)
                .arg(gameController().board()[s]);
    }
    return {};
}

void comparePictureWithBoard() {
    const QString disagreement = pictureDisagreement();
    QVERIFY2(disagreement.isEmpty(), qPrintable(disagreement));
}

QMessageBox* visibleMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible()) return box;
    }
    return nullptr;
}

namespace {

// Holds the helpers (timers and watches) that have not acted yet.
QList<QPointer<QObject>>& pending() {
    // QPointer entries turn null when a helper deletes itself, so finished helpers may stay in the
    // list.
    static QList<QPointer<QObject>> pending;
    return pending;
}

// Runs `action` from the event loop once `ready` holds, polling at every pass; gives up
// after `limitMs`.
void whenReady(std::function<bool()> ready, std::function<void()> action, int limitMs = 20000) {
    auto* timer = new QTimer;
    // Shared, because the lambda below captures by value and must keep the clock after this
    // function returns.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        if (ready() || clock->elapsed() > limitMs) {
            // Stopped before the action, which may run an event loop in which the timer would fire
            // again.
            timer->stop();
            timer->deleteLater();
            // Asked again, because the limit may have ended the wait; the action is then dropped.
            if (ready()) action();
        }
    });
    pending().append(timer);
    timer->start();
}

// Watches the application's events for the Show event of a widget that `wanted` accepts, and
// then posts `action` for it, which the event loop that the showing call enters runs. A widget
// shown already when the watch starts gets the action at the loop's next pass.
class ShowWatch : public QObject {
public:
    ShowWatch(std::function<bool(QWidget*)> wanted, std::function<void(QWidget*)> action,
              QWidget* shownAlready)
        : wanted_(std::move(wanted)), action_(std::move(action)) {
        if (shownAlready != nullptr) {
            post(shownAlready);
        } else {
            // A filter on the application object sees the events of the widgets in its thread, so
            // the widget need not exist yet.
            QCoreApplication::instance()->installEventFilter(this);
        }
    }
    ~ShowWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    ShowWatch(const ShowWatch&) = delete;
    ShowWatch& operator=(const ShowWatch&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Spontaneous Show events come from the window system, for instance on restoring a window,
        // and are passed over. The widget type is tested before the cast.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType() &&
            wanted_(static_cast<QWidget*>(watched))) {
            // Removed at the first match, so that the watch acts once.
            QCoreApplication::instance()->removeEventFilter(this);
            post(static_cast<QWidget*>(watched));
        }
        // The event is never swallowed, so the widget is shown as usual.
        return false;
    }

private:
    void post(QWidget* widget) {
        // Queued, so the action runs after the Show event is handled, in the dialog's own loop if
        // it is modal. With the watch as context, deleting it also cancels the posted call.
        QMetaObject::invokeMethod(
            this,
            [this, shown = QPointer<QWidget>(widget)] {
                // The action may run loops that delete this watch: it runs from a copy.
                const std::function<void(QWidget*)> action = action_;
                deleteLater();
                // The widget may have been destroyed between the post and this call.
                if (shown != nullptr) action(shown);
            },
            Qt::QueuedConnection);
    }

    std::function<bool(QWidget*)> wanted_;
    std::function<void(QWidget*)> action_;
};

void watchShow(std::function<bool(QWidget*)> wanted, std::function<void(QWidget*)> action,
               QWidget* shownAlready) {
    pending().append(new ShowWatch(std::move(wanted), std::move(action), shownAlready));
}

}  // namespace

void slowDownSearches() {
    // Each call of the hook spins for the set time before pumping, which stretches a search enough
    // for a test to act during it.
    game::SetMessageHook([] {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::microseconds(kSlowHookMicroseconds);
        while (std::chrono::steady_clock::now() < until) {
        }
        return eventPump().pumpIfDue();
    });
}

// Deleting a helper also ends its timer, connections and posted calls. For one that is already
// gone the pointer is null and the deletion does nothing.
void cancelPending() {
    for (const QPointer<QObject>& helper : pending())
        delete helper.data();
    pending().clear();
}

void whenShown(QWidget* widget, std::function<void()> action) {
    // A widget already visible would send no further Show event, so it is passed on for an
    // immediate post.
    watchShow([widget](QWidget* shown) { return shown == widget; },
              [action = std::move(action)](QWidget* /*shown*/) { action(); },
              widget->isVisible() ? widget : nullptr);
}

// Posted when the turn starts, the action runs at its first processing of messages; a turn
// that ends before any leaves it to the next one.
void whenThinking(std::function<void()> action) {
    auto* watch = new QObject;
    pending().append(watch);
    // Shared by the copies of `run`, of which several may be queued when turns start in quick
    // succession; the first to act shuts out the others.
    auto done = std::make_shared<bool>(false);
    const auto run = [watch, done, action = std::move(action)] {
        // A turn that is already over returns without setting `done`, so the connection stays for
        // the next turn.
        if (*done || !gameController().isThinking()) return;
        *done = true;
        // The action may run loops that delete the watch: it runs from a copy.
        const std::function<void()> copy = action;
        watch->deleteLater();
        copy();
    };
    QObject::connect(&gameController(), &GameController::thinkingChanged, watch,
                     [watch, run](bool thinking) {
                         if (thinking) QMetaObject::invokeMethod(watch, run, Qt::QueuedConnection);
                     });
    // A turn in progress has sent its signal already, so the action is posted directly.
    if (gameController().isThinking()) QMetaObject::invokeMethod(watch, run, Qt::QueuedConnection);
}

// No signal marks a pump of the engine's hook: the count of pumps is polled.
void duringSearch(std::function<void()> action) {
    // Taken now, so that pumps of earlier searches do not count: with 7 before, the action waits
    // for an 8th while the controller is thinking.
    const std::int64_t before = pumpCount();
    whenReady([before] { return gameController().isThinking() && pumpCount() > before; },
              std::move(action));
}

void whenMessageBoxShows(std::function<void(QMessageBox*)> action) {
    watchShow(
        [](QWidget* shown) { return qobject_cast<QMessageBox*>(shown) != nullptr; },
        [action = std::move(action)](QWidget* shown) { action(static_cast<QMessageBox*>(shown)); },
        visibleMessageBox());
}

// `shown` and `text` are written when the box appears, so they must outlive the wait. `shown` is
// set to false at once and stays so if no box comes.
void answerMessageBox(QMessageBox::StandardButton button, bool* shown, QString* text) {
    if (shown != nullptr) *shown = false;
    whenMessageBoxShows([=](QMessageBox* box) {
        if (shown != nullptr) *shown = true;
        // Read before the click, which closes the box.
        if (text != nullptr) *text = box->text();
        box->button(button)->click();
    });
}

std::int64_t countFromEnvironment(const char* name, std::int64_t fallback) {
    bool ok = false;
    const std::int64_t n = qEnvironmentVariableIntValue(name, &ok);
    // An unset variable, text that is not a number, zero and negative numbers give the fallback.
    return ok && n > 0 ? n : fallback;
}

}  // namespace appfixture
