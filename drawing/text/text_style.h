#pragma once
// The font of a text object and the style that new texts take, and the canvas font a point size
// gives at a device resolution.
#include "platform/canvas.h"

#include <cstdint>
#include <string>

namespace tsx {

// FontStyle bits.
constexpr uint8_t fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;
constexpr uint8_t FontStyleMask = fsBold | fsItalic | fsUnderline | fsStrikeOut;

// Alignment values (never stored).
constexpr uint8_t taTextLeft = 0, taTextCentre = 1, taTextRight = 2;

constexpr size_t FontNameCapacity = 31;
constexpr size_t TextCapacity = 255;

// Point sizes beyond these are drawn and measured at the nearest one: a size read from a file is
// any 16-bit value, and neither a negative size nor a page-sized glyph means anything.
constexpr int MinDrawnFontSize = 1, MaxDrawnFontSize = 999;

// The size a text of the point size is drawn and measured at.
int DrawnFontSize(int pointSize);

// Screen pixels per inch; fixed, as the platform layer's logical resolution.
constexpr int ScreenPixelsPerInch = 96;
// Document units of a screen pixel of a text measured at 100 per cent, as its bounds are.
constexpr int TextUnitsPerPixel = 10;
// TextOut moves on after a TAB to the next multiple of this many pixels from where the text
// starts (the canvas's tab stops).
constexpr int TextTabStopPixels = 80;

struct TTextStyle
{
  std::string FontName = "Arial";
  int16_t FontSize = 10;
  uint8_t FontStyle = 0;
  uint8_t Alignment = taTextLeft;
  TColor TextColour = 0;
};

// The style new text objects take; "Arial", 10, regular, left, black until changed.
TTextStyle& DefaultTextStyle();

// The canvas font of a point size at the device's pixels per inch (the em height in pixels, as
// the class library's font size gave it).
TFont TextFont(const std::string& name, int pointSize, uint8_t style, int pixelsPerInch);

} // namespace tsx
