#pragma once
// Program-wide state of object drawing, set by the painting, printing and picture routines and
// read by the pen and brush operations of every object kind.
#include "platform/types.h"

#include <array>

namespace tsx {

struct TRatio
{
  int numerator = 1;
  int denominator = 1;
};

struct TDrawingState
{
  int DrawingLayer = 0;
  bool Printing = false;
  TRatio ResolutionRatioX;
  TRatio ResolutionRatioY;
  TRatio PrintScale;
  // Objects on a flagged layer keep their own colours (the application sets layer 0).
  std::array<bool, 18> LayerKeepsObjectColours{};
  TRect ClipRect;
  bool RotatingObjects = false;
  bool HideHandlesWhileRotating = true;
  bool SelectionBorder = false;
  bool OutlinePensReady = false;
  bool SolidDragOutline = false;
  // Set while a page paints a view's objects; groups read it while they draw their children.
  bool Painting = false;
};

TDrawingState& DrawingState();

} // namespace tsx
