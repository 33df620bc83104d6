// What happens while the computer thinks: Game > New stops the search and sets up the new
// game once it has unwound, mouse input is ignored, the moves are listed afresh for every
// new game, Exit ends the turn without a question, a dialog pauses the search, and the hook
// keeps the event loop running.
#include <QElapsedTimer>
#include <QTest>

#include "about.h"
#include "appfixture.h"
#include "application.h"
#include "boardimage.h"
#include "intrface.h"
#include "preferences.h"
#include "preferencesdialog.h"
#include "rules.h"
#include "thinking.h"

using appfixture::ActivateMain;
using appfixture::ComparePictureWithBoard;
using appfixture::CountChanged;
using appfixture::SquarePoint;
using intrface::Board;
using intrface::frmMain;

namespace {

using preferences::kHard;

enum class TWhen { FirstProcessing, DuringSearch };
enum class TInput { Menu, Key, CloseBox };

void At(TWhen when, std::function<void()> action) {
    if (when == TWhen::DuringSearch) {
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
void ChooseNew(TInput input) {
    if (input == TInput::Key) {
        QTest::keyClick(frmMain, Qt::Key_F2);
    } else {
        frmMain->menuNew->trigger();
    }
}

// The board holds a new game: the start position with White to move or, with `opening`, the
// start position after White's first move with Black to move.
void CompareFreshGame(bool opening) {
    if (!opening) {
        QCOMPARE(Board, oracle::StartBoard());
        QCOMPARE(intrface::SideToMove, 1);
        return;
    }
    QCOMPARE(CountChanged(Board, oracle::StartBoard()), 2);
    QCOMPARE(intrface::SideToMove, -1);
    for (int s = 21; s <= 32; ++s)
        QCOMPARE(Board[s], -1);
}

// What the board showed between the press and the release of a move.
struct TPressSeen {
    bool down;
    std::uint64_t highlights;
};

// The move entered by mouse events, or by calling the handlers themselves, as input queued
// before the board is disabled reaches them.
TPressSeen EnterMove(bool direct, std::int32_t fromSquare, std::int32_t toSquare) {
    const QPoint from = SquarePoint(fromSquare);
    const QPoint to = SquarePoint(toSquare);
    if (direct) {
        frmMain->imgBoardMouseMove(frmMain->imgBoard, {}, from.x(), from.y());
        frmMain->imgBoardMouseDown(frmMain->imgBoard, Qt::LeftButton, {}, from.x(), from.y());
    } else {
        appfixture::Move(from);
        appfixture::Press(from);
    }
    const TPressSeen seen{intrface::MouseIsDown, boardimage::ReadHighlights(appfixture::Picture())};
    if (direct) {
        frmMain->imgBoardMouseUp(frmMain->imgBoard, Qt::LeftButton, {}, to.x(), to.y());
    } else {
        appfixture::Release(to);
    }
    return seen;
}

}  // namespace

Q_DECLARE_METATYPE(TWhen)
Q_DECLARE_METATYPE(TInput)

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
    appfixture::CreateFormsOnce();
    appfixture::SlowDownSearches();
}

void TestOpenPoints::init() {
    appfixture::StartGame(0, kHard);
}

void TestOpenPoints::cleanup() {
    appfixture::CancelPending();
    vcl::ClearTerminated();
}

void TestOpenPoints::newGameDuringComputersTurn_data() {
    QTest::addColumn<TWhen>("when");
    QTest::addColumn<TInput>("input");
    QTest::addColumn<int>("white");  // White's level when New is chosen
    QTest::addColumn<int>("times");
    QTest::newRow("menu during the search") << TWhen::DuringSearch << TInput::Menu << 0 << 1;
    QTest::newRow("F2 during the search") << TWhen::DuringSearch << TInput::Key << 0 << 1;
    QTest::newRow("menu twice during the search") << TWhen::DuringSearch << TInput::Menu << 0 << 2;
    QTest::newRow("menu at the first processing")
        << TWhen::FirstProcessing << TInput::Menu << 0 << 1;
    QTest::newRow("menu during the search, White the computer")
        << TWhen::DuringSearch << TInput::Menu << 1 << 1;
}

// The turn applies nothing; the new game is what the board shows when the release returns.
void TestOpenPoints::newGameDuringComputersTurn() {
    QFETCH(TWhen, when);
    QFETCH(TInput, input);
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
        QCOMPARE(Board[13], 1);
    });
    HandOverToBlack();
    QVERIFY(acted);
    QVERIFY(!thinking::Running());
    QVERIFY(frmMain->imgBoard->isEnabled());
    CompareFreshGame(white != 0);
    QCOMPARE(intrface::MoveCount, appfixture::CountMoves(Board, intrface::SideToMove));
    QCOMPARE(intrface::GameResult, 0);
    ComparePictureWithBoard();
}

// New during the opening-move search of a new game: that search stops and NewGame runs again.
void TestOpenPoints::newGameDuringOpeningSearch() {
    preferences::WhitePlayer = kHard;
    int requests = 0;
    appfixture::DuringSearch([&] {
        ++requests;
        frmMain->menuNew->trigger();
    });
    frmMain->menuNewClick(frmMain);
    QCOMPARE(requests, 1);
    QVERIFY(!thinking::Running());
    QCOMPARE(intrface::SideToMove, -1);
    QCOMPARE(CountChanged(Board, oracle::StartBoard()), 2);
    ComparePictureWithBoard();
}

void TestOpenPoints::mouseDuringTurnIgnored_data() {
    QTest::addColumn<TWhen>("when");
    QTest::addColumn<bool>("direct");  // calls the handlers, as input queued before disabling
    QTest::newRow("events at the first processing") << TWhen::FirstProcessing << false;
    QTest::newRow("handlers during the search") << TWhen::DuringSearch << true;
    QTest::newRow("events during the search") << TWhen::DuringSearch << false;
}

// White's move 10-14 entered while Black thinks selects and makes nothing.
void TestOpenPoints::mouseDuringTurnIgnored() {
    QFETCH(TWhen, when);
    QFETCH(bool, direct);
    bool acted = false;
    TPressSeen during{true, 1};
    At(when, [&] {
        acted = true;
        during = EnterMove(direct, 10, 14);
        QCOMPARE(Board[10], 1);
    });
    HandOverToBlack();
    QVERIFY(acted);
    QVERIFY(!during.down);
    QCOMPARE(during.highlights, std::uint64_t{0});
    QCOMPARE(Board[10], 1);
    QCOMPARE(Board[14], 0);
    QCOMPARE(intrface::SideToMove, 1);
    QCOMPARE(CountChanged(Board, oracle::StartBoard()), 4);  // 9-13 and Black's reply
    QVERIFY(!intrface::MouseIsDown);
    ComparePictureWithBoard();
}

// The board stays enabled while a new game's opening move is searched; presses are ignored.
void TestOpenPoints::mouseDuringOpeningSearchIgnored() {
    preferences::WhitePlayer = kHard;
    bool enabled = false;
    bool down = true;
    appfixture::DuringSearch([&] {
        enabled = frmMain->imgBoard->isEnabled();
        appfixture::Move(SquarePoint(10));
        appfixture::Press(SquarePoint(10));
        down = intrface::MouseIsDown;
        appfixture::Release(SquarePoint(14));
    });
    frmMain->menuNewClick(frmMain);
    QVERIFY(enabled);
    QVERIFY(!down);
    QCOMPARE(intrface::SideToMove, -1);
    QCOMPARE(CountChanged(Board, oracle::StartBoard()), 2);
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
    QCOMPARE(Board[10], 0);
    if (byMenu) {
        frmMain->menuNewClick(frmMain);
    } else {
        frmMain->FormCreate(frmMain);
    }
    QCOMPARE(intrface::MoveCount, 7);
    appfixture::Press(SquarePoint(10));
    QCOMPARE(intrface::Selected.FromSq, 10);
    QCOMPARE(boardimage::ReadHighlights(appfixture::Picture()), appfixture::SquareSet({13, 14}));
    appfixture::Release(SquarePoint(14));
    QCOMPARE(Board[14], 1);
}

void TestOpenPoints::exitDuringTurn_data() {
    QTest::addColumn<TInput>("input");
    QTest::newRow("Game > Exit") << TInput::Menu;
    QTest::newRow("F10") << TInput::Key;
    QTest::newRow("closing the main window") << TInput::CloseBox;
}

// The search stops, the turn applies nothing, no question is asked and the handler returns.
void TestOpenPoints::exitDuringTurn() {
    QFETCH(TInput, input);
    ActivateMain();
    bool acted = false;
    appfixture::DuringSearch([&] {
        acted = true;
        if (input == TInput::Menu) frmMain->menuExit->trigger();
        if (input == TInput::Key) QTest::keyClick(frmMain, Qt::Key_F10);
        if (input == TInput::CloseBox) frmMain->close();
    });
    bool asked = false;
    appfixture::CloseMessageBox(&asked);
    HandOverToBlack();
    QVERIFY(acted);
    QVERIFY(vcl::Terminated());
    QVERIFY(!thinking::Running());
    game::TBoard expected = oracle::StartBoard();
    expected[9] = 0;
    expected[13] = 1;
    QCOMPARE(Board, expected);
    QTest::qWait(10);
    QVERIFY(!asked);
}

// Exit at the start of a turn whose move would end the game: no move, no question.
void TestOpenPoints::exitBeforeWinningReply() {
    appfixture::SetPosition(".... .... .... .w.. .b.. .... .... ....", -1);
    appfixture::WhenThinking([] { frmMain->menuExit->trigger(); });
    bool asked = false;
    appfixture::CloseMessageBox(&asked);
    appfixture::Press(SquarePoint(16));
    appfixture::Release(SquarePoint(16));
    QVERIFY(vcl::Terminated());
    QCOMPARE(Board[14], 1);
    QCOMPARE(Board[18], -1);
    QCOMPARE(intrface::GameResult, 0);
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
    QDialog* dialog = preferences ? static_cast<QDialog*>(preferences::frmPreferences)
                                  : static_cast<QDialog*>(about::frmAbout);
    bool runningInside = false;
    std::int64_t pumpsOpened = 0;
    std::int64_t pumpsBeforeClose = -1;
    appfixture::DuringSearch([&] {
        appfixture::WhenReady([dialog] { return dialog->isVisible(); },
                              [&] {
                                  runningInside = thinking::Running();
                                  pumpsOpened = thinking::PumpCount();
                                  QTest::qWait(30);
                                  pumpsBeforeClose = thinking::PumpCount();
                                  if (preferences) {
                                      preferences::frmPreferences->btnOK->click();
                                  } else {
                                      about::frmAbout->btnOK->click();
                                  }
                              });
        (preferences ? frmMain->menuPreferences : frmMain->menuAbout)->trigger();
    });
    HandOverToBlack();
    QVERIFY(runningInside);
    QCOMPARE(pumpsBeforeClose, pumpsOpened);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(intrface::SideToMove, 1);
    QCOMPARE(CountChanged(Board, oracle::StartBoard()), 4);
    QCOMPARE(preferences::BlackPlayer, kHard);
    ComparePictureWithBoard();
}

// A depth-6 choice, slowed down to last a while, pumps the event loop regularly: at least
// once in every 100 ms on average (the hook aims at one pump per 10 ms; the bound leaves
// room for a loaded machine).
void TestOpenPoints::hookPumpsDuringLongSearch() {
    const std::int64_t before = thinking::PumpCount();
    QElapsedTimer clock;
    clock.start();
    const game::TMove move = game::ChooseMove(oracle::StartBoard(), 1, preferences::DepthOf(kHard));
    const qint64 elapsed = clock.elapsed();
    const std::int64_t pumps = thinking::PumpCount() - before;
    QVERIFY(move.FromSq >= 9 && move.FromSq <= 12);
    QVERIFY2(pumps >= 1 && pumps >= elapsed / 100 - 1,
             qPrintable(QString("%1 pumps in %2 ms").arg(pumps).arg(elapsed)));
    qInfo("%lld pumps in %lld ms", static_cast<long long>(pumps), static_cast<long long>(elapsed));
}

QTEST_MAIN(TestOpenPoints)
#include "tst_openpoints.moc"
