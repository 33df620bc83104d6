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

MainWindow*& WindowPointer() {
    static MainWindow* window = nullptr;
    return window;
}

}  // namespace

MainWindow& Window() {
    MainWindow*& window = WindowPointer();
    if (window == nullptr) {
        accessibility::installFactory();
        window = new MainWindow;
    }
    return *window;
}

bool WindowExists() {
    return WindowPointer() != nullptr;
}

void DestroyWindow() {
    delete std::exchange(WindowPointer(), nullptr);
}

GameController& Game() {
    return FixtureAccess::game(Window());
}

BoardView& View() {
    return *Child<BoardView>(Window(), "boardView");
}

PreferencesDialog& Preferences() {
    return FixtureAccess::preferences(Window());
}

AboutDialog& About() {
    return FixtureAccess::about(Window());
}

RadioGroup* WhiteGroup() {
    return Child<RadioGroup>(Preferences(), "whiteGroup");
}

RadioGroup* BlackGroup() {
    return Child<RadioGroup>(Preferences(), "blackGroup");
}

EventPump& Pump() {
    return FixtureAccess::eventPump(Game());
}

std::int64_t PumpCount() {
    return FixtureAccess::pumpCount(Pump());
}

void CancelQuit() {
    FixtureAccess::cancelQuit(Game());
}

QAction* Action(const char* name) {
    return Child<QAction>(Window(), name);
}

void StartGame(std::int32_t white, std::int32_t black) {
    MainWindow& window = Window();
    CancelQuit();
    FixtureAccess::clearInput(Game());
    preferences::WhitePlayer = white;
    preferences::BlackPlayer = black;
    FixtureAccess::showLevels(Preferences());
    View().setEnabled(true);
    if (!window.isVisible()) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qWarning("the main window is not exposed");
    }
    Game().startGame();
}

void SetPosition(std::string_view position, std::int32_t side) {
    FixtureAccess::setPosition(Game(), oracle::Board(position), side);
}

void Redraw() {
    Game().redraw();
}

int CountChanged(const game::TBoard& a, const game::TBoard& b) {
    int n = 0;
    for (int s = 1; s <= 32; ++s)
        n += a[s] != b[s] ? 1 : 0;
    return n;
}

std::int32_t CountMoves(const game::TBoard& board, std::int32_t side) {
    game::TMoveList moves{};
    std::int32_t count = 0;
    game::FindMoves(side, board, moves, count);
    return count;
}

std::uint64_t SquareSet(const QList<int>& squares) {
    std::uint64_t set = 0;
    for (int s : squares)
        set |= std::uint64_t{1} << s;
    return set;
}

void ActivateMain() {
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
}

QPoint SquarePoint(std::int32_t square) {
    return boardimage::SquareCentre(View().width(), square);
}

void Press(QPoint point, Qt::MouseButton button) {
    QTest::mousePress(&View(), button, {}, point);
}

void Move(QPoint point) {
    QTest::mouseMove(&View(), point);
}

void Release(QPoint point, Qt::MouseButton button) {
    QTest::mouseRelease(&View(), button, {}, point);
}

void Play(std::int32_t from, std::int32_t to) {
    Move(SquarePoint(from));
    Press(SquarePoint(from));
    Move(SquarePoint(to));
    Release(SquarePoint(to));
}

QImage Picture() {
    return boardimage::SampleLogical(DevicePicture(), PictureScale());
}

const QImage& DevicePicture() {
    return FixtureAccess::picture(View());
}

qreal PictureScale() {
    return FixtureAccess::pictureScale(View());
}

bool CursorShown() {
    return FixtureAccess::cursorShown(View());
}

QString PictureDisagreement() {
    const std::optional<game::TBoard> shown = boardimage::ReadBoard(Picture());
    if (!shown) return QStringLiteral("the board picture cannot be read");
    for (int s = 1; s <= 32; ++s) {
        if ((*shown)[s] != Game().board()[s])
            return QString("the picture shows %1 on square %2, the board holds %3")
                .arg((*shown)[s])
                .arg(s)
                .arg(Game().board()[s]);
    }
    return {};
}

void ComparePictureWithBoard() {
    const QString disagreement = PictureDisagreement();
    QVERIFY2(disagreement.isEmpty(), qPrintable(disagreement));
}

QMessageBox* VisibleMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible()) return box;
    }
    return nullptr;
}

namespace {

// The helper timers not yet run.
QList<QPointer<QTimer>>& Pending() {
    static QList<QPointer<QTimer>> pending;
    return pending;
}

}  // namespace

void SlowDownSearches() {
    game::SetMessageHook([] {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::microseconds(kSlowHookMicroseconds);
        while (std::chrono::steady_clock::now() < until) {
        }
        return Pump().pumpIfDue();
    });
}

void CancelPending() {
    for (const QPointer<QTimer>& timer : Pending())
        delete timer.data();
    Pending().clear();
}

void WhenReady(std::function<bool()> ready, std::function<void()> action, int limitMs,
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
    Pending().append(timer);
    timer->start();
}

void WhenThinking(std::function<void()> action) {
    WhenReady([] { return Game().isThinking(); }, std::move(action));
}

void DuringSearch(std::function<void()> action) {
    const std::int64_t before = PumpCount();
    WhenReady([before] { return Game().isThinking() && PumpCount() > before; }, std::move(action));
}

void WhenMessageBoxShows(std::function<void(QMessageBox*)> action) {
    WhenReady([] { return VisibleMessageBox() != nullptr; },
              [action = std::move(action)] { action(VisibleMessageBox()); });
}

void AnswerMessageBox(QMessageBox::StandardButton button, bool* shown, QString* text) {
    if (shown != nullptr) *shown = false;
    WhenMessageBoxShows([=](QMessageBox* box) {
        if (shown != nullptr) *shown = true;
        if (text != nullptr) *text = box->text();
        box->button(button)->click();
    });
}

void CloseMessageBox(bool* shown) {
    *shown = false;
    WhenMessageBoxShows([shown](QMessageBox* box) {
        *shown = true;
        box->button(QMessageBox::No)->click();
    });
}

std::int64_t CountFromEnvironment(const char* name, std::int64_t fallback) {
    bool ok = false;
    const std::int64_t n = qEnvironmentVariableIntValue(name, &ok);
    return ok && n > 0 ? n : fallback;
}

}  // namespace appfixture
