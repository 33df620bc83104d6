// Tests moving by mouse: the pointer-to-square mapping, press highlights, the hand cursor, the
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

using appfixture::countChanged;
using appfixture::play;
using appfixture::squarePoint;
using appfixture::squareSet;

namespace {

using Squares = QList<int>;

// Counts the squares holding exactly `code`. The tests use 1 for White's men, -1 for Black's and 0
// for an empty square; a piece with another code is not counted.
int countPieces(const game::TBoard& board, int code) {
    // Squares are numbered 1 to 32, so the loop starts at 1 and includes 32.
    int n = 0;
    for (int s = 1; s <= 32; ++s)
        n += board[s] == code ? 1 : 0;
    return n;
}

}  // namespace

// Qt Test runs the private slots in the order declared here, with init() and cleanup() around each
// test function and around each row of its table. A slot whose name ends in _data fills the table
// for the slot with the same name without the ending, so the two must be renamed together.
class TestMouse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pointToSquare_data();
    void pointToSquare();
    void squareCentresToSquares();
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
    void secondPressReplacesTheFirst();
    void pieceOfSideNotToMoveAfterReply();
    void personsContinuedCapture();
    void computersContinuedCapture();
    void bothHumanNeverComputer();
    void bothComputerOneTurnPerRelease();
    void levelRaisedWhileSideToMove();
    void personMakesTheWaitingComputersMove();
};

// Runs once, before the first init(). The returned reference is dropped; the call is made so that
// the main window exists before a game is started.
void TestMouse::initTestCase() {
    appfixture::mainWindow();
}

// Starts from a fresh game with White played by a person and Black by the computer. Several tests
// change preferences::BlackPlayer or set up a position of their own, so none may rely on what the
// previous one left behind.
void TestMouse::init() {
    appfixture::startGame(0, 2);
}

// Qt Test calls this also after a failed check. A failing QCOMPARE or QVERIFY returns from the
// test at once, so ending work placed at the bottom of a test would be skipped.
void TestMouse::cleanup() {
    appfixture::cancelPending();
}

// The rows describe a 400-pixel image whose squares are 40 pixels wide and cover x 40 to 359 and y
// 41 to 360, with rows counted from the bottom. For (300, 180) the column index is (300 - 40) / 40
// = 6 and the row index (360 - 180) / 40 = 4; their sum is even, so the square is dark, and its
// number is 4 * 4 + 6 / 2 + 1 = 20.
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
    // Integer division rounds toward zero, so (360 - 361) / 40 is 0, the same index as the bottom
    // row. This row and the one for x 39 tell a real bounds check from a bare division.
    QTest::newRow("y 361 is the bottom margin") << QPoint(45, 361) << game::kNoSquare;
    QTest::newRow("x 39 is the left margin") << QPoint(39, 355) << game::kNoSquare;
    QTest::newRow("x 360 is the right margin") << QPoint(360, 41) << game::kNoSquare;
    QTest::newRow("column 8 row 1 is light") << QPoint(340, 340) << game::kNoSquare;
    QTest::newRow("square 20") << QPoint(300, 180) << 20;
    // The near and far points differ in parity: (-5 - 40) / 40 is -1 and (-45 - 40) / 40 is -2.
    // Without a bounds check the first would look like a light square and the second like a dark
    // one, so both are needed. The two points below the image form the same kind of pair.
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
}

// Every one of the 32 squares' centres maps back to its square.
void TestMouse::squareCentresToSquares() {
    // The expected value comes from squarePoint, so this checks that the two mappings are inverse
    // to each other; the fixed pixels in pointToSquare_data tie them to the picture.
    for (int s = 1; s <= 32; ++s) {
        const QPoint centre = squarePoint(s);
        QCOMPARE(boardgeometry::pointToSquare(400, centre.x(), centre.y()), s);
    }
}

// In the start position White's men on 9 to 12 have steps, while the men behind them are blocked:
// 5 leads only to 9 and 10, both held by White. A row with an empty target list also expects no
// selected square.
void TestMouse::pressHighlightsTargets_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Squares>("targets");
    QTest::addColumn<int>("selected");
    QTest::newRow("man on 10") << squarePoint(10) << Squares{13, 14} << 10;
    QTest::newRow("man on 9") << squarePoint(9) << Squares{13} << 9;
    QTest::newRow("man on 12") << squarePoint(12) << Squares{15, 16} << 12;
    QTest::newRow("empty square 13") << squarePoint(13) << Squares{} << game::kNoSquare;
    QTest::newRow("man on 5 cannot move") << squarePoint(5) << Squares{} << game::kNoSquare;
    QTest::newRow("Black's man on 22") << squarePoint(22) << Squares{} << game::kNoSquare;
    QTest::newRow("light square") << QPoint(85, 355) << Squares{} << game::kNoSquare;
    QTest::newRow("margin left of row 2") << QPoint(20, 300) << Squares{} << game::kNoSquare;
    QTest::newRow("margin below column 8") << QPoint(340, 380) << Squares{} << game::kNoSquare;
}

// The moves are current from the start (no pointer movement first).
void TestMouse::pressHighlightsTargets() {
    QFETCH(QPoint, point);
    QFETCH(Squares, targets);
    QFETCH(int, selected);
    const QImage before = appfixture::boardPicture();
    appfixture::pressAt(point);
    // The button counts as down on every row, including those where the press selects nothing.
    QVERIFY(appfixture::gameController().isButtonDown());
    QCOMPARE(appfixture::gameController().state().selectedSquare(), selected);
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), squareSet(targets));
    // Where nothing is selected the press may not alter a single pixel, which is stricter than
    // finding no highlights.
    if (targets.isEmpty()) QCOMPARE(appfixture::boardPicture(), before);
    // Ends the press in the margin, where no move can be made, so the next row does not begin with
    // a button held.
    appfixture::releaseAt(QPoint(20, 20));
}

void TestMouse::cursorShowsMovableSquares_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hand");
    // These four are the only men with a move at the start.
    for (int s : {9, 10, 11, 12})
        QTest::newRow(qPrintable(QString("man on %1").arg(s))) << squarePoint(s) << true;
    QTest::newRow("man on 5 cannot move") << squarePoint(5) << false;
    QTest::newRow("Black's man on 21") << squarePoint(21) << false;
    QTest::newRow("empty square 14") << squarePoint(14) << false;
    QTest::newRow("light square") << QPoint(85, 355) << false;
    QTest::newRow("margin") << QPoint(20, 300) << false;
}

void TestMouse::cursorShowsMovableSquares() {
    QFETCH(QPoint, point);
    QFETCH(bool, hand);
    // Passing through the margin first makes each row begin away from any square, so a hand left
    // by the previous row cannot pass for the right answer.
    appfixture::moveTo(QPoint(20, 20));
    appfixture::moveTo(point);
    QCOMPARE(appfixture::mainWindow().cursor().shape(),
             hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Qt sets WA_SetCursor on a widget that was given a cursor of its own. The board view must not
    // have one, because then it would show that instead of inheriting the window's cursor checked
    // above.
    QVERIFY(!appfixture::boardView().testAttribute(Qt::WA_SetCursor));
    // The window's cursor stops at the menu bar, which shows the arrow whatever the board set.
    QVERIFY(appfixture::mainWindow().menuBar()->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(appfixture::mainWindow().menuBar()->cursor().shape(), Qt::ArrowCursor);
}

void TestMouse::releaseOnTargetMakesMoveAndComputerReplies() {
    play(10, 14);
    QCOMPARE(appfixture::gameController().board()[10], 0);
    QCOMPARE(appfixture::gameController().board()[14], 1);
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    // No man of either side stands next to an enemy after 10-14, so Black's reply is a plain step
    // and all 12 of its men remain.
    QCOMPARE(countPieces(appfixture::gameController().board(), -1), 12);
    QCOMPARE(countChanged(appfixture::gameController().board(), oracle::StartBoard()),
             4);  // White's and Black's step
    QVERIFY(!appfixture::gameController().isButtonDown());
    QVERIFY(appfixture::boardView().isEnabled());
    QCOMPARE(appfixture::gameController().result(), 0);
    appfixture::comparePictureWithBoard();
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), std::uint64_t{0});
    // The moves are White's again.
    QCOMPARE(appfixture::gameController().moveCount(),
             appfixture::countMoves(appfixture::gameController().board(), 1));
}

// At the first processing of messages of the computer's turn the picture shows the person's
// move and nothing of the computer's.
void TestMouse::personsMoveShowsBeforeTheSearch() {
    // Stays empty unless the hook below runs, so the has_value() check also proves that the
    // computer's turn was reached within play().
    std::optional<game::TBoard> shown;
    bool enabled = false;
    appfixture::whenThinking([&] {
        shown = boardimage::readBoard(appfixture::boardPicture());
        enabled = appfixture::boardView().isEnabled();
    });
    play(10, 14);
    QVERIFY(shown.has_value());
    game::TBoard expected = oracle::StartBoard();
    expected[10] = 0;
    expected[14] = 1;
    for (int s = 1; s <= 32; ++s)
        QCOMPARE((*shown)[s], expected[s]);
    QVERIFY(enabled);  // disabled only after that processing
}

// Each row presses and releases without completing a legal move. Square 15 is empty but out of
// reach from 10, whose targets are 13 and 14. In the last row 14 could be reached from 10 or 11,
// but the press on the empty square 13 selected neither.
void TestMouse::releaseElsewhereMakesNoMove_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::newRow("same square") << squarePoint(10) << squarePoint(10);
    QTest::newRow("light square") << squarePoint(10) << QPoint(180, 260);
    QTest::newRow("not a target") << squarePoint(10) << squarePoint(15);
    QTest::newRow("margin") << squarePoint(10) << QPoint(20, 220);
    QTest::newRow("outside the image") << squarePoint(10) << QPoint(500, -20);
    QTest::newRow("press on empty square") << squarePoint(14) << squarePoint(14);
    QTest::newRow("press selects nothing, release on a target")
        << squarePoint(13) << squarePoint(14);
}

void TestMouse::releaseElsewhereMakesNoMove() {
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    appfixture::pressAt(press);
    appfixture::releaseAt(release);
    // White is played by a person here, so a release without a move must not start the computer
    // either, and the whole board stays at the start position.
    QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), std::uint64_t{0});
    // The seven opening moves are 9-13, 10-13, 10-14, 11-14, 11-15, 12-15 and 12-16.
    QCOMPARE(appfixture::gameController().moveCount(), 7);
    QVERIFY(!appfixture::gameController().isButtonDown());
}

void TestMouse::releaseWithoutPressDoesNothing() {
    appfixture::showTargets({14});
    // Taken after showTargets, so a release that repainted the board or cleared what was shown
    // would make the pictures differ.
    const QImage before = appfixture::boardPicture();
    appfixture::releaseAt(squarePoint(14));
    QCOMPARE(appfixture::boardPicture(), before);
    QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
}

void TestMouse::everyButtonActsAlike_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestMouse::everyButtonActsAlike() {
    QFETCH(Qt::MouseButton, button);
    // With Black played by a person no reply follows, so the side to move stays at -1 and the
    // board shows White's move alone.
    preferences::BlackPlayer = 0;
    appfixture::pressAt(squarePoint(11), button);
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), squareSet({14, 15}));
    appfixture::releaseAt(squarePoint(15), button);
    QCOMPARE(appfixture::gameController().board()[11], 0);
    QCOMPARE(appfixture::gameController().board()[15], 1);
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
}

// A press with another button while one is held selects anew: only the second piece's targets
// show, and the release plays from it.
void TestMouse::secondPressReplacesTheFirst() {
    preferences::BlackPlayer = 0;
    appfixture::pressAt(squarePoint(10));
    appfixture::pressAt(squarePoint(11), Qt::RightButton);
    QCOMPARE(appfixture::gameController().state().selectedSquare(), 11);
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), squareSet({14, 15}));
    // Square 14 is a target of both 10 and 11, so the release reveals which man is selected: 11
    // must be emptied and 10 must keep its man.
    appfixture::releaseAt(squarePoint(14), Qt::RightButton);
    QCOMPARE(appfixture::gameController().board()[10], 1);
    QCOMPARE(appfixture::gameController().board()[11], 0);
    QCOMPARE(appfixture::gameController().board()[14], 1);
}

void TestMouse::pieceOfSideNotToMoveAfterReply() {
    play(10, 14);
    const game::TBoard afterReply = appfixture::gameController().board();
    for (int s = 21; s <= 32; ++s) {
        // Skips the square that Black's reply has vacated.
        if (appfixture::gameController().board()[s] != -1) continue;
        appfixture::pressAt(squarePoint(s));
        QCOMPARE(appfixture::gameController().state().selectedSquare(), game::kNoSquare);
        QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), std::uint64_t{0});
        // For a Black man, s - 4 is a diagonal neighbour in its forward direction, such as 21-17
        // or 25-21. Had the press selected the man, a release there could have played a real step.
        appfixture::releaseAt(squarePoint(s - 4));
        QCOMPARE(appfixture::gameController().board(), afterReply);
    }
}

// White jumps 10x19 and can go on 19x26; 9x18 is a capture too. No computer move follows,
// the hand shows over both capturing men, and the other man may make the next capture.
void TestMouse::personsContinuedCapture() {
    // The string lists squares 1 to 32 in groups of four: White on 9 and 10, Black on 13, 14, 22
    // and 32.
    appfixture::setPosition(".... .... ww.. bb.. .... .b.. .... ...b", 1);
    play(10, 19);
    QCOMPARE(appfixture::gameController().board()[14], 0);
    QCOMPARE(appfixture::gameController().board()[19], 1);
    // The turn stays with White because a further capture exists, although Black is played by the
    // computer.
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    QCOMPARE(countPieces(appfixture::gameController().board(), -1), 3);  // Black did not move
    for (int s = 1; s <= 32; ++s) {
        appfixture::moveTo(squarePoint(s));
        const bool hand = appfixture::mainWindow().cursor().shape() == Qt::PointingHandCursor;
        QCOMPARE(hand, s == 9 || s == 19);
    }
    play(9, 18);
    QCOMPARE(appfixture::gameController().board()[13], 0);
    QCOMPARE(appfixture::gameController().board()[18], 1);
}

// Black jumps 23x14 and 14x5 in one turn.
void TestMouse::computersContinuedCapture() {
    // White stands on 1, 10 and 19, Black on 23 and 32. The man on 1 is not captured and can then
    // jump 1x10 over the man on 5, so the game goes on and the turn passes to White.
    appfixture::setPosition("w... .... .w.. .... ..w. ..b. .... ...b", -1);
    // Square 16 is empty, so this press and release make no move themselves; they only give the
    // waiting computer its turn.
    appfixture::pressAt(squarePoint(16));
    appfixture::releaseAt(squarePoint(16));
    QCOMPARE(appfixture::gameController().board()[23], 0);
    QCOMPARE(appfixture::gameController().board()[19], 0);
    QCOMPARE(appfixture::gameController().board()[14], 0);
    QCOMPARE(appfixture::gameController().board()[10], 0);
    QCOMPARE(appfixture::gameController().board()[5], -1);
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    QVERIFY(appfixture::boardView().isEnabled());
    appfixture::comparePictureWithBoard();
}

void TestMouse::bothHumanNeverComputer() {
    preferences::BlackPlayer = 0;
    play(10, 14);
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
    QCOMPARE(countPieces(appfixture::gameController().board(), -1), 12);
    QCOMPARE(countChanged(appfixture::gameController().board(), oracle::StartBoard()), 2);
    play(22, 18);
    QCOMPARE(appfixture::gameController().board()[18], -1);
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    // With a person to move, a press and release on an empty square must not bring in the
    // computer.
    appfixture::pressAt(squarePoint(16));
    appfixture::releaseAt(squarePoint(16));
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
}

void TestMouse::bothComputerOneTurnPerRelease() {
    appfixture::startGame(1, 1);
    // White's first move was already made while the game was being started, so Black is to move
    // before any click.
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
    QCOMPARE(countChanged(appfixture::gameController().board(), oracle::StartBoard()), 2);
    appfixture::comparePictureWithBoard();
    for (int turn = 0; turn < 4; ++turn) {
        // A copy is needed, since the board changes during the release below.
        const game::TBoard before = appfixture::gameController().board();
        const std::int32_t side = appfixture::gameController().sideToMove();
        appfixture::pressAt(QPoint(20, 20));
        appfixture::releaseAt(QPoint(20, 20));
        QCOMPARE(appfixture::gameController().sideToMove(), -side);
        // Only some change is required: a step alters two squares, but a capture alters at least
        // three.
        QVERIFY(countChanged(appfixture::gameController().board(), before) > 0);
        appfixture::comparePictureWithBoard();
    }
}

// When Black is raised from "Human" to a computer level while Black is to move, the next press and
// release that make no move themselves make the computer play Black's move.
void TestMouse::levelRaisedWhileSideToMove() {
    preferences::BlackPlayer = 0;
    play(10, 14);
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
    preferences::BlackPlayer = 1;
    const game::TBoard before = appfixture::gameController().board();
    appfixture::pressAt(squarePoint(17));
    appfixture::releaseAt(squarePoint(17));
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    // After 10-14 Black has no capture, so its move is one step and changes exactly two squares.
    QCOMPARE(countChanged(appfixture::gameController().board(), before), 2);
}

// Both sides the computer, Black to move: a person's move for Black is accepted, and the
// turn cycle then plays White's reply in the same release.
void TestMouse::personMakesTheWaitingComputersMove() {
    appfixture::startGame(1, 1);
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
    const game::TBoard before = appfixture::gameController().board();
    play(22, 18);
    // The check is not for an empty square: if White's first move put a man on 13, its reply is
    // the jump 13x22 over 18, which lands on the square just vacated.
    QVERIFY(appfixture::gameController().board()[22] != -1);
    // Black is to move again because two turns have passed, the person's and White's reply.
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
    bool whiteMoved = false;
    // Compares only where White's men stand, so the person's step with Black does not count as a
    // change.
    for (int s = 1; s <= 32; ++s)
        whiteMoved |= (before[s] == 1) != (appfixture::gameController().board()[s] == 1);
    QVERIFY(whiteMoved);
}

QTEST_MAIN(TestMouse)
#include "tst_mouse.moc"
