/*
 * Holds the style for new texts and turns point sizes into canvas fonts, limiting every size
 * first.
 */
#include "drawing/text/text_style.h"

#include "platform/muldiv.h"

#include <algorithm>

namespace tsx {

TTextStyle& DefaultTextStyle()
{
  static TTextStyle style;
  return style;
}

int DrawnFontSize(int pointSize)
{
  return std::clamp(pointSize, MinDrawnFontSize, MaxDrawnFontSize);
}

TFont TextFont(const std::string& name, int pointSize, uint8_t style, int pixelsPerInch)
{
  TFont f;
  f.name = name;
  const int size = DrawnFontSize(pointSize);
  // Negative means em height: 10 points at 96 per inch gives -13. The height never reaches zero.
  f.height = -std::max(1, MulDiv(size, pixelsPerInch, 72));
  f.bold = style & fsBold;
  f.italic = style & fsItalic;
  f.underline = style & fsUnderline;
  f.strikeout = style & fsStrikeOut;
  return f;
}

} // namespace tsx
