// The image control: a widget that owns a bitmap, created at the widget's size on the first
// use of its canvas, and paints it unchanged, enabled or not. On a screen of high density the
// bitmap holds the device pixels of that size, and the canvas draws at that resolution in
// the control's logical pixels; when the window goes to a screen of another density the
// bitmap is made again at the new resolution and PictureLost asks for it to be drawn again.
// Reports the mouse in logical pixels of the control; tracking is on, so movements arrive
// with or without a button held.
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
    // The bitmap as drawn so far, in device pixels (DeviceScale() times the control's size);
    // null before the first use of the canvas.
    [[nodiscard]] const QImage& Picture() const { return bitmap_; }
    // Device pixels to a logical pixel of the bitmap: the control's device pixel ratio when
    // the bitmap was made.
    [[nodiscard]] double DeviceScale() const { return scale_; }

signals:
    void MouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                   int y);
    void MouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                 int y);
    // The bitmap has been made again, blank, at another device pixel ratio.
    void PictureLost(QObject* sender);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void MakeBitmap();
    void FollowDeviceRatio();

    QImage bitmap_;
    double scale_ = 1.0;
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace vcl
