// What the board's question keys and refused presses say of fixed positions: where the pieces
// are, their count, the moves of the side to move, why a press selects nothing, a jump that
// must go on, the end's reason and the players, in English and in French, whose words agree
// with the piece (a text glued from pieces would not).
#include <QTest>

#include "boardwords.h"
#include "game.h"
#include "oracle/notation.h"
#include "positionreport.h"
#include "preferences.h"
#include "translations.h"

namespace {

constexpr std::int32_t kWhite = 1;
constexpr std::int32_t kBlack = -1;
const QString kNbsp(QChar(0x00a0));

// The positions of the tables, in the tests' notation (squares 1..32 from a1).
const char* const kStart = "wwww wwww wwww .... .... bbbb bbbb bbbb";
// White's c3 must take d4; a1 could step but may not.
const char* const kForced = "w... .... .w.. .b.. .... .... .... ...b";
// White's c3 takes d4 to e5, from where it must take f6 too.
const char* const kDouble = ".... .... .w.. .b.. .... ..b. .... b...";
// White's man on g7 crowns on f8 or h8; a king on each side.
const char* const kCrowning = ".W.. .... .... .... .... .... ...w B...";
// Black's man on b2 is blocked by White's men on a1 and c1: a draw with Black to move.
const char* const kBlocked = "ww.. b... .... .... .... .... .... ....";
// Black has no pieces left.
const char* const kNoPieces = "W... .... .... .... .... .... .... ....";

game::TBoard board(const char* text) {
    return oracle::Board(text);
}

// English, or the language `code` for the test's lifetime.
class Language {
public:
    explicit Language(const QString& code)
        : translations_(code.isEmpty() ? QStringList{QStringLiteral("en")} : QStringList{code}) {
        if (!code.isEmpty() && translations_.language() != code)
            qFatal("no translation into %s built in", qPrintable(code));
    }

private:
    Translations translations_;
};

// French writes a no-break space before its colons and semicolons.
QString french(QString text) {
    return text.replace(QStringLiteral(" :"), kNbsp + u':')
        .replace(QStringLiteral(" ;"), kNbsp + u';');
}

}  // namespace

class TestPositionReport : public QObject {
    Q_OBJECT
private slots:
    void questionKeys_data();
    void questionKeys();
    void refusals_data();
    void refusals();
    void continuedCapture_data();
    void continuedCapture();
    void spokenMoves_data();
    void spokenMoves();
    void cells_data();
    void cells();
    void players_data();
    void players();
};

// P, N and M for each position.
void TestPositionReport::questionKeys_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("moves");
    QTest::newRow("start") << "" << kStart << kWhite
                           << "White, 12: men a1, c1, e1, g1, b2, d2, f2, h2, a3, c3, e3 and g3. "
                              "Black, 12: men b6, d6, f6, h6, a7, c7, e7, g7, b8, d8, f8 and h8."
                           << "White 12; Black 12."
                           << "White to move. Can move: a3 to b4, c3 to b4 or d4, e3 to d4 or "
                              "f4 and g3 to f4 or h4.";
    QTest::newRow("start, Black") << ""
                                  << "wwww wwww w.ww .w.. .... bbbb bbbb bbbb" << kBlack
                                  << "White, 12: men a1, c1, e1, g1, b2, d2, f2, h2, a3, e3, g3 "
                                     "and d4. Black, 12: men b6, d6, f6, h6, a7, c7, e7, g7, "
                                     "b8, d8, f8 and h8."
                                  << "White 12; Black 12."
                                  << "Black to move. Can move: b6 to a5 or c5, d6 to c5 or e5, "
                                     "f6 to e5 or g5 and h6 to g5.";
    QTest::newRow("forced capture")
        << "" << kForced << kWhite << "White, 2: men a1 and c3. Black, 2: men d4 and h8."
        << "White 2; Black 2."
        << "White must capture: c3 takes d4 to e5.";
    QTest::newRow("double jump") << "" << kDouble << kWhite
                                 << "White, 1: men c3. Black, 3: men d4, f6 and b8."
                                 << "White 1; Black 3."
                                 << "White must capture: c3 takes d4 to e5.";
    QTest::newRow("crowning") << "" << kCrowning << kWhite
                              << "White, 2: men g7; kings c1. Black, 1: kings b8."
                              << "White 2, kings 1; Black 1, kings 1."
                              << "White to move. Can move: c1 to b2 or d2 and g7 to f8 or h8.";
    QTest::newRow("blocked side") << "" << kBlocked << kBlack
                                  << "White, 2: men a1 and c1. Black, 1: men b2."
                                  << "White 2; Black 1."
                                  << "Black cannot move: a draw.";
    QTest::newRow("no pieces") << "" << kNoPieces << kBlack
                               << "White, 1: kings a1. Black has no pieces."
                               << "White 1, kings 1; Black 0."
                               << "Black has no pieces left.";
    QTest::newRow("fr start")
        << "fr" << kStart << kWhite
        << french(
               "Blancs, 12 : pions a1, c1, e1, g1, b2, d2, f2, h2, a3, c3, e3 et g3. "
               "Noirs, 12 : pions b6, d6, f6, h6, a7, c7, e7, g7, b8, d8, f8 et h8.")
        << french("Blancs 12 ; Noirs 12.")
        << french(
               "Aux Blancs de jouer. Coups possibles : a3 en b4, c3 en b4 ou d4, e3 en d4 "
               "ou f4 et g3 en f4 ou h4.");
    QTest::newRow("fr forced capture")
        << "fr" << kForced << kWhite
        << french("Blancs, 2 : pions a1 et c3. Noirs, 2 : pions d4 et h8.")
        << french("Blancs 2 ; Noirs 2.")
        << french("Les Blancs doivent prendre : c3 prend d4, arrive en e5.");
    QTest::newRow("fr crowning")
        << "fr" << kCrowning << kWhite
        << french("Blancs, 2 : pions g7 ; dames c1. Noirs, 1 : dames b8.")
        << french("Blancs 2, dames 1 ; Noirs 1, dames 1.")
        << french("Aux Blancs de jouer. Coups possibles : c1 en b2 ou d2 et g7 en f8 ou h8.");
    QTest::newRow("fr blocked side")
        << "fr" << kBlocked << kBlack << french("Blancs, 2 : pions a1 et c1. Noirs, 1 : pions b2.")
        << french("Blancs 2 ; Noirs 1.")
        << french("Les Noirs ne peuvent plus jouer : partie nulle.");
    QTest::newRow("fr no pieces") << "fr" << kNoPieces << kBlack
                                  << french("Blancs, 1 : dames a1. Les Noirs n’ont aucune pièce.")
                                  << french("Blancs 1, dames 1 ; Noirs 0.")
                                  << "Les Noirs n’ont plus de pièces.";
}

void TestPositionReport::questionKeys() {
    QFETCH(QString, language);
    QFETCH(QString, position);
    QFETCH(int, side);
    QFETCH(QString, pieces);
    QFETCH(QString, count);
    QFETCH(QString, moves);
    const Language words(language);
    const game::TBoard b = board(qPrintable(position));
    QCOMPARE(PositionReport::piecesSentence(b), pieces);
    QCOMPARE(PositionReport::countSentence(b), count);
    QCOMPARE(PositionReport::movesSentence(b, side), moves);
}

// Why a press with nothing selected selects nothing; nothing to say where it selects.
void TestPositionReport::refusals_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("square");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("a blocked man") << "" << kStart << kWhite << QPoint(5, 1) << "e1 is blocked.";
    QTest::newRow("an empty square") << "" << kStart << kWhite << QPoint(4, 4) << "d4 is empty.";
    QTest::newRow("the other side's piece")
        << "" << kStart << kWhite << QPoint(2, 6) << "b6 is Black's. White to move.";
    QTest::newRow("White's piece, Black to move")
        << "" << kBlocked << kBlack << QPoint(1, 1) << "a1 is White's. Black to move.";
    QTest::newRow("a light square")
        << "" << kStart << kWhite << QPoint(2, 1) << "b1 is a light square.";
    QTest::newRow("a piece that can move") << "" << kStart << kWhite << QPoint(5, 3) << "";
    QTest::newRow("a capture forced elsewhere")
        << "" << kForced << kWhite << QPoint(1, 1)
        << "a1 cannot move, as White must capture: c3 takes d4 to e5.";
    QTest::newRow("the capturing piece") << "" << kForced << kWhite << QPoint(3, 3) << "";
    QTest::newRow("a blocked side's man")
        << "" << kBlocked << kBlack << QPoint(2, 2) << "b2 is blocked.";
    QTest::newRow("a king that can move") << "" << kCrowning << kWhite << QPoint(3, 1) << "";
    QTest::newRow("fr a blocked man")
        << "fr" << kStart << kWhite << QPoint(5, 1) << "La pièce en e1 est bloquée.";
    QTest::newRow("fr an empty square")
        << "fr" << kStart << kWhite << QPoint(4, 4) << "d4 est vide.";
    QTest::newRow("fr the other side's piece")
        << "fr" << kStart << kWhite << QPoint(2, 6)
        << "La pièce en b6 est aux Noirs. Aux Blancs de jouer.";
    QTest::newRow("fr a capture forced elsewhere")
        << "fr" << kForced << kWhite << QPoint(1, 1)
        << french(
               "La pièce en a1 ne peut pas jouer, car les Blancs doivent prendre : c3 prend "
               "d4, arrive en e5.");
}

void TestPositionReport::refusals() {
    QFETCH(QString, language);
    QFETCH(QString, position);
    QFETCH(int, side);
    QFETCH(QPoint, square);
    QFETCH(QString, sentence);
    const Language words(language);
    QCOMPARE(
        PositionReport::refusalSentence(board(qPrintable(position)), side, square.x(), square.y()),
        sentence);
}

// A jump after which the same side is to move, and the sentences of the end of a game.
void TestPositionReport::continuedCapture_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("turn");
    QTest::newRow("English") << ""
                             << "White must capture again with e5."
                             << "White: c3 takes d4 to e5.";
    QTest::newRow("fr") << "fr"
                        << "Les Blancs doivent prendre encore avec e5."
                        << french("Blancs : c3 prend d4, arrive en e5.");
}

void TestPositionReport::continuedCapture() {
    QFETCH(QString, language);
    QFETCH(QString, again);
    QFETCH(QString, turn);
    const Language words(language);
    game::TBoard b = board(kDouble);
    std::int32_t side = kWhite;
    const game::TMove jump{10, 19, game::kJump};
    game::MakeMove(jump, b, side);
    QCOMPARE(side, kWhite);
    QCOMPARE(BoardWords::turnSentence(kWhite, {jump}), turn);
    QCOMPARE(PositionReport::againSentence(b, side), again);
}

// A turn's moves as spoken, with every capture's landing square.
void TestPositionReport::spokenMoves_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("side");
    QTest::addColumn<QList<game::TMove>>("moves");
    QTest::addColumn<QString>("sentence");
    const QList<game::TMove> doubleJump{{10, 19, game::kJump}, {19, 28, game::kJump}};
    const QList<game::TMove> crowningJumps{{18, 11, game::kJump}, {11, 4, game::kCrowningJump}};
    QTest::newRow("two jumps") << "" << kWhite << doubleJump
                               << "White: c3 takes d4 to e5 and e5 takes f6 to g7.";
    QTest::newRow("crowned") << "" << kBlack << crowningJumps
                             << "Black: c5 takes d4 to e3 and e3 takes f2 to g1, crowned.";
    QTest::newRow("fr two jumps")
        << "fr" << kWhite << doubleJump
        << french("Blancs : c3 prend d4, arrive en e5 et e5 prend f6, arrive en g7.");
    QTest::newRow("fr crowned") << "fr" << kBlack
                                << QList<game::TMove>{{28, 32, game::kCrowningStep}}
                                << french("Noirs : g7 en h8, promu dame.");
}

void TestPositionReport::spokenMoves() {
    QFETCH(QString, language);
    QFETCH(int, side);
    QFETCH(QList<game::TMove>, moves);
    QFETCH(QString, sentence);
    const Language words(language);
    QCOMPARE(BoardWords::turnSentence(side, moves), sentence);
}

// Cells whose words agree with the piece: a selected king is feminine in French.
void TestPositionReport::cells_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QPoint>("square");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("target");
    QTest::addColumn<QString>("name");
    QTest::newRow("man") << "" << QPoint(7, 7) << true << false << "g7 white man, selected";
    QTest::newRow("king") << "" << QPoint(3, 1) << true << false << "c1 white king, selected";
    QTest::newRow("black king") << "" << QPoint(2, 8) << true << false << "b8 black king, selected";
    QTest::newRow("target") << "" << QPoint(8, 8) << false << true << "h8 empty, move target";
    QTest::newRow("light") << "" << QPoint(8, 7) << false << false << "h7 light";
    QTest::newRow("fr man") << "fr" << QPoint(7, 7) << true << false
                            << "g7 pion blanc, sélectionné";
    QTest::newRow("fr king") << "fr" << QPoint(3, 1) << true << false
                             << "c1 dame blanche, sélectionnée";
    QTest::newRow("fr black king")
        << "fr" << QPoint(2, 8) << true << false << "b8 dame noire, sélectionnée";
    QTest::newRow("fr target") << "fr" << QPoint(8, 8) << false << true
                               << "h8 vide, case d’arrivée";
    QTest::newRow("fr light") << "fr" << QPoint(8, 7) << false << false << "h7 claire";
}

void TestPositionReport::cells() {
    QFETCH(QString, language);
    QFETCH(QPoint, square);
    QFETCH(bool, selected);
    QFETCH(bool, target);
    QFETCH(QString, name);
    const Language words(language);
    QCOMPARE(BoardWords::cellName(board(kCrowning), square.x(), square.y(), {selected, target}),
             name);
}

void TestPositionReport::players_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("selection");
    QTest::newRow("English") << ""
                             << "White: Human. Black: Computer - Easy."
                             << "e3 selected, can move to d4 or f4.";
    QTest::newRow("fr") << "fr" << french("Blancs : Humain. Noirs : Ordinateur - faible.")
                        << "Pièce en e3 sélectionnée, peut aller en d4 ou f4.";
}

void TestPositionReport::players() {
    QFETCH(QString, language);
    QFETCH(QString, players);
    QFETCH(QString, selection);
    const Language words(language);
    QCOMPARE(PositionReport::playersSentence(preferences::kHuman, preferences::kEasy), players);
    QCOMPARE(BoardWords::selectionSentence(11, {14, 15}), selection);
}

QTEST_GUILESS_MAIN(TestPositionReport)
#include "tst_positionreport.moc"
