#pragma once
// Rectangle comparisons and the hit test of a point against a straight segment, in document units.
#include "platform/types.h"

#include <cstdint>

namespace tsx {

// In place: left <= right and top <= bottom afterwards.
inline void NormaliseRect(TRect& r)
{
  r = NormalizeRect(r);
}
constexpr bool RectsDiffer(const TRect& a, const TRect& b)
{
  return !(a == b);
}

// True when p lies within the tolerance's threshold (2 for tolerance 0, else 4 x tolerance + 11)
// of the line through a and b. For a slanted segment the distance is to the infinite line: the
// callers have already tested p against the segment's widened bounding rectangle. A horizontal
// or vertical segment, and a segment whose ends coincide, measure to the segment itself.
bool PointNearSegment(TPoint p, TPoint a, TPoint b, int32_t tolerance);

} // namespace tsx
