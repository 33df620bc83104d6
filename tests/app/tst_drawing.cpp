// Tests the board picture: the background, frame, grid, squares, pieces and highlights at the
// pixels the geometry puts them (cell 40, board from 40 to 360), and the picture read back.
#include <QTest>

#include "appfixture.h"
#include "boardcolours.h"
#include "boardimage.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "oracle/rules.h"

namespace {

// Edge of one square in pixels; the hard-coded points in the tables below assume it too, so
// changing it alone would leave them pointing at other parts of the picture.
constexpr int kCell = 40;
// Marks the rows that draw a target frame rather than a piece.
constexpr int kTarget = 3;

// Returns the top-left pixel of the cell box of a square.
QPoint cellOrigin(std::int32_t square) {
    // Columns and rows count from 1, and row 1 is at the bottom while pixel y grows downwards,
    // hence the subtraction from 400. Square 1 has column 1 and row 1, giving (40, 320); square 32
    // has column 8 and row 8, giving (320, 40).
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(square, column, row);
    return {column * kCell, 400 - (row + 1) * kCell};
}

// Forces the alpha byte to opaque, so that a comparison depends on red, green and blue alone and
// not on what the image format keeps in its alpha byte.
QRgb pixelAt(const QImage& picture, QPoint p) {
    return picture.pixel(p) | 0xFF000000U;
}

}  // namespace

// Qt Test pairs each slot with the one of the same name ending in _data, and runs it once per row
// of that table. The tests draw through the shared appfixture functions, so init() starts a game
// again before each row and a board or highlight shown by one row is not the starting point of the
// next.
class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startPositionPixels_data();
    void startPositionPixels();
    void pieceShapes_data();
    void pieceShapes();
    void otherCodesDrawNothing_data();
    void otherCodesDrawNothing();
    void emptyBoardShowsOnlySquares();
    void redrawGivesTheSamePicture();
    void pictureReadsBack_data();
    void pictureReadsBack();
};

// Qt Test calls this once, ahead of the first init(), so the window is asked for before a game is
// started.
void TestDrawing::initTestCase() {
    appfixture::mainWindow();
}

void TestDrawing::init() {
    appfixture::startGame(0, 2);
}

// Points are absolute picture pixels. Grid lines are three pixels wide, as 39, 40 and 41 show for
// the first one, and neighbouring points on either side of an edge pin its exact position: on
// square 1 the disc's outline is at x 44 and x 43 is still the gray square.
void TestDrawing::startPositionPixels_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRgb>("colour");
    const QRgb white = boardcolours::kWhite;
    const QRgb black = boardcolours::kBlack;
    const QRgb gray = boardcolours::kGray;
    QTest::newRow("frame top-left") << QPoint(0, 0) << white;
    QTest::newRow("frame top") << QPoint(200, 0) << white;
    QTest::newRow("frame left") << QPoint(0, 250) << white;
    QTest::newRow("frame bottom-right") << QPoint(399, 399) << white;
    QTest::newRow("frame right") << QPoint(399, 120) << white;
    QTest::newRow("margin inside frame") << QPoint(1, 1) << gray;
    QTest::newRow("margin middle") << QPoint(20, 200) << gray;
    QTest::newRow("margin bottom-right") << QPoint(398, 398) << gray;
    QTest::newRow("margin right of grid") << QPoint(362, 100) << gray;
    QTest::newRow("margin above grid") << QPoint(100, 38) << gray;
    QTest::newRow("vertical grid line, outer pixel") << QPoint(39, 100) << black;
    QTest::newRow("vertical grid line, centre") << QPoint(40, 100) << black;
    QTest::newRow("vertical grid line, inner pixel") << QPoint(41, 100) << black;
    QTest::newRow("last vertical grid line") << QPoint(361, 100) << black;
    QTest::newRow("horizontal grid line, outer pixel") << QPoint(100, 39) << black;
    QTest::newRow("middle horizontal grid line") << QPoint(70, 201) << black;
    QTest::newRow("last horizontal grid line") << QPoint(100, 361) << black;
    QTest::newRow("square outline on the grid's inner pixel") << QPoint(79, 60) << black;
    QTest::newRow("top-left square is light") << QPoint(43, 43) << white;
    QTest::newRow("bottom-left square is dark") << QPoint(42, 358) << gray;
    QTest::newRow("bottom-right square is light") << QPoint(340, 340) << white;
    QTest::newRow("empty dark square 13") << QPoint(100, 220) << gray;
    QTest::newRow("empty light square in row 4") << QPoint(60, 220) << white;
    QTest::newRow("White man on square 1: fill") << QPoint(60, 340) << white;
    QTest::newRow("White man on square 1: outline") << QPoint(44, 340) << black;
    QTest::newRow("White man on square 1: outside the disc") << QPoint(43, 340) << gray;
    QTest::newRow("White man on square 12: fill") << QPoint(300, 260) << white;
    QTest::newRow("Black man on square 32: fill") << QPoint(340, 60) << black;
    QTest::newRow("Black man on square 32: outline") << QPoint(324, 60) << white;
    QTest::newRow("Black man on square 32: right outline") << QPoint(355, 60) << white;
    QTest::newRow("Black man on square 32: outside the disc") << QPoint(356, 60) << gray;
    QTest::newRow("Black man on square 21: fill") << QPoint(100, 140) << black;
}

void TestDrawing::startPositionPixels() {
    QFETCH(QPoint, point);
    QFETCH(QRgb, colour);
    QCOMPARE(pixelAt(appfixture::boardPicture(), point), colour);
}

// Samples run along the middle row of the cell from left to right. The shapes are symmetric in a
// 40 pixel cell, so an edge at inset n returns at 39 - n: the outline at 4 and 35, the ring at 8
// and 31.
void TestDrawing::pieceShapes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("inset");  // the x offset from the cell's left, on the middle row
    QTest::addColumn<QRgb>("colour");
    // Both kings have the same geometry with fill and line colours swapped, so one set of rows
    // serves for both.
    for (const auto& [code, fill, line] :
         {std::tuple{2, boardcolours::kWhite, boardcolours::kBlack},
          std::tuple{-2, boardcolours::kBlack, boardcolours::kWhite}}) {
        const QByteArray name = code > 0 ? "White king" : "Black king";
        QTest::newRow(name + ": outline") << code << 4 << line;
        QTest::newRow(name + ": between outline and ring") << code << 6 << fill;
        QTest::newRow(name + ": ring") << code << 8 << line;
        QTest::newRow(name + ": inside the ring") << code << 12 << fill;
        QTest::newRow(name + ": centre") << code << 20 << fill;
        QTest::newRow(name + ": right ring") << code << 31 << line;
        QTest::newRow(name + ": right outline") << code << 35 << line;
    }
    // A gray centre here proves that the highlight paints over the man, whose own fill would be
    // white at inset 20.
    QTest::newRow("highlight: gap") << kTarget << 3 << boardcolours::kGray;
    QTest::newRow("highlight: frame") << kTarget << 4 << boardcolours::kYellow;
    QTest::newRow("highlight: fill covers the disc") << kTarget << 5 << boardcolours::kGray;
    QTest::newRow("highlight: centre") << kTarget << 20 << boardcolours::kGray;
    QTest::newRow("highlight: right frame") << kTarget << 35 << boardcolours::kYellow;
    QTest::newRow("highlight: right gap") << kTarget << 36 << boardcolours::kGray;
}

// Each shape is drawn on square 10, which holds a White man in the start position.
void TestDrawing::pieceShapes() {
    QFETCH(int, code);
    QFETCH(int, inset);
    QFETCH(QRgb, colour);
    // The target case keeps the board from init(), because the man must be under the frame; the
    // other codes replace that man on a copy of the start board.
    if (code == kTarget) {
        appfixture::showTargets({10});
    } else {
        game::TBoard board = oracle::StartBoard();
        board[10] = code;
        appfixture::showOnView(board);
    }
    // Square 10 has its origin at (120, 240), so inset 4 reads pixel (124, 260).
    const QPoint origin = cellOrigin(10);
    QCOMPARE(pixelAt(appfixture::boardPicture(), origin + QPoint(inset, kCell / 2)), colour);
    if (code == kTarget) {
        // The table only samples the middle row, so the top and bottom edges of the frame are
        // checked here, at insets 4 and 35 down the middle column.
        QCOMPARE(pixelAt(appfixture::boardPicture(), origin + QPoint(20, 4)),
                 boardcolours::kYellow);
        QCOMPARE(pixelAt(appfixture::boardPicture(), origin + QPoint(20, 35)),
                 boardcolours::kYellow);
    }
}

void TestDrawing::otherCodesDrawNothing_data() {
    QTest::addColumn<int>("code");
    for (int code : {0, -3, 4, -4, 5, 100, -100})
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

// The same four squares are emptied for the reference picture and then given the code, so the two
// pictures can differ only by what the code draws. Squares 1, 10 and 32 hold men at the start and
// must be cleared first; 16 is empty already.
void TestDrawing::otherCodesDrawNothing() {
    QFETCH(int, code);
    game::TBoard board = oracle::StartBoard();
    for (std::int32_t s : {1, 10, 16, 32})
        board[s] = 0;
    appfixture::showOnView(board);
    const QImage without = appfixture::boardPicture();
    for (std::int32_t s : {1, 10, 16, 32})
        board[s] = code;
    appfixture::showOnView(board);
    QCOMPARE(appfixture::boardPicture(), without);
}

void TestDrawing::emptyBoardShowsOnlySquares() {
    appfixture::setPosition(".... .... .... .... .... .... .... ....", 1);
    const QImage picture = appfixture::boardPicture();
    for (std::int32_t s = 1; s <= 32; ++s) {
        QCOMPARE(boardimage::readSquare(picture, s), boardimage::SquareLook::Empty);
        const QPoint origin = cellOrigin(s);
        // Insets 0 and 1 belong to the grid line and 39 to the line on the far side, so the scan
        // covers 2 to 38. On square 1 that is x 42 to 78 at y 340.
        for (int inset = 2; inset < kCell - 1; ++inset)
            QCOMPARE(pixelAt(picture, origin + QPoint(inset, kCell / 2)), boardcolours::kGray);
    }
}

// The first redraw has to drop the highlight on square 14, which is why the reference picture is
// taken after it and must show no highlights. The second redraw then has to match it in every
// pixel.
void TestDrawing::redrawGivesTheSamePicture() {
    appfixture::setPosition("W... ..b. .... .... ...w .... .... .B..", 1);
    appfixture::showTargets({14});
    appfixture::redraw();
    const QImage once = appfixture::boardPicture();
    appfixture::redraw();
    QCOMPARE(appfixture::boardPicture(), once);
    QCOMPARE(boardimage::readHighlights(once), std::uint64_t{0});
}

void TestDrawing::pictureReadsBack_data() {
    QTest::addColumn<game::TBoard>("board");
    QTest::newRow("start position") << oracle::StartBoard();
    // Value-initialised, so squares not set below stay 0, which means empty. Positive codes are
    // White and negative Black, with 1 for a man and 2 for a king; the pieces include both ends of
    // the bottom row (1 and 4) and of the top row (29 and 32).
    game::TBoard mixed{};
    mixed[1] = 2;
    mixed[5] = -2;
    mixed[14] = 1;
    mixed[29] = 2;
    mixed[32] = -1;
    mixed[4] = -2;
    QTest::newRow("kings and men") << mixed;
    QTest::newRow("empty") << game::TBoard{};
}

void TestDrawing::pictureReadsBack() {
    QFETCH(game::TBoard, board);
    appfixture::showOnView(board);
    const std::optional<game::TBoard> read = boardimage::readBoard(appfixture::boardPicture());
    // QVERIFY returns from the test when no board could be read, so the dereference below is
    // reached only with a value.
    QVERIFY(read.has_value());
    // Squares are numbered from 1, so element 0 is left out of the comparison.
    for (std::int32_t s = 1; s <= 32; ++s)
        QCOMPARE((*read)[s], board[s]);
}

// Generates main(), which creates the Qt application object before running the tests; the window
// needs one to exist.
QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
