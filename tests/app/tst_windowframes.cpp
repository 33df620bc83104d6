// The main window's place on its screen: centred by its outer bounds, and never with its title
// bar above or left of the screen's available area.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "windowframes.h"

class TestWindowFrames : public QObject {
    Q_OBJECT
private slots:
    void centredOnScreen_data();
    void centredOnScreen();
};

// The offscreen platform's screen is 800 x 600.
void TestWindowFrames::centredOnScreen_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("the main window") << QSize(400, 418) << QPoint(200, 91);
    QTest::newRow("as large as the screen") << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("taller than the screen") << QSize(400, 700) << QPoint(200, 0);
    QTest::newRow("wider than the screen") << QSize(1000, 418) << QPoint(0, 91);
    QTest::newRow("larger both ways") << QSize(1000, 900) << QPoint(0, 0);
}

void TestWindowFrames::centredOnScreen() {
    QFETCH(QSize, size);
    QFETCH(QPoint, place);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    if (desktop != QRect(0, 0, 800, 600)) QSKIP("the screen is not the offscreen platform's");
    QWidget window;
    window.setFixedSize(size);
    windowframes::centreOnScreen(&window);
    QCOMPARE(window.frameGeometry().topLeft(), place);
}

QTEST_MAIN(TestWindowFrames)
#include "tst_windowframes.moc"
