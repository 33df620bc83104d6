// Tests which pixels the pixel canvas's shapes and lines cover, reading them back pixel by pixel.
#include <QTest>

#include "boardcolours.h"
#include "pixelcanvas.h"

namespace {

constexpr int kSize = 100;
constexpr QRgb kPaper = 0xFF336699;

// Holds an image and a canvas on it, and counts the calls that drew.
struct Sheet {
    QImage image{kSize, kSize, QImage::Format_RGB32};
    int changes = 0;
    PixelCanvas canvas{image};
    Sheet() { image.fill(kPaper); }
    QRgb at(int x, int y) const { return image.pixel(x, y) | 0xFF000000U; }
    // Returns the rectangle of the pixels x1 <= x < x2, y1 <= y < y2.
    static QRect box(int x1, int y1, int x2, int y2) { return {x1, y1, x2 - x1, y2 - y1}; }
    void rectangle(int x1, int y1, int x2, int y2) {
        changes += canvas.drawRectangle(box(x1, y1, x2, y2)) ? 1 : 0;
    }
    void ellipse(int x1, int y1, int x2, int y2) {
        changes += canvas.drawEllipse(box(x1, y1, x2, y2)) ? 1 : 0;
    }
    void line(QPoint from, QPoint to) { changes += canvas.drawLine(from, to) ? 1 : 0; }
};

}  // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void shapeCoversHalfOpenBox_data();
    void shapeCoversHalfOpenBox();
    void ellipseSpansItsBox_data();
    void ellipseSpansItsBox();
    void lineEndsBeforeItsSecondPoint_data();
    void lineEndsBeforeItsSecondPoint();
    void stateIsKeptBetweenCalls();
    void logicalPixelHoldsDevicePixel_data();
    void logicalPixelHoldsDevicePixel();
};

void TestCanvas::shapeCoversHalfOpenBox_data() {
    QTest::addColumn<bool>("ellipse");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("colour");
    // The rows look at Rectangle(10,10,30,30) and Ellipse(50,50,90,90), drawn with a black pen and
    // a white brush.
    QTest::newRow("rect top-left outline") << false << QPoint(10, 10) << "pen";
    QTest::newRow("rect last column outline") << false << QPoint(29, 20) << "pen";
    QTest::newRow("rect last row outline") << false << QPoint(20, 29) << "pen";
    QTest::newRow("rect X2 untouched") << false << QPoint(30, 20) << "paper";
    QTest::newRow("rect Y2 untouched") << false << QPoint(20, 30) << "paper";
    QTest::newRow("rect left of X1 untouched") << false << QPoint(9, 20) << "paper";
    QTest::newRow("rect inside filled") << false << QPoint(11, 11) << "brush";
    QTest::newRow("ellipse centre filled") << true << QPoint(70, 70) << "brush";
    QTest::newRow("ellipse box corner untouched") << true << QPoint(51, 51) << "paper";
}

void TestCanvas::shapeCoversHalfOpenBox() {
    QFETCH(bool, ellipse);
    QFETCH(QPoint, point);
    QFETCH(QString, colour);
    Sheet sheet;
    sheet.canvas.setPen(boardcolours::kBlack, 0);
    sheet.canvas.setBrush(boardcolours::kWhite);
    if (ellipse) {
        sheet.ellipse(50, 50, 90, 90);
    } else {
        sheet.rectangle(10, 10, 30, 30);
    }
    const QRgb expected = colour == "pen"     ? boardcolours::kBlack
                          : colour == "brush" ? boardcolours::kWhite
                                              : kPaper;
    QCOMPARE(sheet.at(point.x(), point.y()), expected);
    QCOMPARE(sheet.changes, 1);
}

void TestCanvas::ellipseSpansItsBox_data() {
    QTest::addColumn<QRect>("corners");  // X1, Y1 as the top-left, X2, Y2 as the bottom-right
    QTest::newRow("32 across, as a man") << QRect(QPoint(44, 44), QPoint(76, 76));
    QTest::newRow("24 across, as a king's ring") << QRect(QPoint(8, 8), QPoint(32, 32));
    QTest::newRow("odd size") << QRect(QPoint(1, 1), QPoint(40, 40));
    QTest::newRow("wide") << QRect(QPoint(10, 60), QPoint(50, 80));
    QTest::newRow("tall") << QRect(QPoint(60, 10), QPoint(76, 50));
}

// The ellipse touches the first and the last pixel row and column of X1 <= x < X2,
// Y1 <= y < Y2 and nothing beyond, symmetrically.
void TestCanvas::ellipseSpansItsBox() {
    QFETCH(QRect, corners);
    Sheet sheet;
    sheet.canvas.setPen(boardcolours::kBlack);
    sheet.canvas.setBrush(boardcolours::kWhite);
    sheet.ellipse(corners.left(), corners.top(), corners.right(), corners.bottom());
    QRect covered;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (sheet.at(x, y) != kPaper) covered |= QRect(x, y, 1, 1);
        }
    }
    QCOMPARE(covered.left(), corners.left());
    QCOMPARE(covered.top(), corners.top());
    QCOMPARE(covered.right(), corners.right() - 1);
    QCOMPARE(covered.bottom(), corners.bottom() - 1);
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        for (int x = covered.left(); x <= covered.right(); ++x) {
            const int mirrorX = covered.left() + covered.right() - x;
            const int mirrorY = covered.top() + covered.bottom() - y;
            QCOMPARE(sheet.at(mirrorX, y), sheet.at(x, y));
            QCOMPARE(sheet.at(x, mirrorY), sheet.at(x, y));
        }
    }
}

void TestCanvas::lineEndsBeforeItsSecondPoint_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("drawn");
    const QPoint a(10, 40);
    const QPoint b(90, 40);
    QTest::newRow("thin: first point") << 0 << a << b << QPoint(10, 40) << true;
    QTest::newRow("thin: before the end") << 0 << a << b << QPoint(89, 40) << true;
    QTest::newRow("thin: end excluded") << 0 << a << b << QPoint(90, 40) << false;
    QTest::newRow("thin: one pixel wide") << 1 << a << b << QPoint(50, 41) << false;
    QTest::newRow("thin backwards: end excluded") << 1 << b << a << QPoint(10, 40) << false;
    QTest::newRow("thin backwards: first point") << 1 << b << a << QPoint(90, 40) << true;
    QTest::newRow("diagonal: end excluded")
        << 0 << QPoint(10, 10) << QPoint(20, 20) << QPoint(20, 20) << false;
    QTest::newRow("diagonal: middle")
        << 0 << QPoint(10, 10) << QPoint(20, 20) << QPoint(15, 15) << true;
    QTest::newRow("wide: row above") << 3 << a << b << QPoint(50, 39) << true;
    QTest::newRow("wide: row below") << 3 << a << b << QPoint(50, 41) << true;
    QTest::newRow("wide: two rows below") << 3 << a << b << QPoint(50, 42) << false;
    QTest::newRow("wide: flat start") << 3 << a << b << QPoint(9, 40) << false;
    QTest::newRow("wide: end excluded") << 3 << a << b << QPoint(90, 40) << false;
    QTest::newRow("wide vertical: column left")
        << 3 << QPoint(40, 10) << QPoint(40, 90) << QPoint(39, 50) << true;
    QTest::newRow("wide vertical: end excluded")
        << 3 << QPoint(40, 10) << QPoint(40, 90) << QPoint(40, 90) << false;
}

void TestCanvas::lineEndsBeforeItsSecondPoint() {
    QFETCH(int, width);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, point);
    QFETCH(bool, drawn);
    Sheet sheet;
    sheet.canvas.setPen(boardcolours::kYellow, width);
    sheet.line(from, to);
    QCOMPARE(sheet.at(point.x(), point.y()), drawn ? boardcolours::kYellow : kPaper);
    QCOMPARE(sheet.changes, 1);
}

void TestCanvas::stateIsKeptBetweenCalls() {
    Sheet sheet;
    sheet.canvas.setBrush(boardcolours::kGray);
    sheet.canvas.setPen(boardcolours::kYellow);
    sheet.rectangle(0, 0, 10, 10);
    sheet.ellipse(20, 20, 40, 40);
    QCOMPARE(sheet.at(20, 29), boardcolours::kYellow);
    QCOMPARE(sheet.at(30, 30), boardcolours::kGray);
    sheet.canvas.setNoPen();
    sheet.line({0, 50}, {50, 50});
    QCOMPARE(sheet.at(10, 50), kPaper);
    QCOMPARE(sheet.changes, 2);
}

void TestCanvas::logicalPixelHoldsDevicePixel_data() {
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::addRow("%g", scale) << scale;
}

// Every device pixel, left of the picture too, lies between the device edges of the logical
// pixel found for it.
void TestCanvas::logicalPixelHoldsDevicePixel() {
    QFETCH(double, scale);
    for (int device = -100; device <= 1300; ++device) {
        const int x = PixelCanvas::logicalPixelAt(device, scale);
        if (PixelCanvas::deviceEdge(x, scale) > device ||
            PixelCanvas::deviceEdge(x + 1, scale) <= device) {
            QFAIL(qPrintable(QString("device pixel %1 at logical %2").arg(device).arg(x)));
        }
    }
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
