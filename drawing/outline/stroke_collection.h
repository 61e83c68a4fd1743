#pragma once
// The straight strokes one character's outline is turned into, contour by contour: strokes of one
// contour are consecutive and contours come in increasing order.
#include "platform/exceptions.h"
#include "platform/types.h"

#include <cstdint>
#include <vector>

namespace tsx {

// Coordinates in the outline's device pixels (y up), rounded to whole pixels.
struct TStroke
{
  int16_t contour = 0;
  int16_t x1 = 0, y1 = 0;
  int16_t x2 = 0, y2 = 0;
  friend bool operator==(const TStroke&, const TStroke&) = default;
};

class EListIndexError : public ETsxError
{
public:
  EListIndexError() : ETsxError("List index out of bounds") {}
};

class TStrokeCollection
{
public:
  int Count() const { return int(strokes_.size()); }
  void Add(const TStroke& s) { strokes_.push_back(s); }
  void Clear() { strokes_.clear(); }

  // 0 when empty, else the last stroke's contour + 1.
  int ContourCount() const;
  // -1 for a contour number outside 0 .. ContourCount - 1.
  int FirstStrokeOf(int contour) const;
  // -1 where FirstStrokeOf is -1.
  int StrokeCountOf(int contour) const;
  // Throws EListIndexError outside the list.
  TStroke GetStroke(int index) const;
  // The smallest rectangle holding every stroke's ends; (0, 0, 0, 0) when empty.
  TRect StrokeBounds() const;

private:
  std::vector<TStroke> strokes_;
};

} // namespace tsx
