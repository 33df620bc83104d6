// The soak: 1,000 games at "Computer - Easy" against itself and 50 at "Computer - Normal",
// offscreen, through the release handler. QUINDLE_SOAK_EASY_GAMES and
// QUINDLE_SOAK_NORMAL_GAMES change the numbers.
#include <QTest>

#include "appfixture.h"
#include "soak.h"

namespace {

constexpr std::int64_t kTurnLimit = 300;
// Memory may grow while caches fill at the start; after that, by no more than this.
constexpr std::int64_t kGrowthLimitKiB = 16 * 1024;

// The sanitizers' allocators hold freed memory back, so resident size says nothing there.
constexpr bool kMemoryIsMeasurable =
#ifdef QUINDLE_SANITIZED
    false;
#else
    true;
#endif

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { appfixture::Window(); }

    void wholeGames_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("games");
        QTest::newRow("Easy") << 1
                              << qint64(appfixture::CountFromEnvironment("QUINDLE_SOAK_EASY_GAMES",
                                                                         1000));
        QTest::newRow("Normal") << 2
                                << qint64(appfixture::CountFromEnvironment(
                                       "QUINDLE_SOAK_NORMAL_GAMES", 50));
    }

    void wholeGames() {
        QFETCH(int, level);
        QFETCH(qint64, games);
        const robust::SoakReport r = robust::Soak(level, games, kTurnLimit);
        QStringList memory;
        for (std::int64_t kib : r.residentKiB)
            memory << QString::number(kib);
        qInfo().noquote() << r.games << "games," << r.turns << "turns," << r.plies
                          << "plies:" << r.results[1] << "White wins," << r.results[2]
                          << "Black wins," << r.results[3] << "draws," << r.results[0]
                          << "stopped at" << kTurnLimit
                          << "turns; resident KiB:" << memory.join(' ');
        if (!r.failure.isEmpty()) QFAIL(qPrintable(r.failure));
        QCOMPARE(r.results[0] + r.results[1] + r.results[2] + r.results[3], r.games);
        if (!kMemoryIsMeasurable || r.residentKiB.size() < 3) return;
        const std::int64_t growth = r.residentKiB.back() - r.residentKiB[1];
        QVERIFY2(growth <= kGrowthLimitKiB,
                 qPrintable(QString("memory grew by %1 KiB over the games").arg(growth)));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
