// Window frames and positions: fixed-size borders with the title-bar icons the forms ask
// for, centring on the desktop, moving a dialog over another window by outer bounds, and
// showing a dialog modally.
#pragma once

#include <QRect>

class QDialog;
class QWidget;

namespace vcl {

enum class TBorderIcons { SystemMenuAndMinimise, SystemMenuOnly };

// A single fixed border around the widget's current client size.
void SetFixedFrame(QWidget* form, TBorderIcons icons);

// The window's outer bounds on the screen: frame, title bar and menu bar included.
QRect OuterBounds(const QWidget* form);

// Places the window's outer bounds (its frame as the platform reports it now) in the middle of
// its screen's desktop area; in a direction it does not fit, at the area's start.
void CenterOnDesktop(QWidget* form);

// Left := (owner width - dialog width) div 2 + owner left, then Top likewise, each as a move
// of its own; not clamped to the screen.
void MoveOver(QWidget* dialog, const QWidget* owner);

// Shows the dialog modally and returns its result once it has closed, by whatever way. Then
// `owner` has the keyboard again, with or without a window manager (without one, X would
// leave the focus on the root window).
int ShowModal(QDialog* dialog, QWidget* owner);

// Makes the dialog's window transient for the owner's, the dialog staying a window without a
// parent widget: a window manager, or a compositor that places windows itself (Wayland's),
// keeps it over the owner. Its position is left as it is.
void SetTransientFor(QWidget* dialog, const QWidget* owner);

}  // namespace vcl
