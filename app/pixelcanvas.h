// Drawing on a QImage with exact pixel coverage: shapes cover the pixels of their box and
// nothing else, lines stop just before their end point, nothing is antialiased. Coordinates
// are logical pixels; the image may hold several device pixels per logical pixel (a screen of
// high density), and everything is then drawn at the image's resolution, every logical pixel
// edge going to the nearest device pixel edge and every width scaled in proportion. QPainter
// alone lands an unstroked ellipse one row low and includes a thin line's end point.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

class PixelCanvas {
public:
    // Draws on `image`, `scale` device pixels to a logical pixel.
    explicit PixelCanvas(QImage& image, qreal scale = 1.0);

    // The outline of shapes and the colour of lines; a width of 0 or 1 is one pixel.
    void setPen(QRgb colour, int width = 1);
    // Shapes without an outline, no lines.
    void setNoPen();
    void setBrush(QRgb colour);

    // Outline and fill of the rectangle or the ellipse filling `box`. A box less than two
    // pixels wide or high draws nothing. Each returns whether it drew.
    bool drawRectangle(const QRect& box);
    bool drawEllipse(const QRect& box);
    // From `from` up to, not including, `to`.
    bool drawLine(QPoint from, QPoint to);

    [[nodiscard]] qreal scale() const { return scale_; }
    // The device pixel edge where the logical pixel edge x lies: x times the scale, rounded to
    // the nearest whole pixel (halves up).
    [[nodiscard]] int toDevice(int x) const { return deviceEdge(x, scale_); }
    // The same edge at `scale` device pixels to a logical pixel.
    [[nodiscard]] static int deviceEdge(int x, qreal scale);
    // The logical pixel whose device pixels, drawn at `scale`, hold the device pixel `device`:
    // the x with deviceEdge(x) <= device < deviceEdge(x + 1).
    [[nodiscard]] static int logicalPixelAt(int device, qreal scale);

private:
    bool drawShape(const QRect& box, bool ellipse);
    void drawDeviceShape(const QRect& box, bool ellipse);
    void drawThinLine(QPoint from, QPoint to);
    void drawWideLine(QPoint from, QPoint to);
    void fillDevicePixels(QPoint logical);
    [[nodiscard]] QRect deviceBox(const QRect& logical) const;

    QImage& image_;
    qreal scale_;
    QRgb penColour_ = 0xFF000000;
    int penWidth_ = 1;
    bool penVisible_ = true;
    QRgb brushColour_ = 0xFFFFFFFF;
};
