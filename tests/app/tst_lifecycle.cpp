// Tests the application's end inside its real event loop: Exit, F10, closing the main window and
// the game-over answer No end QApplication::exec(), also in the middle of the computer's turn,
// without a question and without touching a destroyed window.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "appfixture.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "preferences.h"

namespace {

enum class Ending { Exit, F10, CloseBox, AnswerNo };

constexpr int kLoopLimitMs = 20000;

// Ends the application by Game > Exit, F10 or the main window's close box.
void endBy(Ending how) {
    if (how == Ending::Exit) appfixture::menuAction("actionExit")->trigger();
    if (how == Ending::F10) QTest::keyClick(&appfixture::mainWindow(), Qt::Key_F10);
    if (how == Ending::CloseBox) appfixture::mainWindow().close();
}

// Arms the end by the answer No: once the loop runs, the person's jump 14x21 ends the game, and the
// question is answered No.
void endByAnswerNo(bool& acted) {
    appfixture::whenMessageBoxShows([&acted](QMessageBox* box) {
        acted = true;
        box->button(QMessageBox::No)->click();
    });
    appfixture::setPosition(".... .... .... .w.. .b.. .... .... ....", 1);
    QTimer::singleShot(0, [] { appfixture::play(14, 21); });
}

// Arms the end for the loop about to run: `how` while waiting or during the computer's turn after
// 9-13, answering No to a question and recording it in `asked`; or the answer No.
void armEnd(Ending how, bool duringSearch, bool& acted, bool& asked) {
    if (how == Ending::AnswerNo) return endByAnswerNo(acted);
    appfixture::answerMessageBox(QMessageBox::No, &asked);
    const auto end = [how, &acted] {
        acted = true;
        endBy(how);
    };
    if (duringSearch) {
        appfixture::duringSearch(end);
        QTimer::singleShot(0, [] { appfixture::play(9, 13); });
    } else {
        QTimer::singleShot(0, end);
    }
}

// Runs the program's event loop. A loop that fails to end by itself is ended after
// kLoopLimitMs, and `forced` says so.
int execGuarded(bool& forced) {
    forced = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        forced = true;
        QCoreApplication::exit(1);
    });
    guard.start(kLoopLimitMs);
    return QApplication::exec();
}

}  // namespace

Q_DECLARE_METATYPE(Ending)

class TestLifecycle : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void endsTheEventLoop_data();
    void endsTheEventLoop();
    void windowsDestroyedAfterTheLoop();
};

// A window made again after windowsDestroyedAfterTheLoop installs its own hook: searches are
// slowed down for each test.
void TestLifecycle::init() {
    appfixture::mainWindow();
    appfixture::slowDownSearches();
}

void TestLifecycle::cleanup() {
    appfixture::cancelPending();
}

void TestLifecycle::endsTheEventLoop_data() {
    QTest::addColumn<Ending>("how");
    QTest::addColumn<bool>("duringSearch");
    QTest::newRow("Game > Exit while waiting") << Ending::Exit << false;
    QTest::newRow("F10 while waiting") << Ending::F10 << false;
    QTest::newRow("close box while waiting") << Ending::CloseBox << false;
    QTest::newRow("Game > Exit during the computer's turn") << Ending::Exit << true;
    QTest::newRow("F10 during the computer's turn") << Ending::F10 << true;
    QTest::newRow("close box during the computer's turn") << Ending::CloseBox << true;
    QTest::newRow("No to the game-over question") << Ending::AnswerNo << false;
}

void TestLifecycle::endsTheEventLoop() {
    QFETCH(Ending, how);
    QFETCH(bool, duringSearch);
    appfixture::startGame(0, 3);
    appfixture::activateMain();

    bool acted = false;
    bool asked = false;
    armEnd(how, duringSearch, acted, asked);
    bool forced = false;
    const int code = execGuarded(forced);
    QVERIFY(acted);
    QVERIFY(!forced);
    QCOMPARE(code, 0);
    QVERIFY(appfixture::gameController().isQuitting());
    QVERIFY(!appfixture::gameController().isThinking());
    QVERIFY(!asked);
    QVERIFY(appfixture::visibleMessageBox() == nullptr);
    if (duringSearch) QCOMPARE(appfixture::gameController().board()[13], 1);
}

void TestLifecycle::windowsDestroyedAfterTheLoop() {
    appfixture::destroyMainWindow();
    QVERIFY(!appfixture::mainWindowExists());
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            std::none_of(QApplication::topLevelWidgets().begin(),
                         QApplication::topLevelWidgets().end(),
                         [](QWidget* w) { return w->isVisible(); }));
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
