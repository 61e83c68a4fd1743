#pragma once
// The node model that tracks (and the circuit diagram's wires) share: up to 200 nodes stored as
// offsets inside a reference extent, so that a moved or stretched bounds carries the nodes with
// it, or, while being edited, as absolute document points.
#include "platform/byte_stream.h"
#include "platform/types.h"

#include <array>
#include <cstdint>

namespace tsx {

constexpr int MaxPathNodes = 200;
constexpr uint8_t NoActiveNode = 216;

struct TNodePath
{
  int16_t NodeCount = 0;
  std::array<TPoint, MaxPathNodes> Nodes{};
  // Document position of each node inside the last reference rectangle (SetReferenceRect).
  std::array<TPoint, MaxPathNodes> CachedNodes{};
  TSize Extent{1, 1};
  bool NodesAbsolute = false;
  // The last node is the rubber band of a tool and is not drawn.
  bool PendingLastNode = false;
  uint8_t ActiveNode = NoActiveNode;

  // Nothing happens once the path holds 200 nodes.
  void AppendNode(TPoint p);
  // The node's document position for the bounds r (the node itself while absolute).
  TPoint NodeIn(const TRect& r, int i) const;
  // Every node becomes its document position in the bounds.
  void MakeAbsolute(const TRect& bounds);
  // The bounding box of the absolute nodes (at least 1 x 1); afterwards the nodes are offsets
  // in it, the extent is its size and both flags are clear.
  TRect FitToNodes();
  // Writes the cached positions for the reference rectangle.
  void CacheIn(const TRect& r);
  // Relative offsets scaled into an extent of the size (at least 1 x 1), so that they stand
  // where they did in a bounds of that size.
  void ScaleToExtent(TSize size);

  // Quarter turns and mirrors of the offsets within the extent.
  void TurnLeft();
  void TurnRight();
  void TurnHalf();
  void Mirror(bool flipX, bool flipY);

  // The smallest bounds a path is read with.
  static TRect AtLeastOneUnit(TRect r);

  // The record's fields: count, nodes, drawing width and width. Reading refuses a count outside
  // 0..200 and widths outside their limits as a damaged record (EAfxFileLoadFailed), and sets the
  // extent to the record's bounds, which must be at least 1 x 1.
  void Write(TStream& s, int16_t drawingWidth, int16_t width) const;
  void Read(TStream& s, const TRect& bounds, int16_t& drawingWidth, int16_t& width);
};

} // namespace tsx
