#include "pixelcanvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// An ellipse filling the device pixels of `box` in one colour.
void fillEllipse(QPainter& painter, const QRect& box, QRgb colour) {
    if (box.width() < 2 || box.height() < 2) return;
    painter.setPen(QPen(QColor(colour), 0));
    painter.setBrush(QColor(colour));
    painter.drawEllipse(box.adjusted(0, 0, -1, -1));
}

}  // namespace

PixelCanvas::PixelCanvas(QImage& image, qreal scale) : image_(image), scale_(scale) {}

void PixelCanvas::setPen(QRgb colour, int width) {
    penColour_ = colour;
    penWidth_ = width;
    penVisible_ = true;
}

void PixelCanvas::setNoPen() {
    penVisible_ = false;
}

void PixelCanvas::setBrush(QRgb colour) {
    brushColour_ = colour;
}

int PixelCanvas::deviceEdge(int x, qreal scale) {
    return static_cast<int>(std::floor(x * scale + 0.5));
}

// The quotient is the answer or next to it; the edges themselves decide.
int PixelCanvas::logicalPixelAt(int device, qreal scale) {
    int x = static_cast<int>(std::floor(device / scale));
    while (deviceEdge(x + 1, scale) <= device)
        ++x;
    while (deviceEdge(x, scale) > device)
        --x;
    return x;
}

QRect PixelCanvas::deviceBox(const QRect& logical) const {
    const int left = toDevice(logical.left());
    const int top = toDevice(logical.top());
    return {left, top, toDevice(logical.right() + 1) - left, toDevice(logical.bottom() + 1) - top};
}

bool PixelCanvas::drawRectangle(const QRect& box) {
    return drawShape(box, false);
}

bool PixelCanvas::drawEllipse(const QRect& box) {
    return drawShape(box, true);
}

// At scale 1 QPainter outlines and fills the shape itself: a one-pixel outline stroked
// around the box one pixel smaller lands on the box's first and last pixels.
bool PixelCanvas::drawShape(const QRect& box, bool ellipse) {
    if (box.width() < 2 || box.height() < 2) return false;
    if (scale_ != 1.0) {
        drawDeviceShape(box, ellipse);
        return true;
    }
    QPainter painter(&image_);
    // A shape without an outline is filled with a pen of the brush's colour, which lands
    // where an outlined one does.
    const QRgb outline = penVisible_ ? penColour_ : brushColour_;
    const qreal width = !penVisible_ || penWidth_ <= 1 ? 0 : penWidth_;  // 0: cosmetic
    painter.setPen(QPen(QColor(outline), width));
    painter.setBrush(QColor(brushColour_));
    const QRect stroked = box.adjusted(0, 0, -1, -1);
    if (ellipse) {
        painter.drawEllipse(stroked);
    } else {
        painter.drawRect(stroked);
    }
    return true;
}

// A shape at device resolution, `box` being the logical pixels it covers: the outline is a
// band of logical pixels as wide as the pen, centred on the box's first and last pixel as
// QPainter centres a pen, and the brush fills what lies inside it. An ellipse is two filled
// ellipses, the outer one in the pen's colour and the inner one in the brush's.
void PixelCanvas::drawDeviceShape(const QRect& box, bool ellipse) {
    const int pen = penVisible_ ? std::max(1, penWidth_) : 0;
    const int shift = pen / 2;
    const QRect outer =
        penVisible_ ? box.adjusted(-shift, -shift, pen - 1 - shift, pen - 1 - shift) : box;
    const QRect inner = outer.adjusted(pen, pen, -pen, -pen);

    QPainter painter(&image_);
    if (ellipse) {
        if (penVisible_) fillEllipse(painter, deviceBox(outer), penColour_);
        if (inner.isValid()) fillEllipse(painter, deviceBox(inner), brushColour_);
    } else {
        if (penVisible_) painter.fillRect(deviceBox(outer), QColor(penColour_));
        if (inner.isValid()) painter.fillRect(deviceBox(inner), QColor(brushColour_));
    }
}

bool PixelCanvas::drawLine(QPoint from, QPoint to) {
    if (!penVisible_ || from == to) return false;
    if (penWidth_ <= 1) {
        drawThinLine(from, to);
    } else {
        drawWideLine(from, to);
    }
    return true;
}

// The device pixels of one logical pixel, clipped to the image.
void PixelCanvas::fillDevicePixels(QPoint logical) {
    if (scale_ == 1.0) {
        if (image_.rect().contains(logical)) image_.setPixel(logical, penColour_);
        return;
    }
    const QRect inside = deviceBox(QRect(logical, QSize(1, 1))) & image_.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            image_.setPixel(x, y, penColour_);
    }
}

// Bresenham's line from `from` up to, not including, `to`, in logical pixels.
void PixelCanvas::drawThinLine(QPoint from, QPoint to) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    while (p != to) {
        fillDevicePixels(p);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
}

// A wide pen with flat caps, which stop the stroke at the end point. The pen covers
// penWidth_ pixels across the line, penWidth_ / 2 of them before it. At a scale above 1 a
// level or upright line is that band of logical pixels at device resolution, any other a
// stroke of the scaled width through the device centres of its end pixels.
void PixelCanvas::drawWideLine(QPoint from, QPoint to) {
    QPainter painter(&image_);
    if (scale_ != 1.0 && (from.x() == to.x() || from.y() == to.y())) {
        const bool level = from.y() == to.y();
        const int start = level ? std::min(from.x(), to.x()) : std::min(from.y(), to.y());
        const int end = level ? std::max(from.x(), to.x()) : std::max(from.y(), to.y());
        const int first = (level ? from.y() : from.x()) - penWidth_ / 2;
        const QRect band = level ? QRect(start, first, end - start, penWidth_)
                                 : QRect(first, start, penWidth_, end - start);
        painter.fillRect(deviceBox(band), QColor(penColour_));
        return;
    }
    QPen pen(QColor(penColour_), scale_ == 1.0 ? penWidth_ : penWidth_ * scale_);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    if (scale_ == 1.0) {
        painter.drawLine(from, to);
    } else {
        const qreal centre = (scale_ - 1.0) / 2.0;
        painter.drawLine(QPointF(from.x() * scale_ + centre, from.y() * scale_ + centre),
                         QPointF(to.x() * scale_ + centre, to.y() * scale_ + centre));
    }
}
