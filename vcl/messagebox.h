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

// Returns IDYES or IDNO. A box closed by its close box or Escape answers IDNO, and so does a
// terminated application, which shows no box at all.
int MessageBox(const QString& text, const QString& caption, unsigned flags);

}  // namespace vcl
