// The board picture as a widget: it paints a BoardState, the position with the frames of the
// squares a selected piece can move to, and reports presses, movements and releases of any
// mouse button as squares. The picture is kept as an image at the screen's resolution and painted
// unchanged, enabled or not; when the window goes to a screen of another density the image is made
// again and the same picture drawn on it.
//
// It takes the keyboard focus and plays from the keyboard through the same reports: the arrow
// keys, Home, End, Page Up and Page Down move a cursor over the 8 × 8 squares, Shift with an
// arrow (the arrow turned an eighth clockwise) and the numeric keypad's 7, 9, 1 and 3 (the
// corners of its arrow cross) move it diagonally, a square's name typed (a letter a to h, then a
// digit 1 to 8) takes it there, Space or Enter activate the cursor's square (the game decides
// whether that presses, releases or both), and Esc releases off the board while a piece is
// selected, which drops the selection. F1, P, N, M and L ask for a report in words; a cursor key
// that would leave the board says so. The cursor is drawn from the first key on, and no longer
// after a mouse press. A screen reader sees the board through BoardAccessible.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "boardstate.h"
#include "game.h"

class BoardAccessible;

class BoardView : public QWidget {
    Q_OBJECT
public:
    // What a key asks to be told: the keys (F1), where the pieces are (P), their count (N),
    // the moves of the side to move (M), the last message again (L).
    enum class Report { Keys, Pieces, Count, Moves, Last };
    Q_ENUM(Report)

    explicit BoardView(QWidget* parent = nullptr);

    // Puts the keyboard cursor on the square at `column`, `row` (1..8), drawn or not as before.
    void placeCursor(int column, int row);

    // What the picture shows.
    [[nodiscard]] const BoardState& state() const { return state_; }
    // The cursor's column and row, 1..8.
    [[nodiscard]] QPoint cursor() const { return cursor_; }

public slots:
    // Draws `state` afresh: its position and its target frames.
    void showState(const BoardState& state);

signals:
    // The square under the pointer (1..32, or game::kNoSquare off the dark squares).
    void pressed(std::int32_t square);
    void moved(std::int32_t square);
    void released(std::int32_t square);
    // Space or Enter on the cursor's square (game::kNoSquare on a light square).
    void activated(std::int32_t square);
    // Esc with a piece selected, before the release that drops the selection.
    void selectionDropping();
    // A key asks for `report`.
    void reportAsked(BoardView::Report report);
    // A cursor key would take the cursor off the board; for a held key, once the cursor rests.
    void edgeReached();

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
    // The picture's size and its top-left corner in the widget, in logical pixels.
    [[nodiscard]] QSizeF pictureSize() const;
    [[nodiscard]] QPointF pictureOrigin() const;
    [[nodiscard]] std::int32_t squareAt(const QMouseEvent& event) const;
    [[nodiscard]] std::int32_t cursorSquare() const;
    [[nodiscard]] bool moveCursorByKey(const QKeyEvent& event);
    [[nodiscard]] bool typeSquareName(const QKeyEvent& event);
    [[nodiscard]] bool askReport(const QKeyEvent& event);
    void moveCursorTo(QPoint square, bool held);
    void activateCursor();
    [[nodiscard]] BoardAccessible* listeningReader();
    void reportNames();
    void reportFocus();

    // The picture as drawn so far, in device pixels (scale_ times the widget's size); null
    // before the first drawing.
    QImage picture_;
    // Device pixels to a logical pixel of the picture.
    qreal scale_ = 1.0;
    BoardState state_;
    QPoint cursor_{4, 4};
    bool cursorShown_ = false;
    // While a key repeats, a screen reader hears the square where the cursor comes to rest.
    QTimer focusReport_;
    QElapsedTimer lastCursorKey_;
    // A held cursor key has pressed against the board's edge.
    bool edgePending_ = false;
    // The column of a square's name being typed (1..8), or 0.
    int typedColumn_ = 0;
};
