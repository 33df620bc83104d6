// The soak: 1,000 games at "Computer - Easy" against itself and 50 at "Computer - Normal",
// offscreen, through the release handler. QUINDLE_SOAK_EASY_GAMES and
// QUINDLE_SOAK_NORMAL_GAMES change the numbers.
//
// The games are those of one process playing them all, cut into slices that ctest runs side
// by side (one data row each): a slice starts from the random seed the whole run has before
// its first game's opening move, and ends where the next slice starts.
#include <QTest>
#include <algorithm>
#include <iterator>

#include "appfixture.h"
#include "game.h"
#include "oracle/rules.h"
#include "preferences.h"
#include "soak.h"

namespace {

constexpr std::int64_t kTurnLimit = 300;
// Memory may grow while caches fill at the start; after that, by no more than this over a
// level's games, and by the same share of it over a slice of them.
constexpr std::int64_t kGrowthLimitKiB = 16 * 1024;

// The seeds are game::RandomSeed read in one process that played all the games in order.
struct Slice {
    std::int32_t level;
    std::int64_t first;  // the slice's first game, counted from 0 within its level
    std::int64_t games;
    std::uint32_t seed;  // game::RandomSeed before the first game's opening move
};

constexpr std::int64_t kEasyGames = 1000;
constexpr std::int64_t kNormalGames = 50;
constexpr Slice kSlices[] = {
    {preferences::kEasy, 0, 100, 0U},
    {preferences::kEasy, 100, 100, 437735837U},
    {preferences::kEasy, 200, 100, 1556897657U},
    {preferences::kEasy, 300, 100, 2765674704U},
    {preferences::kEasy, 400, 100, 3749455232U},
    {preferences::kEasy, 500, 100, 3571224410U},
    {preferences::kEasy, 600, 100, 2753705433U},
    {preferences::kEasy, 700, 100, 3187102824U},
    {preferences::kEasy, 800, 100, 858132268U},
    {preferences::kEasy, 900, 100, 552749877U},
    {preferences::kNormal, 0, 10, 1636419810U},
    {preferences::kNormal, 10, 10, 85641303U},
    {preferences::kNormal, 20, 10, 51090703U},
    {preferences::kNormal, 30, 10, 2949891759U},
    {preferences::kNormal, 40, 10, 2730819061U},
};
// The seed after the last game's answer has set up one more game.
constexpr std::uint32_t kSeedAtEnd = 1812054687U;
// A game's opening move draws far fewer than this.
constexpr std::int64_t kOpeningDrawLimit = 1000000;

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
    void initTestCase() {
        appfixture::mainWindow();
        // The CMake file registers one test per slice.
        bool registered = false;
        const int slices = qEnvironmentVariableIntValue("QUINDLE_SOAK_SLICES", &registered);
        if (registered) QCOMPARE(slices, int(std::size(kSlices)));
    }

    void wholeGames_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("games");
        QTest::addColumn<qint64>("levelGames");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<uint>("nextSeed");
        const std::int64_t easy =
            appfixture::countFromEnvironment("QUINDLE_SOAK_EASY_GAMES", kEasyGames);
        const std::int64_t normal =
            appfixture::countFromEnvironment("QUINDLE_SOAK_NORMAL_GAMES", kNormalGames);
        for (std::size_t i = 0; i < std::size(kSlices); ++i) {
            const Slice& s = kSlices[i];
            const std::int64_t asked = s.level == preferences::kEasy ? easy : normal;
            const std::int64_t games = std::clamp<std::int64_t>(asked - s.first, 0, s.games);
            const uint next = i + 1 < std::size(kSlices) ? kSlices[i + 1].seed : kSeedAtEnd;
            const QString tag = QString("%1 %2-%3")
                                    .arg(s.level == preferences::kEasy ? "Easy" : "Normal")
                                    .arg(s.first + 1)
                                    .arg(s.first + s.games);
            QTest::newRow(qPrintable(tag))
                << int(s.level) << qint64(games)
                << qint64(s.level == preferences::kEasy ? kEasyGames : kNormalGames) << uint(s.seed)
                << (games == s.games ? next : 0U);
        }
    }

    void wholeGames() {
        QFETCH(int, level);
        QFETCH(qint64, games);
        QFETCH(qint64, levelGames);
        QFETCH(uint, seed);
        QFETCH(uint, nextSeed);
        if (games == 0) QSKIP("beyond the number of games asked for");
        game::RandomSeed = seed;
        const robust::SoakReport r = robust::soak(level, games, kTurnLimit);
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
        // A slice played whole has set up the next slice's first game from that slice's seed.
        QVERIFY2(
            nextSeed == 0U ||
                oracle::DrawsBetween(nextSeed, game::RandomSeed, kOpeningDrawLimit) >= 0,
            "the games are no longer those of one run of them all: take the slices' seeds again");
        if (!kMemoryIsMeasurable || r.residentKiB.size() < 3) return;
        const std::int64_t growth = r.residentKiB.back() - r.residentKiB[1];
        QVERIFY2(growth <= kGrowthLimitKiB * games / levelGames,
                 qPrintable(QString("memory grew by %1 KiB over the games").arg(growth)));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
