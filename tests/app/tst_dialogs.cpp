// The windows as designed, the Preferences dialog's OK, Cancel and close box, its focus, tab
// order and arrow keys, the About dialog's keys, the keyboard back on the main window when a
// dialog closes, dialogs centred over the main window, F2 and F10, and the board drawn again
// on the main window's first activation.
#include <QApplication>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "about.h"
#include "appfixture.h"
#include "application.h"
#include "boardimage.h"
#include "forms.h"
#include "intrface.h"
#include "preferences.h"
#include "preferencesdialog.h"
#include "rules.h"

using about::frmAbout;
using appfixture::ActivateMain;
using intrface::frmMain;
using preferences::frmPreferences;

namespace {

enum class TClose { OkClick, OkEnter, CancelClick, CancelEscape, CancelEnter, CloseBox };
enum class TLeave { OkClicked, EnterOnBlack, EscapeAfterDownOnWhite, CloseBoxFromCancel };

QRadioButton* Item(vcl::TRadioGroup* group, int index) {
    return group->findChildren<QRadioButton*>().value(index);
}

// Runs `inside` once `dialog` shows, then checks that the opening call has returned.
void WhileOpen(QDialog* dialog, std::function<void()> inside,
               void (intrface::TfrmMain::*open)(QObject*)) {
    bool ran = false;
    appfixture::WhenReady([dialog] { return dialog->isVisible(); },
                          [&] {
                              ran = true;
                              inside();
                              // A failed check inside still closes the dialog.
                              if (dialog->isVisible()) dialog->reject();
                          });
    (frmMain->*open)(frmMain);
    QVERIFY(ran);
    QVERIFY(!dialog->isVisible());
}

// A dialog transient for the main window counts as active (QWindow::isActive) while the main
// window has the focus: waits until the dialog is the application's active window itself.
bool WaitActive(QWidget* dialog) {
    return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
}

// A key pressed as a person presses it: to the widget that has the keyboard focus.
void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The Preferences dialog from the menu, with `inside` run once it has the keyboard.
void WhilePreferencesActive(std::function<void()> inside) {
    WhileOpen(
        frmPreferences,
        [&] {
            if (WaitActive(frmPreferences)) inside();
        },
        &intrface::TfrmMain::menuPreferencesClick);
}

// The widget that has the focus when the Preferences dialog opens.
QWidget* FocusOnOpening() {
    QWidget* focus = nullptr;
    WhilePreferencesActive([&] { focus = QApplication::focusWidget(); });
    return focus;
}

}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstActivationDrawsTheBoard();
    void preferencesFirstOpening();
    void startUpOrderAndDefaults();
    void mainWindowAsDesigned();
    void menuAsDesigned_data();
    void menuAsDesigned();
    void preferencesLayout_data();
    void preferencesLayout();
    void preferencesTabOrder_data();
    void preferencesTabOrder();
    void preferencesLaterOpenings_data();
    void preferencesLaterOpenings();
    void radioGroupArrows_data();
    void radioGroupArrows();
    void preferencesClosing_data();
    void preferencesClosing();
    void closeBoxChoiceAppliedByLaterOk();
    void aboutDialog_data();
    void aboutDialog();
    void aboutLabelsCentred();
    void dialogsCentredOverMainWindow_data();
    void dialogsCentredOverMainWindow();
    void shortcuts_data();
    void shortcuts();

private:
    // As start-up left them, before any test changed them.
    int shownWhite_ = -1;
    int shownBlack_ = -1;
    int levelWhite_ = -1;
    int levelBlack_ = -1;
};

// Runs first: the board is drawn once more when the window first takes the focus, and not
// when the focus comes back later.
void TestDialogs::initTestCase() {
    appfixture::CreateFormsOnce();
    shownWhite_ = frmPreferences->rdgrpWhite->ItemIndex();
    shownBlack_ = frmPreferences->rdgrpBlack->ItemIndex();
    levelWhite_ = preferences::WhitePlayer;
    levelBlack_ = preferences::BlackPlayer;
}

void TestDialogs::firstActivationDrawsTheBoard() {
    QVERIFY(!frmMain->isVisible());
    frmMain->DrawPiece(14, intrface::kHighlight);
    frmMain->show();
    ActivateMain();
    QCOMPARE(boardimage::ReadHighlights(appfixture::Picture()), std::uint64_t{0});
    frmMain->DrawPiece(14, intrface::kHighlight);
    WhileOpen(
        frmAbout, [] { frmAbout->btnOK->click(); }, &intrface::TfrmMain::menuAboutClick);
    ActivateMain();
    QCOMPARE(boardimage::ReadHighlights(appfixture::Picture()), appfixture::SquareSet({14}));
}

// Runs before any other test opens the dialog: the focus starts on White's group, so Down
// selects "Computer - Easy" and Enter presses OK, the default button. Then the keyboard is
// the main window's again: F2 starts a game with White's opening move.
void TestDialogs::preferencesFirstOpening() {
    QWidget* first = nullptr;
    bool whiteHasFocus = false;
    QWidget* afterDown = nullptr;
    int shownAfterDown = -1;
    WhilePreferencesActive([&] {
        first = QApplication::focusWidget();
        whiteHasFocus = frmPreferences->rdgrpWhite->hasFocus();
        PressKey(Qt::Key_Down);
        afterDown = QApplication::focusWidget();
        shownAfterDown = frmPreferences->rdgrpWhite->ItemIndex();
        PressKey(Qt::Key_Return);
    });
    QCOMPARE(first, Item(frmPreferences->rdgrpWhite, 0));
    QVERIFY(whiteHasFocus);
    QCOMPARE(afterDown, Item(frmPreferences->rdgrpWhite, 1));
    QCOMPARE(shownAfterDown, 1);
    QCOMPARE(preferences::WhitePlayer, 1);
    QCOMPARE(preferences::BlackPlayer, 2);
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
    PressKey(Qt::Key_F2);
    QCOMPARE(intrface::SideToMove, -1);
    QVERIFY(intrface::Board != oracle::StartBoard());
    // Shown again, the dialog has the focus where it was when it closed.
    QCOMPARE(FocusOnOpening(), Item(frmPreferences->rdgrpWhite, 1));
}

void TestDialogs::init() {
    if (QByteArray(QTest::currentTestFunction()) == "firstActivationDrawsTheBoard") return;
    appfixture::StartGame(0, 2);
}

void TestDialogs::cleanup() {
    appfixture::CancelPending();
    vcl::ClearTerminated();
}

void TestDialogs::startUpOrderAndDefaults() {
    QVERIFY(frmMain != nullptr);
    QVERIFY(frmPreferences != nullptr);
    QVERIFY(frmAbout != nullptr);
    QCOMPARE(shownWhite_, 0);
    QCOMPARE(shownBlack_, 2);
    QCOMPARE(levelWhite_, 0);
    QCOMPARE(levelBlack_, 2);
    QVERIFY(frmPreferences->parentWidget() == nullptr);
    QVERIFY(frmAbout->parentWidget() == nullptr);
}

void TestDialogs::mainWindowAsDesigned() {
    QCOMPARE(frmMain->windowTitle(), QString("Quindle v0.2b"));
    QCOMPARE(frmMain->ClientWidth(), 400);
    QCOMPARE(frmMain->ClientHeight(), 400);
    QCOMPARE(frmMain->imgBoard->size(), QSize(400, 400));
    QCOMPARE(frmMain->imgBoard->mapTo(frmMain, QPoint(0, 0)).y(), frmMain->MainMenu->height());
    QCOMPARE(frmMain->minimumSize(), frmMain->maximumSize());
    const Qt::WindowFlags flags = frmMain->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QCOMPARE(appfixture::Picture().size(), QSize(400, 400));
    // A disabled board still paints its picture unchanged.
    frmMain->imgBoard->setEnabled(false);
    QImage grabbed = frmMain->imgBoard->grab().toImage().convertToFormat(QImage::Format_RGB32);
    frmMain->imgBoard->setEnabled(true);
    QCOMPARE(grabbed, appfixture::Picture());
}

void TestDialogs::menuAsDesigned_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("New") << "menuNew"
                         << "&Game"
                         << "&New" << QKeySequence(Qt::Key_F2);
    QTest::newRow("Exit") << "menuExit"
                          << "&Game"
                          << "E&xit" << QKeySequence(Qt::Key_F10);
    QTest::newRow("Preferences") << "menuPreferences"
                                 << "&Options"
                                 << "&Preferences..." << QKeySequence();
    QTest::newRow("About") << "menuAbout"
                           << "&Help"
                           << "About..." << QKeySequence();
}

void TestDialogs::menuAsDesigned() {
    QFETCH(QString, item);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    auto* action = frmMain->findChild<QAction*>(item);
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QVERIFY(action->isEnabled());
    QVERIFY(!action->isCheckable());
    QCOMPARE(action->associatedObjects().size() >= 1, true);
    auto* owner = qobject_cast<QMenu*>(action->associatedObjects().value(0));
    QVERIFY(owner != nullptr);
    QCOMPARE(owner->title(), menu);
    QCOMPARE(frmMain->MainMenu->actions().size(), 3);
}

void TestDialogs::preferencesLayout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("grpPlayers") << "grpPlayers" << QRect(8, 8, 337, 153) << "Players";
    QTest::newRow("rdgrpWhite") << "rdgrpWhite" << QRect(17, 32, 153, 121) << "White";
    QTest::newRow("rdgrpBlack") << "rdgrpBlack" << QRect(185, 32, 153, 121) << "Black";
    QTest::newRow("btnOK") << "btnOK" << QRect(76, 176, 75, 25) << "OK";
    QTest::newRow("btnCancel") << "btnCancel" << QRect(204, 176, 75, 25) << "Cancel";
}

void TestDialogs::preferencesLayout() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QCOMPARE(frmPreferences->windowTitle(), QString("Preferences"));
    QCOMPARE(frmPreferences->size(), QSize(356, 210));
    QCOMPARE(frmPreferences->minimumSize(), frmPreferences->maximumSize());
    QVERIFY(!(frmPreferences->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(frmPreferences->windowFlags() & Qt::WindowContextHelpButtonHint));
    auto* widget = frmPreferences->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
    const QVariant title = widget->property("title");
    QCOMPARE(title.isValid() ? title.toString() : widget->property("text").toString(), caption);
    // The frame lies behind the radio groups, which are not its children.
    QCOMPARE(frmPreferences->children().indexOf(frmPreferences->grpPlayers) <
                 frmPreferences->children().indexOf(frmPreferences->rdgrpWhite),
             true);
    QVERIFY(frmPreferences->rdgrpWhite->parentWidget() == frmPreferences);
    QCOMPARE(frmPreferences->rdgrpWhite->Items(),
             QStringList({"Human", "Computer - Easy", "Computer - Normal", "Computer - Hard"}));
    QCOMPARE(frmPreferences->rdgrpBlack->Items(), frmPreferences->rdgrpWhite->Items());
    QVERIFY(frmPreferences->btnOK->isDefault());
    QVERIFY(!frmPreferences->btnCancel->isDefault());
}

void TestDialogs::preferencesTabOrder_data() {
    QTest::addColumn<bool>("backward");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

// Tab goes White's selected item, Black's selected item, OK, Cancel and round again;
// Shift+Tab the other way round.
void TestDialogs::preferencesTabOrder() {
    QFETCH(bool, backward);
    QList<QWidget*> visited;
    WhileOpen(
        frmPreferences,
        [&] {
            frmPreferences->activateWindow();
            if (!WaitActive(frmPreferences)) return;
            Item(frmPreferences->rdgrpWhite, 0)->setFocus();
            for (int i = 0; i < 5; ++i) {
                visited << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                                backward ? Qt::ShiftModifier : Qt::NoModifier);
            }
        },
        &intrface::TfrmMain::menuPreferencesClick);
    QList<QWidget*> expected = {Item(frmPreferences->rdgrpWhite, 0),
                                Item(frmPreferences->rdgrpBlack, 2), frmPreferences->btnOK,
                                frmPreferences->btnCancel, Item(frmPreferences->rdgrpWhite, 0)};
    if (backward) std::reverse(expected.begin(), expected.end());
    QCOMPARE(visited, expected);
}

void TestDialogs::preferencesLaterOpenings_data() {
    QTest::addColumn<TLeave>("how");
    QTest::addColumn<QString>("focused");  // on opening again: a button, or a group's item
    QTest::addColumn<int>("item");
    QTest::newRow("OK clicked: OK") << TLeave::OkClicked << "btnOK" << -1;
    QTest::newRow("Enter on Black's group: Black's item")
        << TLeave::EnterOnBlack << "rdgrpBlack" << 2;
    QTest::newRow("Esc after Down on White: White's item put back")
        << TLeave::EscapeAfterDownOnWhite << "rdgrpWhite" << 0;
    QTest::newRow("close box from Cancel: Cancel")
        << TLeave::CloseBoxFromCancel << "btnCancel" << -1;
}

// The dialog is only hidden: it shows again with the focus on the control that had it.
void TestDialogs::preferencesLaterOpenings() {
    QFETCH(TLeave, how);
    QFETCH(QString, focused);
    QFETCH(int, item);
    WhilePreferencesActive([&] {
        frmPreferences->rdgrpWhite->setFocus();
        switch (how) {
            case TLeave::OkClicked:
                QTest::mouseClick(frmPreferences->btnOK, Qt::LeftButton);
                break;
            case TLeave::EnterOnBlack:
                PressKey(Qt::Key_Tab);
                PressKey(Qt::Key_Return);
                break;
            case TLeave::EscapeAfterDownOnWhite:
                PressKey(Qt::Key_Down);
                PressKey(Qt::Key_Escape);
                break;
            case TLeave::CloseBoxFromCancel:
                for (int i = 0; i < 3; ++i)
                    PressKey(Qt::Key_Tab);
                frmPreferences->close();
                break;
        }
    });
    auto* control = frmPreferences->findChild<QWidget*>(focused);
    QVERIFY(control != nullptr);
    if (item >= 0) control = Item(static_cast<vcl::TRadioGroup*>(control), item);
    QCOMPARE(FocusOnOpening(), control);
}

void TestDialogs::radioGroupArrows_data() {
    QTest::addColumn<bool>("black");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    const struct {
        const char* name;
        int key;
        int step;
    } keys[] = {{"Down", Qt::Key_Down, 1},
                {"Right", Qt::Key_Right, 1},
                {"Up", Qt::Key_Up, -1},
                {"Left", Qt::Key_Left, -1}};
    for (const auto& k : keys) {
        for (int from = 0; from < 4; ++from) {
            const int to = (from + k.step + 4) % 4;
            QTest::addRow("White %d, %s: %d", from, k.name, to) << false << from << k.key << to;
        }
    }
    QTest::newRow("Black 2, Down: 3") << true << 2 << int(Qt::Key_Down) << 3;
    QTest::newRow("Black 3, Down wraps: 0") << true << 3 << int(Qt::Key_Down) << 0;
    QTest::newRow("Black 0, Left wraps: 3") << true << 0 << int(Qt::Key_Left) << 3;
}

// An arrow selects the next or previous item of the focused group, round the ends; the
// focus goes with the selection, the other group and the levels stay as they were.
void TestDialogs::radioGroupArrows() {
    QFETCH(bool, black);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    vcl::TRadioGroup* group = black ? frmPreferences->rdgrpBlack : frmPreferences->rdgrpWhite;
    vcl::TRadioGroup* other = black ? frmPreferences->rdgrpWhite : frmPreferences->rdgrpBlack;
    const int otherShown = other->ItemIndex();
    group->SetItemIndex(from);
    int shown = -1;
    QWidget* focus = nullptr;
    WhilePreferencesActive([&] {
        group->setFocus();
        PressKey(key);
        shown = group->ItemIndex();
        focus = QApplication::focusWidget();
        frmPreferences->btnCancel->click();
    });
    QCOMPARE(shown, to);
    QCOMPARE(focus, Item(group, to));
    QCOMPARE(other->ItemIndex(), otherShown);
    QCOMPARE(preferences::WhitePlayer, 0);
    QCOMPARE(preferences::BlackPlayer, 2);
}

void TestDialogs::preferencesClosing_data() {
    QTest::addColumn<TClose>("how");
    QTest::addColumn<int>("white");
    QTest::addColumn<int>("black");
    QTest::addColumn<int>("levelWhite");  // afterwards
    QTest::addColumn<int>("levelBlack");
    QTest::addColumn<int>("shownWhite");  // on opening again
    QTest::addColumn<int>("shownBlack");
    QTest::newRow("OK clicked") << TClose::OkClick << 3 << 0 << 3 << 0 << 3 << 0;
    QTest::newRow("Enter presses OK") << TClose::OkEnter << 1 << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("OK without changes") << TClose::OkClick << 0 << 2 << 0 << 2 << 0 << 2;
    QTest::newRow("Cancel clicked") << TClose::CancelClick << 3 << 3 << 0 << 2 << 0 << 2;
    QTest::newRow("Esc presses Cancel") << TClose::CancelEscape << 2 << 0 << 0 << 2 << 0 << 2;
    QTest::newRow("Enter on Cancel presses Cancel")
        << TClose::CancelEnter << 1 << 3 << 0 << 2 << 0 << 2;
    QTest::newRow("close box") << TClose::CloseBox << 2 << 3 << 0 << 2 << 2 << 3;
}

void TestDialogs::preferencesClosing() {
    QFETCH(TClose, how);
    QFETCH(int, white);
    QFETCH(int, black);
    QFETCH(int, levelWhite);
    QFETCH(int, levelBlack);
    QFETCH(int, shownWhite);
    QFETCH(int, shownBlack);
    int openedWhite = -1;
    int openedBlack = -1;
    WhileOpen(
        frmPreferences,
        [&] {
            openedWhite = frmPreferences->rdgrpWhite->ItemIndex();
            openedBlack = frmPreferences->rdgrpBlack->ItemIndex();
            Item(frmPreferences->rdgrpWhite, white)->click();
            Item(frmPreferences->rdgrpBlack, black)->click();
            frmPreferences->activateWindow();
            if (!WaitActive(frmPreferences)) return;
            switch (how) {
                case TClose::OkClick:
                    frmPreferences->btnOK->click();
                    break;
                case TClose::OkEnter:
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    break;
                case TClose::CancelClick:
                    frmPreferences->btnCancel->click();
                    break;
                case TClose::CancelEscape:
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                    break;
                case TClose::CancelEnter:
                    frmPreferences->btnCancel->setFocus();
                    QTest::keyClick(frmPreferences->btnCancel, Qt::Key_Return);
                    break;
                case TClose::CloseBox:
                    frmPreferences->close();
                    break;
            }
        },
        &intrface::TfrmMain::menuPreferencesClick);
    // The keyboard is the main window's again, whichever way the dialog closed.
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
    QCOMPARE(openedWhite, 0);
    QCOMPARE(openedBlack, 2);
    QCOMPARE(preferences::WhitePlayer, levelWhite);
    QCOMPARE(preferences::BlackPlayer, levelBlack);
    QCOMPARE(frmPreferences->rdgrpWhite->ItemIndex(), shownWhite);
    QCOMPARE(frmPreferences->rdgrpBlack->ItemIndex(), shownBlack);
}

void TestDialogs::closeBoxChoiceAppliedByLaterOk() {
    WhileOpen(
        frmPreferences,
        [] {
            Item(frmPreferences->rdgrpWhite, 1)->click();
            frmPreferences->close();
        },
        &intrface::TfrmMain::menuPreferencesClick);
    QCOMPARE(preferences::WhitePlayer, 0);
    int shown = -1;
    WhileOpen(
        frmPreferences,
        [&] {
            shown = frmPreferences->rdgrpWhite->ItemIndex();
            frmPreferences->btnOK->click();
        },
        &intrface::TfrmMain::menuPreferencesClick);
    QCOMPARE(shown, 1);
    QCOMPARE(preferences::WhitePlayer, 1);
}

void TestDialogs::aboutDialog_data() {
    QTest::addColumn<int>("key");  // 0: the close box
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Esc does nothing") << int(Qt::Key_Escape) << false;
    QTest::newRow("close box") << 0 << true;
}

void TestDialogs::aboutDialog() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    QCOMPARE(frmAbout->windowTitle(), QString("About"));
    QCOMPARE(frmAbout->size(), QSize(258, 90));
    QCOMPARE(frmAbout->Label1->text(), QString("Quindle v0.2b"));
    QVERIFY(frmAbout->Label1->font().bold());
    bool open = false;
    WhileOpen(
        frmAbout,
        [&] {
            frmAbout->activateWindow();
            if (!WaitActive(frmAbout)) return;
            QCOMPARE(QApplication::focusWidget(), frmAbout->btnOK);
            if (key == 0) {
                frmAbout->close();
            } else {
                QTest::keyClick(frmAbout->btnOK, Qt::Key(key));
            }
            open = frmAbout->isVisible();
        },
        &intrface::TfrmMain::menuAboutClick);
    QCOMPARE(open, !closes);
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
}

void TestDialogs::aboutLabelsCentred() {
    for (QLabel* label : {frmAbout->Label1, frmAbout->Label2}) {
        QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        const int right = 258 - label->x() - label->width();
        QVERIFY2(std::abs(right - label->x()) <= 1, qPrintable(label->objectName()));
    }
}

void TestDialogs::dialogsCentredOverMainWindow_data() {
    QTest::addColumn<QPoint>("mainAt");
    QTest::newRow("top-left") << QPoint(0, 0);
    QTest::newRow("somewhere") << QPoint(137, 61);
    QTest::newRow("partly off the screen, left and top") << QPoint(-300, -250);
    QTest::newRow("partly off the screen, right and bottom") << QPoint(3000, 2000);
}

void TestDialogs::dialogsCentredOverMainWindow() {
    QFETCH(QPoint, mainAt);
    frmMain->move(mainAt);
    QTest::qWait(1);
    for (QDialog* dialog :
         {static_cast<QDialog*>(frmPreferences), static_cast<QDialog*>(frmAbout)}) {
        QRect placed;
        QRect m;
        const QWindow* transientParent = nullptr;
        WhileOpen(
            dialog,
            [&] {
                placed = vcl::OuterBounds(dialog);
                m = vcl::OuterBounds(frmMain);
                transientParent = dialog->windowHandle()->transientParent();
            },
            dialog == frmAbout ? &intrface::TfrmMain::menuAboutClick
                               : &intrface::TfrmMain::menuPreferencesClick);
        QCOMPARE(placed.left(), (m.width() - placed.width()) / 2 + m.left());
        QCOMPARE(placed.top(), (m.height() - placed.height()) / 2 + m.top());
        // Transient for the main window, for a compositor that places windows itself, and
        // still a window without a parent widget.
        QCOMPARE(transientParent, frmMain->windowHandle());
        QVERIFY(dialog->parentWidget() == nullptr);
    }
    vcl::CenterOnDesktop(frmMain);
}

void TestDialogs::shortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F2: new game") << int(Qt::Key_F2);
    QTest::newRow("F10: exit") << int(Qt::Key_F10);
}

void TestDialogs::shortcuts() {
    QFETCH(int, key);
    preferences::BlackPlayer = 0;
    appfixture::Play(10, 14);
    ActivateMain();
    QTest::keyClick(frmMain, Qt::Key(key));
    if (key == Qt::Key_F2) {
        QCOMPARE(intrface::Board, oracle::StartBoard());
        QCOMPARE(intrface::SideToMove, 1);
        QVERIFY(!vcl::Terminated());
    } else {
        QVERIFY(vcl::Terminated());
        QCOMPARE(intrface::Board[14], 1);
    }
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
