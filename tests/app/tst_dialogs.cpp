// The windows as designed, the Preferences dialog's OK, Cancel and close box, its focus, tab
// order and arrow keys, the About dialog's keys, the keyboard back on the main window when a
// dialog closes, dialogs centred over the main window, F2 and F10, and the board drawn again
// on the main window's first activation.
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "aboutdialog.h"
#include "appfixture.h"
#include "boardimage.h"
#include "boardview.h"
#include "gamecontroller.h"
#include "mainwindow.h"
#include "oracle/rules.h"
#include "preferences.h"
#include "preferencesdialog.h"
#include "radiogroup.h"
#include "windowframes.h"

using appfixture::ActivateMain;

namespace {

enum class Closing { OkClick, OkEnter, CancelClick, CancelEscape, CancelEnter, CloseBox };
enum class Leaving { OkClicked, EnterOnBlack, EscapeAfterDownOnWhite, CloseBoxFromCancel };

QRadioButton* Item(RadioGroup* group, int index) {
    return group->findChildren<QRadioButton*>().value(index);
}

// Runs `inside` once `dialog` shows, then checks that the opening call has returned. The
// dialog opens from the main window, which has the keyboard as when a person uses its menu.
void WhileOpen(QDialog* dialog, std::function<void()> inside, void (MainWindow::*open)()) {
    ActivateMain();
    bool ran = false;
    appfixture::WhenReady([dialog] { return dialog->isVisible(); },
                          [&] {
                              ran = true;
                              inside();
                              // A failed check inside still closes the dialog.
                              if (dialog->isVisible()) dialog->reject();
                          });
    (appfixture::Window().*open)();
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
    WhileOpen((&appfixture::Preferences()),
              [&] {
                  if (WaitActive(&appfixture::Preferences())) inside();
              },
              &MainWindow::showPreferences);
}

// A control's caption as a person reads it: a button's, a label's or a group's title, without
// the mnemonic's marker.
QString Caption(const QWidget& control) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) text = button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) text = label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) text = group->title();
    return text.remove(QLatin1Char('&'));
}

// The width a control's caption takes, with a radio button's indicator before it.
int TextWidth(const QWidget& control) {
    int width = control.fontMetrics().horizontalAdvance(Caption(control));
    if (qobject_cast<const QRadioButton*>(&control) != nullptr) {
        width +=
            control.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control) +
            control.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control);
    }
    return width;
}

// A frame drawn behind other controls: a titled box that is not a radio group.
bool IsFrame(const QWidget& control) {
    return qobject_cast<const QGroupBox*>(&control) != nullptr &&
           qobject_cast<const RadioGroup*>(&control) == nullptr;
}

// Where a person would see a control of `window` cut off or covered, in words; empty when each
// button, label and group lies whole inside its parent, has room for its caption, and no two
// of them but a frame overlap.
QString LayoutFault(const QWidget& window) {
    QList<QWidget*> controls;
    // Laid out as for showing (a radio group places its items by a layout).
    for (QLayout* layout : window.findChildren<QLayout*>())
        layout->activate();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
            qobject_cast<QGroupBox*>(w))
            controls << w;
    }
    for (const QWidget* c : controls) {
        const QString name = c->objectName().isEmpty() ? Caption(*c) : c->objectName();
        if (!c->parentWidget()->rect().contains(c->geometry()))
            return QStringLiteral("%1 lies outside its parent").arg(name);
        if (TextWidth(*c) > c->width() || c->fontMetrics().height() > c->height())
            return QStringLiteral("%1 has no room for \"%2\"").arg(name, Caption(*c));
        for (const QWidget* other : controls) {
            if (other != c && other->parentWidget() == c->parentWidget() && !IsFrame(*c) &&
                !IsFrame(*other) && c->geometry().intersects(other->geometry()))
                return QStringLiteral("%1 overlaps %2").arg(name, Caption(*other));
        }
    }
    return {};
}

// The program's windows made anew, as at start-up: not yet shown nor activated, the dialogs
// never opened.
void FreshWindow() {
    appfixture::DestroyWindow();
    appfixture::Window();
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
    void dialogsNotLeftMinimised_data();
    void dialogsNotLeftMinimised();
    void aboutLabelsCentred();
    void dialogsCentredOverMainWindow_data();
    void dialogsCentredOverMainWindow();
    void shortcuts_data();
    void shortcuts();
};

void TestDialogs::initTestCase() {
    appfixture::Window();
}

void TestDialogs::init() {
    appfixture::StartGame(0, 2);
}

void TestDialogs::cleanup() {
    appfixture::CancelPending();
    appfixture::CancelQuit();
}

// The board is drawn once more when a new window first takes the focus, and not when the
// focus comes back later.
void TestDialogs::firstActivationDrawsTheBoard() {
    FreshWindow();
    QVERIFY(!appfixture::Window().isVisible());
    appfixture::View().showTarget(14);
    appfixture::Window().show();
    ActivateMain();
    QCOMPARE(boardimage::ReadHighlights(appfixture::Picture()), std::uint64_t{0});
    appfixture::View().showTarget(14);
    WhileOpen((&appfixture::About()),
              [] { appfixture::Child<QPushButton>(appfixture::About(), "okButton")->click(); },
              &MainWindow::showAbout);
    ActivateMain();
    QCOMPARE(boardimage::ReadHighlights(appfixture::Picture()), appfixture::SquareSet({14}));
}

// At the dialog's first opening the focus is on White's group, so Down selects "Computer -
// Easy" and Enter presses OK, the default button. Then the keyboard is the main window's
// again: F2 starts a game with White's opening move.
void TestDialogs::preferencesFirstOpening() {
    FreshWindow();
    appfixture::StartGame(0, 2);
    QWidget* first = nullptr;
    bool whiteHasFocus = false;
    QWidget* afterDown = nullptr;
    int shownAfterDown = -1;
    WhilePreferencesActive([&] {
        first = QApplication::focusWidget();
        whiteHasFocus = appfixture::WhiteGroup()->hasFocus();
        PressKey(Qt::Key_Down);
        afterDown = QApplication::focusWidget();
        shownAfterDown = appfixture::WhiteGroup()->currentIndex();
        PressKey(Qt::Key_Return);
    });
    QCOMPARE(first, Item(appfixture::WhiteGroup(), 0));
    QVERIFY(whiteHasFocus);
    QCOMPARE(afterDown, Item(appfixture::WhiteGroup(), 1));
    QCOMPARE(shownAfterDown, 1);
    QCOMPARE(preferences::WhitePlayer, 1);
    QCOMPARE(preferences::BlackPlayer, 2);
    QVERIFY(QTest::qWaitForWindowActive(&appfixture::Window()));
    PressKey(Qt::Key_F2);
    QCOMPARE(appfixture::Game().sideToMove(), -1);
    QVERIFY(appfixture::Game().board() != oracle::StartBoard());
    // Shown again, the dialog has the focus where it was when it closed.
    QCOMPARE(FocusOnOpening(), Item(appfixture::WhiteGroup(), 1));
}

// Start-up, from the levels the engine has when the process starts: the first game is set up
// before the dialog sets the players' default levels, White a person and Black the computer
// at Normal, and shows them.
void TestDialogs::startUpOrderAndDefaults() {
    preferences::WhitePlayer = preferences::kHuman;
    preferences::BlackPlayer = preferences::kHuman;
    FreshWindow();
    QCOMPARE(appfixture::Game().board(), oracle::StartBoard());
    QCOMPARE(appfixture::Game().sideToMove(), 1);
    QCOMPARE(appfixture::WhiteGroup()->currentIndex(), 0);
    QCOMPARE(appfixture::BlackGroup()->currentIndex(), 2);
    QCOMPARE(preferences::WhitePlayer, 0);
    QCOMPARE(preferences::BlackPlayer, 2);
    QVERIFY(appfixture::Preferences().parentWidget() == nullptr);
    QVERIFY(appfixture::About().parentWidget() == nullptr);
}

void TestDialogs::mainWindowAsDesigned() {
    QCOMPARE(appfixture::Window().windowTitle(), QString("Quindle v0.2b"));
    QCOMPARE(appfixture::Window().centralWidget()->width(), 400);
    QCOMPARE(appfixture::Window().centralWidget()->height(), 400);
    QCOMPARE(appfixture::View().size(), QSize(400, 400));
    QCOMPARE(appfixture::View().mapTo(&appfixture::Window(), QPoint(0, 0)).y(),
             appfixture::Window().menuBar()->height());
    QCOMPARE(appfixture::Window().minimumSize(), appfixture::Window().maximumSize());
    const Qt::WindowFlags flags = appfixture::Window().windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QCOMPARE(appfixture::Picture().size(), QSize(400, 400));
    // A disabled board still paints its picture unchanged.
    appfixture::View().setEnabled(false);
    QImage grabbed = appfixture::View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    appfixture::View().setEnabled(true);
    QCOMPARE(grabbed, appfixture::Picture());
}

void TestDialogs::menuAsDesigned_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("New") << "&Game"
                         << "&New" << QKeySequence(Qt::Key_F2);
    QTest::newRow("Exit") << "&Game"
                          << "E&xit" << QKeySequence(Qt::Key_F10);
    QTest::newRow("Preferences") << "&Options"
                                 << "&Preferences..." << QKeySequence();
    QTest::newRow("About") << "&Help"
                           << "About..." << QKeySequence();
}

// The menu bar's three menus, each item found by its caption in its menu.
void TestDialogs::menuAsDesigned() {
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    const QList<QAction*> menus = appfixture::Window().menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    const auto owner = std::find_if(menus.begin(), menus.end(),
                                    [&](const QAction* a) { return a->text() == menu; });
    QVERIFY(owner != menus.end());
    QVERIFY((*owner)->menu() != nullptr);
    const QList<QAction*> items = (*owner)->menu()->actions();
    const auto action = std::find_if(items.begin(), items.end(),
                                     [&](const QAction* a) { return a->text() == caption; });
    QVERIFY(action != items.end());
    QCOMPARE((*action)->shortcut(), shortcut);
    QVERIFY((*action)->isEnabled());
    QVERIFY(!(*action)->isCheckable());
}

void TestDialogs::preferencesLayout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::newRow("players") << "playersBox"
                             << "Players";
    QTest::newRow("White") << "whiteGroup"
                           << "White";
    QTest::newRow("Black") << "blackGroup"
                           << "Black";
    QTest::newRow("OK") << "okButton"
                        << "OK";
    QTest::newRow("Cancel") << "cancelButton"
                            << "Cancel";
}

void TestDialogs::preferencesLayout() {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    PreferencesDialog& dialog = appfixture::Preferences();
    QCOMPARE(dialog.windowTitle(), QString("Preferences"));
    QCOMPARE(dialog.size(), QSize(356, 210));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const QString fault = LayoutFault(dialog);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto* widget = dialog.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    const QVariant title = widget->property("title");
    QCOMPARE(title.isValid() ? title.toString() : widget->property("text").toString(), caption);
    // The frame lies behind the radio groups: a press on an item reaches the item.
    for (RadioGroup* group : {appfixture::WhiteGroup(), appfixture::BlackGroup()}) {
        for (QRadioButton* item : group->findChildren<QRadioButton*>())
            QCOMPARE(dialog.childAt(item->mapTo(&dialog, item->rect().center())), item);
    }
    QCOMPARE(appfixture::WhiteGroup()->items(),
             QStringList({"Human", "Computer - Easy", "Computer - Normal", "Computer - Hard"}));
    QCOMPARE(appfixture::BlackGroup()->items(), appfixture::WhiteGroup()->items());
    QVERIFY(appfixture::Child<QPushButton>(dialog, "okButton")->isDefault());
    QVERIFY(!appfixture::Child<QPushButton>(dialog, "cancelButton")->isDefault());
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
    WhileOpen((&appfixture::Preferences()),
              [&] {
                  appfixture::Preferences().activateWindow();
                  if (!WaitActive(&appfixture::Preferences())) return;
                  Item(appfixture::WhiteGroup(), 0)->setFocus();
                  for (int i = 0; i < 5; ++i) {
                      visited << QApplication::focusWidget();
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                                      backward ? Qt::ShiftModifier : Qt::NoModifier);
                  }
              },
              &MainWindow::showPreferences);
    QList<QWidget*> expected = {
        Item(appfixture::WhiteGroup(), 0), Item(appfixture::BlackGroup(), 2),
        appfixture::Child<QPushButton>(appfixture::Preferences(), "okButton"),
        appfixture::Child<QPushButton>(appfixture::Preferences(), "cancelButton"),
        Item(appfixture::WhiteGroup(), 0)};
    if (backward) std::reverse(expected.begin(), expected.end());
    QCOMPARE(visited, expected);
}

void TestDialogs::preferencesLaterOpenings_data() {
    QTest::addColumn<Leaving>("how");
    QTest::addColumn<QString>("focused");  // on opening again: a button, or a group's item
    QTest::addColumn<int>("item");
    QTest::newRow("OK clicked: OK") << Leaving::OkClicked << "okButton" << -1;
    QTest::newRow("Enter on Black's group: Black's item")
        << Leaving::EnterOnBlack << "blackGroup" << 2;
    QTest::newRow("Esc after Down on White: White's item put back")
        << Leaving::EscapeAfterDownOnWhite << "whiteGroup" << 0;
    QTest::newRow("close box from Cancel: Cancel")
        << Leaving::CloseBoxFromCancel << "cancelButton" << -1;
}

// The dialog is only hidden: it shows again with the focus on the control that had it. Each
// case starts from a dialog that only start-up has set up.
void TestDialogs::preferencesLaterOpenings() {
    QFETCH(Leaving, how);
    QFETCH(QString, focused);
    QFETCH(int, item);
    FreshWindow();
    appfixture::StartGame(0, 2);
    WhilePreferencesActive([&] {
        appfixture::WhiteGroup()->setFocus();
        switch (how) {
            case Leaving::OkClicked:
                QTest::mouseClick(
                    appfixture::Child<QPushButton>(appfixture::Preferences(), "okButton"),
                    Qt::LeftButton);
                break;
            case Leaving::EnterOnBlack:
                PressKey(Qt::Key_Tab);
                PressKey(Qt::Key_Return);
                break;
            case Leaving::EscapeAfterDownOnWhite:
                PressKey(Qt::Key_Down);
                PressKey(Qt::Key_Escape);
                break;
            case Leaving::CloseBoxFromCancel:
                for (int i = 0; i < 3; ++i)
                    PressKey(Qt::Key_Tab);
                appfixture::Preferences().close();
                break;
        }
    });
    auto* control = appfixture::Preferences().findChild<QWidget*>(focused);
    QVERIFY(control != nullptr);
    if (item >= 0) control = Item(static_cast<RadioGroup*>(control), item);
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
    RadioGroup* group = black ? appfixture::BlackGroup() : appfixture::WhiteGroup();
    RadioGroup* other = black ? appfixture::WhiteGroup() : appfixture::BlackGroup();
    const int otherShown = other->currentIndex();
    group->setCurrentIndex(from);
    int shown = -1;
    QWidget* focus = nullptr;
    WhilePreferencesActive([&] {
        group->setFocus();
        PressKey(key);
        shown = group->currentIndex();
        focus = QApplication::focusWidget();
        appfixture::Child<QPushButton>(appfixture::Preferences(), "cancelButton")->click();
    });
    QCOMPARE(shown, to);
    QCOMPARE(focus, Item(group, to));
    QCOMPARE(other->currentIndex(), otherShown);
    QCOMPARE(preferences::WhitePlayer, 0);
    QCOMPARE(preferences::BlackPlayer, 2);
}

void TestDialogs::preferencesClosing_data() {
    QTest::addColumn<Closing>("how");
    QTest::addColumn<int>("white");
    QTest::addColumn<int>("black");
    QTest::addColumn<int>("levelWhite");  // afterwards
    QTest::addColumn<int>("levelBlack");
    QTest::addColumn<int>("shownWhite");  // on opening again
    QTest::addColumn<int>("shownBlack");
    QTest::newRow("OK clicked") << Closing::OkClick << 3 << 0 << 3 << 0 << 3 << 0;
    QTest::newRow("Enter presses OK") << Closing::OkEnter << 1 << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("OK without changes") << Closing::OkClick << 0 << 2 << 0 << 2 << 0 << 2;
    QTest::newRow("Cancel clicked") << Closing::CancelClick << 3 << 3 << 0 << 2 << 0 << 2;
    QTest::newRow("Esc presses Cancel") << Closing::CancelEscape << 2 << 0 << 0 << 2 << 0 << 2;
    QTest::newRow("Enter on Cancel presses Cancel")
        << Closing::CancelEnter << 1 << 3 << 0 << 2 << 0 << 2;
    QTest::newRow("close box") << Closing::CloseBox << 2 << 3 << 0 << 2 << 2 << 3;
}

void TestDialogs::preferencesClosing() {
    QFETCH(Closing, how);
    QFETCH(int, white);
    QFETCH(int, black);
    QFETCH(int, levelWhite);
    QFETCH(int, levelBlack);
    QFETCH(int, shownWhite);
    QFETCH(int, shownBlack);
    int openedWhite = -1;
    int openedBlack = -1;
    WhileOpen(
        (&appfixture::Preferences()),
        [&] {
            openedWhite = appfixture::WhiteGroup()->currentIndex();
            openedBlack = appfixture::BlackGroup()->currentIndex();
            Item(appfixture::WhiteGroup(), white)->click();
            Item(appfixture::BlackGroup(), black)->click();
            appfixture::Preferences().activateWindow();
            if (!WaitActive(&appfixture::Preferences())) return;
            switch (how) {
                case Closing::OkClick:
                    appfixture::Child<QPushButton>(appfixture::Preferences(), "okButton")->click();
                    break;
                case Closing::OkEnter:
                    // Enter on a level presses the default button.
                    appfixture::WhiteGroup()->setFocus();
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    break;
                case Closing::CancelClick:
                    appfixture::Child<QPushButton>(appfixture::Preferences(), "cancelButton")
                        ->click();
                    break;
                case Closing::CancelEscape:
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                    break;
                case Closing::CancelEnter:
                    appfixture::Child<QPushButton>(appfixture::Preferences(), "cancelButton")
                        ->setFocus();
                    QTest::keyClick(
                        appfixture::Child<QPushButton>(appfixture::Preferences(), "cancelButton"),
                        Qt::Key_Return);
                    break;
                case Closing::CloseBox:
                    appfixture::Preferences().close();
                    break;
            }
        },
        &MainWindow::showPreferences);
    // The keyboard is the main window's again, whichever way the dialog closed.
    QVERIFY(QTest::qWaitForWindowActive(&appfixture::Window()));
    QCOMPARE(openedWhite, 0);
    QCOMPARE(openedBlack, 2);
    QCOMPARE(preferences::WhitePlayer, levelWhite);
    QCOMPARE(preferences::BlackPlayer, levelBlack);
    QCOMPARE(appfixture::WhiteGroup()->currentIndex(), shownWhite);
    QCOMPARE(appfixture::BlackGroup()->currentIndex(), shownBlack);
}

void TestDialogs::closeBoxChoiceAppliedByLaterOk() {
    WhileOpen((&appfixture::Preferences()),
              [] {
                  Item(appfixture::WhiteGroup(), 1)->click();
                  appfixture::Preferences().close();
              },
              &MainWindow::showPreferences);
    QCOMPARE(preferences::WhitePlayer, 0);
    int shown = -1;
    WhileOpen((&appfixture::Preferences()),
              [&] {
                  shown = appfixture::WhiteGroup()->currentIndex();
                  appfixture::Child<QPushButton>(appfixture::Preferences(), "okButton")->click();
              },
              &MainWindow::showPreferences);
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
    QCOMPARE(appfixture::About().windowTitle(), QString("About"));
    QCOMPARE(appfixture::About().size(), QSize(258, 90));
    QCOMPARE(appfixture::About().minimumSize(), appfixture::About().maximumSize());
    const QString fault = LayoutFault(appfixture::About());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(appfixture::Child<QLabel>(appfixture::About(), "titleLabel")->text(),
             QString("Quindle v0.2b"));
    QVERIFY(appfixture::Child<QLabel>(appfixture::About(), "titleLabel")->font().bold());
    bool open = false;
    WhileOpen((&appfixture::About()),
              [&] {
                  appfixture::About().activateWindow();
                  if (!WaitActive(&appfixture::About())) return;
                  QCOMPARE(QApplication::focusWidget(),
                           appfixture::Child<QPushButton>(appfixture::About(), "okButton"));
                  if (key == 0) {
                      appfixture::About().close();
                  } else {
                      QTest::keyClick(
                          appfixture::Child<QPushButton>(appfixture::About(), "okButton"),
                          Qt::Key(key));
                  }
                  open = appfixture::About().isVisible();
              },
              &MainWindow::showAbout);
    QCOMPARE(open, !closes);
    QVERIFY(QTest::qWaitForWindowActive(&appfixture::Window()));
}

void TestDialogs::aboutLabelsCentred() {
    for (QLabel* label : {appfixture::Child<QLabel>(appfixture::About(), "titleLabel"),
                          appfixture::Child<QLabel>(appfixture::About(), "creditLabel")}) {
        QCOMPARE(label->width(), label->sizeHint().width());
        QVERIFY(label->width() - label->fontMetrics().horizontalAdvance(label->text()) <= 1);
        const int right = appfixture::About().width() - label->x() - label->width();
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
    appfixture::Window().move(mainAt);
    QTest::qWait(1);
    for (QDialog* dialog : {static_cast<QDialog*>(&appfixture::Preferences()),
                            static_cast<QDialog*>(&appfixture::About())}) {
        QRect placed;
        QRect m;
        const QWindow* transientParent = nullptr;
        WhileOpen(
            dialog,
            [&] {
                placed = dialog->frameGeometry();
                m = (&appfixture::Window())->frameGeometry();
                transientParent = dialog->windowHandle()->transientParent();
            },
            dialog == (&appfixture::About()) ? &MainWindow::showAbout
                                             : &MainWindow::showPreferences);
        QCOMPARE(placed.left(), (m.width() - placed.width()) / 2 + m.left());
        QCOMPARE(placed.top(), (m.height() - placed.height()) / 2 + m.top());
        // Transient for the main window, for a compositor that places windows itself, and
        // still a window without a parent widget.
        QCOMPARE(transientParent, appfixture::Window().windowHandle());
        QVERIFY(dialog->parentWidget() == nullptr);
    }
    windowframes::centreOnScreen(&appfixture::Window());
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
    QTest::keyClick(&appfixture::Window(), Qt::Key(key));
    if (key == Qt::Key_F2) {
        QCOMPARE(appfixture::Game().board(), oracle::StartBoard());
        QCOMPARE(appfixture::Game().sideToMove(), 1);
        QVERIFY(!appfixture::Game().isQuitting());
    } else {
        QVERIFY(appfixture::Game().isQuitting());
        QCOMPARE(appfixture::Game().board()[14], 1);
    }
}

void TestDialogs::dialogsNotLeftMinimised_data() {
    QTest::addColumn<bool>("preferences");
    QTest::newRow("Preferences") << true;
    QTest::newRow("About") << false;
}

// A dialog minimised by a window manager shows again at once, so that the main window does not
// wait for it out of sight.
void TestDialogs::dialogsNotLeftMinimised() {
    QFETCH(bool, preferences);
    QDialog* dialog = preferences ? static_cast<QDialog*>(&appfixture::Preferences())
                                  : static_cast<QDialog*>(&appfixture::About());
    bool restored = false;
    WhileOpen(
        dialog,
        [&] {
            dialog->showMinimized();
            restored =
                QTest::qWaitFor([dialog] { return dialog->isVisible() && !dialog->isMinimized(); });
        },
        preferences ? &MainWindow::showPreferences : &MainWindow::showAbout);
    QVERIFY(restored);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
