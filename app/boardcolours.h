// The colours of the board picture, shared by the drawing and the tests that read it.
#pragma once

#include <QRgb>

namespace boardcolours {

inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kGray = 0xFF808080;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kYellow = 0xFFFFFF00;
// The keyboard cursor's, which no other part of the picture uses.
inline constexpr QRgb kBlue = 0xFF0080FF;

}  // namespace boardcolours
