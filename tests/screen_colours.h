// Pixel colours (0xRRGGBB) that the screen tests look for, and the flags they pass as on and off.
#pragma once

inline constexpr int Black = 0x000000, White = 0xFFFFFF, Red = 0xFF0000, Blue = 0x0000FF;
// The face of buttons and boxes, the grey of a field that takes no input, the yellowish white behind
// an editable area.
inline constexpr int Face = 0xD4D0C8, Grey = 0xBEBEBE, Background = 0xFFFBF0;
inline constexpr int on = 1, off = 0;
