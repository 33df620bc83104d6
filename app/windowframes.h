// The frames of the game's fixed-size windows: their title-bar buttons, and where they go,
// the main window in the middle of its screen and a dialog in the middle of the main window,
// each measured by its outer bounds (frame and title bar included).
#pragma once

class QWidget;

namespace windowframes {

enum class TitleButtons { CloseAndMinimise, CloseOnly };

// A fixed frame with the title bar's buttons given: on Windows the single border of a window
// that cannot be resized (no sizing border, no maximise button); a window without a minimise
// button is not left minimised, and where it must be, the window comes back from any
// maximising (WindowStateKeeper). The window keeps the size it gives itself.
void setFixedTitleButtons(QWidget* window, TitleButtons buttons);

// setFixedTitleButtons, with the window's size fixed at its client area as it is laid out now.
void setFixedFrame(QWidget* window, TitleButtons buttons);

// Places the window's outer bounds in the middle of its screen's available area; a window
// larger than that area goes to its top or left edge.
void centreOnScreen(QWidget* window);

// Whether the window's frame is known: a window manager has framed it and told its size.
bool frameKnown(const QWidget* window);

// Places the dialog's outer bounds in the middle of the owner's: first across, then down,
// each a move of its own; not clamped to the screen.
void centreOver(QWidget* dialog, const QWidget* owner);

}  // namespace windowframes
