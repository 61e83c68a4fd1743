/*
 * Turns the cells of a walk into tracks and vias, gathering points and their arrival codes in step
 * until a via, a full track or the end of the walk flushes them into one ordered list. The last
 * track needs an explicit flush.
 */
#include "router/search/route_track_builder.h"

#include <QtGlobal>
#include <cstdlib>

namespace tsx {

TRouteTrackBuilder::TRouteTrackBuilder(const TGridGeometry& geometry, TPoint startPad,
                                       TPoint finishPad)
    : FGeometry(geometry), FStartPad(startPad), FFinishPad(finishPad)
{
}

bool TRouteTrackBuilder::OnGrid(TPoint p) const
{
  const TPoint g = FGeometry.FromGridPoint(FGeometry.ToGridPoint(p));
  return std::abs(g.x - p.x) <= 2 && std::abs(g.y - p.y) <= 2;
}

void TRouteTrackBuilder::Append(TPoint p, int code, int side)
{
  if (int(FPoints.size()) == MaxTrackPoints) {
    // Consecutive tracks share the node where one ends and the next begins.
    const TPoint last = FPoints.back();
    const int lastCode = FCodes.back();
    FlushTrackSegment(side);
    FPoints.push_back(last);
    FCodes.push_back(lastCode);
  }
  FPoints.push_back(p);
  FCodes.push_back(code);
}

void TRouteTrackBuilder::AddTrackPoint(TGridCell cell, int code, int side)
{
  if (!FStarted) {
    if (!OnGrid(FStartPad)) Append(FStartPad, 0, side);
    FStarted = true;
  }
  const TPoint p = FGeometry.CellCentre(cell);
  // A repeated code means the line runs straight on, so its end is moved: codes 0, 3, 3, 3 leave
  // two points. The size test keeps a track's first point, such as an off-grid pad with code 0,
  // from being overwritten by a first cell that also has code 0.
  if (FPoints.size() > 1 && code == FCodes.back()) {
    FPoints.back() = p;
    return;
  }
  Append(p, code, side);
}

void TRouteTrackBuilder::PlaceRouteVia(TGridCell cell, int side)
{
  FlushTrackSegment(side);
  FCreated.push_back({true, side, {FGeometry.CellCentre(cell)}});
}

void TRouteTrackBuilder::FinishTrackAtPad(int side)
{
  if (OnGrid(FFinishPad)) return;
  AddTrackPoint(FGeometry.CellAt(FFinishPad), 0, side);
  // Bypasses AddTrackPoint, which would see code 0 repeated and move the cell's point onto the pad
  // instead of adding one.
  Append(FFinishPad, 0, side);
}

void TRouteTrackBuilder::FlushTrackSegment(int side)
{
  if (FPoints.size() > 1)
    FCreated.push_back({false, side, FPoints});
  else if (FPoints.size() == 1)
    qWarning("(5) error: ignoring track with 1 segment");
  FPoints.clear();
  FCodes.clear();
}

} // namespace tsx
