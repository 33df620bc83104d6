// Tests playing from the keyboard and what a screen reader sees: the board's focus and when it
// comes back, the cursor's keys, Space, Enter and Esc through the press and release path, the
// cursor's picture, the board's accessible table, and the moves the notifier tells.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QRegularExpression>
#include <QTest>

#include "aboutdialog.h"
#include "appfixture.h"
#include "boardaccessible.h"
#include "boardcolours.h"
#include "boardgeometry.h"
#include "boardimage.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "notifier.h"
#include "oracle/rules.h"
#include "pixelcanvas.h"
#include "positionreport.h"
#include "preferencesdialog.h"

using appfixture::boardView;
using appfixture::squareSet;

namespace {

using Squares = QList<int>;

Notifier& theNotifier() {
    return *appfixture::child<Notifier>(appfixture::mainWindow(), "notifier");
}

// Holds what the notifier told, in order.
QStringList& messages() {
    static QStringList messages;
    return messages;
}

QAccessibleTableInterface* accessibleTable() {
    return QAccessible::queryAccessibleInterface(&boardView())->tableInterface();
}

QString cellName(int column, int row) {
    return accessibleTable()->cellAt(8 - row, column - 1)->text(QAccessible::Name);
}

void sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&boardView(), key, modifiers);
}

// Sends a press of a key held down, as the window system repeats it.
void repeatedKey(Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&boardView(), &press);
}

// Presses the arrows that take the cursor to `column`, `row`.
void cursorTo(int column, int row) {
    while (boardView().cursor().x() < column)
        sendKey(Qt::Key_Right);
    while (boardView().cursor().x() > column)
        sendKey(Qt::Key_Left);
    while (boardView().cursor().y() < row)
        sendKey(Qt::Key_Up);
    while (boardView().cursor().y() > row)
        sendKey(Qt::Key_Down);
}

// Hides the cursor by a mouse press, on a light square where a press does nothing.
void hideCursor() {
    const QPoint light(85, 355);
    appfixture::pressAt(light);
    appfixture::releaseAt(light);
}

int countColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xFF000000U) == colour ? 1 : 0;
    }
    return n;
}

bool boardHasFocus() {
    return QApplication::focusWidget() == &boardView() && boardView().isEnabled();
}

// Notes, for each message told while it lives, whether the main window was active then with
// the keyboard on the board: a screen reader speaking the window's activation would cut short
// a message told before it.
class FocusAtTell {
public:
    FocusAtTell()
        : watch_(QObject::connect(&theNotifier(), &Notifier::told, [this] {
              onBoard_.append(appfixture::mainWindow().isActiveWindow() && boardHasFocus());
          })) {}
    FocusAtTell(const FocusAtTell&) = delete;
    FocusAtTell& operator=(const FocusAtTell&) = delete;
    ~FocusAtTell() { QObject::disconnect(watch_); }

    [[nodiscard]] const QList<bool>& onBoard() const { return onBoard_; }

private:
    QList<bool> onBoard_;
    QMetaObject::Connection watch_;
};

// Names what the board's focus comes back after.
enum class After { ComputersReply, QuestionsYes, Preferences, About, NewGame };

}  // namespace

Q_DECLARE_METATYPE(After)

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boardHasFocusWhenShown();
    void spaceOrEnter_data();
    void spaceOrEnter();
    void moveByArrowsAndSpace();
    void releaseWithSelectionOffTarget();
    void escapeDropsSelection();
    void heldSpacePlaysOnce();
    void cursorKeys_data();
    void cursorKeys();
    void keysWithModifiersLeftToTheWindow();
    void twoComputersAdvanceByKey();
    void focusComesBack_data();
    void focusComesBack();
    void cursorDrawnOnlyAfterKey();
    void cursorIsSharp();
    void boardIsATable();
    void cellNames_data();
    void cellNames();
    void focusedCell();
    void movesAreTold_data();
    void movesAreTold();
    void gameOverToldBeforeQuestion();
    void keysAreTold_data();
    void keysAreTold();
    void preferencesTellPlayers();
    void notifierDrawsNothing();

private:
    // Appends what the notifier tells to messages().
    QMetaObject::Connection recording_;
};

void TestKeyboard::initTestCase() {
    appfixture::mainWindow();
}

void TestKeyboard::init() {
    // What an earlier case's dialog left held, to be told once the main window was active
    // again, is told before this case starts: its release is a posted event, which a case that
    // ends once the board has the focus may leave unprocessed.
    QCoreApplication::processEvents();
    appfixture::startGame(0, 2);
    appfixture::activateMain();
    boardView().setFocus();
    boardView().placeCursor(5, 3);
    messages().clear();
    // Connected for each test, to the notifier of the window in use: a test may make the
    // window anew.
    recording_ = QObject::connect(&theNotifier(), &Notifier::told,
                                  [](const QString& message) { messages().append(message); });
}

void TestKeyboard::cleanup() {
    QObject::disconnect(recording_);
    appfixture::cancelPending();
}

// In a window made and shown as the program makes and shows it, the board has the keyboard, with no
// test giving it the focus.
void TestKeyboard::boardHasFocusWhenShown() {
    appfixture::destroyMainWindow();
    MainWindow& window = appfixture::mainWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(boardHasFocus());
}

void TestKeyboard::spaceOrEnter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<int>("selected");
    QTest::addColumn<Squares>("targets");
    QTest::newRow("Space on e3's man: a press")
        << int(Qt::Key_Space) << QPoint(5, 3) << 11 << Squares{14, 15};
    QTest::newRow("Return on c3's man: a press")
        << int(Qt::Key_Return) << QPoint(3, 3) << 10 << Squares{13, 14};
    QTest::newRow("keypad Enter on a3's man: a press")
        << int(Qt::Key_Enter) << QPoint(1, 3) << 9 << Squares{13};
    const int none = game::kNoSquare;
    QTest::newRow("Space on d2's blocked man: press and release")
        << int(Qt::Key_Space) << QPoint(4, 2) << none << Squares{};
    QTest::newRow("Space on empty d4: press and release")
        << int(Qt::Key_Space) << QPoint(4, 4) << none << Squares{};
    QTest::newRow("Space on light d3: press and release")
        << int(Qt::Key_Space) << QPoint(4, 3) << none << Squares{};
    QTest::newRow("Space on Black's man on d6: press and release")
        << int(Qt::Key_Space) << QPoint(4, 6) << none << Squares{};
}

void TestKeyboard::spaceOrEnter() {
    QFETCH(int, key);
    QFETCH(QPoint, cursor);
    QFETCH(int, selected);
    QFETCH(Squares, targets);
    const game::TBoard before = appfixture::gameController().board();
    boardView().placeCursor(cursor.x(), cursor.y());
    sendKey(static_cast<Qt::Key>(key));
    QCOMPARE(appfixture::gameController().board(), before);
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    QCOMPARE(appfixture::gameController().isButtonDown(), selected != game::kNoSquare);
    QCOMPARE(boardView().state().selectedSquare(), selected);
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), squareSet(targets));
}

// From e3, Space, Right, Up, Space play e3 to f4; the computer replies and the board has the focus
// again.
void TestKeyboard::moveByArrowsAndSpace() {
    sendKey(Qt::Key_Space);
    cursorTo(6, 4);
    sendKey(Qt::Key_Space);
    const game::TBoard& board = appfixture::gameController().board();
    QCOMPARE(board[11], 0);
    QCOMPARE(board[15], 1);
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    QCOMPARE(appfixture::countChanged(board, oracle::StartBoard()), 4);
    QCOMPARE(boardView().cursor(), QPoint(6, 4));
    QVERIFY(boardHasFocus());
    appfixture::comparePictureWithBoard();
}

void TestKeyboard::releaseWithSelectionOffTarget() {
    sendKey(Qt::Key_Space);
    cursorTo(5, 5);
    sendKey(Qt::Key_Space);
    QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
    QVERIFY(!appfixture::gameController().isButtonDown());
    QCOMPARE(boardView().state().selectedSquare(), game::kNoSquare);
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), 0U);
}

void TestKeyboard::escapeDropsSelection() {
    sendKey(Qt::Key_Space);
    QVERIFY(appfixture::gameController().isButtonDown());
    sendKey(Qt::Key_Escape);
    QVERIFY(!appfixture::gameController().isButtonDown());
    QCOMPARE(boardView().state().selectedSquare(), game::kNoSquare);
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), 0U);
    QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
    // With nothing selected, Esc is not the board's.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&boardView(), &escape);
    QVERIFY(!escape.isAccepted());
}

// A held Space or Enter plays once: the repeated presses are not presses of the board.
void TestKeyboard::heldSpacePlaysOnce() {
    sendKey(Qt::Key_Space);
    cursorTo(6, 4);
    repeatedKey(Qt::Key_Space);
    repeatedKey(Qt::Key_Return);
    QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
    QVERIFY(appfixture::gameController().isButtonDown());
}

void TestKeyboard::cursorKeys_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("Left") << QPoint(4, 4) << int(Qt::Key_Left) << QPoint(3, 4);
    QTest::newRow("Right") << QPoint(4, 4) << int(Qt::Key_Right) << QPoint(5, 4);
    QTest::newRow("Up, toward Black") << QPoint(4, 4) << int(Qt::Key_Up) << QPoint(4, 5);
    QTest::newRow("Down") << QPoint(4, 4) << int(Qt::Key_Down) << QPoint(4, 3);
    QTest::newRow("Home: the row's start") << QPoint(4, 4) << int(Qt::Key_Home) << QPoint(1, 4);
    QTest::newRow("End: the row's end") << QPoint(4, 4) << int(Qt::Key_End) << QPoint(8, 4);
    QTest::newRow("Page Up: the column's top")
        << QPoint(4, 4) << int(Qt::Key_PageUp) << QPoint(4, 8);
    QTest::newRow("Page Down: the column's bottom")
        << QPoint(4, 4) << int(Qt::Key_PageDown) << QPoint(4, 1);
    QTest::newRow("Left at the edge") << QPoint(1, 2) << int(Qt::Key_Left) << QPoint(1, 2);
    QTest::newRow("Right at the edge") << QPoint(8, 2) << int(Qt::Key_Right) << QPoint(8, 2);
    QTest::newRow("Up at the edge") << QPoint(3, 8) << int(Qt::Key_Up) << QPoint(3, 8);
    QTest::newRow("Down at the edge") << QPoint(3, 1) << int(Qt::Key_Down) << QPoint(3, 1);
}

void TestKeyboard::cursorKeys() {
    QFETCH(QPoint, from);
    QFETCH(int, key);
    QFETCH(QPoint, to);
    boardView().placeCursor(from.x(), from.y());
    sendKey(static_cast<Qt::Key>(key));
    QCOMPARE(boardView().cursor(), to);
    QVERIFY(appfixture::cursorShown());
    QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
}

void TestKeyboard::keysWithModifiersLeftToTheWindow() {
    const QPoint at = boardView().cursor();
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, modifier);
        QApplication::sendEvent(&boardView(), &right);
        QVERIFY(!right.isAccepted());
    }
    QCOMPARE(boardView().cursor(), at);
    sendKey(Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!appfixture::gameController().isButtonDown());
}

// Space or Enter off a movable piece is a press and release, which plays one turn of a game
// of two computers. The cursor is on light d3, where no computer's move can put a piece.
void TestKeyboard::twoComputersAdvanceByKey() {
    appfixture::startGame(1, 1);
    boardView().setFocus();
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
    boardView().placeCursor(4, 3);
    sendKey(Qt::Key_Space);
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    sendKey(Qt::Key_Return);
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
    QVERIFY(boardHasFocus());
}

void TestKeyboard::focusComesBack_data() {
    QTest::addColumn<After>("after");
    QTest::newRow("the computer's reply") << After::ComputersReply;
    QTest::newRow("the Game over question's Yes") << After::QuestionsYes;
    QTest::newRow("Preferences") << After::Preferences;
    QTest::newRow("About") << After::About;
    QTest::newRow("Game > New") << After::NewGame;
}

void TestKeyboard::focusComesBack() {
    QFETCH(After, after);
    switch (after) {
        case After::ComputersReply:
            sendKey(Qt::Key_Space);
            cursorTo(6, 4);
            sendKey(Qt::Key_Space);
            QCOMPARE(appfixture::gameController().sideToMove(), 1);
            break;
        case After::QuestionsYes: {
            // Here c3 takes Black's last man on d4.
            appfixture::setPosition(".... .... .w.. .b.. .... .... .... ....", 1);
            bool shown = false;
            appfixture::answerMessageBox(QMessageBox::Yes, &shown);
            boardView().placeCursor(3, 3);
            sendKey(Qt::Key_Space);
            cursorTo(5, 5);
            sendKey(Qt::Key_Space);
            QVERIFY(shown);
            QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
            break;
        }
        case After::Preferences:
        case After::About: {
            const bool preferences = after == After::Preferences;
            QDialog* dialog = preferences ? static_cast<QDialog*>(&appfixture::preferencesDialog())
                                          : static_cast<QDialog*>(&appfixture::aboutDialog());
            appfixture::whenShown(dialog, [dialog] { dialog->reject(); });
            appfixture::menuAction(preferences ? "actionPreferences" : "actionAbout")->trigger();
            QVERIFY(QTest::qWaitForWindowActive(&appfixture::mainWindow()));
            break;
        }
        case After::NewGame:
            appfixture::menuAction("actionNew")->trigger();
            break;
    }
    QTRY_VERIFY(boardHasFocus());
    // And the keys still play.
    const std::int32_t movable = appfixture::gameController().moves()[1].FromSq;
    std::int32_t column = 0;
    std::int32_t row = 0;
    game::SquareToCoords(movable, column, row);
    boardView().placeCursor(column, row);
    sendKey(Qt::Key_Space);
    QCOMPARE(boardView().state().selectedSquare(), movable);
}

// The cursor is drawn from the first key on and gone after a mouse press: until a key, the
// picture is the mouse player's.
void TestKeyboard::cursorDrawnOnlyAfterKey() {
    hideCursor();
    const QImage mouseOnly = appfixture::devicePicture();
    QCOMPARE(countColour(mouseOnly, boardcolours::kBlue), 0);
    boardView().placeCursor(4, 4);
    QCOMPARE(appfixture::devicePicture(), mouseOnly);
    sendKey(Qt::Key_Right);
    QVERIFY(appfixture::devicePicture() != mouseOnly);
    QVERIFY(countColour(appfixture::devicePicture(), boardcolours::kBlue) > 0);
    appfixture::comparePictureWithBoard();
    hideCursor();
    QCOMPARE(appfixture::devicePicture(), mouseOnly);
    // The cursor moved to a pressed square, and is not drawn there.
    appfixture::pressAt(appfixture::squarePoint(10));
    QCOMPARE(boardView().cursor(), QPoint(3, 3));
    QCOMPARE(countColour(appfixture::devicePicture(), boardcolours::kBlue), 0);
    appfixture::releaseAt(appfixture::squarePoint(10));
}

// At any density the band covers whole device pixels in the cursor's colour, exactly those of
// the square's edge and the two pixels inside it, and nothing else of the picture changes.
void TestKeyboard::cursorIsSharp() {
    hideCursor();
    const QImage before = appfixture::devicePicture();
    boardView().placeCursor(3, 4);
    sendKey(Qt::Key_Right);
    const QImage& after = appfixture::devicePicture();
    QImage scratch;
    const PixelCanvas canvas(scratch, appfixture::pictureScale());
    const boardgeometry::CellBox box = boardgeometry::cellBoxAt(boardView().width(), 4, 4);
    const QRect outer(
        QPoint(canvas.toDevice(box.left + 1), canvas.toDevice(box.top + 1)),
        QPoint(canvas.toDevice(box.right - 1) - 1, canvas.toDevice(box.bottom - 1) - 1));
    const QRect inner(
        QPoint(canvas.toDevice(box.left + 4), canvas.toDevice(box.top + 4)),
        QPoint(canvas.toDevice(box.right - 4) - 1, canvas.toDevice(box.bottom - 4) - 1));
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const bool band = outer.contains(x, y) && !inner.contains(x, y);
            const QRgb shown = after.pixel(x, y) | 0xFF000000U;
            if (band) {
                QVERIFY2(shown == boardcolours::kBlue,
                         qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            } else {
                QVERIFY2(shown == (before.pixel(x, y) | 0xFF000000U),
                         qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            }
        }
    }
}

void TestKeyboard::cellNames_data() {
    QTest::addColumn<QString>("position");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("name");
    const QString start = "wwww wwww wwww .... .... bbbb bbbb bbbb";
    QTest::newRow("a1, bottom left") << start << QPoint(1, 1) << "a1 white man";
    QTest::newRow("b1") << start << QPoint(2, 1) << "b1 light";
    QTest::newRow("d4") << start << QPoint(4, 4) << "d4 empty";
    QTest::newRow("h8, top right") << start << QPoint(8, 8) << "h8 black man";
    QTest::newRow("a7") << start << QPoint(1, 7) << "a7 black man";
    const QString kings = "W... .... .... .... .... .... .... ...B";
    QTest::newRow("white king") << kings << QPoint(1, 1) << "a1 white king";
    QTest::newRow("black king") << kings << QPoint(8, 8) << "h8 black king";
}

// The board is a table of 8 rows and 8 columns named "Board", described by whose turn it is.
void TestKeyboard::boardIsATable() {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&boardView());
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->childCount(), 64);
    QCOMPARE(accessibleTable()->rowCount(), 8);
    QCOMPARE(accessibleTable()->columnCount(), 8);
    QCOMPARE(board->text(QAccessible::Name), "Board");
    QCOMPARE(board->text(QAccessible::Description), "White to move.");
}

// Each cell is named by its square and what is on it, and found where the table has it.
void TestKeyboard::cellNames() {
    QFETCH(QString, position);
    QFETCH(QPoint, cell);
    QFETCH(QString, name);
    appfixture::setPosition(position.toStdString(), 1);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&boardView());
    QCOMPARE(cellName(cell.x(), cell.y()), name);
    QAccessibleInterface* child = accessibleTable()->cellAt(8 - cell.y(), cell.x() - 1);
    QCOMPARE(child->role(), QAccessible::Cell);
    QCOMPARE(child->parent(), board);
    QCOMPARE(board->indexOfChild(child), (8 - cell.y()) * 8 + cell.x() - 1);
    QCOMPARE(board->childAt(child->rect().center().x(), child->rect().center().y()), child);
}

// The cell under the cursor has the focus; a selection and its targets show in the names.
// (Offscreen, Qt sends no accessibility events: the screen reader tests see them.)
void TestKeyboard::focusedCell() {
    sendKey(Qt::Key_Up);
    QAccessibleInterface* focused =
        QAccessible::queryAccessibleInterface(&boardView())->focusChild();
    QVERIFY(focused != nullptr);
    QCOMPARE(focused->text(QAccessible::Name), "e4 light");
    QCOMPARE(accessibleTable()->cellAt(4, 4), focused);
    QVERIFY(focused->state().focused);
    QVERIFY(!accessibleTable()->cellAt(5, 4)->state().focused);
    sendKey(Qt::Key_Down);
    sendKey(Qt::Key_Space);
    QCOMPARE(cellName(5, 3), "e3 white man, selected");
    QVERIFY(accessibleTable()->cellAt(5, 4)->state().selected);
    QCOMPARE(cellName(4, 4), "d4 empty, move target");
    QCOMPARE(cellName(6, 4), "f4 empty, move target");
    QCOMPARE(accessibleTable()->selectedCellCount(), 1);
    boardView().clearFocus();
    QVERIFY(QAccessible::queryAccessibleInterface(&boardView())->focusChild() == nullptr);
    QVERIFY(!accessibleTable()->cellAt(5, 4)->state().focused);
    boardView().setFocus();
}

void TestKeyboard::movesAreTold_data() {
    QTest::addColumn<int>("white");
    QTest::addColumn<int>("black");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("side");
    QTest::addColumn<QList<QPoint>>("spaces");
    QTest::addColumn<QStringList>("told");
    const QString start = "wwww wwww wwww .... .... bbbb bbbb bbbb";
    QTest::newRow("a person's step")
        << 0 << 0 << start << 1 << QList<QPoint>{{5, 3}, {6, 4}}
        << QStringList{"e3 selected, can move to d4 or f4.", "White: e3 to f4. Black to move."};
    QTest::newRow("a person's jumps, one at a time")
        << 0 << 0 << ".... .... .w.. .b.. .... ..b. b... ...." << 1
        << QList<QPoint>{{3, 3}, {5, 5}, {5, 5}, {7, 7}}
        << QStringList{"c3 selected, can move to e5.",
                       "White: c3 takes d4 to e5. White must capture again with e5.",
                       "e5 selected, can move to g7.", "White: e5 takes f6 to g7. Black to move."};
    // The release plays White's move and Black's capture, its only move: told as one message,
    // as a screen reader speaks only the last of messages that come close together.
    QTest::newRow("a person's step and the computer's forced reply, in one message")
        << 0 << 2 << "w... .... .w.. .... ..b. .... .... ...." << 1 << QList<QPoint>{{3, 3}, {4, 4}}
        << QStringList{"c3 selected, can move to b4 or d4.",
                       "White: c3 to d4. Black: e5 takes d4 to c3. White to move."};
    QTest::newRow("the computer's jumps to the crowning row")
        << 0 << 2 << "w... ..w. .... .w.. .b.. .... .... ...." << -1 << QList<QPoint>{{4, 4}}
        << QStringList{"Black: c5 takes d4 to e3 and e3 takes f2 to g1, crowned. White to move."};
}

void TestKeyboard::movesAreTold() {
    QFETCH(int, white);
    QFETCH(int, black);
    QFETCH(QString, position);
    QFETCH(int, side);
    QFETCH(QList<QPoint>, spaces);
    QFETCH(QStringList, told);
    appfixture::startGame(white, black);
    boardView().setFocus();
    appfixture::setPosition(position.toStdString(), side);
    messages().clear();
    for (const QPoint& square : spaces) {
        boardView().placeCursor(square.x(), square.y());
        sendKey(Qt::Key_Space);
    }
    QCOMPARE(messages(), told);
    QCOMPARE(theNotifier().message(), told.back());
}

// The game's last move is told before the question waits, with why the game ended; the new
// game after its Yes, with who plays it.
void TestKeyboard::gameOverToldBeforeQuestion() {
    appfixture::setPosition(".... .... .w.. .b.. .... .... .... ....", 1);
    QStringList toldBefore;
    appfixture::whenMessageBoxShows([&toldBefore](QMessageBox* box) {
        toldBefore = messages();
        box->button(QMessageBox::Yes)->click();
    });
    boardView().placeCursor(3, 3);
    sendKey(Qt::Key_Space);
    messages().clear();
    const FocusAtTell focus;
    boardView().placeCursor(5, 5);
    sendKey(Qt::Key_Space);
    QCOMPARE(toldBefore, QStringList{"White: c3 takes d4 to e5. Black has no pieces left."});
    // The new game is told once the main window is active again.
    QTRY_COMPARE(messages(), (QStringList{"White: c3 takes d4 to e5. Black has no pieces left.",
                                          "New game. White: Human. Black: Computer - Normal. White "
                                          "to move. F1 for the keys."}));
    QCOMPARE(focus.onBoard(), (QList<bool>{true, true}));
    QCOMPARE(boardView().accessibleDescription(), "White to move.");
}

void TestKeyboard::keysAreTold_data() {
    QTest::addColumn<QString>("position");
    QTest::addColumn<QPoint>("from");
    // Each a key with its modifiers, as in a QKeyCombination.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("told");
    const QString start = "wwww wwww wwww .... .... bbbb bbbb bbbb";
    const QString forced = "w... .... .w.. .b.. .... .... .... ...b";
    const int keypad = Qt::KeypadModifier;
    const int shift = Qt::ShiftModifier;
    const QString moves =
        "White to move. Can move: a3 to b4, c3 to b4 or d4, e3 to d4 or f4 and "
        "g3 to f4 or h4.";
    QTest::newRow("F1") << start << QPoint(5, 3) << QList<int>{Qt::Key_F1} << QPoint(5, 3)
                        << QStringList{PositionReport::keysSentence()};
    QTest::newRow("P") << forced << QPoint(5, 3) << QList<int>{Qt::Key_P} << QPoint(5, 3)
                       << QStringList{"White, 2: men a1 and c3. Black, 2: men d4 and h8."};
    QTest::newRow("N") << start << QPoint(5, 3) << QList<int>{Qt::Key_N} << QPoint(5, 3)
                       << QStringList{"White 12; Black 12."};
    QTest::newRow("M") << start << QPoint(5, 3) << QList<int>{Qt::Key_M} << QPoint(5, 3)
                       << QStringList{moves};
    QTest::newRow("M, a capture forced")
        << forced << QPoint(5, 3) << QList<int>{Qt::Key_M} << QPoint(5, 3)
        << QStringList{"White must capture: c3 takes d4 to e5."};
    QTest::newRow("L after M") << start << QPoint(5, 3) << QList<int>{Qt::Key_M, Qt::Key_L}
                               << QPoint(5, 3) << QStringList{moves, moves};
    QTest::newRow("a square's name") << start << QPoint(5, 3) << QList<int>{Qt::Key_C, Qt::Key_6}
                                     << QPoint(3, 6) << QStringList{};
    QTest::newRow("a letter, then no digit")
        << start << QPoint(5, 3) << QList<int>{Qt::Key_C, Qt::Key_Right, Qt::Key_6} << QPoint(6, 3)
        << QStringList{};
    QTest::newRow("keypad 9, up and right")
        << start << QPoint(5, 3) << QList<int>{Qt::Key_9 | keypad} << QPoint(6, 4) << QStringList{};
    QTest::newRow("keypad 7 without Num Lock, up and left")
        << start << QPoint(5, 3) << QList<int>{Qt::Key_Home | keypad} << QPoint(4, 4)
        << QStringList{};
    QTest::newRow("keypad 3 and 1, down")
        << start << QPoint(5, 3) << QList<int>{Qt::Key_3 | keypad, Qt::Key_End | keypad}
        << QPoint(5, 1) << QStringList{};
    QTest::newRow("Shift+Up, up and right")
        << start << QPoint(5, 3) << QList<int>{Qt::Key_Up | shift} << QPoint(6, 4) << QStringList{};
    QTest::newRow("Shift with the other arrows, round")
        << start << QPoint(5, 3)
        << QList<int>{Qt::Key_Right | shift, Qt::Key_Down | shift, Qt::Key_Left | shift}
        << QPoint(4, 2) << QStringList{};
    QTest::newRow("Shift+Right at the bottom edge")
        << start << QPoint(3, 1) << QList<int>{Qt::Key_Right | shift} << QPoint(3, 1)
        << QStringList{"Edge of the board."};
    QTest::newRow("keypad 1 at the edge") << start << QPoint(1, 3) << QList<int>{Qt::Key_1 | keypad}
                                          << QPoint(1, 3) << QStringList{"Edge of the board."};
    QTest::newRow("Left at the edge") << start << QPoint(1, 3) << QList<int>{Qt::Key_Left}
                                      << QPoint(1, 3) << QStringList{"Edge of the board."};
    QTest::newRow("Space on a blocked man") << start << QPoint(5, 1) << QList<int>{Qt::Key_Space}
                                            << QPoint(5, 1) << QStringList{"e1 is blocked."};
    QTest::newRow("Space on an empty square") << start << QPoint(4, 4) << QList<int>{Qt::Key_Space}
                                              << QPoint(4, 4) << QStringList{"d4 is empty."};
    QTest::newRow("Space on a light square")
        << start << QPoint(5, 4) << QList<int>{Qt::Key_Space} << QPoint(5, 4)
        << QStringList{"e4 is a light square."};
    QTest::newRow("Space on Black's man")
        << start << QPoint(2, 6) << QList<int>{Qt::Key_Space} << QPoint(2, 6)
        << QStringList{"b6 is Black's. White to move."};
    QTest::newRow("Space where a capture is forced elsewhere")
        << forced << QPoint(1, 1) << QList<int>{Qt::Key_Space} << QPoint(1, 1)
        << QStringList{"a1 cannot move, as White must capture: c3 takes d4 to e5."};
    QTest::newRow("Esc") << start << QPoint(5, 3) << QList<int>{Qt::Key_Space, Qt::Key_Escape}
                         << QPoint(5, 3)
                         << QStringList{"e3 selected, can move to d4 or f4.", "Selection dropped."};
    QTest::newRow("Space off the targets")
        << start << QPoint(5, 3) << QList<int>{Qt::Key_Space, Qt::Key_Up, Qt::Key_Space}
        << QPoint(5, 4)
        << QStringList{"e3 selected, can move to d4 or f4.",
                       "e3 cannot move to e4. Selection dropped."};
    QTest::newRow("Space on the selected piece")
        << start << QPoint(5, 3) << QList<int>{Qt::Key_Space, Qt::Key_Space} << QPoint(5, 3)
        << QStringList{"e3 selected, can move to d4 or f4.", "Selection dropped."};
}

// What each of the board's keys tells, and where it leaves the cursor.
void TestKeyboard::keysAreTold() {
    QFETCH(QString, position);
    QFETCH(QPoint, from);
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, to);
    QFETCH(QStringList, told);
    appfixture::setPosition(position.toStdString(), 1);
    boardView().placeCursor(from.x(), from.y());
    messages().clear();
    for (const int key : keys) {
        sendKey(Qt::Key(key & ~Qt::KeyboardModifierMask),
                Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    }
    QCOMPARE(boardView().cursor(), to);
    // Keys in quick succession count as held: the edge is told once the cursor rests.
    QTRY_COMPARE(messages(), told);
}

// After the Preferences' OK the new players are told, once the board has the keyboard again
// (a screen reader's reading of the window's activation would cut short a message before it);
// after Cancel nothing.
void TestKeyboard::preferencesTellPlayers() {
    for (const bool ok : {false, true}) {
        messages().clear();
        const FocusAtTell focus;
        QDialog* dialog = &appfixture::preferencesDialog();
        appfixture::whenShown(dialog, [dialog, ok] { ok ? dialog->accept() : dialog->reject(); });
        appfixture::menuAction("actionPreferences")->trigger();
        QTRY_VERIFY(boardHasFocus());
        if (ok) {
            QTRY_COMPARE(messages(), QStringList{"White: Human. Black: Computer - Normal."});
            QCOMPARE(focus.onBoard(), QList<bool>{true});
        } else {
            // Long enough for a message queued after the activation to arrive.
            QTest::qWait(50);
            QCOMPARE(messages(), QStringList{});
        }
    }
}

void TestKeyboard::notifierDrawsNothing() {
    const QImage before = appfixture::mainWindow().grab().toImage();
    theNotifier().tell("Black: h6 to g5. White to move.");
    theNotifier().tell("White: c3 takes d4, e5 takes f6, crowned.");
    QCOMPARE(messages().size(), 2);
    QVERIFY(theNotifier().isVisible());
    QCOMPARE(appfixture::mainWindow().grab().toImage(), before);
    QCOMPARE(theNotifier().size(), QSize(0, 0));
    QCOMPARE(QAccessible::queryAccessibleInterface(&theNotifier())->role(),
             QAccessible::Notification);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
