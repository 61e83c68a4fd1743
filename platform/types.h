#pragma once
// Points, rectangles and colours as the drawing and document code use them (GDI conventions: a
// rectangle's right and bottom edges lie just outside it).
#include <algorithm>
#include <cstdint>

namespace tsx {

struct TPoint
{
  int x = 0;
  int y = 0;
  constexpr TPoint() = default;
  constexpr TPoint(int ax, int ay) : x(ax), y(ay) {}
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
  constexpr TPoint operator+(TPoint o) const { return {x + o.x, y + o.y}; }
  constexpr TPoint operator-(TPoint o) const { return {x - o.x, y - o.y}; }
};

struct TSize
{
  int cx = 0;
  int cy = 0;
  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

struct TRect
{
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr TRect() = default;
  constexpr TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  constexpr TRect(TPoint tl, TPoint br) : left(tl.x), top(tl.y), right(br.x), bottom(br.y) {}
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr TPoint TopLeft() const { return {left, top}; }
  constexpr TPoint BottomRight() const { return {right, bottom}; }
};

// Colours are 0x00BBGGRR; -1 means none (no fill, no background).
using TColor = int32_t;
constexpr TColor clNone = -1;
constexpr TColor RGB(int r, int g, int b)
{
  return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(TColor c)
{
  return c & 0xFF;
}
constexpr int GetGValue(TColor c)
{
  return (c >> 8) & 0xFF;
}
constexpr int GetBValue(TColor c)
{
  return (c >> 16) & 0xFF;
}

// Document coordinates are stored as signed 16-bit words; values that would leave the range are
// clamped, never wrapped, so a far drag cannot fold an object to the other side of the page.
constexpr int16_t ClampToInt16(long long v)
{
  return int16_t(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
}
constexpr TPoint ClampPoint(TPoint p)
{
  return {ClampToInt16(p.x), ClampToInt16(p.y)};
}
constexpr TRect ClampRect(TRect r)
{
  return {ClampToInt16(r.left), ClampToInt16(r.top), ClampToInt16(r.right), ClampToInt16(r.bottom)};
}

// The GDI rectangle helpers the drawing code relies on.
constexpr bool IsRectEmpty(const TRect& r)
{
  return r.right <= r.left || r.bottom <= r.top;
}
// A point is inside when left <= x < right and top <= y < bottom.
constexpr bool PtInRect(const TRect& r, TPoint p)
{
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
constexpr TRect NormalizeRect(TRect r)
{
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}
constexpr TRect OffsetRect(TRect r, int dx, int dy)
{
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
constexpr TRect InflateRect(TRect r, int dx, int dy)
{
  return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}
// Empty rectangles take no part in a union, as with UnionRect.
constexpr TRect UnionRect(const TRect& a, const TRect& b)
{
  if (IsRectEmpty(a)) return IsRectEmpty(b) ? TRect() : b;
  if (IsRectEmpty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}
// Returns false (and an empty rectangle) when the two do not overlap.
constexpr bool IntersectRect(TRect& dst, const TRect& a, const TRect& b)
{
  TRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
  if (IsRectEmpty(r)) {
    dst = TRect();
    return false;
  }
  dst = r;
  return true;
}

} // namespace tsx
