// Tests the board and the game in words: squares, cells, moves of one turn with captures and
// crowning, and whose turn it is.
#include <QList>
#include <QLocale>
#include <QTest>

#include "boardwords.h"
#include "game.h"
#include "oracle/notation.h"

Q_DECLARE_METATYPE(game::TBoard)

namespace {

using Moves = QList<game::TMove>;

}  // namespace

class TestBoardWords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void squareNames_data();
    void squareNames();
    void cellNames_data();
    void cellNames();
    void turnSentences_data();
    void turnSentences();
    void selectionSentence();
    void turnAndResult();
    void listsJoinInTheTextsLanguage_data();
    void listsJoinInTheTextsLanguage();
};

// Lists are joined in the words of the texts' language, as the program sets it.
void TestBoardWords::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestBoardWords::squareNames_data() {
    QTest::addColumn<int>("square");
    QTest::addColumn<QString>("name");
    QTest::newRow("1 bottom left") << 1 << "a1";
    QTest::newRow("4") << 4 << "g1";
    QTest::newRow("5") << 5 << "b2";
    QTest::newRow("11") << 11 << "e3";
    QTest::newRow("29") << 29 << "b8";
    QTest::newRow("32 top right") << 32 << "h8";
}

void TestBoardWords::squareNames() {
    QFETCH(int, square);
    QFETCH(QString, name);
    QCOMPARE(BoardWords::squareName(square), name);
}

void TestBoardWords::cellNames_data() {
    QTest::addColumn<game::TBoard>("board");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("target");
    QTest::addColumn<QString>("name");
    const game::TBoard board = oracle::Board("wW.. .... .... .... .... .... .... .bB.");
    QTest::newRow("white man") << board << 1 << 1 << false << false << "a1 white man";
    QTest::newRow("white king") << board << 3 << 1 << false << false << "c1 white king";
    QTest::newRow("black man") << board << 4 << 8 << false << false << "d8 black man";
    QTest::newRow("black king") << board << 6 << 8 << false << false << "f8 black king";
    QTest::newRow("empty") << board << 5 << 1 << false << false << "e1 empty";
    QTest::newRow("light square") << board << 2 << 1 << false << false << "b1 light";
    QTest::newRow("light square top right") << board << 7 << 8 << false << false << "g8 light";
    QTest::newRow("selected") << board << 1 << 1 << true << false << "a1 white man, selected";
    QTest::newRow("move target") << board << 2 << 2 << false << true << "b2 empty, move target";
}

void TestBoardWords::cellNames() {
    QFETCH(game::TBoard, board);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(bool, selected);
    QFETCH(bool, target);
    QFETCH(QString, name);
    QCOMPARE(BoardWords::cellName(board, column, row, {selected, target}), name);
}

void TestBoardWords::turnSentences_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<Moves>("moves");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("Black's step") << -1 << Moves{{24, 20, game::kStep}} << "Black: h6 to g5.";
    QTest::newRow("White's step") << 1 << Moves{{11, 15, game::kStep}} << "White: e3 to f4.";
    QTest::newRow("a jump names the captured piece's square and the landing")
        << 1 << Moves{{10, 19, game::kJump}} << "White: c3 takes d4 to e5.";
    QTest::newRow("two jumps") << 1 << Moves{{10, 19, game::kJump}, {19, 28, game::kJump}}
                               << "White: c3 takes d4 to e5 and e5 takes f6 to g7.";
    QTest::newRow("two jumps, crowned")
        << 1 << Moves{{13, 22, game::kJump}, {22, 31, game::kCrowningJump}}
        << "White: b4 takes c5 to d6 and d6 takes e7 to f8, crowned.";
    QTest::newRow("Black's jumps to the crowning row")
        << -1 << Moves{{18, 11, game::kJump}, {11, 4, game::kCrowningJump}}
        << "Black: c5 takes d4 to e3 and e3 takes f2 to g1, crowned.";
    QTest::newRow("a crowning step")
        << 1 << Moves{{28, 32, game::kCrowningStep}} << "White: g7 to h8, crowned.";
    QTest::newRow("a king's jump backwards")
        << 1 << Moves{{19, 10, game::kJump}} << "White: e5 takes d4 to c3.";
}

void TestBoardWords::turnSentences() {
    QFETCH(int, side);
    QFETCH(Moves, moves);
    QFETCH(QString, sentence);
    QCOMPARE(BoardWords::turnSentence(side, moves), sentence);
}

void TestBoardWords::selectionSentence() {
    QCOMPARE(BoardWords::selectionSentence(11, {14, 15}), "e3 selected, can move to d4 or f4.");
    QCOMPARE(BoardWords::selectionSentence(9, {13}), "a3 selected, can move to b4.");
}

void TestBoardWords::turnAndResult() {
    QCOMPARE(BoardWords::toMoveSentence(1), "White to move.");
    QCOMPARE(BoardWords::toMoveSentence(-1), "Black to move.");
    QCOMPARE(BoardWords::resultSentence(game::kWhiteWins), "White wins.");
    QCOMPARE(BoardWords::resultSentence(game::kBlackWins), "Black wins.");
    QCOMPARE(BoardWords::resultSentence(game::kDraw), "Draw.");
    QCOMPARE(BoardWords::newGameSentence(), "New game.");
}

void TestBoardWords::listsJoinInTheTextsLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("joined");
    QTest::newRow("C") << QLocale::c() << "a3, b4 and c5";
    QTest::newRow("British English")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << "a3, b4 and c5";
    // Windows' and many a desktop's default: its own lists put a comma before "and".
    QTest::newRow("American English")
        << QLocale(QLocale::English, QLocale::UnitedStates) << "a3, b4 and c5";
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "a3, b4 et c5";
}

// A list joins as the texts of the default locale's language are written: English ones as
// the English texts are, in any English locale.
void TestBoardWords::listsJoinInTheTextsLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QString, joined);
    const QLocale before;
    QLocale::setDefault(locale);
    const QString list = BoardWords::allOf({"a3", "b4", "c5"});
    QLocale::setDefault(before);
    QCOMPARE(list, joined);
}

QTEST_APPLESS_MAIN(TestBoardWords)
#include "tst_boardwords.moc"
