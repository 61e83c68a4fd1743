#include "pcb/copper/node_path.h"

#include "drawing/shapes/relative_frame.h"
#include "framework/stream/persistent.h"
#include "framework/stream/stream_primitives.h"
#include "pcb/copper/pcb_units.h"
#include "platform/muldiv.h"

#include <algorithm>
#include <cstdint>

namespace tsx {

void TNodePath::AppendNode(TPoint p)
{
  if (NodeCount >= MaxPathNodes) return;
  Nodes[size_t(NodeCount++)] = p;
}

TPoint TNodePath::NodeIn(const TRect& r, int i) const
{
  const TPoint n = Nodes[size_t(i)];
  if (NodesAbsolute) return n;
  return {MulDiv(n.x, r.Width(), Extent.cx) + r.left, MulDiv(n.y, r.Height(), Extent.cy) + r.top};
}

void TNodePath::MakeAbsolute(const TRect& bounds)
{
  if (!NodesAbsolute)
    for (int i = 0; i < NodeCount; ++i)
      Nodes[size_t(i)] = NodeIn(bounds, i);
  NodesAbsolute = true;
}

TRect TNodePath::FitToNodes()
{
  PendingLastNode = false;
  TRect box;
  if (NodeCount > 0) box = {Nodes[0], Nodes[0]};
  for (int i = 1; i < NodeCount; ++i) {
    const TPoint n = Nodes[size_t(i)];
    box = {std::min(box.left, n.x), std::min(box.top, n.y), std::max(box.right, n.x),
           std::max(box.bottom, n.y)};
  }
  // Nodes beyond the largest frame from the top-left corner are pulled in to its edge: the
  // record holds their offsets in 16-bit words.
  box = LimitFrame(box, box);
  for (int i = 0; i < NodeCount; ++i) {
    TPoint& n = Nodes[size_t(i)];
    n = {std::clamp(n.x, box.left, box.right), std::clamp(n.y, box.top, box.bottom)};
  }
  box = AtLeastOneUnit(box);
  Extent = {box.Width(), box.Height()};
  for (int i = 0; i < NodeCount; ++i)
    Nodes[size_t(i)] = Nodes[size_t(i)] - box.TopLeft();
  NodesAbsolute = false;
  return box;
}

void TNodePath::CacheIn(const TRect& r)
{
  for (int i = 0; i < NodeCount; ++i)
    CachedNodes[size_t(i)] = NodeIn(r, i);
}

void TNodePath::ScaleToExtent(TSize size)
{
  size = {std::max(size.cx, 1), std::max(size.cy, 1)};
  if (NodesAbsolute || (size.cx == Extent.cx && size.cy == Extent.cy)) return;
  for (int i = 0; i < NodeCount; ++i) {
    TPoint& n = Nodes[size_t(i)];
    n = {MulDiv(n.x, size.cx, Extent.cx), MulDiv(n.y, size.cy, Extent.cy)};
  }
  Extent = size;
}

TRect TNodePath::AtLeastOneUnit(TRect r)
{
  // Grown towards the inside of the coordinate range, which ends at the 16-bit limit.
  if (r.right - r.left < 1) {
    if (r.left < INT16_MAX)
      r.right = r.left + 1;
    else
      r.left = r.right - 1;
  }
  if (r.bottom - r.top < 1) {
    if (r.top < INT16_MAX)
      r.bottom = r.top + 1;
    else
      r.top = r.bottom - 1;
  }
  return r;
}

void TNodePath::TurnLeft()
{
  for (int i = 0; i < NodeCount; ++i) {
    const TPoint n = Nodes[size_t(i)];
    Nodes[size_t(i)] = {n.y, Extent.cx - n.x};
  }
  // The offsets swap axes, so the extent does too (the same as the bounds' size unless the
  // bounds were stretched, where the bounds' size would distort the track).
  Extent = {Extent.cy, Extent.cx};
}

void TNodePath::TurnRight()
{
  for (int i = 0; i < NodeCount; ++i) {
    const TPoint n = Nodes[size_t(i)];
    Nodes[size_t(i)] = {Extent.cy - n.y, n.x};
  }
  Extent = {Extent.cy, Extent.cx};
}

void TNodePath::TurnHalf()
{
  Mirror(true, true);
}

void TNodePath::Mirror(bool flipX, bool flipY)
{
  for (int i = 0; i < NodeCount; ++i) {
    TPoint& n = Nodes[size_t(i)];
    if (flipX) n.x = Extent.cx - n.x;
    if (flipY) n.y = Extent.cy - n.y;
  }
}

void TNodePath::Write(TStream& s, int16_t drawingWidth, int16_t width) const
{
  WriteStreamWord(s, uint16_t(NodeCount));
  for (int i = 0; i < NodeCount; ++i)
    WriteStreamPoint(s, Nodes[size_t(i)]);
  WriteStreamWord(s, uint16_t(drawingWidth));
  WriteStreamWord(s, uint16_t(width));
}

void TNodePath::Read(TStream& s, const TRect& bounds, int16_t& drawingWidth, int16_t& width)
{
  // The offsets are scaled by the bounds' size: a flat or inverted bounds cannot hold a path
  // (a path's own bounds are never made so, AtLeastOneUnit), and the offsets of a larger frame
  // than a record holds were written wrapped.
  if (bounds.Width() < 1 || bounds.Height() < 1 || !FitsFrame(bounds)) throw EAfxFileLoadFailed();
  const auto count = int16_t(ReadStreamWord(s));
  if (count < 0 || count > MaxPathNodes) throw EAfxFileLoadFailed();
  NodeCount = count;
  for (int i = 0; i < count; ++i)
    Nodes[size_t(i)] = ReadStreamPoint(s);
  drawingWidth = int16_t(ReadStreamWord(s));
  width = int16_t(ReadStreamWord(s));
  // Widths beyond the dialogs' limits would make pens of thousands of pixels.
  if (drawingWidth < 0 || drawingWidth > ThouToWidthUnits(MaxTrackWidth) || width < 0 ||
      width > MaxTrackWidth)
    throw EAfxFileLoadFailed();
  Extent = {bounds.Width(), bounds.Height()};
  NodesAbsolute = PendingLastNode = false;
  ActiveNode = NoActiveNode;
}

} // namespace tsx
