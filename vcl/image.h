// The image control: a widget that owns a bitmap, created at the widget's size on the first
// use of its canvas, and paints it unchanged, enabled or not. Reports the mouse in pixels
// of the image; tracking is on, so movements arrive with or without a button held.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "canvas.h"

namespace vcl {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    TCanvas& Canvas();
    // The bitmap as drawn so far; null before the first use of the canvas.
    [[nodiscard]] const QImage& Picture() const { return bitmap_; }

signals:
    void MouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                   int y);
    void MouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                 int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage bitmap_;
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace vcl
