/*
 * Answers contour questions from one flat stroke list: no index is kept, so a contour's start is
 * searched for and its length is the distance to the next start.
 */
#include "drawing/outline/stroke_collection.h"

#include <algorithm>

namespace tsx {

int TStrokeCollection::ContourCount() const
{
  return strokes_.empty() ? 0 : strokes_.back().contour + 1;
}

int TStrokeCollection::FirstStrokeOf(int contour) const
{
  if (contour < 0 || contour >= ContourCount()) return -1;
  // Stops at the first contour number not below the one asked for, so a contour without strokes
  // answers where the next one begins: with strokes of contours 0, 0, 2, contour 1 gives index 2
  // and StrokeCountOf gives 2 - 2 = 0.
  const auto it = std::find_if(strokes_.begin(), strokes_.end(),
                               [contour](const TStroke& s) { return s.contour >= contour; });
  return int(it - strokes_.begin());
}

int TStrokeCollection::StrokeCountOf(int contour) const
{
  const int first = FirstStrokeOf(contour);
  if (first < 0) return -1;
  const int next = contour + 1 < ContourCount() ? FirstStrokeOf(contour + 1) : Count();
  return next - first;
}

TStroke TStrokeCollection::GetStroke(int index) const
{
  if (index < 0 || index >= Count()) throw EListIndexError();
  return strokes_[size_t(index)];
}

TRect TStrokeCollection::StrokeBounds() const
{
  if (strokes_.empty()) return {};
  TRect b{32767, 32767, -32767, -32767};
  for (const TStroke& s : strokes_) {
    b.left = std::min({b.left, int(s.x1), int(s.x2)});
    b.right = std::max({b.right, int(s.x1), int(s.x2)});
    b.top = std::min({b.top, int(s.y1), int(s.y2)});
    b.bottom = std::max({b.bottom, int(s.y1), int(s.y2)});
  }
  return b;
}

} // namespace tsx
