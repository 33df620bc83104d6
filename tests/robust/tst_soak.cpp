// Soaks the game in play: the computer plays 1,000 games at "Computer - Easy" against itself
// and 50 at "Computer - Normal", offscreen, through the release handler.
// QUINDLE_SOAK_EASY_GAMES and QUINDLE_SOAK_NORMAL_GAMES change the numbers.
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

struct Slice {
    std::int32_t level;
    const char* levelName;  // as the tests' names have it
    std::int64_t first;     // the slice's first game, counted from 0 within its level
    std::int64_t games;
    std::uint32_t seed;  // game::RandomSeed before the first game's opening move
};

// The slices of soakslices.def, which the CMake file registers a test for each of, read once
// for the slices and once for the seed after them.
#define SOAK_SLICE(level, first, games, seed) \
    {preferences::k##level, #level, first, games, seed##U},
#define SOAK_SEED_AT_END(seed)
constexpr Slice kSlices[] = {
#include "soakslices.def"
};
#undef SOAK_SLICE
#undef SOAK_SEED_AT_END
#define SOAK_SLICE(level, first, games, seed)
#define SOAK_SEED_AT_END(seed) seed##U
constexpr std::uint32_t kSeedAtEnd =
#include "soakslices.def"
    ;
#undef SOAK_SLICE
#undef SOAK_SEED_AT_END

// Counts the games the slices play at `level`.
constexpr std::int64_t gamesAt(std::int32_t level) {
    std::int64_t games = 0;
    for (const Slice& s : kSlices)
        games += s.level == level ? s.games : 0;
    return games;
}
constexpr std::int64_t kEasyGames = gamesAt(preferences::kEasy);
constexpr std::int64_t kNormalGames = gamesAt(preferences::kNormal);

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
    void initTestCase() { appfixture::mainWindow(); }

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
            const QString tag =
                QString("%1 %2-%3").arg(s.levelName).arg(s.first + 1).arg(s.first + s.games);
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
