// A drawing surface over a QImage with the Windows GDI conventions: a brush and a pen that
// persist between calls, shapes covering the pixels X1 <= x < X2, Y1 <= y < Y2, lines that
// end just before their second point, and no antialiasing.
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
    // Draws on image; changed runs after every drawing operation.
    TCanvas(QImage& image, std::function<void()> changed);

    TBrush Brush;
    TPen Pen;

    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    [[nodiscard]] QPoint PenPos() const { return penPos_; }

private:
    void ThinLine(QPoint from, QPoint to);
    void WideLine(QPoint from, QPoint to);

    QImage& image_;
    std::function<void()> changed_;
    QPoint penPos_;
};

}  // namespace vcl
