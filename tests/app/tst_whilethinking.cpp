// Tests what happens while the computer thinks: Game > New stops the search and sets up the new
// game once it has unwound, the game ignores mouse input, lists the moves afresh for every new
// game, and ends the turn without a question on Exit, a dialog pauses the search, and the hook
// keeps the event loop running.
#include <QElapsedTimer>
#include <QTest>

#include "aboutdialog.h"
#include "appfixture.h"
#include "boardimage.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "oracle/rules.h"
#include "preferences.h"
#include "preferencesdialog.h"

using appfixture::activateMain;
using appfixture::comparePictureWithBoard;
using appfixture::countChanged;
using appfixture::squarePoint;

namespace {

using preferences::kHard;

enum class Moment { FirstProcessing, DuringSearch };
enum class Input { Menu, Key, CloseBox };

void runAt(Moment when, std::function<void()> action) {
    if (when == Moment::DuringSearch) {
        appfixture::duringSearch(std::move(action));
    } else {
        appfixture::whenThinking(std::move(action));
    }
}

// Makes the release that hands the move to the computer: White steps 9-13.
void handOverToBlack() {
    appfixture::play(9, 13);
}

// Chooses Game > New by the menu or by F2.
void chooseNew(Input input) {
    if (input == Input::Key) {
        QTest::keyClick(&appfixture::mainWindow(), Qt::Key_F2);
    } else {
        appfixture::menuAction("actionNew")->trigger();
    }
}

// Checks that the board holds a new game: the start position with White to move or, with `opening`,
// the start position after White's first move with Black to move.
void compareFreshGame(bool opening) {
    if (!opening) {
        QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
        QCOMPARE(appfixture::gameController().sideToMove(), 1);
        return;
    }
    QCOMPARE(countChanged(appfixture::gameController().board(), oracle::StartBoard()), 2);
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
    for (int s = 21; s <= 32; ++s)
        QCOMPARE(appfixture::gameController().board()[s], -1);
}

// Records what the board showed between the press and the release of a move.
struct PressSeen {
    bool down;
    std::uint64_t highlights;
};

// Enters the move by mouse events, or by calling the handlers themselves, as input queued before
// the board is disabled reaches them.
PressSeen enterMove(bool direct, std::int32_t fromSquare, std::int32_t toSquare) {
    const QPoint from = squarePoint(fromSquare);
    const QPoint to = squarePoint(toSquare);
    if (direct) {
        appfixture::gameController().hover(fromSquare);
        appfixture::gameController().press(fromSquare);
    } else {
        appfixture::moveTo(from);
        appfixture::pressAt(from);
    }
    const PressSeen seen{appfixture::gameController().isButtonDown(),
                         boardimage::readHighlights(appfixture::boardPicture())};
    if (direct) {
        appfixture::gameController().release(toSquare);
    } else {
        appfixture::releaseAt(to);
    }
    return seen;
}

}  // namespace

Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Input)

class TestWhileThinking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newGameDuringComputersTurn_data();
    void newGameDuringComputersTurn();
    void newGameDuringOpeningSearch();
    void mouseDuringTurnIgnored_data();
    void mouseDuringTurnIgnored();
    void mouseDuringOpeningSearchIgnored();
    void movesListedAtNewGame_data();
    void movesListedAtNewGame();
    void exitDuringTurn_data();
    void exitDuringTurn();
    void exitBeforeWinningReply();
    void dialogPausesSearch_data();
    void dialogPausesSearch();
    void hookPumpsDuringLongSearch();
};

void TestWhileThinking::initTestCase() {
    appfixture::mainWindow();
    appfixture::slowDownSearches();
}

void TestWhileThinking::init() {
    appfixture::startGame(0, kHard);
}

void TestWhileThinking::cleanup() {
    appfixture::cancelPending();
    appfixture::cancelQuit();
}

void TestWhileThinking::newGameDuringComputersTurn_data() {
    QTest::addColumn<Moment>("when");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("white");  // White's level when New is chosen
    QTest::addColumn<int>("times");
    QTest::newRow("menu during the search") << Moment::DuringSearch << Input::Menu << 0 << 1;
    QTest::newRow("F2 during the search") << Moment::DuringSearch << Input::Key << 0 << 1;
    QTest::newRow("menu twice during the search") << Moment::DuringSearch << Input::Menu << 0 << 2;
    QTest::newRow("menu at the first processing")
        << Moment::FirstProcessing << Input::Menu << 0 << 1;
    QTest::newRow("menu during the search, White the computer")
        << Moment::DuringSearch << Input::Menu << 1 << 1;
}

// The turn applies nothing; the new game is what the board shows when the release returns.
void TestWhileThinking::newGameDuringComputersTurn() {
    QFETCH(Moment, when);
    QFETCH(Input, input);
    QFETCH(int, white);
    QFETCH(int, times);
    activateMain();
    bool acted = false;
    runAt(when, [&] {
        acted = true;
        preferences::WhitePlayer = white;
        for (int i = 0; i < times; ++i)
            chooseNew(input);
        // Nothing is set up while the search unwinds.
        QCOMPARE(appfixture::gameController().board()[13], 1);
    });
    handOverToBlack();
    QVERIFY(acted);
    QVERIFY(!appfixture::gameController().isThinking());
    QVERIFY(appfixture::boardView().isEnabled());
    compareFreshGame(white != 0);
    QCOMPARE(appfixture::gameController().moveCount(),
             appfixture::countMoves(appfixture::gameController().board(),
                                    appfixture::gameController().sideToMove()));
    QCOMPARE(appfixture::gameController().result(), 0);
    comparePictureWithBoard();
}

// New during the opening-move search of a new game stops that search, and newGame runs again.
void TestWhileThinking::newGameDuringOpeningSearch() {
    preferences::WhitePlayer = kHard;
    int requests = 0;
    appfixture::duringSearch([&] {
        ++requests;
        appfixture::menuAction("actionNew")->trigger();
    });
    appfixture::gameController().newGame();
    QCOMPARE(requests, 1);
    QVERIFY(!appfixture::gameController().isThinking());
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
    QCOMPARE(countChanged(appfixture::gameController().board(), oracle::StartBoard()), 2);
    comparePictureWithBoard();
}

void TestWhileThinking::mouseDuringTurnIgnored_data() {
    QTest::addColumn<Moment>("when");
    QTest::addColumn<bool>("direct");  // calls the handlers, as input queued before disabling
    QTest::newRow("events at the first processing") << Moment::FirstProcessing << false;
    QTest::newRow("handlers during the search") << Moment::DuringSearch << true;
    QTest::newRow("events during the search") << Moment::DuringSearch << false;
}

// White's move 10-14 entered while Black thinks selects and makes nothing.
void TestWhileThinking::mouseDuringTurnIgnored() {
    QFETCH(Moment, when);
    QFETCH(bool, direct);
    bool acted = false;
    PressSeen during{true, 1};
    runAt(when, [&] {
        acted = true;
        during = enterMove(direct, 10, 14);
        QCOMPARE(appfixture::gameController().board()[10], 1);
    });
    handOverToBlack();
    QVERIFY(acted);
    QVERIFY(!during.down);
    QCOMPARE(during.highlights, std::uint64_t{0});
    QCOMPARE(appfixture::gameController().board()[10], 1);
    QCOMPARE(appfixture::gameController().board()[14], 0);
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    QCOMPARE(countChanged(appfixture::gameController().board(), oracle::StartBoard()),
             4);  // 9-13 and Black's reply
    QVERIFY(!appfixture::gameController().isButtonDown());
    comparePictureWithBoard();
}

// The board stays enabled while a new game's opening move is searched; presses are ignored.
void TestWhileThinking::mouseDuringOpeningSearchIgnored() {
    preferences::WhitePlayer = kHard;
    bool enabled = false;
    bool down = true;
    appfixture::duringSearch([&] {
        enabled = appfixture::boardView().isEnabled();
        appfixture::moveTo(squarePoint(10));
        appfixture::pressAt(squarePoint(10));
        down = appfixture::gameController().isButtonDown();
        appfixture::releaseAt(squarePoint(14));
    });
    appfixture::gameController().newGame();
    QVERIFY(enabled);
    QVERIFY(!down);
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
    QCOMPARE(countChanged(appfixture::gameController().board(), oracle::StartBoard()), 2);
}

void TestWhileThinking::movesListedAtNewGame_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Game > New") << true;
    QTest::newRow("FormCreate") << false;
}

// A press before any pointer movement sees the new position's moves.
void TestWhileThinking::movesListedAtNewGame() {
    QFETCH(bool, byMenu);
    preferences::BlackPlayer = 0;
    appfixture::play(10, 14);
    appfixture::play(22, 18);
    QCOMPARE(appfixture::gameController().board()[10], 0);
    if (byMenu) {
        appfixture::gameController().newGame();
    } else {
        appfixture::gameController().startGame();
    }
    QCOMPARE(appfixture::gameController().moveCount(), 7);
    appfixture::pressAt(squarePoint(10));
    QCOMPARE(appfixture::gameController().state().selectedSquare(), 10);
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()),
             appfixture::squareSet({13, 14}));
    appfixture::releaseAt(squarePoint(14));
    QCOMPARE(appfixture::gameController().board()[14], 1);
}

void TestWhileThinking::exitDuringTurn_data() {
    QTest::addColumn<Input>("input");
    QTest::newRow("Game > Exit") << Input::Menu;
    QTest::newRow("F10") << Input::Key;
    QTest::newRow("closing the main window") << Input::CloseBox;
}

// The search stops, the turn applies nothing, no question is asked and the handler returns.
void TestWhileThinking::exitDuringTurn() {
    QFETCH(Input, input);
    activateMain();
    bool acted = false;
    appfixture::duringSearch([&] {
        acted = true;
        if (input == Input::Menu) appfixture::menuAction("actionExit")->trigger();
        if (input == Input::Key) QTest::keyClick(&appfixture::mainWindow(), Qt::Key_F10);
        if (input == Input::CloseBox) appfixture::mainWindow().close();
    });
    bool asked = false;
    appfixture::answerMessageBox(QMessageBox::No, &asked);
    handOverToBlack();
    QVERIFY(acted);
    QVERIFY(appfixture::gameController().isQuitting());
    QVERIFY(!appfixture::gameController().isThinking());
    game::TBoard expected = oracle::StartBoard();
    expected[9] = 0;
    expected[13] = 1;
    QCOMPARE(appfixture::gameController().board(), expected);
    QTest::qWait(10);
    QVERIFY(!asked);
}

// Exit at the start of a turn whose move would end the game stops it with no move and no question.
void TestWhileThinking::exitBeforeWinningReply() {
    appfixture::setPosition(".... .... .... .w.. .b.. .... .... ....", -1);
    appfixture::whenThinking([] { appfixture::menuAction("actionExit")->trigger(); });
    bool asked = false;
    appfixture::answerMessageBox(QMessageBox::No, &asked);
    appfixture::pressAt(squarePoint(16));
    appfixture::releaseAt(squarePoint(16));
    QVERIFY(appfixture::gameController().isQuitting());
    QCOMPARE(appfixture::gameController().board()[14], 1);
    QCOMPARE(appfixture::gameController().board()[18], -1);
    QCOMPARE(appfixture::gameController().result(), 0);
    QTest::qWait(10);
    QVERIFY(!asked);
}

void TestWhileThinking::dialogPausesSearch_data() {
    QTest::addColumn<bool>("preferences");
    QTest::newRow("Options > Preferences...") << true;
    QTest::newRow("Help > About...") << false;
}

// The dialog runs inside the hook: no pump while it is open, and the turn plays on after it.
void TestWhileThinking::dialogPausesSearch() {
    QFETCH(bool, preferences);
    QDialog* dialog = preferences ? static_cast<QDialog*>(&appfixture::preferencesDialog())
                                  : static_cast<QDialog*>(&appfixture::aboutDialog());
    bool runningInside = false;
    std::int64_t pumpsOpened = 0;
    std::int64_t pumpsBeforeClose = -1;
    appfixture::duringSearch([&] {
        appfixture::whenShown(dialog, [&] {
            runningInside = appfixture::gameController().isThinking();
            pumpsOpened = appfixture::pumpCount();
            QTest::qWait(30);
            pumpsBeforeClose = appfixture::pumpCount();
            if (preferences) {
                appfixture::child<QPushButton>(appfixture::preferencesDialog(), "okButton")
                    ->click();
            } else {
                appfixture::child<QPushButton>(appfixture::aboutDialog(), "okButton")->click();
            }
        });
        (preferences ? appfixture::menuAction("actionPreferences")
                     : appfixture::menuAction("actionAbout"))
            ->trigger();
    });
    handOverToBlack();
    QVERIFY(runningInside);
    QCOMPARE(pumpsBeforeClose, pumpsOpened);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    QCOMPARE(countChanged(appfixture::gameController().board(), oracle::StartBoard()), 4);
    QCOMPARE(preferences::BlackPlayer, kHard);
    comparePictureWithBoard();
}

// A depth-6 choice, slowed down to last a while, runs the hook: the event loop is pumped at
// least once. When the pumps fall due is tst_eventpump's; the rate seen here is printed.
void TestWhileThinking::hookPumpsDuringLongSearch() {
    const std::int64_t before = appfixture::pumpCount();
    QElapsedTimer clock;
    clock.start();
    const game::TMove move = game::ChooseMove(oracle::StartBoard(), 1, preferences::DepthOf(kHard));
    const qint64 elapsed = clock.elapsed();
    const std::int64_t pumps = appfixture::pumpCount() - before;
    QVERIFY(move.FromSq >= 9 && move.FromSq <= 12);
    QVERIFY(pumps >= 1);
    qInfo("%lld pumps in %lld ms", static_cast<long long>(pumps), static_cast<long long>(elapsed));
}

QTEST_MAIN(TestWhileThinking)
#include "tst_whilethinking.moc"
