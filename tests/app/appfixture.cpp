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

MainWindow*& mainWindowPointer() {
    static MainWindow* window = nullptr;
    return window;
}

}  // namespace

MainWindow& mainWindow() {
    MainWindow*& window = mainWindowPointer();
    if (window == nullptr) {
        accessibility::installFactory();
        window = new MainWindow;
    }
    return *window;
}

bool mainWindowExists() {
    return mainWindowPointer() != nullptr;
}

void destroyMainWindow() {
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
    cancelQuit();
    FixtureAccess::clearInput(gameController());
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

void showOnView(const game::TBoard& board) {
    boardView().showState(BoardState(board, gameController().sideToMove(), game::kNoResult));
}

void showTargets(const QList<std::int32_t>& squares) {
    const BoardState& shown = boardView().state();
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

std::uint64_t squareSet(const QList<int>& squares) {
    std::uint64_t set = 0;
    for (int s : squares)
        set |= std::uint64_t{1} << s;
    return set;
}

void activateMain() {
    mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
}

QPoint squarePoint(std::int32_t square) {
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

// The helper timers not yet run.
QList<QPointer<QTimer>>& pending() {
    static QList<QPointer<QTimer>> pending;
    return pending;
}

}  // namespace

void slowDownSearches() {
    game::SetMessageHook([] {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::microseconds(kSlowHookMicroseconds);
        while (std::chrono::steady_clock::now() < until) {
        }
        return eventPump().pumpIfDue();
    });
}

void cancelPending() {
    for (const QPointer<QTimer>& timer : pending())
        delete timer.data();
    pending().clear();
}

void whenReady(std::function<bool()> ready, std::function<void()> action, int limitMs,
               std::function<void()> onTimeout) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        if (ready()) {
            timer->stop();
            timer->deleteLater();
            action();
        } else if (clock->elapsed() > limitMs) {
            timer->stop();
            timer->deleteLater();
            if (onTimeout) onTimeout();
        }
    });
    pending().append(timer);
    timer->start();
}

void whenThinking(std::function<void()> action) {
    whenReady([] { return gameController().isThinking(); }, std::move(action));
}

void duringSearch(std::function<void()> action) {
    const std::int64_t before = pumpCount();
    whenReady([before] { return gameController().isThinking() && pumpCount() > before; },
              std::move(action));
}

void whenMessageBoxShows(std::function<void(QMessageBox*)> action) {
    whenReady([] { return visibleMessageBox() != nullptr; },
              [action = std::move(action)] { action(visibleMessageBox()); });
}

void answerMessageBox(QMessageBox::StandardButton button, bool* shown, QString* text) {
    if (shown != nullptr) *shown = false;
    whenMessageBoxShows([=](QMessageBox* box) {
        if (shown != nullptr) *shown = true;
        if (text != nullptr) *text = box->text();
        box->button(button)->click();
    });
}

void closeMessageBox(bool* shown) {
    *shown = false;
    whenMessageBoxShows([shown](QMessageBox* box) {
        *shown = true;
        box->button(QMessageBox::No)->click();
    });
}

std::int64_t countFromEnvironment(const char* name, std::int64_t fallback) {
    bool ok = false;
    const std::int64_t n = qEnvironmentVariableIntValue(name, &ok);
    return ok && n > 0 ? n : fallback;
}

}  // namespace appfixture
