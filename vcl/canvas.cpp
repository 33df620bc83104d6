#include "canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vcl {

namespace {

// The box whose one-pixel outline, as QPainter strokes it, lands on X1..X2-1 and Y1..Y2-1.
QRect ShapeBox(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) - 1, std::abs(y2 - y1) - 1};
}

QPen ShapePen(const TPen& pen, const TBrush& brush) {
    // A shape without an outline is filled with a pen of the brush's colour: QPainter
    // fills an unstroked ellipse one row low.
    if (pen.Style == TPenStyle::psClear) return {QColor(brush.Color), 0};
    const qreal width = pen.Width <= 1 ? 0 : pen.Width;  // 0: Qt's cosmetic one-pixel pen
    return {QColor(pen.Color), width};
}

using TDrawShape = void (QPainter::*)(const QRect&);

// Outlines and fills the shape in its box.
void DrawShape(QImage& image, const TPen& pen, const TBrush& brush, QRect box, TDrawShape draw) {
    QPainter painter(&image);
    painter.setPen(ShapePen(pen, brush));
    painter.setBrush(QColor(brush.Color));
    (painter.*draw)(box);
}

// An ellipse filling the device pixels X1 <= x < X2, Y1 <= y < Y2 in one colour.
void FillEllipse(QPainter& painter, const QRect& box, TColor colour) {
    if (box.width() < 2 || box.height() < 2) return;
    painter.setPen(QPen(QColor(colour), 0));
    painter.setBrush(QColor(colour));
    painter.drawEllipse(QRect(box.left(), box.top(), box.width() - 1, box.height() - 1));
}

// The device pixels x1 <= x < x2, y1 <= y < y2.
QRect DeviceBox(int x1, int y1, int x2, int y2) {
    return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace

TCanvas::TCanvas(QImage& image, std::function<void()> changed, double scale)
    : image_(image), changed_(std::move(changed)), scale_(scale) {}

int TCanvas::ToDevice(int x) const {
    return static_cast<int>(std::floor(x * scale_ + 0.5));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (Shape(x1, y1, x2, y2, false)) changed_();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (Shape(x1, y1, x2, y2, true)) changed_();
}

// Returns false, drawing nothing, for a box less than two pixels wide or high. At scale 1
// QPainter outlines and fills the shape itself.
bool TCanvas::Shape(int x1, int y1, int x2, int y2, bool ellipse) {
    const QRect box = ShapeBox(x1, y1, x2, y2);
    if (box.width() < 1 || box.height() < 1) return false;
    if (scale_ == 1.0) {
        const TDrawShape draw =
            ellipse ? TDrawShape(&QPainter::drawEllipse) : TDrawShape(&QPainter::drawRect);
        DrawShape(image_, Pen, Brush, box, draw);
    } else {
        DeviceShape(box.adjusted(0, 0, 1, 1), ellipse);
    }
    return true;
}

// A shape at device resolution, `box` being the logical pixels it covers: the outline is a band of
// logical pixels as wide as the pen, centred on the box's first and last pixel as QPainter centres
// a pen, and the brush fills what lies inside it; every logical pixel edge goes to its device pixel
// edge. An ellipse is two filled ellipses, the outer one in the pen's colour and the inner one in
// the brush's.
void TCanvas::DeviceShape(QRect box, bool ellipse) {
    const bool outlined = Pen.Style == TPenStyle::psSolid;
    const int pen = outlined ? std::max(1, Pen.Width) : 0;
    const int shift = pen / 2;
    const QRect outer =
        outlined ? box.adjusted(-shift, -shift, pen - 1 - shift, pen - 1 - shift) : box;
    const QRect inner = outer.adjusted(pen, pen, -pen, -pen);
    const auto device = [this](const QRect& r) {
        return DeviceBox(ToDevice(r.left()), ToDevice(r.top()), ToDevice(r.right() + 1),
                         ToDevice(r.bottom() + 1));
    };

    QPainter painter(&image_);
    if (ellipse) {
        if (outlined) FillEllipse(painter, device(outer), Pen.Color);
        if (inner.isValid()) FillEllipse(painter, device(inner), Brush.Color);
    } else {
        if (outlined) painter.fillRect(device(outer), QColor(Pen.Color));
        if (inner.isValid()) painter.fillRect(device(inner), QColor(Brush.Color));
    }
}

void TCanvas::MoveTo(int x, int y) {
    penPos_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (Pen.Style == TPenStyle::psSolid && to != penPos_) {
        if (Pen.Width <= 1) {
            ThinLine(penPos_, to);
        } else {
            WideLine(penPos_, to);
        }
        changed_();
    }
    penPos_ = to;
}

// Bresenham's line from `from` up to, not including, `to`; at a scale above 1 each logical
// pixel of it covers its block of device pixels.
void TCanvas::ThinLine(QPoint from, QPoint to) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    while (p != to) {
        if (scale_ == 1.0) {
            if (image_.rect().contains(p)) image_.setPixel(p, Pen.Color);
        } else {
            const QRect inside = DeviceBox(ToDevice(p.x()), ToDevice(p.y()), ToDevice(p.x() + 1),
                                           ToDevice(p.y() + 1)) &
                                 image_.rect();
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x)
                    image_.setPixel(x, y, Pen.Color);
            }
        }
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

// A wide pen with flat caps: Qt then stops the stroke at the end point, as Windows does. The
// pen covers Width pixels across the line, Width / 2 of them before it. At a scale above 1 a
// level or upright line is that band of logical pixels at device resolution, any other a
// stroke of the scaled width through the device centres of its end pixels.
void TCanvas::WideLine(QPoint from, QPoint to) {
    if (scale_ != 1.0 && (from.x() == to.x() || from.y() == to.y())) {
        const bool level = from.y() == to.y();
        const int along1 =
            ToDevice(level ? std::min(from.x(), to.x()) : std::min(from.y(), to.y()));
        const int along2 =
            ToDevice(level ? std::max(from.x(), to.x()) : std::max(from.y(), to.y()));
        const int first = (level ? from.y() : from.x()) - Pen.Width / 2;
        const int across1 = ToDevice(first);
        const int across2 = ToDevice(first + Pen.Width);
        QPainter painter(&image_);
        painter.fillRect(level ? DeviceBox(along1, across1, along2, across2)
                               : DeviceBox(across1, along1, across2, along2),
                         QColor(Pen.Color));
        return;
    }
    QPainter painter(&image_);
    QPen pen(QColor(Pen.Color), scale_ == 1.0 ? Pen.Width : Pen.Width * scale_);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    if (scale_ == 1.0) {
        painter.drawLine(from, to);
    } else {
        const double centre = (scale_ - 1.0) / 2.0;
        painter.drawLine(QPointF(from.x() * scale_ + centre, from.y() * scale_ + centre),
                         QPointF(to.x() * scale_ + centre, to.y() * scale_ + centre));
    }
}

}  // namespace vcl
