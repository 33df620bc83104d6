// Tests the game-over question: its text and buttons; the game asks it once in the release that
// ends the game; it has the keyboard when it shows; Esc and close requests leave it open, Yes
// starts a new game, No ends the application; the menu works while it is open; a key held from
// before it showed answers nothing; and the main window taken while it waits keeps it open.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "appfixture.h"
#include "boardimage.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "notifier.h"
#include "oracle/rules.h"
#include "preferences.h"

using appfixture::squarePoint;

namespace {

enum class Answer { ClickYes, ClickNo, KeyY, KeyN, Return, Space };

// The ways the game ends in these tests.
enum class Ending {
    // The person's jump 14x21 takes Black's last man: White wins.
    PersonTakesTheLastMan,
    // The computer's jump 18x11 takes White's last man: Black wins.
    ComputerTakesTheLastMan,
    // Black's step 14-10 blocks White's man on 1 behind the man on 5: a draw.
    Blocked,
};

// Sets up a position whose next release ends the game, and makes that release.
void endTheGame(Ending ending) {
    switch (ending) {
        case Ending::PersonTakesTheLastMan:
            appfixture::setPosition(".... .... .... .w.. .b.. .... .... ....", 1);
            appfixture::play(14, 21);
            break;
        case Ending::ComputerTakesTheLastMan:
            appfixture::setPosition(".... .... .... .w.. .b.. .... .... ....", -1);
            appfixture::pressAt(squarePoint(16));
            appfixture::releaseAt(squarePoint(16));
            break;
        case Ending::Blocked:
            preferences::BlackPlayer = 0;
            appfixture::setPosition("w... b... .... .b.. .... .... .... ....", -1);
            appfixture::play(14, 10);
            break;
    }
}

// Records the question as it showed, and the window around it at that moment.
struct QuestionSeen {
    int asked = 0;
    QString text;
    QString caption;
    bool defaultIsNo = false;
    bool question = false;
    bool boardEnabled = true;
    bool modeless = false;
    std::optional<game::TBoard> board;
};

// While it lives, counts every message box that shows, records the first in `seen` and
// answers each No once its wait has begun.
class WatchAndAnswerNo : public QObject {
public:
    explicit WatchAndAnswerNo(QuestionSeen& seen) : seen_(seen) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~WatchAndAnswerNo() override { QCoreApplication::instance()->removeEventFilter(this); }
    WatchAndAnswerNo(const WatchAndAnswerNo&) = delete;
    WatchAndAnswerNo& operator=(const WatchAndAnswerNo&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() == QEvent::Show && !event->spontaneous() && box != nullptr) {
            if (seen_.asked++ == 0) record(*box);
            QMetaObject::invokeMethod(
                box, [box] { box->button(QMessageBox::No)->click(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void record(QMessageBox& box) {
        seen_.text = box.text();
        seen_.caption = box.windowTitle();
        seen_.defaultIsNo =
            static_cast<QAbstractButton*>(box.defaultButton()) == box.button(QMessageBox::No);
        seen_.question = box.icon() == QMessageBox::Question;
        seen_.boardEnabled = appfixture::boardView().isEnabled();
        seen_.modeless = box.parentWidget() == nullptr && box.windowModality() == Qt::NonModal &&
                         QApplication::activeModalWidget() == nullptr;
        seen_.board = boardimage::readBoard(appfixture::boardPicture());
    }

    QuestionSeen& seen_;
};

// Chooses Game > New, by the menu or by F2 in the question box.
void newGameWhileAsked(QMessageBox* box, bool byKey) {
    if (byKey) {
        box->activateWindow();
        if (QTest::qWaitForWindowActive(box)) QTest::keyClick(box, Qt::Key_F2);
    } else {
        appfixture::menuAction("actionNew")->trigger();
    }
}

}  // namespace

Q_DECLARE_METATYPE(Ending)

class TestGameOver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void questionAskedOnce_data();
    void questionAskedOnce();
    void onlyYesAndNoAnswer_data();
    void onlyYesAndNoAnswer();
    void questionOffersCloseOnly();
    void yesStartsNewGame_data();
    void yesStartsNewGame();
    void newGameWhileQuestionOpen_data();
    void newGameWhileQuestionOpen();
    void exitWhileQuestionOpen();
    void mainWindowActivatedWhileAsked();
    void keysFromBeforeDoNotAnswer_data();
    void keysFromBeforeDoNotAnswer();
};

void TestGameOver::initTestCase() {
    appfixture::mainWindow();
}

void TestGameOver::init() {
    appfixture::startGame(0, 2);
}

void TestGameOver::cleanup() {
    appfixture::cancelPending();
    appfixture::cancelQuit();
}

void TestGameOver::questionAskedOnce_data() {
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("person's move: White wins")
        << Ending::PersonTakesTheLastMan << game::kWhiteWins << "White wins. Play again?";
    QTest::newRow("computer's move: Black wins")
        << Ending::ComputerTakesTheLastMan << game::kBlackWins << "Black wins. Play again?";
    QTest::newRow("blocked: draw") << Ending::Blocked << game::kDraw << "Draw. Play again?";
}

// Answered No, the game tells the application to terminate and the board stays disabled.
void TestGameOver::questionAskedOnce() {
    QFETCH(Ending, ending);
    QFETCH(int, result);
    QFETCH(QString, text);
    QuestionSeen seen;
    const WatchAndAnswerNo watch(seen);
    endTheGame(ending);
    QCOMPARE(seen.asked, 1);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.caption, QString("Game over"));
    QVERIFY(seen.defaultIsNo);
    QVERIFY(seen.question);
    QVERIFY(seen.modeless);
    QVERIFY(!seen.boardEnabled);
    QCOMPARE(appfixture::gameController().result(), result);
    QVERIFY(appfixture::gameController().isQuitting());
    QVERIFY(!appfixture::boardView().isEnabled());
    // The move that ended the game was on the board when the question came.
    QVERIFY(seen.board.has_value());
    for (int s = 1; s <= 32; ++s)
        QCOMPARE((*seen.board)[s], appfixture::gameController().board()[s]);
    QTest::qWait(20);
    QCOMPARE(seen.asked, 1);
}

void TestGameOver::onlyYesAndNoAnswer_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes clicked") << Answer::ClickYes << true;
    QTest::newRow("No clicked") << Answer::ClickNo << false;
    QTest::newRow("Y") << Answer::KeyY << true;
    QTest::newRow("N") << Answer::KeyN << false;
    QTest::newRow("Enter presses No, the default button") << Answer::Return << false;
    QTest::newRow("Space presses No, the focused button") << Answer::Space << false;
}

// The box has the keyboard when it shows, on No. Esc and a close request (what the close box
// and Alt+F4 send) leave it open; its buttons and their keys answer it, and the keyboard goes
// back to the main window.
void TestGameOver::onlyYesAndNoAnswer() {
    QFETCH(Answer, answer);
    QFETCH(bool, yes);
    bool active = false;
    bool onNo = false;
    bool openAfterEscape = false;
    bool openAfterClose = false;
    // The person plays in the main window, which has the keyboard when the question comes.
    appfixture::activateMain();
    appfixture::whenMessageBoxShows([&](QMessageBox* box) {
        QAbstractButton* no = box->button(QMessageBox::No);
        active = QTest::qWaitForWindowActive(box);
        onNo = QApplication::focusWidget() == no;
        QWidget* keys = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box;
        QTest::keyClick(keys, Qt::Key_Escape);
        openAfterEscape = box->isVisible() && !appfixture::gameController().isQuitting();
        QCloseEvent close;
        QCoreApplication::sendEvent(box->windowHandle(), &close);
        openAfterClose = box->isVisible() && !appfixture::gameController().isQuitting();
        switch (answer) {
            case Answer::ClickYes:
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                break;
            case Answer::ClickNo:
                QTest::mouseClick(no, Qt::LeftButton);
                break;
            case Answer::KeyY:
                QTest::keyClick(keys, Qt::Key_Y);
                break;
            case Answer::KeyN:
                QTest::keyClick(keys, Qt::Key_N);
                break;
            case Answer::Return:
                QTest::keyClick(keys, Qt::Key_Return);
                break;
            case Answer::Space:
                QTest::keyClick(keys, Qt::Key_Space);
                break;
        }
        // Y and N click their button after a short animation. A failed answer still lets
        // the test go on.
        if (!QTest::qWaitFor([box] { return !box->isVisible(); })) no->click();
    });
    endTheGame(Ending::PersonTakesTheLastMan);
    QVERIFY(active);
    QVERIFY(onNo);
    QVERIFY(openAfterEscape);
    QVERIFY(openAfterClose);
    QCOMPARE(appfixture::gameController().isQuitting(), !yes);
    QCOMPARE(appfixture::gameController().result(), yes ? game::kNoResult : game::kWhiteWins);
    QCOMPARE(appfixture::boardView().isEnabled(), yes);
    QVERIFY(appfixture::visibleMessageBox() == nullptr);
    // After Yes the keyboard is the main window's again.
    if (yes) QVERIFY(QTest::qWaitForWindowActive(&appfixture::mainWindow()));
}

// The box asks for no minimise or maximise button, and when a window manager minimises it all
// the same it shows again, still waiting for its answer.
void TestGameOver::questionOffersCloseOnly() {
    Qt::WindowFlags flags;
    bool restored = false;
    appfixture::whenMessageBoxShows([&](QMessageBox* box) {
        flags = box->windowFlags();
        box->showMinimized();
        restored = QTest::qWaitFor([box] { return box->isVisible() && !box->isMinimized(); });
        box->button(QMessageBox::Yes)->click();
    });
    endTheGame(Ending::PersonTakesTheLastMan);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(restored);
    QCOMPARE(appfixture::gameController().result(), game::kNoResult);
}

void TestGameOver::yesStartsNewGame_data() {
    QTest::addColumn<int>("white");
    QTest::newRow("White a person") << preferences::kHuman;
    QTest::newRow("White the computer") << preferences::kEasy;
}

void TestGameOver::yesStartsNewGame() {
    QFETCH(int, white);
    bool shown = false;
    appfixture::answerMessageBox(QMessageBox::Yes, &shown);
    endTheGame(Ending::ComputerTakesTheLastMan);
    preferences::WhitePlayer = white;
    QVERIFY(shown);
    // The new game was set up before the level change: White's opening needs a new game.
    QCOMPARE(appfixture::gameController().result(), game::kNoResult);
    QVERIFY(appfixture::boardView().isEnabled());
    QVERIFY(!appfixture::gameController().isQuitting());
    QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    QCOMPARE(appfixture::gameController().moveCount(), 7);

    appfixture::answerMessageBox(QMessageBox::Yes, &shown);
    endTheGame(Ending::ComputerTakesTheLastMan);
    QVERIFY(shown);
    QCOMPARE(appfixture::gameController().sideToMove(), white == preferences::kHuman ? 1 : -1);
    QCOMPARE(appfixture::countChanged(appfixture::gameController().board(), oracle::StartBoard()),
             white == preferences::kHuman ? 0 : 2);
    appfixture::comparePictureWithBoard();
}

void TestGameOver::newGameWhileQuestionOpen_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("yes");
    QTest::newRow("menu, then Yes") << false << true;
    QTest::newRow("menu, then No") << false << false;
    QTest::newRow("F2 in the box, then Yes") << true << true;
    QTest::newRow("F2 in the box, then No") << true << false;
}

// The board shows the new game at once but takes no input until the question is answered.
void TestGameOver::newGameWhileQuestionOpen() {
    QFETCH(bool, byKey);
    QFETCH(bool, yes);
    std::optional<game::TBoard> shownDuring;
    bool enabledDuring = true;
    bool stillOpen = false;
    game::TBoard pressedOn{};
    appfixture::whenMessageBoxShows([&](QMessageBox* box) {
        newGameWhileAsked(box, byKey);
        shownDuring = boardimage::readBoard(appfixture::boardPicture());
        enabledDuring = appfixture::boardView().isEnabled();
        appfixture::play(10, 14);
        pressedOn = appfixture::gameController().board();
        stillOpen = box->isVisible();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    endTheGame(Ending::PersonTakesTheLastMan);
    QVERIFY(shownDuring.has_value());
    QCOMPARE(*shownDuring, oracle::StartBoard());
    QCOMPARE(pressedOn, oracle::StartBoard());
    QVERIFY(!enabledDuring);
    QVERIFY(stillOpen);
    QCOMPARE(appfixture::gameController().isQuitting(), !yes);
    QCOMPARE(appfixture::boardView().isEnabled(), yes);
    QCOMPARE(appfixture::gameController().result(), yes ? game::kNoResult : game::kWhiteWins);
    QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
}

// Game > Exit while the question is open closes it as a No: no new game, termination.
void TestGameOver::exitWhileQuestionOpen() {
    bool exited = false;
    appfixture::whenMessageBoxShows([&](QMessageBox* /*box*/) {
        exited = true;
        appfixture::menuAction("actionExit")->trigger();
    });
    endTheGame(Ending::PersonTakesTheLastMan);
    QVERIFY(exited);
    QVERIFY(appfixture::gameController().isQuitting());
    QCOMPARE(appfixture::gameController().result(), game::kWhiteWins);
    QCOMPARE(appfixture::gameController().board()[21], 1);
    QVERIFY(appfixture::visibleMessageBox() == nullptr);
}

// The main window taking the keyboard while the question waits (a click on it) keeps the
// question open and tells a screen reader that it waits.
void TestGameOver::mainWindowActivatedWhileAsked() {
    QStringList told;
    auto* notifier = appfixture::child<Notifier>(appfixture::mainWindow(), "notifier");
    const QMetaObject::Connection listening = QObject::connect(
        notifier, &Notifier::told, [&told](const QString& message) { told.append(message); });
    bool stillOpen = false;
    appfixture::whenMessageBoxShows([&](QMessageBox* box) {
        if (QTest::qWaitForWindowActive(box)) {
            told.clear();
            appfixture::mainWindow().activateWindow();
            stillOpen = QTest::qWaitFor([&told] { return !told.isEmpty(); }) && box->isVisible();
        }
        box->button(QMessageBox::Yes)->click();
    });
    endTheGame(Ending::PersonTakesTheLastMan);
    QObject::disconnect(listening);
    QVERIFY(stillOpen);
    QCOMPARE(told.value(0), "The Game over question waits: White wins. Play again?");
}

void TestGameOver::keysFromBeforeDoNotAnswer_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("N") << int(Qt::Key_N);
    QTest::newRow("Y") << int(Qt::Key_Y);
}

// A key held down from before the question showed reaches it as auto-repeated presses and a
// last release: none of them answers it. The next whole press of the key does, the default
// still No.
void TestGameOver::keysFromBeforeDoNotAnswer() {
    QFETCH(int, key);
    bool active = false;
    bool openAfterHeld = false;
    bool defaultIsNo = false;
    appfixture::activateMain();
    appfixture::whenMessageBoxShows([&](QMessageBox* box) {
        active = QTest::qWaitForWindowActive(box);
        QWidget* keys = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box;
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
                             : key == Qt::Key_N   ? QStringLiteral("n")
                             : key == Qt::Key_Y   ? QStringLiteral("y")
                                                  : QStringLiteral("\r");
        for (int repeat = 0; repeat < 3; ++repeat) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
            QApplication::sendEvent(keys, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
            QApplication::sendEvent(keys, &release);
        }
        QKeyEvent lastRelease(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(keys, &lastRelease);
        // Y and N would click their button after a short animation.
        QTest::qWait(300);
        openAfterHeld = box->isVisible() && !appfixture::gameController().isQuitting();
        defaultIsNo =
            static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::No);
        QTest::keyClick(keys, key == Qt::Key_Y ? Qt::Key_N : Qt::Key(key));
        if (!QTest::qWaitFor([box] { return !box->isVisible(); }))
            box->button(QMessageBox::No)->click();
    });
    endTheGame(Ending::PersonTakesTheLastMan);
    QVERIFY(active);
    QVERIFY(openAfterHeld);
    QVERIFY(defaultIsNo);
    QVERIFY(appfixture::gameController().isQuitting());
}

QTEST_MAIN(TestGameOver)
#include "tst_gameover.moc"
