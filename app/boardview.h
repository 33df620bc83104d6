// The board picture as a widget: it paints a position, with the frames of the squares a
// selected piece can move to, and reports presses, movements and releases of any mouse button
// as squares. The picture is kept as an image at the screen's resolution and painted unchanged,
// enabled or not; when the window goes to a screen of another density the image is made again
// and the same picture drawn on it.
#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <cstdint>

#include "game.h"

class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent = nullptr);

    // Draws `board` afresh, without target frames.
    void showPosition(const game::TBoard& board);
    // Adds the target frame on `square` to the picture.
    void showTarget(std::int32_t square);

signals:
    // The square under the pointer (1..32, or game::kNoSquare off the dark squares).
    void pressed(std::int32_t square);
    void moved(std::int32_t square);
    void released(std::int32_t square);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The tests read the picture through it.
    friend class FixtureAccess;

    void makePicture();
    void followDeviceRatio();
    void drawPicture();
    [[nodiscard]] QPointF pointerPosition(const QMouseEvent& event) const;
    [[nodiscard]] std::int32_t squareAt(const QMouseEvent& event) const;

    // The picture as drawn so far, in device pixels (scale_ times the widget's size); null
    // before the first drawing.
    QImage picture_;
    // Device pixels to a logical pixel of the picture.
    qreal scale_ = 1.0;
    game::TBoard position_{};
    QList<std::int32_t> targets_;
};
