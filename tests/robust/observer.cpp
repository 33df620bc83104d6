#include "observer.h"

#include <QApplication>
#include <QMessageBox>

#include "appfixture.h"
#include "boardimage.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "oracle/notation.h"
#include "oracle/rules.h"
#include "preferences.h"

namespace robust {
namespace {

// A person's move and the computer's reply are at most two plain moves between two looks.
constexpr int kMaxStepsBetweenLooks = 2;

QString describe(const Position& p) {
    return QString::fromStdString(oracle::Describe(p.board, p.side));
}

int visibleMessageBoxes() {
    int n = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible()) ++n;
    }
    return n;
}

std::int32_t resultOf(const game::TBoard& board) {
    std::int32_t result = game::kNoResult;
    game::CheckGameOver(board, 0, result);
    return result;
}

QString questionText(std::int32_t result) {
    if (result == game::kWhiteWins) return QStringLiteral("White wins. Play again?");
    if (result == game::kBlackWins) return QStringLiteral("Black wins. Play again?");
    return QStringLiteral("Draw. Play again?");
}

Position currentPosition() {
    Position p{appfixture::gameController().board(), appfixture::gameController().sideToMove()};
    p.board[0] = 0;
    return p;
}

}  // namespace

bool dialogOpen() {
    return QApplication::activeModalWidget() != nullptr;
}

void Observer::expectNewGame() {
    newGameExpected_ = true;
    openingAllowed_ = openingAllowed_ || preferences::WhitePlayer > preferences::kHuman;
    pendingBehindSearch_ = pendingBehindSearch_ || appfixture::gameController().isThinking();
}

QString Observer::check(bool idle) {
    const Position now = currentPosition();
    const std::string violation = oracle::Violation(now.board);
    if (!violation.empty()) return QString::fromStdString(violation) + ": " + describe(now);
    if (now.side != 1 && now.side != -1) return "SideToMove is " + QString::number(now.side);
    if (appfixture::gameController().result() < game::kNoResult ||
        appfixture::gameController().result() > game::kDraw)
        return "GameResult is " + QString::number(appfixture::gameController().result());
    QString failure = checkPosition(now);
    if (failure.isEmpty()) failure = checkQuestion(now);
    const bool settled =
        !appfixture::gameController().isThinking() && !appfixture::gameController().isQuitting();
    if (failure.isEmpty() && idle && settled && visibleMessageBoxes() == 0 && !dialogOpen())
        failure = checkIdle(now);
    if (failure.isEmpty() && settled) failure = checkPicture();
    last_ = now;
    return failure;
}

QString Observer::checkPosition(const Position& now) {
    const bool expected = newGameExpected_ || newGameAfterQuestion_;
    if (expected)
        openingAllowed_ = openingAllowed_ || preferences::WhitePlayer > preferences::kHuman;
    const bool fresh = expected && isFreshGame(now, openingAllowed_);
    // Once a search has unwound, a new game asked for during it must be on the board as
    // set up, with nothing of the old game's turn played on it.
    const bool unwound =
        !appfixture::gameController().isThinking() && !appfixture::gameController().isQuitting();
    if (pendingBehindSearch_ && unwound && !fresh)
        return "the new game asked for during a search is not a fresh game: " + describe(now);
    // A request takes effect when its fresh game shows, which a position that already
    // looked fresh does not prove (Yes sets up the game only once the question has closed).
    if (fresh && !appfixture::gameController().isThinking() &&
        (now != last_ || pendingBehindSearch_)) {
        if (answeredQuestion_.isNull()) newGameAfterQuestion_ = false;
        newGameExpected_ = false;
        openingAllowed_ = openingAllowed_ && newGameAfterQuestion_;
        pendingBehindSearch_ = false;
        releaseSinceFresh_ = false;
        askedThisGame_ = false;
    }
    if (fresh) return {};
    if (now == last_) return {};
    if (!releaseSinceFresh_)
        return "the position changed without a release (an old turn on a new game?): from " +
               describe(last_) + " to " + describe(now);
    if (!reachable(last_, now, kMaxStepsBetweenLooks))
        return "no legal moves lead from " + describe(last_) + " to " + describe(now);
    return {};
}

QString Observer::checkQuestion(const Position& now) {
    const int boxes = visibleMessageBoxes();
    if (boxes > 1) return QString::number(boxes) + " message boxes are open";
    QMessageBox* box = appfixture::visibleMessageBox();
    const bool firstSight = box != nullptr && !boxWasVisible_;
    boxWasVisible_ = box != nullptr;
    if (!firstSight) return {};
    if (askedThisGame_) return "the question is asked a second time for one game";
    askedThisGame_ = true;
    const std::int32_t result = appfixture::gameController().result();
    if (result < 1 || result > 3) return "a question with GameResult " + QString::number(result);
    ++asked_[result];
    if (appfixture::countMoves(now.board, now.side) != 0)
        return "the question is asked while moves remain: " + describe(now);
    if (result != resultOf(now.board)) return "GameResult disagrees with the board";
    if (box->windowTitle() != QStringLiteral("Game over") || box->text() != questionText(result))
        return "the question reads \"" + box->windowTitle() + "\" / \"" + box->text() + "\"";
    return {};
}

QString Observer::checkIdle(const Position& now) {
    if (appfixture::gameController().result() != game::kNoResult)
        return "a game in play has GameResult " +
               QString::number(appfixture::gameController().result());
    if (!appfixture::boardView().isEnabled()) return "the board stays disabled";
    game::TMoveList moves;
    std::int32_t count = 0;
    game::FindMoves(now.side, now.board, moves, count);
    if (count == 0) return "a finished game without its question: " + describe(now);
    bool same = count == appfixture::gameController().moveCount();
    for (std::int32_t i = 1; same && i <= count; ++i)
        same = moves[i] == appfixture::gameController().moves()[i];
    if (!same) return "Moves is not the list of the position: " + describe(now);
    return {};
}

QString Observer::checkPicture() const {
    const QString disagreement = appfixture::pictureDisagreement();
    return disagreement.isEmpty() ? checkHighlights() : disagreement;
}

// Highlights stand only while the mouse is down, on targets of current moves.
QString Observer::checkHighlights() const {
    const std::uint64_t shown = boardimage::readHighlights(appfixture::devicePicture());
    if (shown == 0) return {};
    if (!appfixture::gameController().isButtonDown()) return "highlights stay after the release";
    // Presses without a release in between each add their own.
    std::uint64_t targets = 0;
    for (std::int32_t i = 1; i <= appfixture::gameController().moveCount(); ++i)
        targets |= std::uint64_t{1} << appfixture::gameController().moves()[i].ToSq;
    if ((shown & ~targets) != 0) return "a highlight on a square that is no target";
    return {};
}

QString Observer::checkCursor(std::int32_t square) const {
    if (appfixture::gameController().isThinking() || !appfixture::boardView().isEnabled())
        return {};
    bool starts = false;
    for (std::int32_t i = 1; i <= appfixture::gameController().moveCount(); ++i)
        starts = starts || appfixture::gameController().moves()[i].FromSq == square;
    const Qt::CursorShape expected = starts ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (appfixture::mainWindow().cursor().shape() != expected)
        return QString("the cursor over square %1 has the shape %2, not %3")
            .arg(square)
            .arg(appfixture::mainWindow().cursor().shape())
            .arg(expected);
    return {};
}

}  // namespace robust
