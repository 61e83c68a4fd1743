/*
 * Maps the control colours onto roles of the application's palette, read afresh on each call, and
 * derives a softened button face from two of them. The depth of the primary screen is measured
 * once and kept, while the blending routine takes all its inputs as arguments and so depends on no
 * state.
 */
#include "framework/controls/system_colours.h"

#include "framework/app/shell_look.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>

namespace tsx {

namespace {
// Negative until the depth has been measured.
int16_t BitsPerPixelCache = -1;
}

QColor SysColour(TSysColour which)
{
  const QPalette pal = QApplication::palette();
  switch (which) {
  case scBtnFace:
    return pal.color(QPalette::Button);
  case scBtnShadow:
    return pal.color(QPalette::Dark);
  case scBtnHighlight:
    return pal.color(QPalette::Light);
  case scBtnText:
    return pal.color(QPalette::ButtonText);
  case scWindowFrame:
    return pal.color(QPalette::Shadow);
  case scWindow:
    return pal.color(QPalette::Base);
  case scWindowText:
    return pal.color(QPalette::Text);
  case scGrayText:
    return pal.color(QPalette::Disabled, QPalette::Text);
  case scHighlight:
    return pal.color(QPalette::Highlight);
  case scHighlightText:
    return pal.color(QPalette::HighlightedText);
  }
  return pal.color(QPalette::Button);
}

int16_t ScreenBitsPerPixel()
{
  if (BitsPerPixelCache < 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    BitsPerPixelCache = int16_t(screen ? screen->depth() : 24);
  }
  return BitsPerPixelCache;
}

QColor FaceHighlightColour(bool newShellLook, int bitsPerPixel, QColor face, QColor highlight)
{
  if (!newShellLook || bitsPerPixel <= 8) return face;
  // Integer halving: a highlight of 255 over a face of 192 gives 255 - 63 / 2 = 224, since 31.5 is
  // cut to 31.
  auto half = [](int h, int f) { return std::clamp(h - (h - f) / 2, 0, 255); };
  return QColor(half(highlight.red(), face.red()), half(highlight.green(), face.green()),
                half(highlight.blue(), face.blue()));
}

QColor GetFaceHighlightColour()
{
  return FaceHighlightColour(NewShellLook, ScreenBitsPerPixel(), SysColour(scBtnFace),
                             SysColour(scBtnHighlight));
}

} // namespace tsx
