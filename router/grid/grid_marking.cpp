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
    : FGrid(grid), FGeometry(geometry), FPass(pass)
{
}

TRouteGrid TGridMarker::SizedGrid(const TGridGeometry& geometry, TPoint pageSize)
{
  const TPoint g = geometry.ToGridPoint(pageSize);
  if (pageSize.x <= 0 || pageSize.y <= 0) throw ERouteGridError("Out of memory");
  return TRouteGrid(g.y + 1, g.x + 1);
}

void TGridMarker::MarkCellRect(const TRect& r, bool side1, bool side0, TCellWord word,
                               bool anyOverlap)
{
  const int h = anyOverlap ? -FGeometry.CellFraction(50) : FGeometry.CellFraction(50);
  const TPoint from = FGeometry.ToGridPoint({r.left + h, r.top + h});
  const TPoint to = FGeometry.ToGridPoint({r.right - h, r.bottom - h});
  if (to.x < 0 || to.y < 0 || from.x >= FGrid.Columns() || from.y >= FGrid.Rows()) return;
  const int c0 = std::max(from.x, 0), r0 = std::max(from.y, 0);
  const int c1 = std::min(to.x, FGrid.Columns() - 1), r1 = std::min(to.y, FGrid.Rows() - 1);
  for (int row = r0; row <= r1; ++row)
    for (int column = c0; column <= c1; ++column) {
      if (side1) FGrid.SetCell(row, column, 1, word);
      if (side0) FGrid.SetCell(row, column, 0, word);
    }
}

void TGridMarker::MarkSegmentCells(TPoint p1, TPoint p2, int width, bool side1, bool side0,
                                   bool isTrack)
{
  if (isTrack) {
    // A track blocks every cell whose centre a new track could not pass through without coming
    // closer than the least gap, and at least those within half a cell, so that no move between
    // two open cells can cross it.
    const double reach = std::max(FGeometry.CellFraction(50),
                                  width / 2 + ThouToUnits(FPass.trackWidth) / 2 + MinCopperGap);
    const int m = int(std::ceil(reach));
    const TPoint lo = FGeometry.ToGridPoint({std::min(p1.x, p2.x) - m, std::min(p1.y, p2.y) - m});
    const TPoint hi = FGeometry.ToGridPoint({std::max(p1.x, p2.x) + m, std::max(p1.y, p2.y) + m});
    for (int row = std::max(lo.y, 0); row <= std::min(hi.y, FGrid.Rows() - 1); ++row)
      for (int column = std::max(lo.x, 0); column <= std::min(hi.x, FGrid.Columns() - 1); ++column)
        if (SegmentDistance(FGeometry.CellCentre({row, column}), p1, p2) <= reach) {
          if (side1) FGrid.SetCell(row, column, 1, HoleBit);
          if (side0) FGrid.SetCell(row, column, 0, HoleBit);
        }
    return;
  }
  if (p1.x == p2.x || p1.y == p2.y) {
    const int grow = 2 * width;
    MarkCellRect({std::min(p1.x, p2.x) - grow, std::min(p1.y, p2.y) - grow,
                  std::max(p1.x, p2.x) + grow, std::max(p1.y, p2.y) + grow},
                 side1, side0, HoleBit, true);
    return;
  }
  const int c = FGeometry.FromGridPoint({1, 1}).x / 2;
  const int t = width == 0 ? 0 : (width + c) / 2;
  const int m = MulDiv(t, 7, 4);
  const TPoint lo = FGeometry.ToGridPoint({std::min(p1.x, p2.x) - m, std::min(p1.y, p2.y) - m});
  const TPoint hi = FGeometry.ToGridPoint({std::max(p1.x, p2.x) + m, std::max(p1.y, p2.y) + m});
  for (int row = std::max(lo.y, 0); row <= std::min(hi.y, FGrid.Rows() - 1); ++row)
    for (int column = std::max(lo.x, 0); column <= std::min(hi.x, FGrid.Columns() - 1); ++column)
      if (SegmentDistance(FGeometry.CellCentre({row, column}), p1, p2) <= t) {
        if (side1) FGrid.SetCell(row, column, 1, HoleBit);
        if (side0) FGrid.SetCell(row, column, 0, HoleBit);
      }
}

void TGridMarker::MarkBoards(const TRouteLayout& layout)
{
  if (!FPass.useBoards) return;
  bool first = true;
  const int margin = FGeometry.CellFraction(100);
  for (const TRouteShape& s : layout.shapes) {
    if (s.kind != TRouteShapeKind::Board) continue;
    if (first) FGrid.FillCells(HoleBit);
    first = false;
    MarkCellRect(
        {s.rect.left + margin, s.rect.top + margin, s.rect.right - margin, s.rect.bottom - margin},
        true, true, 0, false);
  }
}

std::pair<bool, bool> TGridMarker::SidesOf(int layer) const
{
  if (FPass.bothSides) return {layer == 8 || layer == 9, layer == 4 || layer == 9};
  const bool both = layer == FPass.singleLayer || layer == 9;
  return {both, both};
}

int TGridMarker::PadKeepOut() const
{
  return std::max(FGeometry.CellFraction(FPass.clearancePercent),
                  ThouToUnits(FPass.trackWidth) / 2 + MinCopperGap);
}

void TGridMarker::MarkExistingObjects(const TRouteLayout& layout)
{
  const int half = FGeometry.CellFraction(50), cell = FGeometry.CellFraction(100);
  for (const TRouteShape& s : layout.shapes) {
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
      e -= half;
      MarkCellRect({c.x - e, c.y - e, c.x + e, c.y + e}, true, true, HoleBit, true);
      break;
    }
    case TRouteShapeKind::Board:
      break;
    }
  }
}

std::optional<TCellArea> TGridMarker::FindPadAt(const TRouteLayout& layout, TPoint p) const
{
  for (const TRouteShape& s : layout.shapes) {
    if (s.kind != TRouteShapeKind::Pad) continue;
    const TPoint c{s.rect.left + (s.rect.right - s.rect.left) / 2,
                   s.rect.top + (s.rect.bottom - s.rect.top) / 2};
    if (std::abs(c.x - p.x) > 10 || std::abs(c.y - p.y) > 10) continue;
    const auto [side1, side0] = SidesOf(s.layer);
    if (!side1 && !side0) continue;
    // Only the pad's own cells: the keep-out beyond them may reach other pads' cells, which the
    // net must not take for its own.
    const int g = FGeometry.CellFraction(FPass.clearancePercent);
    const TPoint a = FGeometry.ToGridPoint({s.rect.left - g, s.rect.top - g});
    const TPoint b = FGeometry.ToGridPoint({s.rect.right + g, s.rect.bottom + g});
    return TCellArea{a.y, a.x, b.y, b.x};
  }
  return std::nullopt;
}

bool TGridMarker::IsInsideBoard(const TGridGeometry& geometry, const TRouteLayout& layout, TPoint p)
{
  bool any = false;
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
  for (int side = 0; side < 2; ++side) {
    FGrid.SetCell(a.row, a.column, side, HoleBit);
    FGrid.SetCell(b.row, b.column, side, HoleBit);
  }
  for (const auto& [p, cell] : {std::pair{start, a}, std::pair{end, b}}) {
    const TCellArea area =
        FindPadAt(layout, p).value_or(TCellArea{cell.row, cell.column, cell.row, cell.column});
    for (int row = area.row0; row <= area.row1; ++row)
      for (int column = area.column0; column <= area.column1; ++column)
        for (int side = 0; side < 2; ++side)
          if (FGrid.Contains(row, column)) FGrid.SetOwner(row, column, side, net);
  }
  return true;
}

} // namespace tsx
