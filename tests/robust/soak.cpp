#include "soak.h"

#include <unistd.h>
#include <QMessageBox>
#include <QPushButton>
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

// Holds the soak under way for the engine's hook and the question's answerer.
struct SoakState {
    Observer observer;
    SoakReport* report = nullptr;
    game::TBoard lastBoard{};
    bool gameEnded = false;
};

SoakState* state = nullptr;

void fail(const QString& failure) {
    if (state->report->failure.isEmpty()) state->report->failure = failure;
}

void lookAtBoard(bool idle) {
    const QString failure = state->observer.check(idle);
    if (!failure.isEmpty()) fail(failure);
}

// Between two plies of a turn the board has changed by one move: looks at it.
bool hook() {
    if (state != nullptr && appfixture::gameController().board() != state->lastBoard) {
        state->lastBoard = appfixture::gameController().board();
        ++state->report->plies;
        lookAtBoard(false);
    }
    return appfixture::eventPump().pumpIfDue();
}

// Answers each question Yes from inside its loop once it shows, and waits for the next.
void answerEachQuestion() {
    appfixture::whenMessageBoxShows([](QMessageBox* box) {
        if (!state->gameEnded) {
            lookAtBoard(false);
            const std::int32_t result = appfixture::gameController().result();
            if (result >= 1 && result <= 3) ++state->report->results[result];
            state->gameEnded = true;
            state->observer.expectNewGameAfterQuestion(box);
            box->button(QMessageBox::Yes)->click();
        }
        answerEachQuestion();
    });
}

void playTurn() {
    state->observer.releaseSent();
    state->lastBoard = appfixture::gameController().board();
    appfixture::pressAt(kMargin);
    appfixture::releaseAt(kMargin);
    if (appfixture::gameController().board() != state->lastBoard) ++state->report->plies;
    ++state->report->turns;
    lookAtBoard(true);
}

void playGame(std::int64_t turnLimit) {
    state->gameEnded = false;
    for (std::int64_t turn = 0; turn < turnLimit && !state->gameEnded; ++turn) {
        playTurn();
        if (!state->report->failure.isEmpty()) return;
    }
    if (state->gameEnded) return;
    ++state->report->results[0];
    state->observer.expectNewGame();
    appfixture::menuAction("actionNew")->trigger();
    lookAtBoard(true);
}

}  // namespace

std::int64_t currentResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / kBytesPerKiB;
}

SoakReport soak(std::int32_t level, std::int64_t games, std::int64_t turnLimit) {
    SoakReport report;
    SoakState soakState;
    soakState.report = &report;
    state = &soakState;
    game::SetMessageHook(&hook);
    answerEachQuestion();

    appfixture::startGame(level, level);
    lookAtBoard(true);
    const std::int64_t sampleEvery = std::max<std::int64_t>(1, games / kSamples);
    for (report.games = 0; report.games < games && report.failure.isEmpty(); ++report.games) {
        if (report.games % sampleEvery == 0) report.residentKiB.push_back(currentResidentKiB());
        playGame(turnLimit);
    }
    report.residentKiB.push_back(currentResidentKiB());

    appfixture::cancelPending();
    appfixture::eventPump().install();
    state = nullptr;
    return report;
}

}  // namespace robust
