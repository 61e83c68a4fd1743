#pragma once
// Coordinates kept relative to an object's top-left in a reference frame (polygon nodes, text
// shape points, group members) and placed by scaling from that frame into a rectangle.
#include "platform/muldiv.h"
#include "platform/types.h"

#include <cstdint>
#include <span>

namespace tsx {

// The widest and tallest a reference frame is: the record holds the coordinates relative to it
// (a polygon's nodes, a group's members) in 16-bit words, and the frame is kept in 16 bits.
constexpr int MaxFrameExtent = INT16_MAX;

// What the commands that gather objects into one (Group, Make Symbol) say when their bounds
// would need a larger frame.
inline constexpr const char* FrameTooLargeMessage =
    "These objects lie too far apart to be gathered into one: it can be at most 32767 units wide "
    "and high.";

// Whether a frame of the rectangle's size can be held (a loaded record's bounds).
constexpr bool FitsFrame(const TRect& r)
{
  return r.right - r.left <= MaxFrameExtent && r.bottom - r.top <= MaxFrameExtent;
}

// r (normalised, in the coordinate range) no wider or taller than a frame can be: the edges that
// moved from `previous` stop at the limit, as a handle drag does, and those that stayed keep their
// place.
constexpr TRect LimitFrame(TRect r, const TRect& previous)
{
  r = ClampRect(NormalizeRect(r));
  if (r.right - r.left > MaxFrameExtent) {
    if (r.left != previous.left)
      r.left = r.right - MaxFrameExtent;
    else
      r.right = r.left + MaxFrameExtent;
  }
  if (r.bottom - r.top > MaxFrameExtent) {
    if (r.top != previous.top)
      r.top = r.bottom - MaxFrameExtent;
    else
      r.bottom = r.top + MaxFrameExtent;
  }
  return r;
}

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

// Every point scaled from the reference frame into a frame of the size.
inline void ScaleToFrame(std::span<TPoint> points, TPoint reference, TPoint size)
{
  for (TPoint& p : points)
    p = {ScaleInFrame(p.x, size.x, reference.x), ScaleInFrame(p.y, size.y, reference.y)};
}

enum class TFrameTurn { Left, Right, Half };
// Every point turned within the reference frame (the frame itself turns with it).
inline void TurnInFrame(std::span<TPoint> points, TPoint reference, TFrameTurn turn)
{
  for (TPoint& p : points)
    switch (turn) {
    case TFrameTurn::Left:
      p = {p.y, reference.x - p.x};
      break;
    case TFrameTurn::Right:
      p = {reference.y - p.y, p.x};
      break;
    case TFrameTurn::Half:
      p = {reference.x - p.x, reference.y - p.y};
      break;
    }
}

inline void MirrorInFrame(std::span<TPoint> points, TPoint reference, bool flipX, bool flipY)
{
  for (TPoint& p : points) {
    if (flipX) p.x = reference.x - p.x;
    if (flipY) p.y = reference.y - p.y;
  }
}

} // namespace tsx
