#pragma once
// The desktop's system colours the framework's controls draw with, resolved from the
// application's palette each time they are drawn, and the shared colour routines.
#include "platform/qt_colour.h"
#include "platform/types.h"

#include <QColor>
#include <cstdint>

namespace tsx {

enum TSysColour {
  scBtnFace,
  scBtnShadow,
  scBtnHighlight,
  scBtnText,
  scWindowFrame,
  scWindow,
  scWindowText,
  scGrayText,
  scHighlight,
  scHighlightText,
};

QColor SysColour(TSysColour which);

// Colour planes times bits per pixel of the desktop, measured on the first call.
int16_t ScreenBitsPerPixel();

// The button face unless the new look is on a display of more than 256 colours; then the colour
// halfway between face and highlight.
QColor GetFaceHighlightColour();
QColor FaceHighlightColour(bool newShellLook, int bitsPerPixel, QColor face, QColor highlight);

} // namespace tsx
