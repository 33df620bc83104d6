// Tests the line printed when no display opens: it names the display that was tried, or says that
// none is set, and what to set. The messages held while the guard lives still show when the process
// exits meanwhile.
#include <QProcess>
#include <QTest>

#include "displayguard.h"

class TestDisplayGuard : public QObject {
    Q_OBJECT
private slots:
    void failureLine_data();
    void failureLine();
    void heldMessagesShownAtExit();
};

void TestDisplayGuard::failureLine_data() {
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QString>("named");
    QTest::newRow("none set") << QByteArray() << QByteArray() << "no display";
    QTest::newRow("an X server that does not answer")
        << QByteArray(":77") << QByteArray() << "(DISPLAY=:77)";
    QTest::newRow("a missing Wayland socket")
        << QByteArray() << QByteArray("nosuch") << "(WAYLAND_DISPLAY=nosuch)";
    QTest::newRow("both") << QByteArray(":77") << QByteArray("nosuch")
                          << "(WAYLAND_DISPLAY=nosuch, DISPLAY=:77)";
}

void TestDisplayGuard::failureLine() {
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QString, named);
    const QByteArray savedX11 = qgetenv("DISPLAY");
    const QByteArray savedWayland = qgetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", x11);
    qputenv("WAYLAND_DISPLAY", wayland);
    const QString line = DisplayGuard::failureLine();
    qputenv("DISPLAY", savedX11);
    qputenv("WAYLAND_DISPLAY", savedWayland);
    QVERIFY2(line.startsWith("quindle: "), qPrintable(line));
    QVERIFY2(line.contains(named), qPrintable(line));
    QVERIFY2(line.contains("set DISPLAY") && line.contains("WAYLAND_DISPLAY to"), qPrintable(line));
    QVERIFY(!line.contains('\n'));
}

// The helper exits while the guard holds a message, as Xlib's handler of a broken connection does
// while the application object is made.
void TestDisplayGuard::heldMessagesShownAtExit() {
    QProcess process;
    process.start(QStringLiteral(QUINDLE_GUARDED_EXIT), {});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), DisplayGuard::kExitStatus);
    const QByteArray output = process.readAllStandardError();
    QVERIFY2(output.contains("a message held at start-up"), output.constData());
}

QTEST_MAIN(TestDisplayGuard)
#include "tst_displayguard.moc"
