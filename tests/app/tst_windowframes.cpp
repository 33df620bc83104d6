// Tests the main window's place on its screen: it is centred by its outer bounds, and never has its
// title bar above or left of the screen's available area. Asked to maximise, as a title bar that Qt
// draws asks, with the keeper that Wayland gives them, each fixed-size window takes the size it is
// given, then comes back to its own size and place, the game unchanged; off Wayland no keeper
// refuses maximising.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>

#include "aboutdialog.h"
#include "appfixture.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "oracle/rules.h"
#include "preferencesdialog.h"
#include "windowframes.h"
#include "windowstatekeeper.h"
#include "yesnobox.h"

namespace {

// Watches whether a window has been in the maximised state, and its largest size.
class StateWatch : public QObject {
public:
    explicit StateWatch(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~StateWatch() override { window_->removeEventFilter(this); }
    [[nodiscard]] bool maximised() const { return maximised_; }
    [[nodiscard]] QSize largest() const { return largest_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && window_->isMaximized()) maximised_ = true;
        if (event->type() == QEvent::Resize) largest_ = largest_.expandedTo(window_->size());
        return false;
    }

private:
    QWidget* window_;
    bool maximised_ = false;
    QSize largest_;
};

}  // namespace

class TestWindowFrames : public QObject {
    Q_OBJECT
private slots:
    void centredOnScreen_data();
    void centredOnScreen();
    void maximisedComesBack_data();
    void maximisedComesBack();
    void keepersOffWayland();

private:
    std::unique_ptr<YesNoBox> question_;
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

void TestWindowFrames::maximisedComesBack_data() {
    QTest::addColumn<std::function<QWidget*()>>("window");
    QTest::newRow("main window") << std::function<QWidget*()>(
        [] { return static_cast<QWidget*>(&appfixture::mainWindow()); });
    QTest::newRow("Preferences") << std::function<QWidget*()>(
        [] { return static_cast<QWidget*>(&appfixture::preferencesDialog()); });
    QTest::newRow("About") << std::function<QWidget*()>(
        [] { return static_cast<QWidget*>(&appfixture::aboutDialog()); });
    QTest::newRow("question") << std::function<QWidget*()>([this] {
        if (!question_)
            question_ = std::make_unique<YesNoBox>(QStringLiteral("Game over"),
                                                   QStringLiteral("Draw. Play again?"));
        return static_cast<QWidget*>(question_.get());
    });
}

// Sets the native window's state to maximised, as Qt's own title bar sets it: the offscreen
// platform then gives the window its screen's available area, as a compositor would. Off Wayland
// the window refuses no maximising of its own: the test gives it the keeper that it has on
// Wayland, and takes it away afterwards.
void TestWindowFrames::maximisedComesBack() {
    QFETCH(std::function<QWidget*()>, window);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QSKIP("no maximising is refused with this Qt");
#endif
    appfixture::startGame(0, 0);
    QWidget* shown = window();
    std::unique_ptr<WindowStateKeeper> keeper;
    if (!WindowStateKeeper::refusesMaximising())
        keeper = std::make_unique<WindowStateKeeper>(shown, WindowStateKeeper::Minimising::Allowed,
                                                     WindowStateKeeper::Maximising::Refused);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QRect normal = shown->geometry();
    const StateWatch watch(shown);
    shown->windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(watch.maximised());
    QTRY_VERIFY(!shown->isMaximized() && shown->geometry() == normal &&
                shown->maximumSize() == normal.size());
    QVERIFY2(watch.largest().width() > normal.width(), "the maximised size was not taken");
    QCOMPARE(shown->minimumSize(), normal.size());
    QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
    if (shown != &appfixture::mainWindow()) shown->hide();
    appfixture::play(10, 14);
    QCOMPARE(appfixture::countChanged(appfixture::gameController().board(), oracle::StartBoard()),
             2);
    appfixture::comparePictureWithBoard();
}

// Off Wayland a keeper is only where minimising is refused: on the dialogs and the question,
// which offer no minimise button, not on the main window.
void TestWindowFrames::keepersOffWayland() {
    QVERIFY(!WindowStateKeeper::refusesMaximising());
    const auto kept = [](const QObject& window) {
        return window.findChildren<WindowStateKeeper*>(QString(), Qt::FindDirectChildrenOnly)
            .size();
    };
    const YesNoBox question(QStringLiteral("Game over"), QStringLiteral("Draw. Play again?"));
    QCOMPARE(kept(appfixture::mainWindow()), 0);
    QCOMPARE(kept(appfixture::preferencesDialog()), 1);
    QCOMPARE(kept(appfixture::aboutDialog()), 1);
    QCOMPARE(kept(question), 1);
}

QTEST_MAIN(TestWindowFrames)
#include "tst_windowframes.moc"
