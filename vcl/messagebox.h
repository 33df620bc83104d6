// The Windows message box, as far as the game asks for it: a question with Yes and No,
// shown without an owner window so that the other windows stay usable while it is open.
// The caller waits for the answer in a local event loop.
#pragma once

#include <QString>

namespace vcl {

inline constexpr unsigned MB_YESNO = 0x00000004;
inline constexpr unsigned MB_ICONQUESTION = 0x00000020;
inline constexpr unsigned MB_DEFBUTTON2 = 0x00000100;

inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Returns IDYES or IDNO. The box takes the keyboard focus when it shows; Esc and a close
// request leave it open, so only Yes and No answer it. A terminated application shows no box
// and gets IDNO.
int MessageBox(const QString& text, const QString& caption, unsigned flags);

}  // namespace vcl
