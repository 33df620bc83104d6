#include "soak.h"

#include <unistd.h>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <fstream>

#include "appfixture.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "observer.h"

namespace robust {
namespace {

const QPoint kMargin(20, 300);  // left of row 3: no square, so every release only plays a turn
constexpr std::int64_t kSamples = 10;
constexpr std::int64_t kBytesPerKiB = 1024;

// The soak under way, seen from the engine's hook and the question's answerer.
struct SoakState {
    Observer observer;
    SoakReport* report = nullptr;
    game::TBoard lastBoard{};
    bool gameEnded = false;
};

SoakState* state = nullptr;

void Fail(const QString& failure) {
    if (state->report->failure.isEmpty()) state->report->failure = failure;
}

void Look(bool idle) {
    const QString failure = state->observer.Check(idle);
    if (!failure.isEmpty()) Fail(failure);
}

// Between two plies of a turn the board has changed by one move: look at it.
bool Hook() {
    if (state != nullptr && appfixture::Game().board() != state->lastBoard) {
        state->lastBoard = appfixture::Game().board();
        ++state->report->plies;
        Look(false);
    }
    return appfixture::Pump().pumpIfDue();
}

void AnswerQuestion() {
    QMessageBox* box = appfixture::VisibleMessageBox();
    if (box == nullptr || state->gameEnded) return;
    Look(false);
    const std::int32_t result = appfixture::Game().result();
    if (result >= 1 && result <= 3) ++state->report->results[result];
    state->gameEnded = true;
    state->observer.ExpectNewGameAfterQuestion(box);
    box->button(QMessageBox::Yes)->click();
}

void PlayTurn() {
    state->observer.ReleaseSent();
    state->lastBoard = appfixture::Game().board();
    appfixture::Press(kMargin);
    appfixture::Release(kMargin);
    if (appfixture::Game().board() != state->lastBoard) ++state->report->plies;
    ++state->report->turns;
    Look(true);
}

void PlayGame(std::int64_t turnLimit) {
    state->gameEnded = false;
    for (std::int64_t turn = 0; turn < turnLimit && !state->gameEnded; ++turn) {
        PlayTurn();
        if (!state->report->failure.isEmpty()) return;
    }
    if (state->gameEnded) return;
    ++state->report->results[0];
    state->observer.ExpectNewGame();
    appfixture::Action("actionNew")->trigger();
    Look(true);
}

}  // namespace

std::int64_t ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / kBytesPerKiB;
}

SoakReport Soak(std::int32_t level, std::int64_t games, std::int64_t turnLimit) {
    SoakReport report;
    SoakState soak;
    soak.report = &report;
    state = &soak;
    game::SetMessageHook(&Hook);
    QTimer answerer;
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, &answerer, &AnswerQuestion);
    answerer.start();

    appfixture::StartGame(level, level);
    Look(true);
    const std::int64_t sampleEvery = std::max<std::int64_t>(1, games / kSamples);
    for (report.games = 0; report.games < games && report.failure.isEmpty(); ++report.games) {
        if (report.games % sampleEvery == 0) report.residentKiB.push_back(ResidentKiB());
        PlayGame(turnLimit);
    }
    report.residentKiB.push_back(ResidentKiB());

    answerer.stop();
    appfixture::Pump().install();
    state = nullptr;
    return report;
}

}  // namespace robust
