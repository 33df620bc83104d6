// The notifier on a window of its own: what is told after another window closed waits for the
// window's activation, in order, and for a second at most.
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "notifier.h"

class TestNotifier : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void heldUntilActivation();
    void heldForASecondAtMost();
    void notHeldWhileActiveOrHidden_data();
    void notHeldWhileActiveOrHidden();

private:
    // Shows the window, and another one active over it.
    void showInactive();
    [[nodiscard]] QStringList told() const;

    std::unique_ptr<QWidget> window_;
    std::unique_ptr<QWidget> other_;
    Notifier* notifier_ = nullptr;
    std::unique_ptr<QSignalSpy> spy_;
};

void TestNotifier::init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(100, 100);
    notifier_ = new Notifier(window_.get());
    spy_ = std::make_unique<QSignalSpy>(notifier_, &Notifier::told);
}

void TestNotifier::cleanup() {
    spy_.reset();
    other_.reset();
    window_.reset();
}

void TestNotifier::showInactive() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    other_ = std::make_unique<QWidget>();
    other_->show();
    other_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other_.get()));
    QVERIFY(!window_->isActiveWindow());
}

QStringList TestNotifier::told() const {
    QStringList messages;
    for (const QList<QVariant>& arguments : *spy_)
        messages.append(arguments.at(0).toString());
    return messages;
}

void TestNotifier::heldUntilActivation() {
    showInactive();
    notifier_->holdUntilActive();
    notifier_->tell("White: Human. Black: Computer - Easy.");
    notifier_->tell("White to move.");
    QCoreApplication::processEvents();
    QCOMPARE(told(), QStringList{});
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_COMPARE(told(), (QStringList{"White: Human. Black: Computer - Easy.", "White to move."}));
    QCOMPARE(notifier_->message(), "White to move.");
    // The hold is over: the next message is told at once.
    notifier_->tell("Selection dropped.");
    QCOMPARE(told().size(), 3);
}

// A window that stays inactive (the person has gone to another program) hears its messages
// all the same.
void TestNotifier::heldForASecondAtMost() {
    showInactive();
    notifier_->holdUntilActive();
    notifier_->tell("New game.");
    QCoreApplication::processEvents();
    QCOMPARE(told(), QStringList{});
    QTRY_COMPARE(told(), QStringList{"New game."});
    QVERIFY(!window_->isActiveWindow());
}

void TestNotifier::notHeldWhileActiveOrHidden_data() {
    QTest::addColumn<bool>("active");
    QTest::newRow("active") << true;
    QTest::newRow("hidden") << false;
}

void TestNotifier::notHeldWhileActiveOrHidden() {
    QFETCH(bool, active);
    if (active) {
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    notifier_->holdUntilActive();
    notifier_->tell("White to move.");
    QCOMPARE(told(), QStringList{"White to move."});
}

QTEST_MAIN(TestNotifier)
#include "tst_notifier.moc"
