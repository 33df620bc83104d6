// A drawing surface over a QImage with the Windows GDI conventions: a brush and a pen that
// persist between calls, shapes covering the pixels X1 <= x < X2, Y1 <= y < Y2, lines that
// end just before their second point, and no antialiasing. Coordinates are logical pixels;
// the image may hold several device pixels per logical pixel (a screen of high density), and
// everything is then drawn at the image's resolution with every width scaled in proportion.
#pragma once

#include <QImage>
#include <QRgb>
#include <functional>

namespace vcl {

using TColor = QRgb;

inline constexpr TColor clBlack = 0xFF000000;
inline constexpr TColor clGray = 0xFF808080;
inline constexpr TColor clWhite = 0xFFFFFFFF;
inline constexpr TColor clYellow = 0xFFFFFF00;

enum class TPenStyle { psSolid, psClear };

struct TBrush {
    TColor Color = clWhite;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
};

class TCanvas {
public:
    // Draws on image, `scale` device pixels to a logical pixel; changed runs after every
    // drawing operation.
    TCanvas(QImage& image, std::function<void()> changed, double scale = 1.0);

    TBrush Brush;
    TPen Pen;

    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    [[nodiscard]] QPoint PenPos() const { return penPos_; }
    [[nodiscard]] double Scale() const { return scale_; }

    // The device pixel where the logical pixel edge x lies: x times the scale, rounded to the
    // nearest whole pixel (halves up).
    [[nodiscard]] int ToDevice(int x) const;

private:
    void ThinLine(QPoint from, QPoint to);
    void WideLine(QPoint from, QPoint to);
    bool Shape(int x1, int y1, int x2, int y2, bool ellipse);
    void DeviceShape(QRect box, bool ellipse);

    QImage& image_;
    std::function<void()> changed_;
    double scale_;
    QPoint penPos_;
};

}  // namespace vcl
