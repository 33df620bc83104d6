#include "canvas.h"

#include <QPainter>
#include <algorithm>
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

// Outlines and fills the shape in its box; returns false, drawing nothing, for a box less
// than two pixels wide or high.
bool DrawShape(QImage& image, const TPen& pen, const TBrush& brush, QRect box, TDrawShape draw) {
    if (box.width() < 1 || box.height() < 1) return false;
    QPainter painter(&image);
    painter.setPen(ShapePen(pen, brush));
    painter.setBrush(QColor(brush.Color));
    (painter.*draw)(box);
    return true;
}

}  // namespace

TCanvas::TCanvas(QImage& image, std::function<void()> changed)
    : image_(image), changed_(std::move(changed)) {}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (DrawShape(image_, Pen, Brush, ShapeBox(x1, y1, x2, y2), &QPainter::drawRect)) changed_();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (DrawShape(image_, Pen, Brush, ShapeBox(x1, y1, x2, y2), &QPainter::drawEllipse)) changed_();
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

// Bresenham's line from `from` up to, not including, `to`.
void TCanvas::ThinLine(QPoint from, QPoint to) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    while (p != to) {
        if (image_.rect().contains(p)) image_.setPixel(p, Pen.Color);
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

// A wide pen with flat caps: Qt then stops the stroke at the end point, as Windows does.
void TCanvas::WideLine(QPoint from, QPoint to) {
    QPainter painter(&image_);
    QPen pen(QColor(Pen.Color), Pen.Width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(from, to);
}

}  // namespace vcl
