// Tests the board picture on screens of any density, run at several device pixel ratios (the
// QT_SCALE_FACTOR of each run): at a ratio of 1 the board shows the pictures of tests/app/pictures
// bit for bit; at 2 and 3 it draws the same pictures at device resolution, every line as wide in
// proportion; at 1.25 and 1.5 every grid line is as wide and every square as large as the others; a
// pointer on a device pixel of the window counts as on the logical pixel the window shows there,
// with the board under menu bars of several heights; and the board makes its
// bitmap and draws it again when the window goes to a screen of another ratio.
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "appfixture.h"
#include "boardcolours.h"
#include "boardimage.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "oracle/rules.h"
#include "pixelcanvas.h"

namespace {

constexpr int kSize = 400;
constexpr int kCell = 40;

struct Scene {
    const char* name;
    std::function<void()> draw;
};

// Draws the scenes of tests/app/pictures: the start position; kings and men of both sides with
// highlights on an empty square, on a man and on a light square's neighbour; the empty board.
const std::vector<Scene>& scenes() {
    static const std::vector<Scene> scenes = {
        {"start", [] {}},
        {"kings",
         [] {
             appfixture::setPosition("W..B B... .... .w.. .... .... .... W..b", 1);
             appfixture::showTargets({10, 14, 18});
         }},
        {"empty", [] { appfixture::setPosition(".... .... .... .... .... .... .... ....", 1); }},
    };
    return scenes;
}

void drawScene(const QString& name) {
    for (const Scene& scene : scenes()) {
        if (name == scene.name) scene.draw();
    }
}

QImage referencePicture(const QString& name) {
    return QImage(QStringLiteral(QUINDLE_TEST_PICTURES "/%1.png").arg(name))
        .convertToFormat(QImage::Format_RGB32);
}

// Returns the device pixel ratio of the screen the window is on, which the board is to be drawn at.
// Each test decides its checks by it, not by the board's own ratio.
double screenRatio() {
    return appfixture::mainWindow().screen()->devicePixelRatio();
}

bool integerRatio() {
    return screenRatio() == std::floor(screenRatio());
}

QImage deviceImage() {
    return appfixture::devicePicture().convertToFormat(QImage::Format_RGB32);
}

QRgb pixelAt(const QImage& picture, int x, int y) {
    return picture.pixel(x, y) | 0xFF000000U;
}

// Returns the cell box of a square in logical pixels.
QRect cellOf(std::int32_t square) {
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(square, column, row);
    return {column * kCell, kSize - (row + 1) * kCell, kCell, kCell};
}

bool inOccupiedCell(int x, int y) {
    for (std::int32_t s = 1; s <= 32; ++s) {
        if (appfixture::gameController().board()[s] != 0 && cellOf(s).contains(x, y)) return true;
    }
    return false;
}

// Says whether a logical pixel of the reference lies next to one of another colour inside a piece's
// cell: on a disc's or a ring's edge, where device resolution draws the curve more finely.
bool nearDiscEdge(const QImage& reference, int x, int y) {
    if (!inOccupiedCell(x, y)) return false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (pixelAt(reference, x + dx, y + dy) != pixelAt(reference, x, y)) return true;
        }
    }
    return false;
}

// Counts the aligned ratio x ratio blocks of device pixels that are not all of one colour, inside
// the pieces' cells and outside them.
struct MixedBlocks {
    int inPieceCells = 0;
    int elsewhere = 0;
};

MixedBlocks countMixedBlocks(const QImage& device, int ratio) {
    MixedBlocks mixed;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb first = pixelAt(device, x * ratio, y * ratio);
            bool one = true;
            for (int j = 0; j < ratio && one; ++j) {
                for (int i = 0; i < ratio && one; ++i)
                    one = pixelAt(device, x * ratio + i, y * ratio + j) == first;
            }
            if (one) continue;
            (inOccupiedCell(x, y) ? mixed.inPieceCells : mixed.elsewhere) += 1;
        }
    }
    return mixed;
}

// Returns the runs of one colour along device row y from device column x, up to `length` pixels.
QList<QPair<QRgb, int>> colourRuns(const QImage& device, int x, int y, int length) {
    QList<QPair<QRgb, int>> runs;
    for (int i = x; i < x + length; ++i) {
        const QRgb colour = pixelAt(device, i, y);
        if (!runs.isEmpty() && runs.last().first == colour) {
            ++runs.last().second;
        } else {
            runs.append({colour, 1});
        }
    }
    return runs;
}

// Measures, along a device row (or column, `across` false) through the board, the widths of the
// black runs (the grid lines with the squares' outlines on them) and of the runs between them.
void gridRuns(const QImage& device, int at, bool across, QList<int>& lines, QList<int>& squares) {
    const int from = static_cast<int>(std::floor((kCell - 2) * screenRatio()));
    const int to = static_cast<int>(std::ceil((9 * kCell + 2) * screenRatio()));
    int run = 0;
    bool black = false;
    for (int i = from; i <= to; ++i) {
        const bool isBlack =
            (across ? pixelAt(device, i, at) : pixelAt(device, at, i)) == boardcolours::kBlack;
        if (i > from && isBlack != black) {
            if (black) {
                lines << run;
            } else if (!lines.isEmpty()) {
                squares << run;
            }
            run = 0;
        }
        black = isBlack;
        ++run;
    }
}

}  // namespace

class TestDensity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scenes_data();
    void ratioOnePicturesAsBefore_data() { scenes_data(); }
    void ratioOnePicturesAsBefore();
    void pictureIsRatioTimesTheSize_data() { scenes_data(); }
    void pictureIsRatioTimesTheSize();
    void drawnAtDeviceResolution_data() { scenes_data(); }
    void drawnAtDeviceResolution();
    void sampledEqualsRatioOne_data() { scenes_data(); }
    void sampledEqualsRatioOne();
    void linesWideInProportion_data();
    void linesWideInProportion();
    void fractionalRatioKeepsTheGridEven();
    void pointerOnDevicePixels_data();
    void pointerOnDevicePixels();
    void followsScreenOfAnotherRatio();
};

void TestDensity::initTestCase() {
    appfixture::mainWindow();
    qInfo("device pixel ratio %g, the board %d pixels down the window",
          appfixture::mainWindow().devicePixelRatioF(),
          appfixture::boardView().mapTo(&appfixture::mainWindow(), QPoint(0, 0)).y());
}

// Every test starts from a board drawn at its screen's ratio.
void TestDensity::init() {
    appfixture::startGame(0, 2);
    QCOMPARE(appfixture::pictureScale(), screenRatio());
}

void TestDensity::cleanup() {
    appfixture::cancelPending();
}

void TestDensity::scenes_data() {
    QTest::addColumn<QString>("scene");
    for (const Scene& scene : scenes())
        QTest::newRow(scene.name) << QString(scene.name);
}

void TestDensity::ratioOnePicturesAsBefore() {
    if (screenRatio() != 1.0) QSKIP("a device pixel ratio other than 1");
    QFETCH(QString, scene);
    drawScene(scene);
    QCOMPARE(deviceImage(), referencePicture(scene));
}

// The control's geometry stays in logical pixels; its bitmap holds its device pixels, reaches
// the screen one to one and shows the position drawn.
void TestDensity::pictureIsRatioTimesTheSize() {
    QFETCH(QString, scene);
    drawScene(scene);
    QCOMPARE(appfixture::boardView().size(), QSize(kSize, kSize));
    QCOMPARE(appfixture::mainWindow().centralWidget()->width(), kSize);
    QCOMPARE(appfixture::mainWindow().devicePixelRatioF(), screenRatio());
    const int device = static_cast<int>(std::floor(kSize * screenRatio() + 0.5));
    QCOMPARE(deviceImage().size(), QSize(device, device));
    const QImage shown =
        appfixture::boardView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), deviceImage().size());
    QVERIFY(shown == deviceImage());
    // Reads the board as a person reads it, at the centre of each logical pixel.
    const std::optional<game::TBoard> read = boardimage::readBoard(appfixture::boardPicture());
    QVERIFY(read.has_value());
    QCOMPARE(*read, *boardimage::readBoard(referencePicture(scene)));
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()),
             boardimage::readHighlights(referencePicture(scene)));
}

// The picture is not the ratio-1 picture enlarged: along the discs' edges many blocks of ratio x
// ratio device pixels hold two colours; everywhere else (frame, grid, squares, highlight frames)
// every block is one colour, each logical pixel covering its block.
void TestDensity::drawnAtDeviceResolution() {
    if (!integerRatio() || screenRatio() == 1.0) QSKIP("drawn at an integer ratio above 1 only");
    QFETCH(QString, scene);
    drawScene(scene);
    const int ratio = static_cast<int>(screenRatio());
    const MixedBlocks mixed = countMixedBlocks(deviceImage(), ratio);
    int pieces = 0;
    for (std::int32_t s = 1; s <= 32; ++s)
        pieces += appfixture::gameController().board()[s] != 0 ? 1 : 0;
    qInfo("%s at ratio %d: %d two-coloured blocks in %d pieces' cells, %d elsewhere",
          qPrintable(scene), ratio, mixed.inPieceCells, pieces, mixed.elsewhere);
    QCOMPARE(mixed.elsewhere, 0);
    QVERIFY2(mixed.inPieceCells >= 40 * pieces, qPrintable(QString::number(mixed.inPieceCells)));
}

// Taken at the centre of each logical pixel, the picture is the ratio-1 picture, except
// along the discs' and rings' edges.
void TestDensity::sampledEqualsRatioOne() {
    if (screenRatio() == 1.0) QSKIP("the ratio-1 picture itself");
    if (!integerRatio()) QSKIP("a fractional ratio: lines are rounded to whole device pixels");
    QFETCH(QString, scene);
    drawScene(scene);
    const QImage reference = referencePicture(scene);
    const QImage sampled = appfixture::boardPicture();
    QCOMPARE(sampled.size(), reference.size());
    int compared = 0;
    int edges = 0;
    for (int y = 1; y < kSize - 1; ++y) {
        for (int x = 1; x < kSize - 1; ++x) {
            if (nearDiscEdge(reference, x, y)) {
                ++edges;
                continue;
            }
            ++compared;
            if (pixelAt(sampled, x, y) != pixelAt(reference, x, y)) {
                QFAIL(qPrintable(QString("logical pixel (%1, %2): %3, at ratio 1 %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(pixelAt(sampled, x, y), 8, 16)
                                     .arg(pixelAt(reference, x, y), 8, 16)));
            }
        }
    }
    qInfo("%s: %d logical pixels equal, %d along disc edges left out", qPrintable(scene), compared,
          edges);
    const std::optional<game::TBoard> read = boardimage::readBoard(sampled);
    QVERIFY(read.has_value());
}

void TestDensity::linesWideInProportion_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("square");
    // Logical widths of the runs along the middle row of the square's cell from its left
    // edge: the grid line's inner part, the gap, then the piece or the highlight.
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<QRgb>>("colours");
    const QRgb k = boardcolours::kBlack;
    const QRgb w = boardcolours::kWhite;
    const QRgb g = boardcolours::kGray;
    QTest::newRow("White man") << "start" << 1 << QList<int>{2, 2, 1} << QList<QRgb>{k, g, k, w};
    QTest::newRow("Black man") << "start" << 32 << QList<int>{2, 2, 1} << QList<QRgb>{k, g, w, k};
    QTest::newRow("White king") << "kings" << 1 << QList<int>{2, 2, 1, 3, 1}
                                << QList<QRgb>{k, g, k, w, k, w};
    QTest::newRow("Black king") << "kings" << 4 << QList<int>{2, 2, 1, 3, 1}
                                << QList<QRgb>{k, g, w, k, w, k};
    QTest::newRow("highlight over a man")
        << "kings" << 14 << QList<int>{2, 2, 1, 30, 1}
        << QList<QRgb>{k, g, boardcolours::kYellow, g, boardcolours::kYellow, g};
    QTest::newRow("empty dark square")
        << "empty" << 13 << QList<int>{2, 37} << QList<QRgb>{k, g, k};
}

// Every line is as wide as at ratio 1 times the ratio: the grid's 3-pixel pen, the 1-pixel
// outlines of the discs, of the kings' rings and of the highlight frames.
void TestDensity::linesWideInProportion() {
    if (!integerRatio()) QSKIP("an integer ratio only");
    QFETCH(QString, scene);
    QFETCH(int, square);
    QFETCH(QList<int>, widths);
    QFETCH(QList<QRgb>, colours);
    drawScene(scene);
    const int ratio = static_cast<int>(screenRatio());
    const QRect cell = cellOf(square);
    const QList<QPair<QRgb, int>> runs = colourRuns(
        deviceImage(), cell.left() * ratio, (cell.top() + kCell / 2) * ratio, kCell * ratio);
    QVERIFY(runs.size() > widths.size());
    for (int i = 0; i < widths.size(); ++i) {
        QCOMPARE(runs[i].first, colours[i]);
        QCOMPARE(runs[i].second, widths[i] * ratio);
    }
    QCOMPARE(runs[widths.size()].first, colours[widths.size()]);
}

// At a fractional ratio each logical edge goes to the nearest device pixel edge and each
// width to the nearest whole number of device pixels: where a 40-pixel cell is a whole
// number of device pixels (1.25: 50, 1.5: 60), every grid line is as wide as the others and
// every square as large.
void TestDensity::fractionalRatioKeepsTheGridEven() {
    if (integerRatio()) QSKIP("a fractional ratio only");
    appfixture::setPosition(".... .... .... .... .... .... .... ....", 1);
    const QImage device = deviceImage();
    for (const bool across : {true, false}) {
        for (int row = 1; row <= 8; ++row) {
            const int at = static_cast<int>((row * kCell + kCell / 2) * screenRatio());
            QList<int> lines;
            QList<int> squares;
            gridRuns(device, at, across, lines, squares);
            if (row == 1) {
                qInfo("ratio %g, %s: grid lines %s, squares %s device pixels", screenRatio(),
                      across ? "across" : "down", qPrintable(QString::number(lines.first())),
                      qPrintable(QString::number(squares.first())));
            }
            QCOMPARE(lines.size(), 9);
            QCOMPARE(squares.size(), 8);
            for (int width : lines)
                QCOMPARE(width, lines.first());
            for (int width : squares)
                QCOMPARE(width, squares.first());
        }
    }
}

void TestDensity::pointerOnDevicePixels_data() {
    // The menu bar's height above the board: its own, and others that a desktop's menu font
    // gives it, which put the board's top edge on a whole, a quarter or half a device pixel.
    QTest::addColumn<int>("menuHeight");
    // The device pixel is the first one in the logical pixel (x, y), or, with a step of -1,
    // the one before it: the last of the logical pixel before.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("stepX");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("stepY");
    QTest::addColumn<int>("square");
    struct Case {
        const char* name;
        int x;
        int stepX;
        int y;
        int stepY;
        int square;
    };
    const int none = game::kNoSquare;
    const Case cases[] = {
        // Across row 1 (logical y 321 to 360): the margin, square 1, a light square, square 2.
        {"last of the left margin", 40, -1, 340, 0, none},
        {"first of square 1", 40, 0, 340, 0, 1},
        {"last of square 1", 80, -1, 340, 0, 1},
        {"first of the light square right of 1", 80, 0, 340, 0, none},
        {"last of the light square left of 2", 120, -1, 340, 0, none},
        {"first of square 2", 120, 0, 340, 0, 2},
        // Down where row 2 (logical y 281 to 320) meets row 1: column 1 (a light square over
        // square 1) and column 2 (square 5 over a light square); down where the top margin
        // meets row 8 (y 41 to 80), square 29, and where row 1 meets the bottom margin.
        {"last of the light square over 1", 60, 0, 321, -1, none},
        {"first of square 1 from above", 60, 0, 321, 0, 1},
        {"last of square 5", 100, 0, 321, -1, 5},
        {"first of the light square under 5", 100, 0, 321, 0, none},
        {"last of the top margin", 100, 0, 41, -1, none},
        {"first of square 29", 100, 0, 41, 0, 29},
        {"last of square 1 above the margin", 60, 0, 361, -1, 1},
        {"first of the bottom margin", 60, 0, 361, 0, none},
    };
    for (const int menuHeight : {0, 16, 17, 20}) {
        for (const Case& c : cases) {
            const QString menu = menuHeight == 0 ? QStringLiteral("its own menu bar")
                                                 : QStringLiteral("menu bar %1").arg(menuHeight);
            QTest::addRow("%s, %s", qPrintable(menu), c.name)
                << menuHeight << c.x << c.stepX << c.y << c.stepY << c.square;
        }
    }
}

namespace {

// Returns the device pixel of the window where the window shows the board picture's top-left
// pixel, found near its logical place times the ratio; (-1, -1) when the picture is not there.
QPoint shownPictureAt(const QImage& window, const QImage& picture, QPointF near) {
    const int left = static_cast<int>(std::floor(near.x()));
    const int top = static_cast<int>(std::floor(near.y()));
    for (int y = top - 1; y <= top + 1; ++y) {
        for (int x = std::max(0, left - 1); x <= left + 1; ++x) {
            if (window.copy(QRect(QPoint(x, y), picture.size())) == picture) return {x, y};
        }
    }
    return {-1, -1};
}

}  // namespace

// A pointer reported in device pixels of the window, as a platform reports it on a screen of
// high density (the position in the window divided by the ratio), handed on to the board by
// the window as Qt hands it on. The board sits under the menu bar, and the window shows its
// picture from a device pixel that the painting rounds to; the pointer is on the logical
// pixel that the window shows under it, down as well as across, at every ratio.
void TestDensity::pointerOnDevicePixels() {
    QFETCH(int, menuHeight);
    QFETCH(int, x);
    QFETCH(int, stepX);
    QFETCH(int, y);
    QFETCH(int, stepY);
    QFETCH(int, square);
    MainWindow& window = appfixture::mainWindow();
    BoardView& view = appfixture::boardView();
    QMenuBar* menuBar = window.menuBar();
    const QSize windowSize = window.size();
    const auto restore = qScopeGuard([&] {
        menuBar->setMinimumHeight(0);
        menuBar->setMaximumHeight(QWIDGETSIZE_MAX);
        window.setFixedSize(windowSize);
    });
    if (menuHeight > 0) {
        menuBar->setFixedHeight(menuHeight);
        window.setFixedSize(kSize, kSize + menuHeight);
        QTRY_COMPARE(view.mapTo(&window, QPoint(0, 0)), QPoint(0, menuHeight));
    }
    QCOMPARE(view.size(), QSize(kSize, kSize));
    const double ratio = screenRatio();
    const QPoint offset = view.mapTo(&window, QPoint(0, 0));
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = shownPictureAt(shown, deviceImage(), QPointF(offset) * ratio);
    QVERIFY2(origin.x() >= 0, "the window does not show the board picture");
    // The first device pixel of each logical pixel is where the drawing put it.
    const auto device = [ratio](int from, int logical, int step) {
        return from + PixelCanvas::deviceEdge(logical, ratio) + step;
    };
    const QPointF inWindow(device(origin.x(), x, stepX) / ratio,
                           device(origin.y(), y, stepY) / ratio);
    QSignalSpy moved(&view, &BoardView::moved);
    QMouseEvent move(QEvent::MouseMove, inWindow, window.mapToGlobal(inWindow), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &move);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().value<std::int32_t>(), square);
}

// Run with two screens of different ratios (tests/app/two-screens.json): the window goes to
// the other screen, its bitmap is made again at that ratio and the board drawn on it, with
// the highlights of the press under way; and back.
void TestDensity::followsScreenOfAnotherRatio() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
        QSKIP("needs two screens of different device pixel ratios");
    appfixture::pressAt(appfixture::squarePoint(10));
    const std::uint64_t highlights = boardimage::readHighlights(appfixture::boardPicture());
    QCOMPARE(highlights, (std::uint64_t{1} << 13) | (std::uint64_t{1} << 14));
    QScreen* home = appfixture::mainWindow().screen();
    for (QScreen* screen : {screens[0] == home ? screens[1] : screens[0], home}) {
        appfixture::mainWindow().windowHandle()->setScreen(screen);
        appfixture::mainWindow().move(screen->geometry().topLeft() + QPoint(100, 100));
        QTRY_COMPARE(appfixture::pictureScale(), screen->devicePixelRatio());
        QCOMPARE(screenRatio(), screen->devicePixelRatio());
        const int device = static_cast<int>(std::floor(kSize * screenRatio() + 0.5));
        QCOMPARE(deviceImage().size(), QSize(device, device));
        qInfo("on %s: ratio %g, bitmap %d x %d", qPrintable(screen->name()), screenRatio(),
              deviceImage().width(), deviceImage().height());
        const std::optional<game::TBoard> shown = boardimage::readBoard(appfixture::boardPicture());
        QVERIFY(shown.has_value());
        QCOMPARE(*shown, oracle::StartBoard());
        QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), highlights);
    }
    appfixture::releaseAt(appfixture::squarePoint(10));
}

QTEST_MAIN(TestDensity)
#include "tst_density.moc"
