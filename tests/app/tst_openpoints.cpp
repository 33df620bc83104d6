// What happens while the computer thinks: Game > New stops the search and sets up the new
// game once it has unwound, mouse input is ignored, the moves are listed afresh for every
// new game, Exit ends the turn without a question, a dialog pauses the search, and the hook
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

using appfixture::ActivateMain;
using appfixture::ComparePictureWithBoard;
using appfixture::CountChanged;
using appfixture::SquarePoint;

namespace {

using preferences::kHard;

enum class Moment { FirstProcessing, DuringSearch };
enum class Input { Menu, Key, CloseBox };

void At(Moment when, std::function<void()> action) {
    if (when == Moment::DuringSearch) {
        appfixture::DuringSearch(std::move(action));
    } else {
        appfixture::WhenThinking(std::move(action));
    }
}

// The release that hands the move to the computer: White steps 9-13.
void HandOverToBlack() {
    appfixture::Play(9, 13);
}

// Game > New by the menu or by F2.
void ChooseNew(Input input) {
    if (input == Input::Key) {
        QTest::keyClick(&appfixture::Window(), Qt::Key_F2);
    } else {
        appfixture::Action("actionNew")->trigger();
    }
}

// The board holds a new game: the start position with White to move or, with `opening`, the
// start position after White's first move with Black to move.
void CompareFreshGame(bool opening) {
    if (!opening) {
        QCOMPARE(appfixture::Game().board(), oracle::StartBoard());
        QCOMPARE(appfixture::Game().sideToMove(), 1);
        return;
    }
    QCOMPARE(CountChanged(appfixture::Game().board(), oracle::StartBoard()), 2);
    QCOMPARE(appfixture::Game().sideToMove(), -1);
    for (int s = 21; s <= 32; ++s)
        QCOMPARE(appfixture::Game().board()[s], -1);
}

// What the board showed between the press and the release of a move.
struct PressSeen {
    bool down;
    std::uint64_t highlights;
};

// The move entered by mouse events, or by calling the handlers themselves, as input queued
// before the board is disabled reaches them.
PressSeen EnterMove(bool direct, std::int32_t fromSquare, std::int32_t toSquare) {
    const QPoint from = SquarePoint(fromSquare);
    const QPoint to = SquarePoint(toSquare);
    if (direct) {
        appfixture::Game().hover(fromSquare);
        appfixture::Game().press(fromSquare);
    } else {
        appfixture::Move(from);
        appfixture::Press(from);
    }
    const PressSeen seen{appfixture::Game().isButtonDown(),
                         boardimage::ReadHighlights(appfixture::Picture())};
    if (direct) {
        appfixture::Game().release(toSquare);
    } else {
        appfixture::Release(to);
    }
    return seen;
}

}  // namespace

Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Input)

class TestOpenPoints : public QObject {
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

void TestOpenPoints::initTestCase() {
    appfixture::Window();
    appfixture::SlowDownSearches();
}

void TestOpenPoints::init() {
    appfixture::StartGame(0, kHard);
}

void TestOpenPoints::cleanup() {
    appfixture::CancelPending();
    appfixture::CancelQuit();
}

void TestOpenPoints::newGameDuringComputersTurn_data() {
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
void TestOpenPoints::newGameDuringComputersTurn() {
    QFETCH(Moment, when);
    QFETCH(Input, input);
    QFETCH(int, white);
    QFETCH(int, times);
    ActivateMain();
    bool acted = false;
    At(when, [&] {
        acted = true;
        preferences::WhitePlayer = white;
        for (int i = 0; i < times; ++i)
            ChooseNew(input);
        // Nothing is set up while the search unwinds.
        QCOMPARE(appfixture::Game().board()[13], 1);
    });
    HandOverToBlack();
    QVERIFY(acted);
    QVERIFY(!appfixture::Game().isThinking());
    QVERIFY(appfixture::View().isEnabled());
    CompareFreshGame(white != 0);
    QCOMPARE(appfixture::Game().moveCount(),
             appfixture::CountMoves(appfixture::Game().board(), appfixture::Game().sideToMove()));
    QCOMPARE(appfixture::Game().result(), 0);
    ComparePictureWithBoard();
}

// New during the opening-move search of a new game: that search stops and NewGame runs again.
void TestOpenPoints::newGameDuringOpeningSearch() {
    preferences::WhitePlayer = kHard;
    int requests = 0;
    appfixture::DuringSearch([&] {
        ++requests;
        appfixture::Action("actionNew")->trigger();
    });
    appfixture::Game().newGame();
    QCOMPARE(requests, 1);
    QVERIFY(!appfixture::Game().isThinking());
    QCOMPARE(appfixture::Game().sideToMove(), -1);
    QCOMPARE(CountChanged(appfixture::Game().board(), oracle::StartBoard()), 2);
    ComparePictureWithBoard();
}

void TestOpenPoints::mouseDuringTurnIgnored_data() {
    QTest::addColumn<Moment>("when");
    QTest::addColumn<bool>("direct");  // calls the handlers, as input queued before disabling
    QTest::newRow("events at the first processing") << Moment::FirstProcessing << false;
    QTest::newRow("handlers during the search") << Moment::DuringSearch << true;
    QTest::newRow("events during the search") << Moment::DuringSearch << false;
}

// White's move 10-14 entered while Black thinks selects and makes nothing.
void TestOpenPoints::mouseDuringTurnIgnored() {
    QFETCH(Moment, when);
    QFETCH(bool, direct);
    bool acted = false;
    PressSeen during{true, 1};
    At(when, [&] {
        acted = true;
        during = EnterMove(direct, 10, 14);
        QCOMPARE(appfixture::Game().board()[10], 1);
    });
    HandOverToBlack();
    QVERIFY(acted);
    QVERIFY(!during.down);
    QCOMPARE(during.highlights, std::uint64_t{0});
    QCOMPARE(appfixture::Game().board()[10], 1);
    QCOMPARE(appfixture::Game().board()[14], 0);
    QCOMPARE(appfixture::Game().sideToMove(), 1);
    QCOMPARE(CountChanged(appfixture::Game().board(), oracle::StartBoard()),
             4);  // 9-13 and Black's reply
    QVERIFY(!appfixture::Game().isButtonDown());
    ComparePictureWithBoard();
}

// The board stays enabled while a new game's opening move is searched; presses are ignored.
void TestOpenPoints::mouseDuringOpeningSearchIgnored() {
    preferences::WhitePlayer = kHard;
    bool enabled = false;
    bool down = true;
    appfixture::DuringSearch([&] {
        enabled = appfixture::View().isEnabled();
        appfixture::Move(SquarePoint(10));
        appfixture::Press(SquarePoint(10));
        down = appfixture::Game().isButtonDown();
        appfixture::Release(SquarePoint(14));
    });
    appfixture::Game().newGame();
    QVERIFY(enabled);
    QVERIFY(!down);
    QCOMPARE(appfixture::Game().sideToMove(), -1);
    QCOMPARE(CountChanged(appfixture::Game().board(), oracle::StartBoard()), 2);
}

void TestOpenPoints::movesListedAtNewGame_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Game > New") << true;
    QTest::newRow("FormCreate") << false;
}

// A press before any pointer movement sees the new position's moves.
void TestOpenPoints::movesListedAtNewGame() {
    QFETCH(bool, byMenu);
    preferences::BlackPlayer = 0;
    appfixture::Play(10, 14);
    appfixture::Play(22, 18);
    QCOMPARE(appfixture::Game().board()[10], 0);
    if (byMenu) {
        appfixture::Game().newGame();
    } else {
        appfixture::Game().startGame();
    }
    QCOMPARE(appfixture::Game().moveCount(), 7);
    appfixture::Press(SquarePoint(10));
    QCOMPARE(appfixture::Game().selection().FromSq, 10);
    QCOMPARE(boardimage::ReadHighlights(appfixture::Picture()), appfixture::SquareSet({13, 14}));
    appfixture::Release(SquarePoint(14));
    QCOMPARE(appfixture::Game().board()[14], 1);
}

void TestOpenPoints::exitDuringTurn_data() {
    QTest::addColumn<Input>("input");
    QTest::newRow("Game > Exit") << Input::Menu;
    QTest::newRow("F10") << Input::Key;
    QTest::newRow("closing the main window") << Input::CloseBox;
}

// The search stops, the turn applies nothing, no question is asked and the handler returns.
void TestOpenPoints::exitDuringTurn() {
    QFETCH(Input, input);
    ActivateMain();
    bool acted = false;
    appfixture::DuringSearch([&] {
        acted = true;
        if (input == Input::Menu) appfixture::Action("actionExit")->trigger();
        if (input == Input::Key) QTest::keyClick(&appfixture::Window(), Qt::Key_F10);
        if (input == Input::CloseBox) appfixture::Window().close();
    });
    bool asked = false;
    appfixture::CloseMessageBox(&asked);
    HandOverToBlack();
    QVERIFY(acted);
    QVERIFY(appfixture::Game().isQuitting());
    QVERIFY(!appfixture::Game().isThinking());
    game::TBoard expected = oracle::StartBoard();
    expected[9] = 0;
    expected[13] = 1;
    QCOMPARE(appfixture::Game().board(), expected);
    QTest::qWait(10);
    QVERIFY(!asked);
}

// Exit at the start of a turn whose move would end the game: no move, no question.
void TestOpenPoints::exitBeforeWinningReply() {
    appfixture::SetPosition(".... .... .... .w.. .b.. .... .... ....", -1);
    appfixture::WhenThinking([] { appfixture::Action("actionExit")->trigger(); });
    bool asked = false;
    appfixture::CloseMessageBox(&asked);
    appfixture::Press(SquarePoint(16));
    appfixture::Release(SquarePoint(16));
    QVERIFY(appfixture::Game().isQuitting());
    QCOMPARE(appfixture::Game().board()[14], 1);
    QCOMPARE(appfixture::Game().board()[18], -1);
    QCOMPARE(appfixture::Game().result(), 0);
    QTest::qWait(10);
    QVERIFY(!asked);
}

void TestOpenPoints::dialogPausesSearch_data() {
    QTest::addColumn<bool>("preferences");
    QTest::newRow("Options > Preferences...") << true;
    QTest::newRow("Help > About...") << false;
}

// The dialog runs inside the hook: no pump while it is open, and the turn plays on after it.
void TestOpenPoints::dialogPausesSearch() {
    QFETCH(bool, preferences);
    QDialog* dialog = preferences ? static_cast<QDialog*>(&appfixture::Preferences())
                                  : static_cast<QDialog*>(&appfixture::About());
    bool runningInside = false;
    std::int64_t pumpsOpened = 0;
    std::int64_t pumpsBeforeClose = -1;
    appfixture::DuringSearch([&] {
        appfixture::WhenReady(
            [dialog] { return dialog->isVisible(); },
            [&] {
                runningInside = appfixture::Game().isThinking();
                pumpsOpened = appfixture::PumpCount();
                QTest::qWait(30);
                pumpsBeforeClose = appfixture::PumpCount();
                if (preferences) {
                    appfixture::Child<QPushButton>(appfixture::Preferences(), "okButton")->click();
                } else {
                    appfixture::Child<QPushButton>(appfixture::About(), "okButton")->click();
                }
            });
        (preferences ? appfixture::Action("actionPreferences") : appfixture::Action("actionAbout"))
            ->trigger();
    });
    HandOverToBlack();
    QVERIFY(runningInside);
    QCOMPARE(pumpsBeforeClose, pumpsOpened);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(appfixture::Game().sideToMove(), 1);
    QCOMPARE(CountChanged(appfixture::Game().board(), oracle::StartBoard()), 4);
    QCOMPARE(preferences::BlackPlayer, kHard);
    ComparePictureWithBoard();
}

// A depth-6 choice, slowed down to last a while, pumps the event loop regularly: at least
// once in every 100 ms on average (the hook aims at one pump per 10 ms; the bound leaves
// room for a loaded machine).
void TestOpenPoints::hookPumpsDuringLongSearch() {
    const std::int64_t before = appfixture::PumpCount();
    QElapsedTimer clock;
    clock.start();
    const game::TMove move = game::ChooseMove(oracle::StartBoard(), 1, preferences::DepthOf(kHard));
    const qint64 elapsed = clock.elapsed();
    const std::int64_t pumps = appfixture::PumpCount() - before;
    QVERIFY(move.FromSq >= 9 && move.FromSq <= 12);
    QVERIFY2(pumps >= 1 && pumps >= elapsed / 100 - 1,
             qPrintable(QString("%1 pumps in %2 ms").arg(pumps).arg(elapsed)));
    qInfo("%lld pumps in %lld ms", static_cast<long long>(pumps), static_cast<long long>(elapsed));
}

QTEST_MAIN(TestOpenPoints)
#include "tst_openpoints.moc"
