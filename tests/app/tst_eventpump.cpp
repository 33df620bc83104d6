// Tests when the engine's hook processes the pending events: at its first call, then once the
// pump interval has passed since the end of the last processing, and never once a stop is
// asked for. The clock is the test's own, so that no case depends on the machine's speed.
#include <QObject>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "eventpump.h"
#include "fixtureaccess.h"

namespace {

using namespace std::chrono_literals;
using Clock = EventPump::Clock;

// A pump on a clock that the test sets, with a stop that the test asks for.
struct ClockedPump {
    Clock::time_point now{};
    bool stop = false;
    EventPump pump{[this] { return stop; }, [this] { return now; }};

    // Calls the hook at `at` after the clock's start; returns whether the search may go on.
    bool callAt(Clock::duration at) {
        now = Clock::time_point{} + at;
        return pump.pumpIfDue();
    }
    [[nodiscard]] std::int64_t pumps() const { return FixtureAccess::pumpCount(pump); }
};

}  // namespace

class TestEventPump : public QObject {
    Q_OBJECT
private slots:
    void pumpsOncePerInterval_data();
    void pumpsOncePerInterval();
    void stopEndsTheSearchWithoutPumping();
    void pendingEventsAreProcessed();
    void intervalCountsFromTheEndOfProcessing();
};

void TestEventPump::pumpsOncePerInterval_data() {
    QTest::addColumn<QList<int>>("callsAtMs");
    QTest::addColumn<int>("pumps");
    QTest::newRow("the first call") << QList<int>{1000} << 1;
    QTest::newRow("again within the interval") << QList<int>{1000, 1001, 1009} << 1;
    QTest::newRow("again at the interval") << QList<int>{1000, 1010} << 2;
    QTest::newRow("every call an interval apart") << QList<int>{1000, 1010, 1020, 1030} << 4;
    QTest::newRow("calls closer than the interval") << QList<int>{1000, 1006, 1012, 1018} << 2;
}

void TestEventPump::pumpsOncePerInterval() {
    QFETCH(QList<int>, callsAtMs);
    QFETCH(int, pumps);
    static_assert(EventPump::kPumpInterval == 10ms, "the table's times assume a 10 ms interval");
    ClockedPump clocked;
    for (const int at : callsAtMs)
        QVERIFY(clocked.callAt(std::chrono::milliseconds(at)));
    QCOMPARE(clocked.pumps(), pumps);
}

void TestEventPump::stopEndsTheSearchWithoutPumping() {
    ClockedPump clocked;
    clocked.stop = true;
    QVERIFY(!clocked.callAt(1s));
    QCOMPARE(clocked.pumps(), 0);
}

void TestEventPump::pendingEventsAreProcessed() {
    ClockedPump clocked;
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    QVERIFY(clocked.callAt(1s));
    QVERIFY(delivered);
}

// A dialog opened during a processing pauses the search; the next interval starts when it
// closes, not when the processing began.
void TestEventPump::intervalCountsFromTheEndOfProcessing() {
    ClockedPump clocked;
    QTimer::singleShot(0, [&] { clocked.now += 5s; });
    QVERIFY(clocked.callAt(1s));
    QVERIFY(clocked.callAt(6s + 9ms));
    QCOMPARE(clocked.pumps(), 1);
    QVERIFY(clocked.callAt(6s + 10ms));
    QCOMPARE(clocked.pumps(), 2);
}

QTEST_GUILESS_MAIN(TestEventPump)
#include "tst_eventpump.moc"
