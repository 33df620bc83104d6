// Tests the game in play with no window and no application object: moves played by press and
// release, the computer's turns, what a view is told and the end-of-game question.
#include <QList>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "boardstate.h"
#include "game.h"
#include "gamecontroller.h"
#include "gameoverquestion.h"
#include "oracle/rules.h"
#include "preferences.h"

namespace {

// Answers the end-of-game question from a script, No once the script is spent, and records
// what it was asked.
class ScriptedQuestion final : public GameOverQuestion {
public:
    explicit ScriptedQuestion(QList<bool> answers = {}) : answers_(std::move(answers)) {}

    bool playAgain(std::int32_t result) override {
        asked.append(result);
        return answers_.isEmpty() ? false : answers_.takeFirst();
    }
    void abandon() override { ++abandoned; }

    QList<std::int32_t> asked;
    int abandoned = 0;

private:
    QList<bool> answers_;
};

// Records everything the game tells a view, as a view would keep it.
struct ViewRecord {
    explicit ViewRecord(GameController& game) {
        QObject::connect(&game, &GameController::stateChanged, [this](const BoardState& state) {
            shown = state.position();
            selected = state.selectedSquare();
            targets = state.targets();
            ++states;
        });
        QObject::connect(&game, &GameController::inputAllowed,
                         [this](bool allowed) { input.append(allowed); });
        QObject::connect(&game, &GameController::thinkingChanged,
                         [this](bool thinking) { this->thinking.append(thinking); });
        QObject::connect(&game, &GameController::quitRequested, [this] { ++quits; });
    }

    game::TBoard shown{};
    std::int32_t selected = game::kNoSquare;
    int states = 0;
    QList<std::int32_t> targets;
    QList<bool> input;
    QList<bool> thinking;
    int quits = 0;
};

// Starts a game with White and Black at the given levels, answers its question from `answers`, and
// records what it tells a view from its start on. The engine's random generator starts as the
// process starts it, so that the computer plays the same moves whatever ran before.
struct Match {
    Match(std::int32_t white, std::int32_t black, QList<bool> answers = {})
        : question(std::move(answers)) {
        setLevels(white, black);
        game.startGame();
    }

    // Sets the players' levels and starts the engine's random generator as the process does.
    static void setLevels(std::int32_t white, std::int32_t black) {
        preferences::WhitePlayer = white;
        preferences::BlackPlayer = black;
        game::RandomSeed = 0;
    }

    ScriptedQuestion question;
    GameController game{question};
    ViewRecord view{game};
};

// Plays the first listed move of the side to move by a press and a release on its squares.
void playFirstMove(GameController& game) {
    const game::TMove move = game.moves()[1];
    game.press(move.FromSq);
    game.release(move.ToSq);
}

// Plays White's first listed move until the question has been asked, at most `limit` times.
void playToTheEnd(GameController& game, const ScriptedQuestion& question, int limit = 1000) {
    for (int i = 0; i < limit && question.asked.isEmpty(); ++i)
        playFirstMove(game);
}

// Replaces the engine's hook for the computer's next turn: `during` runs at the hook's first call,
// inside the search, and the search goes on while `keepSearching` says so.
void duringNextSearch(std::function<void()> during, std::function<bool()> keepSearching) {
    auto done = std::make_shared<bool>(false);
    game::SetMessageHook([=] {
        if (!std::exchange(*done, true)) during();
        return keepSearching();
    });
}

}  // namespace

class TestGame : public QObject {
    Q_OBJECT
private slots:
    void firstGameShown();
    void pressShowsTargets();
    void releasePlaysTheMove_data();
    void releasePlaysTheMove();
    void computerRepliesAtOnce();
    void gameToItsEnd_data();
    void gameToItsEnd();
    void activateActsAsKeys_data();
    void activateActsAsKeys();
    void inputBracketsWhatItCauses_data();
    void inputBracketsWhatItCauses();
    void inputIgnoredDuringTurn();
    void newGameDuringTurn();
    void quitDuringTurn();
};

void TestGame::firstGameShown() {
    Match match(preferences::kHuman, preferences::kNormal);
    QCOMPARE(match.view.states, 1);
    QCOMPARE(match.view.shown, oracle::StartBoard());
    QCOMPARE(match.game.board(), oracle::StartBoard());
    QCOMPARE(match.game.sideToMove(), 1);
    QCOMPARE(match.game.moveCount(), 7);
    QCOMPARE(match.game.result(), game::kNoResult);
    QVERIFY(!match.game.isThinking());
    // The set-up is a spell of thinking, even without a search.
    QCOMPARE(match.view.thinking, QList<bool>({true, false}));
}

void TestGame::pressShowsTargets() {
    Match match(preferences::kHuman, preferences::kHuman);
    // At the start White's man on 10 steps to 14 or 13; the man on 1 cannot move.
    match.game.press(10);
    QCOMPARE(match.view.targets, QList<std::int32_t>({14, 13}));
    QCOMPARE(match.view.selected, 10);
    QCOMPARE(match.game.state().selectedSquare(), 10);
    QVERIFY(match.game.isButtonDown());
    match.game.release(game::kNoSquare);
    QCOMPARE(match.view.selected, game::kNoSquare);
    match.game.press(1);
    QCOMPARE(match.view.targets, QList<std::int32_t>());
    QCOMPARE(match.view.selected, game::kNoSquare);
    QVERIFY(match.game.isButtonDown());
}

void TestGame::releasePlaysTheMove_data() {
    QTest::addColumn<std::int32_t>("to");
    QTest::addColumn<bool>("played");
    QTest::newRow("on a target") << 14 << true;
    QTest::newRow("on the start") << 10 << false;
    QTest::newRow("on no target") << 17 << false;
    QTest::newRow("off the board") << game::kNoSquare << false;
}

void TestGame::releasePlaysTheMove() {
    QFETCH(std::int32_t, to);
    QFETCH(bool, played);
    Match match(preferences::kHuman, preferences::kHuman);
    match.game.press(10);
    match.game.release(to);
    QVERIFY(!match.game.isButtonDown());
    // The press and the release send the state once each, move or no move; the release drops
    // the selection and lists the moves of the side to move.
    QCOMPARE(match.view.states, 3);
    QCOMPARE(match.view.shown, match.game.board());
    QCOMPARE(match.view.selected, game::kNoSquare);
    QCOMPARE(match.view.targets, QList<std::int32_t>());
    QCOMPARE(match.game.sideToMove(), played ? -1 : 1);
    QCOMPARE(match.game.board()[10], played ? 0 : 1);
    QCOMPARE(match.game.board()[14], played ? 1 : 0);
    QCOMPARE(match.game.moveCount(), 7);
    QVERIFY(match.view.input.isEmpty());
    QVERIFY(match.question.asked.isEmpty());
}

void TestGame::computerRepliesAtOnce() {
    Match match(preferences::kHuman, preferences::kEasy);
    match.game.press(10);
    match.game.release(14);
    // Black's reply is in by the time the release returns, and White is to move again.
    QCOMPARE(match.game.sideToMove(), 1);
    QCOMPARE(match.game.board()[14], 1);
    int blackMen = 0;
    for (std::int32_t s = 21; s <= 32; ++s)
        blackMen += match.game.board()[s] == -1 ? 1 : 0;
    QCOMPARE(blackMen, 11);
    QCOMPARE(match.view.shown, match.game.board());
    QCOMPARE(match.view.input, QList<bool>({false, true}));
    QCOMPARE(match.view.thinking, QList<bool>({true, false, true, false}));
    QVERIFY(!match.game.isThinking());
}

void TestGame::gameToItsEnd_data() {
    QTest::addColumn<bool>("again");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestGame::gameToItsEnd() {
    QFETCH(bool, again);
    Match match(preferences::kHuman, preferences::kEasy, {again});
    game::TBoard ended{};
    QObject::connect(&match.game, &GameController::inputAllowed, [&](bool allowed) {
        if (!allowed && match.game.result() != game::kNoResult) ended = match.game.board();
    });
    playToTheEnd(match.game, match.question);
    QCOMPARE(match.question.asked.size(), 1);
    QVERIFY(match.question.asked[0] != game::kNoResult);
    QVERIFY(match.view.input.size() >= 2);
    if (again) {
        // A new game shows and takes input, its result cleared.
        QCOMPARE(match.game.result(), game::kNoResult);
        QCOMPARE(match.game.board(), oracle::StartBoard());
        QCOMPARE(match.view.shown, oracle::StartBoard());
        QCOMPARE(match.view.input.last(), true);
        QVERIFY(!match.game.isQuitting());
        QCOMPARE(match.view.quits, 0);
    } else {
        // The final position stays shown, without input, and the game is to end.
        QCOMPARE(match.game.result(), match.question.asked[0]);
        QCOMPARE(match.view.shown, ended);
        QCOMPARE(match.view.input.last(), false);
        QVERIFY(match.game.isQuitting());
        QCOMPARE(match.view.quits, 1);
        QCOMPARE(match.question.abandoned, 1);
    }
}

void TestGame::activateActsAsKeys_data() {
    QTest::addColumn<QList<std::int32_t>>("squares");
    QTest::addColumn<std::int32_t>("selected");
    QTest::addColumn<bool>("played");
    // At the start White's man on 10 steps to 14 or 13; the man on 1 cannot move.
    QTest::newRow("a piece with moves: selected") << QList<std::int32_t>{10} << 10 << false;
    QTest::newRow("a piece without moves") << QList<std::int32_t>{1} << game::kNoSquare << false;
    QTest::newRow("an empty square") << QList<std::int32_t>{14} << game::kNoSquare << false;
    QTest::newRow("a light square")
        << QList<std::int32_t>{game::kNoSquare} << game::kNoSquare << false;
    QTest::newRow("then a target: played")
        << QList<std::int32_t>{10, 14} << game::kNoSquare << true;
    QTest::newRow("then no target: dropped")
        << QList<std::int32_t>{10, 17} << game::kNoSquare << false;
    QTest::newRow("then the piece again: dropped")
        << QList<std::int32_t>{10, 10} << game::kNoSquare << false;
    QTest::newRow("then another piece: dropped")
        << QList<std::int32_t>{10, 11} << game::kNoSquare << false;
}

// A key's activation presses where nothing is selected, and releases where a piece is; a
// press that selects nothing is released at once.
void TestGame::activateActsAsKeys() {
    QFETCH(QList<std::int32_t>, squares);
    QFETCH(std::int32_t, selected);
    QFETCH(bool, played);
    Match match(preferences::kHuman, preferences::kHuman);
    for (const std::int32_t square : squares)
        match.game.activate(square);
    QCOMPARE(match.view.selected, selected);
    QCOMPARE(match.game.state().selectedSquare(), selected);
    QCOMPARE(match.game.isButtonDown(), selected != game::kNoSquare);
    QCOMPARE(match.view.targets.isEmpty(), selected == game::kNoSquare);
    QCOMPARE(match.game.board()[10], played ? 0 : 1);
    QCOMPARE(match.game.board()[14], played ? 1 : 0);
    QCOMPARE(match.game.sideToMove(), played ? -1 : 1);
    QCOMPARE(match.view.shown, match.game.board());
}

void TestGame::inputBracketsWhatItCauses_data() {
    QTest::addColumn<bool>("newGameDuringReply");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("the reply") << false << QStringList{"started", "moves 1", "moves -1", "handled"};
    QTest::newRow("Game > New during the reply")
        << true << QStringList{"started", "moves 1", "game", "handled"};
}

// What one input causes, the computer's reply or a new game asked for during it included, is
// sent between one inputStarted() and one inputHandled(); setting up the first game is no
// input.
void TestGame::inputBracketsWhatItCauses() {
    QFETCH(bool, newGameDuringReply);
    QFETCH(QStringList, told);
    // The game is set up here, not by a Match, so that its set-up is seen too.
    Match::setLevels(preferences::kHuman, preferences::kEasy);
    ScriptedQuestion question;
    GameController game(question);
    QStringList log;
    QObject::connect(&game, &GameController::inputStarted, [&] { log.append("started"); });
    QObject::connect(&game, &GameController::inputHandled, [&] { log.append("handled"); });
    QObject::connect(&game, &GameController::gameStarted, [&] { log.append("game"); });
    QObject::connect(&game, &GameController::movesPlayed,
                     [&](std::int32_t side, const QList<game::TMove>& /*moves*/) {
                         log.append(QStringLiteral("moves %1").arg(side));
                     });
    game.startGame();
    QCOMPARE(log, QStringList{"game"});
    log.clear();
    game.press(10);
    QCOMPARE(log, QStringList({"started", "handled"}));
    log.clear();
    if (newGameDuringReply) duringNextSearch([&] { game.newGame(); }, [] { return false; });
    game.release(14);
    QCOMPARE(log, told);
}

void TestGame::inputIgnoredDuringTurn() {
    Match match(preferences::kHuman, preferences::kEasy);
    match.game.press(10);
    game::TBoard afterWhite{};
    bool downDuring = true;
    duringNextSearch(
        [&] {
            afterWhite = match.game.board();
            // White's man on 9 could step to 13 were the input taken.
            match.game.press(9);
            downDuring = match.game.isButtonDown();
            match.game.release(13);
            match.game.hover(9);
        },
        [] { return true; });
    match.game.release(14);
    QVERIFY(!downDuring);
    QCOMPARE(match.game.board()[9], 1);
    QCOMPARE(match.game.board()[13], 0);
    QCOMPARE(match.game.sideToMove(), 1);
    QCOMPARE(afterWhite[14], 1);
    QCOMPARE(match.view.targets, QList<std::int32_t>());
}

void TestGame::newGameDuringTurn() {
    Match match(preferences::kHuman, preferences::kEasy);
    match.game.press(10);
    duringNextSearch([&] { match.game.newGame(); }, [] { return false; });
    match.game.release(14);
    // The turn stops without its move and the new game is set up once the search unwound.
    QCOMPARE(match.game.board(), oracle::StartBoard());
    QCOMPARE(match.game.sideToMove(), 1);
    QCOMPARE(match.game.moveCount(), 7);
    QCOMPARE(match.view.shown, oracle::StartBoard());
    QCOMPARE(match.view.input, QList<bool>({false, true}));
    QVERIFY(!match.game.isThinking());
    QVERIFY(match.question.asked.isEmpty());
}

void TestGame::quitDuringTurn() {
    Match match(preferences::kHuman, preferences::kEasy);
    match.game.press(10);
    duringNextSearch([&] { match.game.quit(); }, [] { return false; });
    match.game.release(14);
    // White's move stands, Black's is never made, and the rest is the event loop's.
    QCOMPARE(match.game.board()[14], 1);
    QCOMPARE(match.game.sideToMove(), -1);
    QCOMPARE(match.view.input, QList<bool>({false}));
    QVERIFY(match.game.isQuitting());
    QCOMPARE(match.view.quits, 1);
    QCOMPARE(match.question.abandoned, 1);
    QVERIFY(match.question.asked.isEmpty());
    // A second quit says nothing more.
    match.game.quit();
    QCOMPARE(match.view.quits, 1);
}

QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
