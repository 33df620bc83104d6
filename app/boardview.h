// The board picture as a widget: it paints a position, with the frames of the squares a
// selected piece can move to, and reports presses, movements and releases of any mouse button
// as squares. The picture is kept as an image at the screen's resolution and painted unchanged,
// enabled or not; when the window goes to a screen of another density the image is made again
// and the same picture drawn on it.
//
// It takes the keyboard focus and plays from the keyboard through the same reports: the arrow
// keys, Home, End, Page Up and Page Down move a cursor over the 8 × 8 squares, Space or Enter
// presses there (on a piece whose targets then show) or presses and releases there (anywhere
// else), or releases there while a piece is selected, and Esc releases off the board, which
// drops a selection. The cursor is drawn from the first key on, and no longer after a mouse
// press. A screen reader sees the board through BoardAccessible.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "game.h"

class BoardAccessible;

class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent = nullptr);

    // Draws `board` afresh, without target frames or a selection.
    void showPosition(const game::TBoard& board);
    // Adds the target frame on `square` to the picture.
    void showTarget(std::int32_t square);
    // Marks the piece on `square` as the one whose targets show, until the next position.
    void showSelection(std::int32_t square);
    // Puts the keyboard cursor on the square at `column`, `row` (1..8), drawn or not as before.
    void placeCursor(int column, int row);

    [[nodiscard]] const game::TBoard& position() const { return position_; }
    [[nodiscard]] bool isTarget(std::int32_t square) const { return targets_.contains(square); }
    // The selected piece's square, or game::kNoSquare.
    [[nodiscard]] std::int32_t selectedSquare() const { return selected_; }
    // The cursor's column and row, 1..8.
    [[nodiscard]] QPoint cursor() const { return cursor_; }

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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The tests read the picture, and whether the cursor shows, through it.
    friend class FixtureAccess;

    void makePicture();
    void followDeviceRatio();
    void drawPicture();
    void redrawPicture();
    [[nodiscard]] QPointF pointerPosition(const QMouseEvent& event) const;
    [[nodiscard]] std::int32_t squareAt(const QMouseEvent& event) const;
    [[nodiscard]] std::int32_t cursorSquare() const;
    [[nodiscard]] bool moveCursorByKey(const QKeyEvent& event);
    void moveCursorTo(QPoint square, bool held);
    void pressAtCursor();
    [[nodiscard]] BoardAccessible* listeningReader();
    void reportNames();
    void reportFocus();

    // The picture as drawn so far, in device pixels (scale_ times the widget's size); null
    // before the first drawing.
    QImage picture_;
    // Device pixels to a logical pixel of the picture.
    qreal scale_ = 1.0;
    game::TBoard position_{};
    QList<std::int32_t> targets_;
    std::int32_t selected_ = game::kNoSquare;
    QPoint cursor_{4, 4};
    bool cursorShown_ = false;
    // While a key repeats, a screen reader hears the square where the cursor comes to rest.
    QTimer focusReport_;
    QElapsedTimer lastCursorKey_;
};
