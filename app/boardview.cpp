#include "boardview.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "boardaccessible.h"
#include "boardcolours.h"
#include "boardgeometry.h"
#include "boardpainter.h"
#include "pixelcanvas.h"

namespace {

// The step of a key of the numeric keypad, with Num Lock on (a digit) or off (a cursor key): 7,
// 9, 1 and 3 the diagonals (the corners of the arrow cross), 8, 2, 4 and 6 the arrows.
std::optional<QPoint> keypadStep(int key) {
    switch (key) {
        case Qt::Key_7:
        case Qt::Key_Home:
            return QPoint(-1, 1);
        case Qt::Key_9:
        case Qt::Key_PageUp:
            return QPoint(1, 1);
        case Qt::Key_1:
        case Qt::Key_End:
            return QPoint(-1, -1);
        case Qt::Key_3:
        case Qt::Key_PageDown:
            return QPoint(1, -1);
        case Qt::Key_8:
        case Qt::Key_Up:
            return QPoint(0, 1);
        case Qt::Key_2:
        case Qt::Key_Down:
            return QPoint(0, -1);
        case Qt::Key_4:
        case Qt::Key_Left:
            return QPoint(-1, 0);
        case Qt::Key_6:
        case Qt::Key_Right:
            return QPoint(1, 0);
        default:
            return std::nullopt;
    }
}

// The diagonal step of Shift with an arrow: the arrow turned an eighth of a turn clockwise, so
// that Shift+Up goes up and right. Screen readers keep the keypad's keys for themselves (Orca's
// desktop layout while Num Lock is off), not these.
QPoint shiftedStep(int key) {
    switch (key) {
        case Qt::Key_Up:
            return {1, 1};
        case Qt::Key_Right:
            return {1, -1};
        case Qt::Key_Down:
            return {-1, -1};
        default:
            return {-1, 1};
    }
}

// How long the cursor rests, while a key is held or keys follow quickly, before a screen
// reader hears its square.
constexpr int kRepeatRestMs = 250;

}  // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
    // Movements arrive with or without a button held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    focusReport_.setSingleShot(true);
    focusReport_.setInterval(kRepeatRestMs);
    connect(&focusReport_, &QTimer::timeout, this, &BoardView::reportFocus);
}

void BoardView::showState(const BoardState& state) {
    state_ = state;
    redrawPicture();
    reportNames();
}

void BoardView::placeCursor(int column, int row) {
    moveCursorTo({column, row}, false);
}

// A white image of the widget's size in device pixels.
void BoardView::makePicture() {
    scale_ = devicePixelRatioF();
    const PixelCanvas canvas(picture_, scale_);
    picture_ = QImage(canvas.toDevice(width()), canvas.toDevice(height()), QImage::Format_RGB32);
    picture_.fill(boardcolours::kWhite);
}

// The position, its target frames and the cursor once shown, over whatever the picture held.
void BoardView::drawPicture() {
    PixelCanvas canvas(picture_, scale_);
    boardpainter::drawBoard(canvas, size(), state_.position());
    for (const std::int32_t square : state_.targets())
        boardpainter::drawTarget(canvas, width(), square);
    if (cursorShown_) boardpainter::drawCursor(canvas, width(), cursor_.x(), cursor_.y());
}

void BoardView::redrawPicture() {
    if (picture_.isNull()) makePicture();
    drawPicture();
    update();
}

void BoardView::followDeviceRatio() {
    if (picture_.isNull() || devicePixelRatioF() == scale_) return;
    makePicture();
    drawPicture();
    update();
}

// The device pixel ratio may have changed. From Qt 6.6 a widget is told so. Before, Qt tells
// a widget of no change of its ratio: the nearest notice is Qt's internal event for a window
// that has gone to another screen.
bool BoardView::event(QEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    constexpr QEvent::Type kRatioMayHaveChanged = QEvent::DevicePixelRatioChange;
#else
    constexpr QEvent::Type kRatioMayHaveChanged = QEvent::ScreenChangeInternal;
#endif
    if (event->type() == kRatioMayHaveChanged) {
        QTimer::singleShot(0, this, &BoardView::followDeviceRatio);
    }
    return QWidget::event(event);
}

void BoardView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // A ratio that changed without a change of screen is followed once this paint is over.
    if (devicePixelRatioF() != scale_) {
        QTimer::singleShot(0, this, &BoardView::followDeviceRatio);
    }
    // The picture is centred in the widget, whose size it normally has; its device pixels go
    // one to one onto the screen's.
    painter.drawImage(QRectF(pictureOrigin(), pictureSize()), picture_);
}

QSizeF BoardView::pictureSize() const {
    return {picture_.width() / scale_, picture_.height() / scale_};
}

QPointF BoardView::pictureOrigin() const {
    const QSizeF size = pictureSize();
    return {(width() - size.width()) / 2, (height() - size.height()) / 2};
}

// On a screen of high density the pointer lies on a device pixel of the window (Qt gives its
// position in the window divided by the ratio, and hands the widget that position rounded to
// whole logical pixels). The painting puts the picture's origin on the nearest device pixel
// of the window (a half to the next one), and the picture's logical pixels lie on the device
// pixels that the drawing gave them: the pointer is on the logical pixel drawn under it. An
// event sent to the widget itself, not through its window, has only its own position, whole
// logical pixels.
std::int32_t BoardView::squareAt(const QMouseEvent& event) const {
    const QPointF offset(mapTo(window(), QPoint(0, 0)));
    const QPointF inWindow = event.scenePosition() - offset;
    if (picture_.isNull() || inWindow.toPoint() != event.position().toPoint()) {
        return boardgeometry::pointToSquare(width(),
                                            static_cast<int>(std::floor(event.position().x())),
                                            static_cast<int>(std::floor(event.position().y())));
    }
    const qreal ratio = devicePixelRatioF();
    const QPointF origin = offset + pictureOrigin();
    // A platform reports whole device pixels; rounding takes back the division's error.
    const auto inPicture = [this, ratio](qreal pointer, qreal from) {
        const int device = static_cast<int>(std::floor(pointer * ratio + 0.5)) -
                           static_cast<int>(std::floor(from * ratio + 0.5));
        return PixelCanvas::logicalPixelAt(device, scale_);
    };
    return boardgeometry::pointToSquare(width(), inPicture(event.scenePosition().x(), origin.x()),
                                        inPicture(event.scenePosition().y(), origin.y()));
}

// A press hides the keyboard cursor and takes it to the pressed square, where a screen reader
// then is.
void BoardView::mousePressEvent(QMouseEvent* event) {
    const std::int32_t square = squareAt(*event);
    if (std::exchange(cursorShown_, false)) redrawPicture();
    if (square != game::kNoSquare) {
        std::int32_t column = 0;
        std::int32_t row = 0;
        game::SquareToCoords(square, column, row);
        moveCursorTo({column, row}, false);
    }
    emit pressed(square);
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    emit moved(squareAt(*event));
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    emit released(squareAt(*event));
}

std::int32_t BoardView::cursorSquare() const {
    if ((cursor_.x() + cursor_.y()) % 2 != 0) return game::kNoSquare;
    std::int32_t square = 0;
    game::CoordsToSquare(cursor_.x(), cursor_.y(), square);
    return square;
}

// Keys with Ctrl, Alt or Meta are the menus' and the window's.
void BoardView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers taken = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event->modifiers() & taken) == 0) {
        if (typeSquareName(*event) || moveCursorByKey(*event) || askReport(*event)) return;
        switch (event->key()) {
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // A held key plays once.
                if (!event->isAutoRepeat()) activateCursor();
                return;
            case Qt::Key_Escape:
                if (state_.selectedSquare() != game::kNoSquare) {
                    emit selectionDropping();
                    emit released(game::kNoSquare);
                    return;
                }
                break;
            default:
                break;
        }
    }
    QWidget::keyPressEvent(event);
}

// A letter a to h, then a digit 1 to 8, take the cursor to the square so named; any other key
// between them forgets the letter. A digit of the keypad counts once a letter is typed.
bool BoardView::typeSquareName(const QKeyEvent& event) {
    const int column = std::exchange(typedColumn_, 0);
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_H && (event.modifiers() & Qt::ShiftModifier) == 0) {
        typedColumn_ = key - Qt::Key_A + 1;
        return true;
    }
    if (column == 0 || key < Qt::Key_1 || key > Qt::Key_8) return false;
    if (!std::exchange(cursorShown_, true)) redrawPicture();
    const QPoint to(column, key - Qt::Key_0);
    // The same square is spoken again, as a confirmation.
    if (to == cursor_) {
        reportFocus();
    } else {
        moveCursorTo(to, false);
    }
    return true;
}

// A held key asks once.
bool BoardView::askReport(const QKeyEvent& event) {
    Report report = Report::Keys;
    switch (event.key()) {
        case Qt::Key_F1:
            report = Report::Keys;
            break;
        case Qt::Key_P:
            report = Report::Pieces;
            break;
        case Qt::Key_N:
            report = Report::Count;
            break;
        case Qt::Key_M:
            report = Report::Moves;
            break;
        case Qt::Key_L:
            report = Report::Last;
            break;
        default:
            return false;
    }
    if (!event.isAutoRepeat()) emit reportAsked(report);
    return true;
}

// The arrows go one square, Shift with an arrow and the keypad's 7, 9, 1 and 3 one square
// diagonally, Home and End
// to the row's ends, Page Up and Page Down to the column's; the cursor stops at the board's
// edge.
bool BoardView::moveCursorByKey(const QKeyEvent& event) {
    constexpr int kFirst = 1;
    constexpr int kLast = 8;
    std::optional<QPoint> step;
    QPoint to = cursor_;
    if ((event.modifiers() & Qt::KeypadModifier) != 0) {
        step = keypadStep(event.key());
        if (!step) return false;
    } else {
        const bool shifted = (event.modifiers() & Qt::ShiftModifier) != 0;
        switch (event.key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                step = shifted ? shiftedStep(event.key()) : keypadStep(event.key());
                break;
            case Qt::Key_Home:
                to.rx() = kFirst;
                break;
            case Qt::Key_End:
                to.rx() = kLast;
                break;
            case Qt::Key_PageUp:
                to.ry() = kLast;
                break;
            case Qt::Key_PageDown:
                to.ry() = kFirst;
                break;
            default:
                return false;
        }
    }
    bool offBoard = false;
    if (step) {
        to = cursor_ + *step;
        offBoard = to.x() < kFirst || to.x() > kLast || to.y() < kFirst || to.y() > kLast;
        if (offBoard) to = cursor_;
    }
    const bool wasShown = std::exchange(cursorShown_, true);
    if (!wasShown && to == cursor_) redrawPicture();
    // Held at the board's edge, the key still repeats: its square is heard once the key is
    // let go, when a screen reader's speech is no longer cut short by the next repeat.
    // A key that follows the last one closely counts as held: the window system does not mark
    // every repeat as one.
    const bool held = event.isAutoRepeat() ||
                      (lastCursorKey_.isValid() && lastCursorKey_.elapsed() < kRepeatRestMs);
    lastCursorKey_.start();
    if (held && focusReport_.isActive()) focusReport_.start();
    moveCursorTo(to, held);
    // Held against the edge, the key tells it once the cursor rests.
    edgePending_ = offBoard && held;
    if (edgePending_) focusReport_.start();
    if (offBoard && !held) emit edgeReached();
    return true;
}

void BoardView::moveCursorTo(QPoint square, bool held) {
    if (square == cursor_) return;
    cursor_ = square;
    if (cursorShown_) redrawPicture();
    // A held key, or keys pressed in quick succession, are heard where the cursor comes to
    // rest.
    if (held) {
        focusReport_.start();
    } else {
        reportFocus();
    }
}

// The cursor shows from the first activation on.
void BoardView::activateCursor() {
    if (!std::exchange(cursorShown_, true)) redrawPicture();
    emit activated(cursorSquare());
}

// Qt tells a screen reader of the board's own focus after this handler: the cursor's cell
// follows it.
void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    QTimer::singleShot(0, this, &BoardView::reportFocus);
}

// The board's interface to a screen reader, or none while no screen reader listens.
BoardAccessible* BoardView::listeningReader() {
    if (!QAccessible::isActive()) return nullptr;
    return dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(this));
}

void BoardView::reportNames() {
    if (BoardAccessible* board = listeningReader()) board->reportNames();
}

void BoardView::reportFocus() {
    focusReport_.stop();
    if (std::exchange(edgePending_, false)) emit edgeReached();
    if (BoardAccessible* board = listeningReader()) board->reportFocus();
}
