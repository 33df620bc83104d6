#include "boardview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "boardcolours.h"
#include "boardgeometry.h"
#include "boardpainter.h"
#include "pixelcanvas.h"

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
    // Movements arrive with or without a button held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::showPosition(const game::TBoard& board) {
    position_ = board;
    targets_.clear();
    if (picture_.isNull()) makePicture();
    drawPicture();
    update();
}

void BoardView::showTarget(std::int32_t square) {
    targets_.append(square);
    if (picture_.isNull()) makePicture();
    PixelCanvas canvas(picture_, scale_);
    boardpainter::drawTarget(canvas, width(), square);
    update();
}

// A white image of the widget's size in device pixels.
void BoardView::makePicture() {
    scale_ = devicePixelRatioF();
    const PixelCanvas canvas(picture_, scale_);
    picture_ = QImage(canvas.toDevice(width()), canvas.toDevice(height()), QImage::Format_RGB32);
    picture_.fill(boardcolours::kWhite);
}

// The position and its target frames, over whatever the picture held.
void BoardView::drawPicture() {
    PixelCanvas canvas(picture_, scale_);
    boardpainter::drawBoard(canvas, size(), position_);
    for (const std::int32_t square : targets_)
        boardpainter::drawTarget(canvas, width(), square);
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
    const QSizeF size(picture_.width() / scale_, picture_.height() / scale_);
    const QPointF origin((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawImage(QRectF(origin, size), picture_);
}

// On a screen of high density the pointer lies between logical pixels (a device pixel's
// position divided by the ratio), and it is on the logical pixel that holds it. Qt hands a
// widget its position rounded to whole logical pixels; the position in the window keeps the
// fraction. An event sent to the widget itself, not through its window, has only its own.
QPointF BoardView::pointerPosition(const QMouseEvent& event) const {
    const QPointF inWindow = event.scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
    return inWindow.toPoint() == event.position().toPoint() ? inWindow : event.position();
}

std::int32_t BoardView::squareAt(const QMouseEvent& event) const {
    const QPointF p = pointerPosition(event);
    return boardgeometry::pointToSquare(width(), static_cast<int>(std::floor(p.x())),
                                        static_cast<int>(std::floor(p.y())));
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    emit pressed(squareAt(*event));
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    emit moved(squareAt(*event));
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    emit released(squareAt(*event));
}
