#pragma once
// Seeded random boards for the search tests and benchmarks: blocked cells, pads as holes owned by
// their net, and connections between them, some nets with several connections.
#include "router/grid/route_grid.h"
#include "router/search/connection_queue.h"

#include <random>

namespace tsx {

struct TRandomBoard
{
  TRouteGrid grid;
  std::vector<TConnectionEntry> connections;
};

// `blockedPercent` of the cells are holes of no net; `nets` nets of 2 to 4 pads each.
inline TRandomBoard MakeRandomBoard(unsigned seed, int rows, int columns, int blockedPercent,
                                    int nets, const TGridGeometry& geometry)
{
  std::mt19937 random(seed);
  TRandomBoard board{TRouteGrid(rows, columns), {}};
  auto pick = [&](int n) { return int(random() % unsigned(n)); };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      if (pick(100) < blockedPercent) {
        board.grid.SetCell(r, c, 0, HoleBit);
        board.grid.SetCell(r, c, 1, HoleBit);
      }
  int index = 0;
  for (int net = 1; net <= nets; ++net) {
    const int pads = 2 + pick(3);
    std::vector<TGridCell> cells;
    for (int p = 0; p < pads; ++p) {
      // One pad a cell: two nets' pads in one cell would be a short before any routing.
      TGridCell cell{pick(rows), pick(columns)};
      while (board.grid.GetOwner(cell.row, cell.column, 0) != NoOwner)
        cell = {pick(rows), pick(columns)};
      cells.push_back(cell);
      for (int side = 0; side < 2; ++side) {
        board.grid.SetCell(cell.row, cell.column, side, HoleBit);
        board.grid.SetOwner(cell.row, cell.column, side, int16_t(net));
      }
    }
    for (int p = 1; p < pads; ++p) {
      TConnectionEntry e;
      e.index = index++;
      e.first = cells[p - 1];
      e.second = cells[p];
      e.startPoint = geometry.CellCentre(e.first);
      e.endPoint = geometry.CellCentre(e.second);
      e.net = int16_t(net);
      e.priority = pick(4) == 0;
      board.connections.push_back(e);
    }
  }
  return board;
}

} // namespace tsx
