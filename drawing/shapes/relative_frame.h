#pragma once
// Coordinates kept relative to an object's top-left in a reference frame (polygon nodes, text
// shape points, group members) and placed by scaling from that frame into a rectangle.
#include "platform/muldiv.h"
#include "platform/types.h"

namespace tsx {

// v scaled from the reference extent to extent. A reference extent of 0 cannot be scaled from:
// v is taken one to one.
constexpr int ScaleInFrame(int v, int extent, int reference)
{
  return reference != 0 ? MulDiv(v, extent, reference) : v;
}

// The relative point placed in r.
constexpr TPoint PlaceInFrame(TPoint p, const TRect& r, TPoint reference)
{
  return {r.left + ScaleInFrame(p.x, r.right - r.left, reference.x),
          r.top + ScaleInFrame(p.y, r.bottom - r.top, reference.y)};
}

} // namespace tsx
