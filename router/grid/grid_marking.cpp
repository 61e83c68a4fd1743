/*
 * Turns a layout into open and blocked cells and records which shapes blocked each cell, so that a
 * net can later enter the keep-out of its own pads but not that of others. The steps build on each
 * other: boards first, since opening a board's inside erases the holes there, then the existing
 * objects, the ends of every connection, the pad areas, and last the check of an end. WriteCell
 * keeps grid and record in step; only the board fill and the ends go round it.
 */
#include "router/grid/grid_marking.h"

#include "platform/muldiv.h"
#include "router/router_errors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tsx {

namespace {

// The track width in document units of a width in thou.
int ThouToUnits(int thou)
{
  return MulDiv(thou, DocUnitsPerInch, 1000);
}

// Half a width in document units, rounded up: a 0.040" track (37 units) reaches 18.5 units from
// its centre line, and a keep-out of 18 would leave half a unit less than the gap.
int HalfWidth(int units)
{
  return (units + 1) / 2;
}

// Clamping t makes the distance beyond an end the distance to that end: from (130, 40) to the
// segment (0, 0)-(100, 0), t is 1.3, cut to 1, and the answer is 50. A segment of no length is
// measured as a point.
double SegmentDistance(TPoint p, TPoint a, TPoint b)
{
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return std::sqrt(ex * ex + ey * ey);
}

} // namespace

TGridMarker::TGridMarker(TRouteGrid& grid, const TGridGeometry& geometry, const TPassLayout& pass)
    : FGrid(grid), FGeometry(geometry), FPass(pass),
      FBlockers(size_t(2) * grid.Rows() * grid.Columns())
{
}

// Opening a cell forgets its blockers. A shape that marks a cell twice, as a pad can with keep-out
// and hole, is entered once; a third shape turns both entries into ManyBlockers, which no later
// shape changes back.
void TGridMarker::WriteCell(int row, int column, int side, TCellWord word)
{
  FGrid.SetCell(row, column, side, word);
  TBlockers& b = Blockers(row, column, side);
  if (!(word & HoleBit))
    b = {};
  else if (b.first == NoBlocker)
    b.first = FMarking;
  else if (b.first == FMarking || b.second == FMarking)
    return;
  else if (b.second == NoBlocker)
    b.second = FMarking;
  else
    b = {ManyBlockers, ManyBlockers};
}

bool TGridMarker::BlockedForNet(int row, int column, int side, int16_t net) const
{
  const TBlockers& b = Blockers(row, column, side);
  for (const int32_t shape : {b.first, b.second}) {
    if (shape == NoBlocker) continue;
    // Negative marks and shapes without a pad net close the cell to each net; until PrepareEnds
    // has sized FPadNets, that holds for any shape.
    if (shape < 0 || size_t(shape) >= FPadNets.size() || FPadNets[size_t(shape)] != net)
      return true;
  }
  return false;
}

TRouteGrid TGridMarker::SizedGrid(const TGridGeometry& geometry, TPoint pageSize)
{
  const TPoint g = geometry.ToGridPoint(pageSize);
  if (pageSize.x <= 0 || pageSize.y <= 0) throw ERouteGridError("Out of memory");
  // Column 0 is centred on the page's edge, so 10 inches at 10 cells an inch take columns 0 to
  // 100.
  return TRouteGrid(g.y + 1, g.x + 1);
}

void TGridMarker::MarkCellRect(const TRect& r, bool side1, bool side0, TCellWord word,
                               bool anyOverlap)
{
  // ToGridPoint rounds to the nearest centre, so moving the edges half a cell inwards keeps only
  // centres inside r, and outwards adds centres up to about a cell beyond it. At pitch 100 a left
  // edge at 200 starts at column 3 (centre 274) or at column 2 (centre 183). Inwards, a rectangle
  // too narrow to hold a centre marks nothing.
  const int h = anyOverlap ? -FGeometry.CellFraction(50) : FGeometry.CellFraction(50);
  const TPoint from = FGeometry.ToGridPoint({r.left + h, r.top + h});
  const TPoint to = FGeometry.ToGridPoint({r.right - h, r.bottom - h});
  if (to.x < 0 || to.y < 0 || from.x >= FGrid.Columns() || from.y >= FGrid.Rows()) return;
  const int c0 = std::max(from.x, 0), r0 = std::max(from.y, 0);
  const int c1 = std::min(to.x, FGrid.Columns() - 1), r1 = std::min(to.y, FGrid.Rows() - 1);
  for (int row = r0; row <= r1; ++row)
    for (int column = c0; column <= c1; ++column) {
      if (side1) WriteCell(row, column, 1, word);
      if (side0) WriteCell(row, column, 0, word);
    }
}

void TGridMarker::MarkSegmentCells(TPoint p1, TPoint p2, int width, bool side1, bool side0,
                                   bool isTrack)
{
  if (isTrack) {
    // A track blocks every cell whose centre a new track could not pass through without coming
    // closer than the least gap, and at least those within half a cell, so that no move between
    // two open cells can cross it.
    const double reach =
        std::max(FGeometry.CellFraction(50),
                 HalfWidth(width) + HalfWidth(ThouToUnits(FPass.trackWidth)) + MinCopperGap);
    // The box only limits the cells tried; the distance test decides. For an existing track of 37
    // units and new tracks of 40 thou, reach is 19 + 19 + 10 = 48 at pitch 100.
    const int m = int(std::ceil(reach));
    const TPoint lo = FGeometry.ToGridPoint({std::min(p1.x, p2.x) - m, std::min(p1.y, p2.y) - m});
    const TPoint hi = FGeometry.ToGridPoint({std::max(p1.x, p2.x) + m, std::max(p1.y, p2.y) + m});
    for (int row = std::max(lo.y, 0); row <= std::min(hi.y, FGrid.Rows() - 1); ++row)
      for (int column = std::max(lo.x, 0); column <= std::min(hi.x, FGrid.Columns() - 1); ++column)
        if (SegmentDistance(FGeometry.CellCentre({row, column}), p1, p2) <= reach) {
          if (side1) WriteCell(row, column, 1, HoleBit);
          if (side0) WriteCell(row, column, 0, HoleBit);
        }
    return;
  }
  if (p1.x == p2.x || p1.y == p2.y) {
    // Lines along an axis are widened by twice their width on each side; one of width 0 still
    // blocks the cells about it.
    const int grow = 2 * width;
    MarkCellRect({std::min(p1.x, p2.x) - grow, std::min(p1.y, p2.y) - grow,
                  std::max(p1.x, p2.x) + grow, std::max(p1.y, p2.y) + grow},
                 side1, side0, HoleBit, true);
    return;
  }
  const int c = FGeometry.FromGridPoint({1, 1}).x / 2;
  // For slanting lines t is the greatest distance at which a centre is blocked: at pitch 100, c is
  // 45 and a width of 10 gives 27.
  const int t = width == 0 ? 0 : (width + c) / 2;
  const int m = MulDiv(t, 7, 4);
  const TPoint lo = FGeometry.ToGridPoint({std::min(p1.x, p2.x) - m, std::min(p1.y, p2.y) - m});
  const TPoint hi = FGeometry.ToGridPoint({std::max(p1.x, p2.x) + m, std::max(p1.y, p2.y) + m});
  for (int row = std::max(lo.y, 0); row <= std::min(hi.y, FGrid.Rows() - 1); ++row)
    for (int column = std::max(lo.x, 0); column <= std::min(hi.x, FGrid.Columns() - 1); ++column)
      if (SegmentDistance(FGeometry.CellCentre({row, column}), p1, p2) <= t) {
        if (side1) WriteCell(row, column, 1, HoleBit);
        if (side0) WriteCell(row, column, 0, HoleBit);
      }
}

void TGridMarker::MarkBoards(const TRouteLayout& layout)
{
  if (!FPass.useBoards) return;
  bool first = true;
  const int margin = FGeometry.CellFraction(100);
  for (const TRouteShape& s : layout.shapes) {
    if (s.kind != TRouteShapeKind::Board) continue;
    if (first) {
      // Done only before the first board, or a second board would close the first again. FillCells
      // bypasses WriteCell, so the blockers are set by hand. A layout without boards leaves the
      // whole grid open.
      FGrid.FillCells(HoleBit);
      std::fill(FBlockers.begin(), FBlockers.end(), TBlockers{OutsideBoards, NoBlocker});
    }
    first = false;
    MarkCellRect(
        {s.rect.left + margin, s.rect.top + margin, s.rect.right - margin, s.rect.bottom - margin},
        true, true, 0, false);
  }
}

std::pair<bool, bool> TGridMarker::SidesOf(int layer) const
{
  if (FPass.bothSides) return {layer == 8 || layer == 9, layer == 4 || layer == 9};
  // With one routed layer both sides answer alike, so the two planes get the same blockers and
  // IsEndClear need look at side 0 only.
  const bool both = layer == FPass.singleLayer || layer == 9;
  return {both, both};
}

int TGridMarker::PadKeepOut() const
{
  return std::max(FGeometry.CellFraction(FPass.clearancePercent),
                  HalfWidth(ThouToUnits(FPass.trackWidth)) + MinCopperGap);
}

void TGridMarker::MarkExistingObjects(const TRouteLayout& layout)
{
  const int half = FGeometry.CellFraction(50), cell = FGeometry.CellFraction(100);
  for (size_t i = 0; i < layout.shapes.size(); ++i) {
    const TRouteShape& s = layout.shapes[i];
    FMarking = int32_t(i);
    const auto [side1, side0] = SidesOf(s.layer);
    const bool routed = side1 || side0;
    switch (s.kind) {
    case TRouteShapeKind::Area:
      if (routed) MarkCellRect(s.rect, side1, side0, HoleBit, true);
      break;
    case TRouteShapeKind::Line:
      if (routed) MarkSegmentCells(s.a, s.b, s.width, side1, side0, false);
      break;
    case TRouteShapeKind::Track:
      if (routed) MarkSegmentCells(s.a, s.b, s.width, side1, side0, true);
      break;
    case TRouteShapeKind::Pad: {
      const int g = PadKeepOut();
      MarkCellRect({s.rect.left - g, s.rect.top - g, s.rect.right + g, s.rect.bottom + g}, side1,
                   side0, HoleBit, false);
      const int r = s.holeRadius;
      const TPoint c{s.rect.left + (s.rect.right - s.rect.left) / 2,
                     s.rect.top + (s.rect.bottom - s.rect.top) / 2};
      int e = r;
      if (cell > 0 && r % cell >= half) e += half;
      // MarkCellRect adds this half cell back, so a radius of 20 reaches 20 units from the centre.
      // The hole is marked on both sides whatever the pad's layer.
      e -= half;
      MarkCellRect({c.x - e, c.y - e, c.x + e, c.y + e}, true, true, HoleBit, true);
      break;
    }
    case TRouteShapeKind::Board:
      break;
    }
  }
  FMarking = ManyBlockers;
}

int TGridMarker::FindPadShapeAt(const TRouteLayout& layout, TPoint p) const
{
  for (size_t i = 0; i < layout.shapes.size(); ++i) {
    const TRouteShape& s = layout.shapes[i];
    if (s.kind != TRouteShapeKind::Pad) continue;
    const TPoint c{s.rect.left + (s.rect.right - s.rect.left) / 2,
                   s.rect.top + (s.rect.bottom - s.rect.top) / 2};
    if (std::abs(c.x - p.x) > 10 || std::abs(c.y - p.y) > 10) continue;
    const auto [side1, side0] = SidesOf(s.layer);
    if (side1 || side0) return int(i);
  }
  return -1;
}

TCellArea TGridMarker::PadArea(const TRouteShape& s) const
{
  // Only the pad's own cells: the keep-out beyond them may reach other pads' cells, which the
  // net must not take for its own.
  const int g = FGeometry.CellFraction(FPass.clearancePercent);
  const TPoint a = FGeometry.ToGridPoint({s.rect.left - g, s.rect.top - g});
  const TPoint b = FGeometry.ToGridPoint({s.rect.right + g, s.rect.bottom + g});
  return TCellArea{a.y, a.x, b.y, b.x};
}

bool TGridMarker::IsInsideBoard(const TGridGeometry& geometry, const TRouteLayout& layout, TPoint p)
{
  bool any = false;
  // The same one-cell margin as in MarkBoards. A layout without boards counts each point as
  // inside.
  const int m = geometry.CellFraction(100);
  for (const TRouteShape& s : layout.shapes) {
    if (s.kind != TRouteShapeKind::Board) continue;
    any = true;
    if (p.x >= s.rect.left + m && p.x < s.rect.right - m && p.y >= s.rect.top + m &&
        p.y < s.rect.bottom - m)
      return true;
  }
  return !any;
}

bool TGridMarker::PrepareEnds(const TRouteLayout& layout, TPoint start, TPoint end, int16_t net)
{
  const TGridCell a = FGeometry.CellAt(start), b = FGeometry.CellAt(end);
  if (!FGrid.Contains(a.row, a.column) || !FGrid.Contains(b.row, b.column)) return false;
  FPadNets.resize(layout.shapes.size(), NoOwner);
  for (const auto& [p, cell] : {std::pair{start, a}, std::pair{end, b}}) {
    for (int side = 0; side < 2; ++side) {
      // SetCell rather than WriteCell leaves the blockers alone, so the end itself does not count
      // in BlockedForNet as something that closes its cell.
      FGrid.SetCell(cell.row, cell.column, side, HoleBit);
      FGrid.SetOwner(cell.row, cell.column, side, net);
    }
    const int pad = FindPadShapeAt(layout, p);
    if (pad < 0) continue;
    int32_t& padNet = FPadNets[size_t(pad)];
    // PadOfNets sticks once two nets end on a pad: with nets 3 and 7 it equals neither, and
    // BlockedForNet keeps the pad's keep-out closed to both.
    padNet = padNet == NoOwner || padNet == net ? net : PadOfNets;
    FPadEnds.push_back({pad, net});
  }
  return true;
}

// A pad counts as one net's own until a second net's end turns up on it, so claiming before the
// last PrepareEnds could open a shared pad's cells to the first net.
void TGridMarker::ClaimPadAreas(const TRouteLayout& layout)
{
  for (const auto& [pad, net] : FPadEnds) {
    const TCellArea area = PadArea(layout.shapes[size_t(pad)]);
    for (int row = std::max(area.row0, 0); row <= std::min(area.row1, FGrid.Rows() - 1); ++row)
      for (int column = std::max(area.column0, 0);
           column <= std::min(area.column1, FGrid.Columns() - 1); ++column)
        for (int side = 0; side < 2; ++side) {
          // Another net's end, and what more than the net's own pads block, stay closed.
          const int16_t owner = FGrid.GetOwner(row, column, side);
          if (owner != NoOwner && owner != net && (FGrid.GetCell(row, column, side) & HoleBit))
            continue;
          if (!BlockedForNet(row, column, side, net)) FGrid.SetOwner(row, column, side, net);
        }
  }
  FPadEnds.clear();
}

bool TGridMarker::IsEndClear(const TRouteLayout& layout, TGridCell cell, int16_t net) const
{
  if (!FGrid.Contains(cell.row, cell.column)) return false;
  // The keep-outs are rectangles about the pads, so a pad's diagonal neighbour (as on a TO-18)
  // may block the cell without being near it: the cell's centre is measured against the pad.
  const TPoint c = FGeometry.CellCentre(cell);
  // For a 40 thou track reach is 19 + 10 = 29. A pad 20 units to the side and 25 below is 32 away
  // and passes, though its keep-out rectangle covers the cell.
  const int reach = HalfWidth(ThouToUnits(FPass.trackWidth)) + MinCopperGap;
  for (int side = 0; side < (FPass.bothSides ? 2 : 1); ++side) {
    const TBlockers& b = Blockers(cell.row, cell.column, side);
    for (const int32_t shape : {b.first, b.second}) {
      if (shape < 0 || size_t(shape) >= layout.shapes.size()) continue;
      const TRouteShape& s = layout.shapes[size_t(shape)];
      if (s.kind != TRouteShapeKind::Pad ||
          (size_t(shape) < FPadNets.size() && FPadNets[size_t(shape)] == net))
        continue;
      const double dx = std::max({s.rect.left - c.x, 0, c.x - s.rect.right});
      const double dy = std::max({s.rect.top - c.y, 0, c.y - s.rect.bottom});
      if (std::hypot(dx, dy) < reach) return false;
    }
  }
  return true;
}

} // namespace tsx
