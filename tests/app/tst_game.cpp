// The game in play with no window and no application object: moves played by press and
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

// Everything the game tells a view, as a view would keep it.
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

// The players' levels, and the engine's random generator as the process starts it, so that
// the computer plays the same moves whatever ran before.
void setUp(std::int32_t white, std::int32_t black) {
    preferences::WhitePlayer = white;
    preferences::BlackPlayer = black;
    game::RandomSeed = 0;
}

// Plays the first listed move of the side to move by a press and a release on its squares.
void playFirstMove(GameController& game) {
    const game::TMove move = game.moves()[1];
    game.press(move.FromSq);
    game.release(move.ToSq);
}

// Until the question has been asked, at most `limit` moves of White's.
void playToTheEnd(GameController& game, const ScriptedQuestion& question, int limit = 1000) {
    for (int i = 0; i < limit && question.asked.isEmpty(); ++i)
        playFirstMove(game);
}

// The engine's hook replaced for the computer's next turn: `during` runs at the hook's first
// call, inside the search, and the search goes on while `keepSearching` says so.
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
    setUp(preferences::kHuman, preferences::kNormal);
    ScriptedQuestion question;
    GameController game(question);
    const ViewRecord view(game);
    game.startGame();
    QCOMPARE(view.states, 1);
    QCOMPARE(view.shown, oracle::StartBoard());
    QCOMPARE(game.board(), oracle::StartBoard());
    QCOMPARE(game.sideToMove(), 1);
    QCOMPARE(game.moveCount(), 7);
    QCOMPARE(game.result(), game::kNoResult);
    QVERIFY(!game.isThinking());
    // The set-up is a spell of thinking, even without a search.
    QCOMPARE(view.thinking, QList<bool>({true, false}));
}

void TestGame::pressShowsTargets() {
    setUp(preferences::kHuman, preferences::kHuman);
    ScriptedQuestion question;
    GameController game(question);
    const ViewRecord view(game);
    game.startGame();
    // At the start White's man on 10 steps to 14 or 13; the man on 1 cannot move.
    game.press(10);
    QCOMPARE(view.targets, QList<std::int32_t>({14, 13}));
    QCOMPARE(view.selected, 10);
    QCOMPARE(game.state().selectedSquare(), 10);
    QVERIFY(game.isButtonDown());
    game.release(game::kNoSquare);
    QCOMPARE(view.selected, game::kNoSquare);
    game.press(1);
    QCOMPARE(view.targets, QList<std::int32_t>());
    QCOMPARE(view.selected, game::kNoSquare);
    QVERIFY(game.isButtonDown());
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
    setUp(preferences::kHuman, preferences::kHuman);
    ScriptedQuestion question;
    GameController game(question);
    const ViewRecord view(game);
    game.startGame();
    game.press(10);
    game.release(to);
    QVERIFY(!game.isButtonDown());
    // The press and the release send the state once each, move or no move; the release drops
    // the selection and lists the moves of the side to move.
    QCOMPARE(view.states, 3);
    QCOMPARE(view.shown, game.board());
    QCOMPARE(view.selected, game::kNoSquare);
    QCOMPARE(view.targets, QList<std::int32_t>());
    QCOMPARE(game.sideToMove(), played ? -1 : 1);
    QCOMPARE(game.board()[10], played ? 0 : 1);
    QCOMPARE(game.board()[14], played ? 1 : 0);
    QCOMPARE(game.moveCount(), 7);
    QVERIFY(view.input.isEmpty());
    QVERIFY(question.asked.isEmpty());
}

void TestGame::computerRepliesAtOnce() {
    setUp(preferences::kHuman, preferences::kEasy);
    ScriptedQuestion question;
    GameController game(question);
    const ViewRecord view(game);
    game.startGame();
    game.press(10);
    game.release(14);
    // Black's reply is in by the time the release returns, and White is to move again.
    QCOMPARE(game.sideToMove(), 1);
    QCOMPARE(game.board()[14], 1);
    int blackMen = 0;
    for (std::int32_t s = 21; s <= 32; ++s)
        blackMen += game.board()[s] == -1 ? 1 : 0;
    QCOMPARE(blackMen, 11);
    QCOMPARE(view.shown, game.board());
    QCOMPARE(view.input, QList<bool>({false, true}));
    QCOMPARE(view.thinking, QList<bool>({true, false, true, false}));
    QVERIFY(!game.isThinking());
}

void TestGame::gameToItsEnd_data() {
    QTest::addColumn<bool>("again");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestGame::gameToItsEnd() {
    QFETCH(bool, again);
    setUp(preferences::kHuman, preferences::kEasy);
    ScriptedQuestion question({again});
    GameController game(question);
    ViewRecord view(game);
    game.startGame();
    game::TBoard ended{};
    QObject::connect(&game, &GameController::inputAllowed, [&](bool allowed) {
        if (!allowed && game.result() != game::kNoResult) ended = game.board();
    });
    playToTheEnd(game, question);
    QCOMPARE(question.asked.size(), 1);
    QVERIFY(question.asked[0] != game::kNoResult);
    QVERIFY(view.input.size() >= 2);
    if (again) {
        // A new game, shown and taking input, the result cleared.
        QCOMPARE(game.result(), game::kNoResult);
        QCOMPARE(game.board(), oracle::StartBoard());
        QCOMPARE(view.shown, oracle::StartBoard());
        QCOMPARE(view.input.last(), true);
        QVERIFY(!game.isQuitting());
        QCOMPARE(view.quits, 0);
    } else {
        // The final position stays shown, without input, and the game is to end.
        QCOMPARE(game.result(), question.asked[0]);
        QCOMPARE(view.shown, ended);
        QCOMPARE(view.input.last(), false);
        QVERIFY(game.isQuitting());
        QCOMPARE(view.quits, 1);
        QCOMPARE(question.abandoned, 1);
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
    setUp(preferences::kHuman, preferences::kHuman);
    ScriptedQuestion question;
    GameController game(question);
    const ViewRecord view(game);
    game.startGame();
    for (const std::int32_t square : squares)
        game.activate(square);
    QCOMPARE(view.selected, selected);
    QCOMPARE(game.state().selectedSquare(), selected);
    QCOMPARE(game.isButtonDown(), selected != game::kNoSquare);
    QCOMPARE(view.targets.isEmpty(), selected == game::kNoSquare);
    QCOMPARE(game.board()[10], played ? 0 : 1);
    QCOMPARE(game.board()[14], played ? 1 : 0);
    QCOMPARE(game.sideToMove(), played ? -1 : 1);
    QCOMPARE(view.shown, game.board());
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
    setUp(preferences::kHuman, preferences::kEasy);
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
    setUp(preferences::kHuman, preferences::kEasy);
    ScriptedQuestion question;
    GameController game(question);
    const ViewRecord view(game);
    game.startGame();
    game.press(10);
    game::TBoard afterWhite{};
    bool downDuring = true;
    duringNextSearch(
        [&] {
            afterWhite = game.board();
            // White's man on 9 could step to 13 were the input taken.
            game.press(9);
            downDuring = game.isButtonDown();
            game.release(13);
            game.hover(9);
        },
        [] { return true; });
    game.release(14);
    QVERIFY(!downDuring);
    QCOMPARE(game.board()[9], 1);
    QCOMPARE(game.board()[13], 0);
    QCOMPARE(game.sideToMove(), 1);
    QCOMPARE(afterWhite[14], 1);
    QCOMPARE(view.targets, QList<std::int32_t>());
}

void TestGame::newGameDuringTurn() {
    setUp(preferences::kHuman, preferences::kEasy);
    ScriptedQuestion question;
    GameController game(question);
    const ViewRecord view(game);
    game.startGame();
    game.press(10);
    duringNextSearch([&] { game.newGame(); }, [] { return false; });
    game.release(14);
    // The turn stops without its move and the new game is set up once the search unwound.
    QCOMPARE(game.board(), oracle::StartBoard());
    QCOMPARE(game.sideToMove(), 1);
    QCOMPARE(game.moveCount(), 7);
    QCOMPARE(view.shown, oracle::StartBoard());
    QCOMPARE(view.input, QList<bool>({false, true}));
    QVERIFY(!game.isThinking());
    QVERIFY(question.asked.isEmpty());
}

void TestGame::quitDuringTurn() {
    setUp(preferences::kHuman, preferences::kEasy);
    ScriptedQuestion question;
    GameController game(question);
    const ViewRecord view(game);
    game.startGame();
    game.press(10);
    duringNextSearch([&] { game.quit(); }, [] { return false; });
    game.release(14);
    // White's move stands, Black's is never made, and the rest is the event loop's.
    QCOMPARE(game.board()[14], 1);
    QCOMPARE(game.sideToMove(), -1);
    QCOMPARE(view.input, QList<bool>({false}));
    QVERIFY(game.isQuitting());
    QCOMPARE(view.quits, 1);
    QCOMPARE(question.abandoned, 1);
    QVERIFY(question.asked.isEmpty());
    // A second quit says nothing more.
    game.quit();
    QCOMPARE(view.quits, 1);
}

QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
