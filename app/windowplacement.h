// Where the game's windows go: the main window in the middle of its screen, a dialog in the
// middle of the main window, each measured by its outer bounds (frame and title bar included).
#pragma once

class QWidget;

namespace windowplacement {

// Places the window's outer bounds in the middle of its screen's available area.
void centreOnScreen(QWidget* window);

// Places the dialog's outer bounds in the middle of the owner's: first across, then down,
// each a move of its own; not clamped to the screen.
void centreOver(QWidget* dialog, const QWidget* owner);

}  // namespace windowplacement
