#include "gameoverbox.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QSpacerItem>
#include <QTimer>
#include <QWindow>

#include "freshkeys.h"
#include "game.h"
#include "notifier.h"
#include "yesnobox.h"

namespace {

QString gameOverText(std::int32_t result) {
    switch (result) {
        case game::kWhiteWins:
            //: The question at the end of a game: Yes starts a new one, No ends the program.
            return GameOverBox::tr("White wins. Play again?");
        case game::kBlackWins:
            return GameOverBox::tr("Black wins. Play again?");
        default:
            return GameOverBox::tr("Draw. Play again?");
    }
}

// The client width at which the title bar that Qt draws on Wayland (Qt 6.4's decoration
// plugin, bradient) shows `caption` whole, with 5 pixels to spare on either side. The title bar
// centres the caption, in 14-pixel type, across the window's outer width and cuts it off 5
// pixels before its three buttons (18 pixels wide, 5 apart, the last one 8 pixels in from the
// right edge): 77 pixels from the outer right edge. Centred, the caption clears them when the
// outer width is the caption's with 77 and the 5 to spare on each side; the client area is
// the outer width less the 3-pixel border on each side.
int clientWidthForCaption(const QString& caption) {
    constexpr int kSpacing = 5;
    constexpr int kButtonsReserve = 8 + 3 * 18 + 2 * kSpacing + kSpacing;
    constexpr int kBorder = 3;
    QFont font;
    font.setPixelSize(14);
    return QFontMetrics(font).horizontalAdvance(caption) + 2 * (kButtonsReserve + kSpacing) -
           2 * kBorder;
}

// A message box sets its own size, each time it is laid out, from what its layout needs: a
// spacer across the foot of its layout makes it need `width` at least.
void widen(YesNoBox& box, int width) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A Wayland client cannot place its windows: the box is made a child window of the owner's
// (xdg_toplevel.set_parent), which a compositor that places children over their parent puts
// over it. Where Qt draws the title bars, the box is made wide enough for its caption: there
// the owner's frame has Qt's title bar, while a compositor's own title bar (KWin's) leaves Qt
// no frame.
void ownOnWayland(YesNoBox& box, const QWidget* owner) {
    if (owner == nullptr || QGuiApplication::platformName() != QLatin1String("wayland")) return;
    QWindow* parent = owner->windowHandle();
    if (parent == nullptr) return;
    box.winId();
    box.windowHandle()->setTransientParent(parent);
    if (parent->frameMargins().top() > 0) widen(box, clientWidthForCaption(box.windowTitle()));
}

// Whether the platform stacks windows on a screen: the offscreen and minimal ones show none.
bool stacksWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

GameOverBox::GameOverBox(QWidget* owner) : owner_(owner) {}

bool GameOverBox::playAgain(std::int32_t result) {
    YesNoBox box(tr("Game over"), gameOverText(result));
    box.setDefaultButton(QMessageBox::No);
    ownOnWayland(box, owner_);
    const FreshKeys freshKeys(&box);
    keepInView(box);
    waiting_.append(&box);
    const bool yes = box.ask();
    waiting_.removeOne(&box);
    // The owner has the keyboard again, with or without a window manager, and what is told
    // next waits until it has.
    if (notifier_ != nullptr) notifier_->holdUntilActive();
    if (owner_ != nullptr && owner_->isVisible() && !owner_->isMinimized())
        owner_->activateWindow();
    return yes;
}

// A window manager raises the window it activates, the main window over the box when the main
// window is clicked: the box is raised again once the activation is over, and the keyboard
// stays where the person put it, so that the menus still work while the question waits. Only
// a main window counts: a dialog opened meanwhile stays over the box, and a menu opened stays
// over everything.
void GameOverBox::keepInView(YesNoBox& box) {
    QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, &box, [this, &box](QWindow* now) {
            if (now == nullptr || now->type() != Qt::Window || !box.isVisible()) return;
            QTimer::singleShot(0, &box, [this, &box] {
                if (!box.isVisible() || QApplication::activePopupWidget() != nullptr) return;
                if (stacksWindows()) box.raise();
                if (notifier_ == nullptr) return;
                //: Told to a screen reader when another window of the game takes the
                //: keyboard while the question at the end of a game waits; %1 is the
                //: question ("Draw. Play again?").
                notifier_->tell(tr("The Game over question waits: %1").arg(box.text()));
            });
        });
}

void GameOverBox::abandon() {
    const QList<YesNoBox*> waiting = waiting_;
    for (YesNoBox* box : waiting)
        box->abandon();
}
