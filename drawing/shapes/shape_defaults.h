#pragma once
// The program-wide pen and brush that every new shape takes (the fill is shared with new text
// objects), and whether new rectangles are rounded. The style dialogs keep them in the settings.
#include "platform/types.h"

#include <cstdint>

namespace tsx {

struct TShapeDefaults
{
  TColor PenColour = 0;
  int16_t PenWidth = 2;
  uint8_t PenStyle = 6; // solid, inside the frame
  TColor BrushColour = clNone;
  uint8_t BrushStyle = 0;
  bool Rounded = false;
};

TShapeDefaults& ShapeDefaults();
// Back to the values in force before any settings file is read.
void ResetShapeDefaults();

} // namespace tsx
