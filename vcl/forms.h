// Window frames and positions: fixed-size borders with the title-bar icons the forms ask
// for, centring on the desktop, and moving a dialog over another window by outer bounds.
#pragma once

#include <QRect>

class QWidget;

namespace vcl {

enum class TBorderIcons { SystemMenuAndMinimise, SystemMenuOnly };

// A single fixed border around the widget's current client size.
void SetFixedFrame(QWidget* form, TBorderIcons icons);

// The window's outer bounds on the screen: frame, title bar and menu bar included.
QRect OuterBounds(const QWidget* form);

// Places the window's outer bounds in the middle of its screen's desktop area.
void CenterOnDesktop(QWidget* form);

// Left := (owner width - dialog width) div 2 + owner left, then Top likewise, each as a move
// of its own; not clamped to the screen.
void MoveOver(QWidget* dialog, const QWidget* owner);

}  // namespace vcl
