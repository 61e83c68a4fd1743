#pragma once
// Lays a layout over the routing grid: boards open their insides, everything already on the board
// blocks the cells it covers with room for the new tracks, and each connection's ends become
// holes owned by its net.
#include "router/grid/route_grid.h"
#include "router/grid/route_layout.h"
#include "router/options/router_options.h"

#include <cstdint>
#include <vector>

namespace tsx {

// The least copper gap kept between a new track and what is there: 0.010" in document units,
// rounded up (9.14 units round to 10), so that the copper as drawn never comes closer than 0.010".
constexpr int MinCopperGapThou = 10;
constexpr int MinCopperGap = (MinCopperGapThou * DocUnitsPerInch + 999) / 1000;

struct TCellArea
{
  int row0, column0, row1, column1; // inclusive
};

class TGridMarker
{
public:
  TGridMarker(TRouteGrid& grid, const TGridGeometry& geometry, const TPassLayout& pass);

  // Rows and columns for the page; throws ERouteGridError for a page without a cell or too large.
  static TRouteGrid SizedGrid(const TGridGeometry& geometry, TPoint pageSize);

  // Writes `word` into the cells whose centres lie inside r (anyOverlap: every cell r touches).
  void MarkCellRect(const TRect& r, bool side1, bool side0, TCellWord word, bool anyOverlap);
  void MarkSegmentCells(TPoint p1, TPoint p2, int width, bool side1, bool side0, bool isTrack);
  void MarkBoards(const TRouteLayout& layout);
  void MarkExistingObjects(const TRouteLayout& layout);

  // Which grid sides an object of `layer` covers (side 1 first).
  std::pair<bool, bool> SidesOf(int layer) const;
  // The index in the layout's shapes of the pad a connection end at p lies on (its centre within
  // 10 units, on a routed side), or -1.
  int FindPadShapeAt(const TRouteLayout& layout, TPoint p) const;
  static bool IsInsideBoard(const TGridGeometry& geometry, const TRouteLayout& layout, TPoint p);

  // Marks the ends as holes owned by the net; false (nothing touched) when an end lies outside the
  // grid. The ends' pads are noted for ClaimPadAreas.
  bool PrepareEnds(const TRouteLayout& layout, TPoint start, TPoint end, int16_t net);
  // Once every connection's ends are prepared: each noted pad's net owns the cells of the pad's
  // area that only the net's own pads block. The search lets a net through its own cells without
  // the hole test, so a cell in the keep-out of another net's pad, of a track or of the boards'
  // edge stays closed to it.
  void ClaimPadAreas(const TRouteLayout& layout);
  // Whether a connection of the net can leave its end's cell without coming closer to another
  // net's pad than the least gap: false when a track through the cell's centre would come within
  // the gap of such a pad on a routed side (a pad off the grid whose nearest cell lies beside its
  // neighbour). After ClaimPadAreas.
  bool IsEndClear(const TRouteLayout& layout, TGridCell cell, int16_t net) const;

  // How far beyond a pad's copper its cells are blocked.
  int PadKeepOut() const;

private:
  TRouteGrid& FGrid;
  const TGridGeometry& FGeometry;
  TPassLayout FPass;
  // By side and cell: the first two shapes that blocked the cell (indexes in the layout's
  // shapes), NoBlocker, OutsideBoards or ManyBlockers (more than two). A cell blocked other than
  // while a shape is marked counts as blocked by many.
  static constexpr int32_t NoBlocker = -1, ManyBlockers = -2, OutsideBoards = -3;
  struct TBlockers
  {
    int32_t first = NoBlocker, second = NoBlocker;
  };
  std::vector<TBlockers> FBlockers;
  int32_t FMarking = ManyBlockers; // the shape being marked
  // The net of each pad shape that connection ends lie on (NoOwner: none; PadOfNets: several),
  // and the ends noted for ClaimPadAreas: pad shape and net.
  static constexpr int32_t PadOfNets = INT32_MIN;
  std::vector<int32_t> FPadNets;
  std::vector<std::pair<int, int16_t>> FPadEnds;

  void WriteCell(int row, int column, int side, TCellWord word);
  TCellArea PadArea(const TRouteShape& pad) const;
  TBlockers& Blockers(int row, int column, int side)
  {
    return FBlockers[size_t(side) * FGrid.Rows() * FGrid.Columns() + FGrid.Index(row, column)];
  }
  const TBlockers& Blockers(int row, int column, int side) const
  {
    return FBlockers[size_t(side) * FGrid.Rows() * FGrid.Columns() + FGrid.Index(row, column)];
  }
  // Whether something other than the net's own pads blocks the cell on that side.
  bool BlockedForNet(int row, int column, int side, int16_t net) const;
};

} // namespace tsx
