#pragma once
// Turns a retraced walk into track and via pieces in document units: collinear steps merge, a track
// holds at most 200 nodes, and the ends land exactly on the connection's pad points.
#include "router/grid/grid_geometry.h"

#include <vector>

namespace tsx {

constexpr int MaxTrackPoints = 200;

// One piece made by a retrace: a track on one side, or a via (one point) through both.
struct TRoutedPiece
{
  bool via = false;
  int side = 0;
  std::vector<TPoint> points;
  friend bool operator==(const TRoutedPiece&, const TRoutedPiece&) = default;
};

class TRouteTrackBuilder
{
public:
  // `startPad` is where the walk begins, `finishPad` where it ends (exact document points).
  TRouteTrackBuilder(const TGridGeometry& geometry, TPoint startPad, TPoint finishPad);

  void AddTrackPoint(TGridCell cell, int code, int side);
  void PlaceRouteVia(TGridCell cell, int side);
  void FinishTrackAtPad(int side);
  void FlushTrackSegment(int side);

  // In the order made.
  const std::vector<TRoutedPiece>& Created() const { return FCreated; }
  std::vector<TRoutedPiece> TakeCreated() { return std::move(FCreated); }

private:
  const TGridGeometry& FGeometry;
  TPoint FStartPad;
  TPoint FFinishPad;
  std::vector<TPoint> FPoints;
  std::vector<int> FCodes;
  bool FStarted = false;
  std::vector<TRoutedPiece> FCreated;

  bool OnGrid(TPoint p) const;
  void Append(TPoint p, int code, int side);
};

} // namespace tsx
