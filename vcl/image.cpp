#include "image.h"

#include <QMouseEvent>
#include <QPainter>

namespace vcl {

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        bitmap_ = QImage(size(), QImage::Format_RGB32);
        bitmap_.fill(clWhite);
        canvas_ = std::make_unique<TCanvas>(bitmap_, [this] { update(); });
    }
    return *canvas_;
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (bitmap_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // The picture is centred in the control; it is normally the control's own size.
    const QPoint origin((width() - bitmap_.width()) / 2, (height() - bitmap_.height()) / 2);
    painter.drawImage(origin, bitmap_);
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
