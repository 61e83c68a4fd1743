#pragma once
// Lays a layout over the routing grid: boards open their insides, everything already on the board
// blocks the cells it covers with room for the new tracks, and each connection's ends become
// holes owned by its net.
#include "router/grid/route_grid.h"
#include "router/grid/route_layout.h"
#include "router/options/router_options.h"

#include <optional>

namespace tsx {

// The least copper gap, in document units (0.010"), kept between a new track and what is there.
constexpr int MinCopperGap = 9;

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
  // The cells owned with a connection end at p: its pad's, or none without a pad on a routed side.
  std::optional<TCellArea> FindPadAt(const TRouteLayout& layout, TPoint p) const;
  static bool IsInsideBoard(const TGridGeometry& geometry, const TRouteLayout& layout, TPoint p);

  // Marks the ends and owners; false (nothing touched) when an end lies outside the grid.
  bool PrepareEnds(const TRouteLayout& layout, TPoint start, TPoint end, int16_t net);

  // How far beyond a pad's copper its cells are blocked.
  int PadKeepOut() const;

private:
  TRouteGrid& FGrid;
  const TGridGeometry& FGeometry;
  TPassLayout FPass;
};

} // namespace tsx
