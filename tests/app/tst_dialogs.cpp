// Tests the windows as designed, the Preferences dialog's OK, Cancel and close box, its focus, tab
// order and arrow keys, the About dialog's keys, that the keyboard comes back to the main window
// when a dialog closes, that dialogs open centred over the main window, F2 and F10, and that the
// board is drawn again on the main window's first activation.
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

using appfixture::activateMain;

namespace {

enum class Closing { OkClick, OkEnter, CancelClick, CancelEscape, CancelEnter, CloseBox };
enum class Leaving { OkClicked, EnterOnBlack, EscapeAfterDownOnWhite, CloseBoxFromCancel };
// Stands in a column of keys for the close box.
constexpr int kCloseBox = 0;

QRadioButton* radioButton(RadioGroup* group, int index) {
    return group->findChildren<QRadioButton*>().value(index);
}

// A dialog transient for the main window counts as active (QWindow::isActive) while the main
// window has the focus, and the main window while the dialog has it, even once the dialog has
// closed: waits until `window` is the application's active window itself.
bool waitActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// When whileOpen runs its checks: once the dialog has the keyboard, as a person acts on it, or
// as it shows, where it is placed before the platform moves it.
enum class Acting { OnceActive, AsItShows };

// Runs `inside` while `dialog` is open, then checks that the opening call has returned. The
// dialog opens from the main window, which has the keyboard as when a person uses its menu.
// It closes, when `inside` has not closed it, once it has the keyboard itself: closed before,
// a dialog keeps as its default the button that Qt tells of the focus as the dialog shows.
void whileOpen(QDialog* dialog, std::function<void()> inside, void (MainWindow::*open)(),
               Acting when = Acting::OnceActive) {
    activateMain();
    QVERIFY(waitActive(&appfixture::mainWindow()));
    bool ran = false;
    appfixture::whenShown(dialog, [&] {
        if (when == Acting::OnceActive) waitActive(dialog);
        ran = true;
        inside();
        // A failed check inside still closes the dialog.
        if (dialog->isVisible()) {
            waitActive(dialog);
            dialog->reject();
        }
    });
    (appfixture::mainWindow().*open)();
    QVERIFY(ran);
    QVERIFY(!dialog->isVisible());
}

// Presses a key as a person presses it: on the widget that has the keyboard focus.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// Opens the Preferences dialog as the menu does, and runs `inside` once it has the keyboard.
void whilePreferencesActive(std::function<void()> inside) {
    whileOpen((&appfixture::preferencesDialog()),
              [&] {
                  if (waitActive(&appfixture::preferencesDialog())) inside();
              },
              &MainWindow::showPreferences);
}

// Returns a control's caption as a person reads it: a button's or a label's text or a group's
// title, without the mnemonic's marker.
QString caption(const QWidget& control) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) text = button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) text = label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) text = group->title();
    return text.remove(QLatin1Char('&'));
}

// Returns the width a control's caption takes, with a radio button's indicator before it.
int textWidth(const QWidget& control) {
    int width = control.fontMetrics().horizontalAdvance(caption(control));
    if (qobject_cast<const QRadioButton*>(&control) != nullptr) {
        width +=
            control.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control) +
            control.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control);
    }
    return width;
}

// Says whether a control is a frame drawn behind other controls: a titled box that is not a radio
// group.
bool isFrame(const QWidget& control) {
    return qobject_cast<const QGroupBox*>(&control) != nullptr &&
           qobject_cast<const RadioGroup*>(&control) == nullptr;
}

// Says in words where a person would see a control of `window` cut off or covered; returns an empty
// text when each button, label and group lies whole inside its parent and has room for its caption,
// and no two of them but a frame overlap.
QString layoutFault(const QWidget& window) {
    QList<QWidget*> controls;
    // Lays the window out as for showing (a radio group places its items by a layout).
    for (QLayout* layout : window.findChildren<QLayout*>())
        layout->activate();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
            qobject_cast<QGroupBox*>(w))
            controls << w;
    }
    for (const QWidget* c : controls) {
        const QString name = c->objectName().isEmpty() ? caption(*c) : c->objectName();
        if (!c->parentWidget()->rect().contains(c->geometry()))
            return QStringLiteral("%1 lies outside its parent").arg(name);
        if (textWidth(*c) > c->width() || c->fontMetrics().height() > c->height())
            return QStringLiteral("%1 has no room for \"%2\"").arg(name, caption(*c));
        for (const QWidget* other : controls) {
            if (other != c && other->parentWidget() == c->parentWidget() && !isFrame(*c) &&
                !isFrame(*other) && c->geometry().intersects(other->geometry()))
                return QStringLiteral("%1 overlaps %2").arg(name, caption(*other));
        }
    }
    return {};
}

// Makes the program's windows anew, as at start-up: not yet shown nor activated, the dialogs never
// opened.
void freshWindow() {
    appfixture::destroyMainWindow();
    appfixture::mainWindow();
}

// Returns the widget that has the focus when the Preferences dialog opens.
QWidget* focusOnOpening() {
    QWidget* focus = nullptr;
    whilePreferencesActive([&] { focus = QApplication::focusWidget(); });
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
    void preferencesAsDesigned();
    void preferencesCaptions_data();
    void preferencesCaptions();
    void preferencesTabOrder_data();
    void preferencesTabOrder();
    void preferencesLaterOpenings_data();
    void preferencesLaterOpenings();
    void radioGroupArrows_data();
    void radioGroupArrows();
    void preferencesClosing_data();
    void preferencesClosing();
    void closeBoxChoiceAppliedByLaterOk();
    void aboutAsDesigned();
    void aboutKeys_data();
    void aboutKeys();
    void dialogsNotLeftMinimised_data();
    void dialogsNotLeftMinimised();
    void aboutLabelsCentred();
    void dialogsCentredOverMainWindow_data();
    void dialogsCentredOverMainWindow();
    void shortcuts_data();
    void shortcuts();
};

void TestDialogs::initTestCase() {
    appfixture::mainWindow();
}

void TestDialogs::init() {
    appfixture::startGame(0, 2);
}

// A test that moves the main window, failed or not, leaves it where the program puts it.
void TestDialogs::cleanup() {
    appfixture::cancelPending();
    appfixture::cancelQuit();
    if (appfixture::mainWindowExists() && appfixture::mainWindow().isVisible())
        windowframes::centreOnScreen(&appfixture::mainWindow());
}

// The board is drawn once more when a new window first takes the focus, and not when the
// focus comes back later.
void TestDialogs::firstActivationDrawsTheBoard() {
    freshWindow();
    QVERIFY(!appfixture::mainWindow().isVisible());
    appfixture::showTargets({14});
    appfixture::mainWindow().show();
    activateMain();
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), std::uint64_t{0});
    appfixture::showTargets({14});
    whileOpen(
        (&appfixture::aboutDialog()),
        [] { appfixture::child<QPushButton>(appfixture::aboutDialog(), "okButton")->click(); },
        &MainWindow::showAbout);
    activateMain();
    QCOMPARE(boardimage::readHighlights(appfixture::boardPicture()), appfixture::squareSet({14}));
}

// At the dialog's first opening the focus is on White's group, so Down selects "Computer -
// Easy" and Enter presses OK, the default button. Then the keyboard is the main window's
// again: F2 starts a game with White's opening move.
void TestDialogs::preferencesFirstOpening() {
    freshWindow();
    appfixture::startGame(0, 2);
    QWidget* first = nullptr;
    bool whiteHasFocus = false;
    QWidget* afterDown = nullptr;
    int shownAfterDown = -1;
    whilePreferencesActive([&] {
        first = QApplication::focusWidget();
        whiteHasFocus = appfixture::whiteGroup()->hasFocus();
        pressKey(Qt::Key_Down);
        afterDown = QApplication::focusWidget();
        shownAfterDown = appfixture::whiteGroup()->currentIndex();
        pressKey(Qt::Key_Return);
    });
    QCOMPARE(first, radioButton(appfixture::whiteGroup(), 0));
    QVERIFY(whiteHasFocus);
    QCOMPARE(afterDown, radioButton(appfixture::whiteGroup(), 1));
    QCOMPARE(shownAfterDown, 1);
    QCOMPARE(preferences::WhitePlayer, 1);
    QCOMPARE(preferences::BlackPlayer, 2);
    QVERIFY(waitActive(&appfixture::mainWindow()));
    pressKey(Qt::Key_F2);
    QCOMPARE(appfixture::gameController().sideToMove(), -1);
    QVERIFY(appfixture::gameController().board() != oracle::StartBoard());
    // Shown again, the dialog has the focus where it was when it closed.
    QCOMPARE(focusOnOpening(), radioButton(appfixture::whiteGroup(), 1));
}

// At start-up, from the levels the engine has when the process starts, the program sets the first
// game up before the dialog sets the players' default levels (White a person and Black the computer
// at Normal) and shows them.
void TestDialogs::startUpOrderAndDefaults() {
    preferences::WhitePlayer = preferences::kHuman;
    preferences::BlackPlayer = preferences::kHuman;
    freshWindow();
    QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
    QCOMPARE(appfixture::gameController().sideToMove(), 1);
    QCOMPARE(appfixture::whiteGroup()->currentIndex(), 0);
    QCOMPARE(appfixture::blackGroup()->currentIndex(), 2);
    QCOMPARE(preferences::WhitePlayer, 0);
    QCOMPARE(preferences::BlackPlayer, 2);
    QVERIFY(appfixture::preferencesDialog().parentWidget() == nullptr);
    QVERIFY(appfixture::aboutDialog().parentWidget() == nullptr);
}

void TestDialogs::mainWindowAsDesigned() {
    QCOMPARE(appfixture::mainWindow().windowTitle(), QString("Quindle v0.2b"));
    QCOMPARE(appfixture::mainWindow().centralWidget()->width(), 400);
    QCOMPARE(appfixture::mainWindow().centralWidget()->height(), 400);
    QCOMPARE(appfixture::boardView().size(), QSize(400, 400));
    QCOMPARE(appfixture::boardView().mapTo(&appfixture::mainWindow(), QPoint(0, 0)).y(),
             appfixture::mainWindow().menuBar()->height());
    QCOMPARE(appfixture::mainWindow().minimumSize(), appfixture::mainWindow().maximumSize());
    const Qt::WindowFlags flags = appfixture::mainWindow().windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QCOMPARE(appfixture::boardPicture().size(), QSize(400, 400));
    // A disabled board still paints its picture unchanged.
    appfixture::boardView().setEnabled(false);
    QImage grabbed = appfixture::boardView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    appfixture::boardView().setEnabled(true);
    QCOMPARE(grabbed, appfixture::boardPicture());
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

// The menu bar has three menus; each row finds its item by its caption in its menu.
void TestDialogs::menuAsDesigned() {
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    const QList<QAction*> menus = appfixture::mainWindow().menuBar()->actions();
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

// Checks the dialog's title, fixed size, frame buttons and layout, its levels and its default
// button, as the program makes it: a button that had the focus when an earlier test closed the
// dialog may still be the default.
void TestDialogs::preferencesAsDesigned() {
    freshWindow();
    PreferencesDialog& dialog = appfixture::preferencesDialog();
    QCOMPARE(dialog.windowTitle(), QString("Preferences"));
    QCOMPARE(dialog.size(), QSize(356, 210));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const QString fault = layoutFault(dialog);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // The frame lies behind the radio groups: a press on an item reaches the item.
    for (RadioGroup* group : {appfixture::whiteGroup(), appfixture::blackGroup()}) {
        for (QRadioButton* item : group->findChildren<QRadioButton*>())
            QCOMPARE(dialog.childAt(item->mapTo(&dialog, item->rect().center())), item);
    }
    QCOMPARE(appfixture::whiteGroup()->items(),
             QStringList({"Human", "Computer - Easy", "Computer - Normal", "Computer - Hard"}));
    QCOMPARE(appfixture::blackGroup()->items(), appfixture::whiteGroup()->items());
    QVERIFY(appfixture::child<QPushButton>(dialog, "okButton")->isDefault());
    QVERIFY(!appfixture::child<QPushButton>(dialog, "cancelButton")->isDefault());
}

void TestDialogs::preferencesCaptions_data() {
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

// Each control of the dialog shows its caption, a group's title or a button's text.
void TestDialogs::preferencesCaptions() {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    auto* widget = appfixture::preferencesDialog().findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    const QVariant title = widget->property("title");
    QCOMPARE(title.isValid() ? title.toString() : widget->property("text").toString(), caption);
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
    whileOpen((&appfixture::preferencesDialog()),
              [&] {
                  appfixture::preferencesDialog().activateWindow();
                  if (!waitActive(&appfixture::preferencesDialog())) return;
                  radioButton(appfixture::whiteGroup(), 0)->setFocus();
                  for (int i = 0; i < 5; ++i) {
                      visited << QApplication::focusWidget();
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                                      backward ? Qt::ShiftModifier : Qt::NoModifier);
                  }
              },
              &MainWindow::showPreferences);
    QList<QWidget*> expected = {
        radioButton(appfixture::whiteGroup(), 0), radioButton(appfixture::blackGroup(), 2),
        appfixture::child<QPushButton>(appfixture::preferencesDialog(), "okButton"),
        appfixture::child<QPushButton>(appfixture::preferencesDialog(), "cancelButton"),
        radioButton(appfixture::whiteGroup(), 0)};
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
    freshWindow();
    appfixture::startGame(0, 2);
    whilePreferencesActive([&] {
        appfixture::whiteGroup()->setFocus();
        switch (how) {
            case Leaving::OkClicked:
                QTest::mouseClick(
                    appfixture::child<QPushButton>(appfixture::preferencesDialog(), "okButton"),
                    Qt::LeftButton);
                break;
            case Leaving::EnterOnBlack:
                pressKey(Qt::Key_Tab);
                pressKey(Qt::Key_Return);
                break;
            case Leaving::EscapeAfterDownOnWhite:
                pressKey(Qt::Key_Down);
                pressKey(Qt::Key_Escape);
                break;
            case Leaving::CloseBoxFromCancel:
                for (int i = 0; i < 3; ++i)
                    pressKey(Qt::Key_Tab);
                appfixture::preferencesDialog().close();
                break;
        }
    });
    auto* control = appfixture::preferencesDialog().findChild<QWidget*>(focused);
    QVERIFY(control != nullptr);
    if (item >= 0) control = radioButton(static_cast<RadioGroup*>(control), item);
    QCOMPARE(focusOnOpening(), control);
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
    RadioGroup* group = black ? appfixture::blackGroup() : appfixture::whiteGroup();
    RadioGroup* other = black ? appfixture::whiteGroup() : appfixture::blackGroup();
    const int otherShown = other->currentIndex();
    group->setCurrentIndex(from);
    int shown = -1;
    QWidget* focus = nullptr;
    whilePreferencesActive([&] {
        group->setFocus();
        pressKey(key);
        shown = group->currentIndex();
        focus = QApplication::focusWidget();
        appfixture::child<QPushButton>(appfixture::preferencesDialog(), "cancelButton")->click();
    });
    QCOMPARE(shown, to);
    QCOMPARE(focus, radioButton(group, to));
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
    whileOpen(
        (&appfixture::preferencesDialog()),
        [&] {
            openedWhite = appfixture::whiteGroup()->currentIndex();
            openedBlack = appfixture::blackGroup()->currentIndex();
            radioButton(appfixture::whiteGroup(), white)->click();
            radioButton(appfixture::blackGroup(), black)->click();
            appfixture::preferencesDialog().activateWindow();
            if (!waitActive(&appfixture::preferencesDialog())) return;
            switch (how) {
                case Closing::OkClick:
                    appfixture::child<QPushButton>(appfixture::preferencesDialog(), "okButton")
                        ->click();
                    break;
                case Closing::OkEnter:
                    // Enter on a level presses the default button.
                    appfixture::whiteGroup()->setFocus();
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    break;
                case Closing::CancelClick:
                    appfixture::child<QPushButton>(appfixture::preferencesDialog(), "cancelButton")
                        ->click();
                    break;
                case Closing::CancelEscape:
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                    break;
                case Closing::CancelEnter:
                    appfixture::child<QPushButton>(appfixture::preferencesDialog(), "cancelButton")
                        ->setFocus();
                    QTest::keyClick(appfixture::child<QPushButton>(appfixture::preferencesDialog(),
                                                                   "cancelButton"),
                                    Qt::Key_Return);
                    break;
                case Closing::CloseBox:
                    appfixture::preferencesDialog().close();
                    break;
            }
        },
        &MainWindow::showPreferences);
    // The keyboard is the main window's again, whichever way the dialog closed.
    QVERIFY(waitActive(&appfixture::mainWindow()));
    QCOMPARE(openedWhite, 0);
    QCOMPARE(openedBlack, 2);
    QCOMPARE(preferences::WhitePlayer, levelWhite);
    QCOMPARE(preferences::BlackPlayer, levelBlack);
    QCOMPARE(appfixture::whiteGroup()->currentIndex(), shownWhite);
    QCOMPARE(appfixture::blackGroup()->currentIndex(), shownBlack);
}

void TestDialogs::closeBoxChoiceAppliedByLaterOk() {
    whileOpen((&appfixture::preferencesDialog()),
              [] {
                  radioButton(appfixture::whiteGroup(), 1)->click();
                  appfixture::preferencesDialog().close();
              },
              &MainWindow::showPreferences);
    QCOMPARE(preferences::WhitePlayer, 0);
    int shown = -1;
    whileOpen(
        (&appfixture::preferencesDialog()),
        [&] {
            shown = appfixture::whiteGroup()->currentIndex();
            appfixture::child<QPushButton>(appfixture::preferencesDialog(), "okButton")->click();
        },
        &MainWindow::showPreferences);
    QCOMPARE(shown, 1);
    QCOMPARE(preferences::WhitePlayer, 1);
}

// Checks the dialog's title, fixed size and layout, and its title line in bold.
void TestDialogs::aboutAsDesigned() {
    AboutDialog& dialog = appfixture::aboutDialog();
    QCOMPARE(dialog.windowTitle(), QString("About"));
    QCOMPARE(dialog.size(), QSize(258, 90));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const QString fault = layoutFault(dialog);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(appfixture::child<QLabel>(dialog, "titleLabel")->text(), QString("Quindle v0.2b"));
    QVERIFY(appfixture::child<QLabel>(dialog, "titleLabel")->font().bold());
}

void TestDialogs::aboutKeys_data() {
    QTest::addColumn<int>("key");  // or kCloseBox
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Esc does nothing") << int(Qt::Key_Escape) << false;
    QTest::newRow("close box") << kCloseBox << true;
}

// The dialog opens with the keyboard on OK; Enter, Space and the close box close it.
void TestDialogs::aboutKeys() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    bool open = false;
    whileOpen((&appfixture::aboutDialog()),
              [&] {
                  QCOMPARE(QApplication::activeWindow(),
                           static_cast<QWidget*>(&appfixture::aboutDialog()));
                  QCOMPARE(QApplication::focusWidget(),
                           appfixture::child<QPushButton>(appfixture::aboutDialog(), "okButton"));
                  if (key == kCloseBox) {
                      appfixture::aboutDialog().close();
                  } else {
                      QTest::keyClick(
                          appfixture::child<QPushButton>(appfixture::aboutDialog(), "okButton"),
                          Qt::Key(key));
                  }
                  open = appfixture::aboutDialog().isVisible();
              },
              &MainWindow::showAbout);
    QCOMPARE(open, !closes);
    QVERIFY(waitActive(&appfixture::mainWindow()));
}

void TestDialogs::aboutLabelsCentred() {
    for (QLabel* label : {appfixture::child<QLabel>(appfixture::aboutDialog(), "titleLabel"),
                          appfixture::child<QLabel>(appfixture::aboutDialog(), "creditLabel")}) {
        QCOMPARE(label->width(), label->sizeHint().width());
        QVERIFY(label->width() - label->fontMetrics().horizontalAdvance(label->text()) <= 1);
        const int right = appfixture::aboutDialog().width() - label->x() - label->width();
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
    appfixture::mainWindow().move(mainAt);
    // The platform may put the window elsewhere (offscreen keeps a corner on the screen): waits
    // until the widget has the place the platform gave it.
    QTRY_COMPARE(appfixture::mainWindow().frameGeometry().topLeft(),
                 appfixture::mainWindow().windowHandle()->framePosition());
    for (QDialog* dialog : {static_cast<QDialog*>(&appfixture::preferencesDialog()),
                            static_cast<QDialog*>(&appfixture::aboutDialog())}) {
        QRect placed;
        QRect m;
        const QWindow* transientParent = nullptr;
        whileOpen(
            dialog,
            [&] {
                placed = dialog->frameGeometry();
                m = (&appfixture::mainWindow())->frameGeometry();
                transientParent = dialog->windowHandle()->transientParent();
            },
            dialog == (&appfixture::aboutDialog()) ? &MainWindow::showAbout
                                                   : &MainWindow::showPreferences,
            Acting::AsItShows);
        QCOMPARE(placed.left(), (m.width() - placed.width()) / 2 + m.left());
        QCOMPARE(placed.top(), (m.height() - placed.height()) / 2 + m.top());
        // The dialog is transient for the main window, for a compositor that places windows itself,
        // and still a window without a parent widget.
        QCOMPARE(transientParent, appfixture::mainWindow().windowHandle());
        QVERIFY(dialog->parentWidget() == nullptr);
    }
}

void TestDialogs::shortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F2: new game") << int(Qt::Key_F2);
    QTest::newRow("F10: exit") << int(Qt::Key_F10);
}

void TestDialogs::shortcuts() {
    QFETCH(int, key);
    preferences::BlackPlayer = 0;
    appfixture::play(10, 14);
    activateMain();
    QTest::keyClick(&appfixture::mainWindow(), Qt::Key(key));
    if (key == Qt::Key_F2) {
        QCOMPARE(appfixture::gameController().board(), oracle::StartBoard());
        QCOMPARE(appfixture::gameController().sideToMove(), 1);
        QVERIFY(!appfixture::gameController().isQuitting());
    } else {
        QVERIFY(appfixture::gameController().isQuitting());
        QCOMPARE(appfixture::gameController().board()[14], 1);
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
    QDialog* dialog = preferences ? static_cast<QDialog*>(&appfixture::preferencesDialog())
                                  : static_cast<QDialog*>(&appfixture::aboutDialog());
    bool restored = false;
    whileOpen(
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
