#pragma once
// What the grid mapping needs to know of a layout, read from its document once: obstacles, pads,
// tracks and boards with their layers, in page order, group children already placed.
#include "platform/types.h"

#include <vector>

namespace tsx {

enum class TRouteShapeKind {
  Area,  // any drawn shape: blocks every cell it touches
  Line,  // a drawn line: width as the line keeps it
  Track, // one segment of a copper track: width in document units
  Pad,   // a pad or via: its copper rectangle and drill hole
  Board  // a VazarAdiro: routes stay inside it
};

struct TRouteShape
{
  TRouteShapeKind kind = TRouteShapeKind::Area;
  int layer = 0;
  TRect rect;
  TPoint a, b;        // Line and Track ends
  int width = 0;      // Line and Track
  int holeRadius = 0; // Pad: 0 without a hole
};

struct TRouteLayout
{
  TPoint pageSize;
  std::vector<TRouteShape> shapes;
};

} // namespace tsx
