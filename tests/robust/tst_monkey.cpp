// Sets the monkey on the real application, offscreen: both sides the computer at Easy, one side the
// computer, both sides people. QUINDLE_MONKEY_SEED replays one seed in every mode;
// QUINDLE_MONKEY_EVENTS sets the events per mode.
#include <QTest>

#include "appfixture.h"
#include "monkey.h"

namespace {

constexpr std::int64_t kEventsPerMode = 10000;

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { appfixture::mainWindow(); }

    void randomInput_data() {
        QTest::addColumn<int>("white");
        QTest::addColumn<int>("black");
        QTest::addColumn<uint>("seed");
        QTest::newRow("computer against computer, Easy") << 1 << 1 << 20261222u;
        QTest::newRow("person against the computer") << 0 << 1 << 4242u;
        QTest::newRow("the computer against a person") << 1 << 0 << 777u;
        QTest::newRow("person against person") << 0 << 0 << 31337u;
    }

    void randomInput() {
        QFETCH(int, white);
        QFETCH(int, black);
        QFETCH(uint, seed);
        bool replay = false;
        const uint given = qEnvironmentVariableIntValue("QUINDLE_MONKEY_SEED", &replay);
        const std::int64_t events =
            appfixture::countFromEnvironment("QUINDLE_MONKEY_EVENTS", kEventsPerMode);
        robust::Monkey monkey(replay ? given : seed, {white, black}, events);
        const QString failure = monkey.run();
        qInfo().noquote() << monkey.eventsSent() << "events in" << monkey.sessions() << "sessions,"
                          << monkey.questionsAsked() << "game-over questions";
        if (!failure.isEmpty()) QFAIL(qPrintable(failure));
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
