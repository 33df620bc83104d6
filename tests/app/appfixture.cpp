#include "appfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

#include "application.h"
#include "boardimage.h"
#include "intrface.h"
#include "notation.h"
#include "preferences.h"
#include "preferencesdialog.h"
#include "startup.h"
#include "thinking.h"

namespace appfixture {

using intrface::frmMain;

void CreateFormsOnce() {
    if (frmMain == nullptr) startup::CreateForms();
}

void StartGame(std::int32_t white, std::int32_t black) {
    CreateFormsOnce();
    vcl::ClearTerminated();
    thinking::TakeNewGameRequest();
    preferences::WhitePlayer = white;
    preferences::BlackPlayer = black;
    preferences::frmPreferences->rdgrpWhite->SetItemIndex(white);
    preferences::frmPreferences->rdgrpBlack->SetItemIndex(black);
    frmMain->imgBoard->setEnabled(true);
    intrface::MouseIsDown = false;
    if (!frmMain->isVisible()) {
        frmMain->show();
        if (!QTest::qWaitForWindowExposed(frmMain)) qWarning("the main window is not exposed");
    }
    frmMain->FormCreate(frmMain);
}

void SetPosition(std::string_view position, std::int32_t side) {
    const game::TBoard board = oracle::Board(position);
    intrface::Board = board;
    intrface::SideToMove = side;
    intrface::GameResult = 0;
    game::FindMoves(side, board, intrface::Moves, intrface::MoveCount);
    frmMain->DrawBoard(frmMain);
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
    frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
}

QPoint SquarePoint(std::int32_t square) {
    return boardimage::SquareCentre(frmMain->imgBoard->width(), square);
}

void Press(QPoint point, Qt::MouseButton button) {
    QTest::mousePress(frmMain->imgBoard, button, {}, point);
}

void Move(QPoint point) {
    QTest::mouseMove(frmMain->imgBoard, point);
}

void Release(QPoint point, Qt::MouseButton button) {
    QTest::mouseRelease(frmMain->imgBoard, button, {}, point);
}

void Play(std::int32_t from, std::int32_t to) {
    Move(SquarePoint(from));
    Press(SquarePoint(from));
    Move(SquarePoint(to));
    Release(SquarePoint(to));
}

QImage Picture() {
    return boardimage::SampleLogical(frmMain->imgBoard->Picture(),
                                     frmMain->imgBoard->DeviceScale());
}

QString PictureDisagreement() {
    const std::optional<game::TBoard> shown = boardimage::ReadBoard(Picture());
    if (!shown) return QStringLiteral("the board picture cannot be read");
    for (int s = 1; s <= 32; ++s) {
        if ((*shown)[s] != intrface::Board[s])
            return QString("the picture shows %1 on square %2, the board holds %3")
                .arg((*shown)[s])
                .arg(s)
                .arg(intrface::Board[s]);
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

QList<QPointer<QTimer>> pending;

bool SlowHook() {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::microseconds(kSlowHookMicroseconds);
    while (std::chrono::steady_clock::now() < until) {
    }
    return thinking::MessageHook();
}

}  // namespace

void SlowDownSearches() {
    game::SetMessageHook(&SlowHook);
}

void CancelPending() {
    for (const QPointer<QTimer>& timer : pending)
        delete timer.data();
    pending.clear();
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
    pending.append(timer);
    timer->start();
}

void WhenThinking(std::function<void()> action) {
    WhenReady([] { return thinking::Running(); }, std::move(action));
}

void DuringSearch(std::function<void()> action) {
    const std::int64_t before = thinking::PumpCount();
    WhenReady([before] { return thinking::Running() && thinking::PumpCount() > before; },
              std::move(action));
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
