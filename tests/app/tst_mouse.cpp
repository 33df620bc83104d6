// Moving by mouse: the pointer-to-square mapping, press highlights, the hand cursor, the
// release with the computer's reply, continued captures and the players' combinations.
#include <QTest>

#include "appfixture.h"
#include "boardgeometry.h"
#include "boardimage.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "oracle/rules.h"
#include "preferences.h"

using appfixture::CountChanged;
using appfixture::Play;
using appfixture::SquarePoint;
using appfixture::SquareSet;

namespace {

using Squares = QList<int>;

int CountPieces(const game::TBoard& board, int code) {
    int n = 0;
    for (int s = 1; s <= 32; ++s)
        n += board[s] == code ? 1 : 0;
    return n;
}

}  // namespace

class TestMouse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pointToSquare_data();
    void pointToSquare();
    void pressHighlightsTargets_data();
    void pressHighlightsTargets();
    void cursorShowsMovableSquares_data();
    void cursorShowsMovableSquares();
    void releaseOnTargetMakesMoveAndComputerReplies();
    void personsMoveShowsBeforeTheSearch();
    void releaseElsewhereMakesNoMove_data();
    void releaseElsewhereMakesNoMove();
    void releaseWithoutPressDoesNothing();
    void everyButtonActsAlike_data();
    void everyButtonActsAlike();
    void pieceOfSideNotToMoveAfterReply();
    void personsContinuedCapture();
    void computersContinuedCapture();
    void bothHumanNeverComputer();
    void bothComputerOneTurnPerRelease();
    void levelRaisedWhileSideToMove();
    void personMakesTheWaitingComputersMove();
};

void TestMouse::initTestCase() {
    appfixture::Window();
}

void TestMouse::init() {
    appfixture::StartGame(0, 2);
}

void TestMouse::cleanup() {
    appfixture::CancelPending();
}

void TestMouse::pointToSquare_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("square");
    QTest::newRow("(45, 355) square 1") << QPoint(45, 355) << 1;
    QTest::newRow("(85, 315) square 5") << QPoint(85, 315) << 5;
    QTest::newRow("(20, 300) margin") << QPoint(20, 300) << game::kNoSquare;
    QTest::newRow("(85, 355) light square") << QPoint(85, 355) << game::kNoSquare;
    QTest::newRow("board's top-left pixel") << QPoint(40, 41) << game::kNoSquare;
    QTest::newRow("row 8 column 2") << QPoint(85, 41) << 29;
    QTest::newRow("top-right square's last pixel") << QPoint(359, 41) << 32;
    QTest::newRow("y 40 is the top margin") << QPoint(345, 40) << game::kNoSquare;
    QTest::newRow("bottom-left square's corner") << QPoint(40, 360) << 1;
    QTest::newRow("y 361 is the bottom margin") << QPoint(45, 361) << game::kNoSquare;
    QTest::newRow("x 39 is the left margin") << QPoint(39, 355) << game::kNoSquare;
    QTest::newRow("x 360 is the right margin") << QPoint(360, 41) << game::kNoSquare;
    QTest::newRow("column 8 row 1 is light") << QPoint(340, 340) << game::kNoSquare;
    QTest::newRow("square 20") << QPoint(300, 180) << 20;
    QTest::newRow("left of the image") << QPoint(-5, 355) << game::kNoSquare;
    QTest::newRow("far left of the image") << QPoint(-45, 355) << game::kNoSquare;
    QTest::newRow("below the image") << QPoint(45, 420) << game::kNoSquare;
    QTest::newRow("far below the image") << QPoint(45, 445) << game::kNoSquare;
    QTest::newRow("above the image") << QPoint(45, -30) << game::kNoSquare;
    QTest::newRow("right of the image") << QPoint(450, 200) << game::kNoSquare;
}

void TestMouse::pointToSquare() {
    QFETCH(QPoint, point);
    QFETCH(int, square);
    QCOMPARE(boardgeometry::pointToSquare(400, point.x(), point.y()), square);
    // Every one of the 32 squares' centres maps back to its square.
    for (int s = 1; s <= 32; ++s) {
        const QPoint centre = SquarePoint(s);
        QCOMPARE(boardgeometry::pointToSquare(400, centre.x(), centre.y()), s);
    }
}

void TestMouse::pressHighlightsTargets_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Squares>("targets");
    QTest::addColumn<int>("selected");
    QTest::newRow("man on 10") << SquarePoint(10) << Squares{13, 14} << 10;
    QTest::newRow("man on 9") << SquarePoint(9) << Squares{13} << 9;
    QTest::newRow("man on 12") << SquarePoint(12) << Squares{15, 16} << 12;
    QTest::newRow("empty square 13") << SquarePoint(13) << Squares{} << game::kNoSquare;
    QTest::newRow("man on 5 cannot move") << SquarePoint(5) << Squares{} << game::kNoSquare;
    QTest::newRow("Black's man on 22") << SquarePoint(22) << Squares{} << game::kNoSquare;
    QTest::newRow("light square") << QPoint(85, 355) << Squares{} << game::kNoSquare;
    QTest::newRow("margin left of row 2") << QPoint(20, 300) << Squares{} << game::kNoSquare;
    QTest::newRow("margin below column 8") << QPoint(340, 380) << Squares{} << game::kNoSquare;
}

// The moves are current from the start (no pointer movement first).
void TestMouse::pressHighlightsTargets() {
    QFETCH(QPoint, point);
    QFETCH(Squares, targets);
    QFETCH(int, selected);
    const QImage before = appfixture::Picture();
    appfixture::Press(point);
    QVERIFY(appfixture::Game().isButtonDown());
    QCOMPARE(appfixture::Game().selection().FromSq, selected);
    QCOMPARE(boardimage::ReadHighlights(appfixture::Picture()), SquareSet(targets));
    if (targets.isEmpty()) QCOMPARE(appfixture::Picture(), before);
    appfixture::Release(QPoint(20, 20));
}

void TestMouse::cursorShowsMovableSquares_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hand");
    for (int s : {9, 10, 11, 12})
        QTest::newRow(qPrintable(QString("man on %1").arg(s))) << SquarePoint(s) << true;
    QTest::newRow("man on 5 cannot move") << SquarePoint(5) << false;
    QTest::newRow("Black's man on 21") << SquarePoint(21) << false;
    QTest::newRow("empty square 14") << SquarePoint(14) << false;
    QTest::newRow("light square") << QPoint(85, 355) << false;
    QTest::newRow("margin") << QPoint(20, 300) << false;
}

void TestMouse::cursorShowsMovableSquares() {
    QFETCH(QPoint, point);
    QFETCH(bool, hand);
    appfixture::Move(QPoint(20, 20));
    appfixture::Move(point);
    QCOMPARE(appfixture::Window().cursor().shape(),
             hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QVERIFY(!appfixture::View().testAttribute(Qt::WA_SetCursor));
    // The window's cursor stops at the menu bar, which shows the arrow whatever the board set.
    QVERIFY(appfixture::Window().menuBar()->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(appfixture::Window().menuBar()->cursor().shape(), Qt::ArrowCursor);
}

void TestMouse::releaseOnTargetMakesMoveAndComputerReplies() {
    Play(10, 14);
    QCOMPARE(appfixture::Game().board()[10], 0);
    QCOMPARE(appfixture::Game().board()[14], 1);
    QCOMPARE(appfixture::Game().sideToMove(), 1);
    QCOMPARE(CountPieces(appfixture::Game().board(), -1), 12);
    QCOMPARE(CountChanged(appfixture::Game().board(), oracle::StartBoard()),
             4);  // White's and Black's step
    QVERIFY(!appfixture::Game().isButtonDown());
    QVERIFY(appfixture::View().isEnabled());
    QCOMPARE(appfixture::Game().result(), 0);
    appfixture::ComparePictureWithBoard();
    QCOMPARE(boardimage::ReadHighlights(appfixture::Picture()), std::uint64_t{0});
    // The moves are White's again.
    QCOMPARE(appfixture::Game().moveCount(), appfixture::CountMoves(appfixture::Game().board(), 1));
}

// At the first processing of messages of the computer's turn the picture shows the person's
// move and nothing of the computer's.
void TestMouse::personsMoveShowsBeforeTheSearch() {
    std::optional<game::TBoard> shown;
    bool enabled = false;
    appfixture::WhenThinking([&] {
        shown = boardimage::ReadBoard(appfixture::Picture());
        enabled = appfixture::View().isEnabled();
    });
    Play(10, 14);
    QVERIFY(shown.has_value());
    game::TBoard expected = oracle::StartBoard();
    expected[10] = 0;
    expected[14] = 1;
    for (int s = 1; s <= 32; ++s)
        QCOMPARE((*shown)[s], expected[s]);
    QVERIFY(enabled);  // disabled only after that processing
}

void TestMouse::releaseElsewhereMakesNoMove_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::newRow("same square") << SquarePoint(10) << SquarePoint(10);
    QTest::newRow("light square") << SquarePoint(10) << QPoint(180, 260);
    QTest::newRow("not a target") << SquarePoint(10) << SquarePoint(15);
    QTest::newRow("margin") << SquarePoint(10) << QPoint(20, 220);
    QTest::newRow("outside the image") << SquarePoint(10) << QPoint(500, -20);
    QTest::newRow("press on empty square") << SquarePoint(14) << SquarePoint(14);
    QTest::newRow("press selects nothing, release on a target")
        << SquarePoint(13) << SquarePoint(14);
}

void TestMouse::releaseElsewhereMakesNoMove() {
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    appfixture::Press(press);
    appfixture::Release(release);
    QCOMPARE(appfixture::Game().board(), oracle::StartBoard());
    QCOMPARE(appfixture::Game().sideToMove(), 1);
    QCOMPARE(boardimage::ReadHighlights(appfixture::Picture()), std::uint64_t{0});
    QCOMPARE(appfixture::Game().moveCount(), 7);
    QVERIFY(!appfixture::Game().isButtonDown());
}

void TestMouse::releaseWithoutPressDoesNothing() {
    appfixture::View().showTarget(14);
    const QImage before = appfixture::Picture();
    appfixture::Release(SquarePoint(14));
    QCOMPARE(appfixture::Picture(), before);
    QCOMPARE(appfixture::Game().board(), oracle::StartBoard());
}

void TestMouse::everyButtonActsAlike_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestMouse::everyButtonActsAlike() {
    QFETCH(Qt::MouseButton, button);
    preferences::BlackPlayer = 0;
    appfixture::Press(SquarePoint(11), button);
    QCOMPARE(boardimage::ReadHighlights(appfixture::Picture()), SquareSet({14, 15}));
    appfixture::Release(SquarePoint(15), button);
    QCOMPARE(appfixture::Game().board()[11], 0);
    QCOMPARE(appfixture::Game().board()[15], 1);
    QCOMPARE(appfixture::Game().sideToMove(), -1);
}

void TestMouse::pieceOfSideNotToMoveAfterReply() {
    Play(10, 14);
    const game::TBoard afterReply = appfixture::Game().board();
    for (int s = 21; s <= 32; ++s) {
        if (appfixture::Game().board()[s] != -1) continue;
        appfixture::Press(SquarePoint(s));
        QCOMPARE(appfixture::Game().selection().FromSq, 100);
        QCOMPARE(boardimage::ReadHighlights(appfixture::Picture()), std::uint64_t{0});
        appfixture::Release(SquarePoint(s - 4));
        QCOMPARE(appfixture::Game().board(), afterReply);
    }
}

// White jumps 10x19 and can go on 19x26; 9x18 is a capture too. No computer move follows,
// the hand shows over both capturing men, and the other man may make the next capture.
void TestMouse::personsContinuedCapture() {
    appfixture::SetPosition(".... .... ww.. bb.. .... .b.. .... ...b", 1);
    Play(10, 19);
    QCOMPARE(appfixture::Game().board()[14], 0);
    QCOMPARE(appfixture::Game().board()[19], 1);
    QCOMPARE(appfixture::Game().sideToMove(), 1);
    QCOMPARE(CountPieces(appfixture::Game().board(), -1), 3);  // Black did not move
    for (int s = 1; s <= 32; ++s) {
        appfixture::Move(SquarePoint(s));
        const bool hand = appfixture::Window().cursor().shape() == Qt::PointingHandCursor;
        QCOMPARE(hand, s == 9 || s == 19);
    }
    Play(9, 18);
    QCOMPARE(appfixture::Game().board()[13], 0);
    QCOMPARE(appfixture::Game().board()[18], 1);
}

// Black jumps 23x14 and 14x5 in one turn.
void TestMouse::computersContinuedCapture() {
    appfixture::SetPosition("w... .... .w.. .... ..w. ..b. .... ...b", -1);
    appfixture::Press(SquarePoint(16));
    appfixture::Release(SquarePoint(16));
    QCOMPARE(appfixture::Game().board()[23], 0);
    QCOMPARE(appfixture::Game().board()[19], 0);
    QCOMPARE(appfixture::Game().board()[14], 0);
    QCOMPARE(appfixture::Game().board()[10], 0);
    QCOMPARE(appfixture::Game().board()[5], -1);
    QCOMPARE(appfixture::Game().sideToMove(), 1);
    QVERIFY(appfixture::View().isEnabled());
    appfixture::ComparePictureWithBoard();
}

void TestMouse::bothHumanNeverComputer() {
    preferences::BlackPlayer = 0;
    Play(10, 14);
    QCOMPARE(appfixture::Game().sideToMove(), -1);
    QCOMPARE(CountPieces(appfixture::Game().board(), -1), 12);
    QCOMPARE(CountChanged(appfixture::Game().board(), oracle::StartBoard()), 2);
    Play(22, 18);
    QCOMPARE(appfixture::Game().board()[18], -1);
    QCOMPARE(appfixture::Game().sideToMove(), 1);
    appfixture::Press(SquarePoint(16));
    appfixture::Release(SquarePoint(16));
    QCOMPARE(appfixture::Game().sideToMove(), 1);
}

void TestMouse::bothComputerOneTurnPerRelease() {
    appfixture::StartGame(1, 1);
    QCOMPARE(appfixture::Game().sideToMove(), -1);
    QCOMPARE(CountChanged(appfixture::Game().board(), oracle::StartBoard()), 2);
    appfixture::ComparePictureWithBoard();
    for (int turn = 0; turn < 4; ++turn) {
        const game::TBoard before = appfixture::Game().board();
        const std::int32_t side = appfixture::Game().sideToMove();
        appfixture::Press(QPoint(20, 20));
        appfixture::Release(QPoint(20, 20));
        QCOMPARE(appfixture::Game().sideToMove(), -side);
        QVERIFY(CountChanged(appfixture::Game().board(), before) > 0);
        appfixture::ComparePictureWithBoard();
    }
}

// Black raised from "Human" to a computer level while Black is to move: the next press and
// release that make no move themselves make the computer play Black's move.
void TestMouse::levelRaisedWhileSideToMove() {
    preferences::BlackPlayer = 0;
    Play(10, 14);
    QCOMPARE(appfixture::Game().sideToMove(), -1);
    preferences::BlackPlayer = 1;
    const game::TBoard before = appfixture::Game().board();
    appfixture::Press(SquarePoint(17));
    appfixture::Release(SquarePoint(17));
    QCOMPARE(appfixture::Game().sideToMove(), 1);
    QCOMPARE(CountChanged(appfixture::Game().board(), before), 2);
}

// Both sides the computer, Black to move: a person's move for Black is accepted, and the
// turn cycle then plays White's reply in the same release.
void TestMouse::personMakesTheWaitingComputersMove() {
    appfixture::StartGame(1, 1);
    QCOMPARE(appfixture::Game().sideToMove(), -1);
    const game::TBoard before = appfixture::Game().board();
    Play(22, 18);
    QVERIFY(appfixture::Game().board()[22] != -1);
    QCOMPARE(appfixture::Game().sideToMove(), -1);
    bool whiteMoved = false;
    for (int s = 1; s <= 32; ++s)
        whiteMoved |= (before[s] == 1) != (appfixture::Game().board()[s] == 1);
    QVERIFY(whiteMoved);
}

QTEST_MAIN(TestMouse)
#include "tst_mouse.moc"
