#include "image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace vcl {

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!canvas_) MakeBitmap();
    return *canvas_;
}

// A blank bitmap at the control's size in device pixels, with a canvas that keeps the old
// canvas's brush and pen.
void TImage::MakeBitmap() {
    scale_ = devicePixelRatioF();
    auto canvas = std::make_unique<TCanvas>(
        bitmap_, [this] { update(); }, scale_);
    bitmap_ = QImage(canvas->ToDevice(width()), canvas->ToDevice(height()), QImage::Format_RGB32);
    bitmap_.fill(clWhite);
    if (canvas_) {
        canvas->Brush = canvas_->Brush;
        canvas->Pen = canvas_->Pen;
        canvas->MoveTo(canvas_->PenPos().x(), canvas_->PenPos().y());
    }
    canvas_ = std::move(canvas);
}

void TImage::FollowDeviceRatio() {
    if (!canvas_ || devicePixelRatioF() == scale_) return;
    MakeBitmap();
    update();
    emit PictureLost(this);
}

// The window has gone to another screen: its device pixel ratio may have changed.
bool TImage::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) {
        QTimer::singleShot(0, this, &TImage::FollowDeviceRatio);
    }
    return QWidget::event(event);
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (bitmap_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // A ratio that changed without a change of screen is followed once this paint is over.
    if (devicePixelRatioF() != scale_) {
        QTimer::singleShot(0, this, &TImage::FollowDeviceRatio);
    }
    // The picture is centred in the control; it is normally the control's own size. Its
    // device pixels go one to one onto the screen's.
    const QSizeF size(bitmap_.width() / scale_, bitmap_.height() / scale_);
    const QPointF origin((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawImage(QRectF(origin, size), bitmap_);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseMove(this, event->modifiers(), p.x(), p.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
}

}  // namespace vcl
