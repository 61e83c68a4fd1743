/*
 * Routes single connections on small hand-made grids and checks what the solver leaves behind: the
 * points of the routed pieces and the bits and owners in the grid cells. The grid has to be
 * complete, with walls, pads and other nets' copper, before SolveRouteQueue runs, and the step
 * costs must come from the same geometry and diagonal setting as the solve. The callback copies
 * the routing out, while the grid is changed in place. RouteOne does these steps for a grid with
 * nothing but two pads; tests that need more set up their own.
 */
#include "router/search/bucket_open_list.h"
#include "router/search/route_solver.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// The grid as routing left it, beside the routing itself, so a test can compare the points with
// the cells they were written to.
struct TSingleRoute
{
  TRouteGrid grid;
  TConnectionRouting routing;
};

// Routes one connection between two holes of net 1 on an otherwise empty grid.
TSingleRoute RouteOne(int rows, int columns, TGridCell a, TGridCell b, TPoint pa, TPoint pb,
                      const TGridGeometry& geometry, TSearchSettings settings = {})
{
  TSingleRoute out{TRouteGrid(rows, columns), {}};
  for (const TGridCell cell : {a, b})
    for (int side = 0; side < 2; ++side) {
      // The ends are holes on both sides whatever the settings say, so the same helper serves
      // searches of one side and of two.
      out.grid.SetCell(cell.row, cell.column, side, HoleBit);
      out.grid.SetOwner(cell.row, cell.column, side, 1);
    }
  TStepCosts costs(geometry, settings.diagonals);
  TConnectionQueue queue;
  TConnectionEntry e;
  e.first = a;
  e.second = b;
  e.startPoint = pa;
  e.endPoint = pb;
  e.net = 1;
  // No Sort follows, as a queue of one connection has no order to settle.
  queue.Queue(e, false, 0, {}, costs);
  TSearchMonitor monitor;
  SolveRouteQueue<TBucketOpenList>(
      out.grid, geometry, costs, settings, queue, 0, monitor,
      [&](const TConnectionEntry&, TConnectionRouting& r) { out.routing = r; });
  return out;
}

} // namespace

TEST(RouteRetraceTest, AStraightPathMergesIntoOneSegment)
{
  const TGridGeometry g(50);
  // From column 2 to column 252 is 250 steps along row 1. Were no steps merged, the piece would
  // hold 251 points.
  const TSingleRoute r =
      RouteOne(3, 260, {1, 2}, {1, 252}, g.CellCentre({1, 2}), g.CellCentre({1, 252}), g);
  ASSERT_EQ(r.routing.result, TSearchResult::Found);
  ASSERT_EQ(r.routing.pieces.size(), 1u);
  EXPECT_EQ(r.routing.pieces[0].points.size(), 2u) << "250 collinear steps make one segment";
  // The pads gained exits towards each other; the cells between carry E-W and the net.
  EXPECT_EQ(r.grid.GetCell(1, 2, 0), HoleBit | ExitBit(rdE));
  // A hole keeps its hole bit and gains an exit bit, while a plain track cell gets one shape bit
  // that names both of its directions.
  EXPECT_EQ(r.grid.GetCell(1, 252, 0), HoleBit | ExitBit(rdW));
  EXPECT_EQ(r.grid.GetCell(1, 100, 0), ShapeBit(rdE, rdW));
  EXPECT_EQ(r.grid.GetOwner(1, 100, 0), 1);
  // The row beside the track stays zero, so nothing is written outside the cells of the path.
  EXPECT_EQ(r.grid.GetCell(0, 100, 0), 0u);
}

TEST(RouteRetraceTest, EndsOffTheGridGetAShortSegmentToTheExactPoint)
{
  const TGridGeometry g(100);
  // The start is moved 10 units along the track and the end 7 units across it, so both the
  // lengthwise and the sideways case are covered.
  const TPoint start = g.CellCentre({2, 2}) + TPoint(10, 0);
  const TPoint end = g.CellCentre({2, 8}) + TPoint(0, -7);
  const TSingleRoute r = RouteOne(5, 11, {2, 2}, {2, 8}, start, end, g);
  ASSERT_EQ(r.routing.result, TSearchResult::Found);
  ASSERT_EQ(r.routing.pieces.size(), 1u);
  const std::vector<TPoint>& p = r.routing.pieces[0].points;
  // The end lies 7 units off the centre line of row 2, so no single straight line joins the two
  // exact points by way of the cell centres. At least one centre must remain between them.
  ASSERT_GE(p.size(), 3u);
  // Search 0's walk runs from the end point back to the start point, or search 1's the other way.
  EXPECT_TRUE((p.front() == end && p.back() == start) || (p.front() == start && p.back() == end));
}

TEST(RouteRetraceTest, APathOfManyTurnsSplitsIntoTracksSharingTheirJoins)
{
  // Walls force a zig-zag path of far more than 200 corners.
  const TGridGeometry g(50);
  const int rows = 7, columns = 420;
  TRouteGrid walls(rows, columns);
  const TSingleRoute r = [&] {
    TSingleRoute out{TRouteGrid(rows, columns), {}};
    // Walls stand in the even columns 2 to 416, each with one open cell: column 2 is open at row
    // 0, column 4 at row 6, and so on in turn. The path needs a corner before and after each of
    // the 208 gaps, about 416 in all.
    for (int c = 2; c < columns - 2; c += 2)
      for (int row = 0; row < rows; ++row)
        if ((c / 2) % 2 ? row != 0 : row != rows - 1) {
          out.grid.SetCell(row, c, 0, HoleBit);
        }
    // Both ends lie outside the walls, in the first and last columns. They are set on side 0
    // alone, the side this search uses.
    const TGridCell a{3, 0}, b{3, columns - 1};
    for (const TGridCell cell : {a, b}) {
      out.grid.SetCell(cell.row, cell.column, 0, HoleBit);
      out.grid.SetOwner(cell.row, cell.column, 0, 1);
    }
    TStepCosts costs(g, false);
    TConnectionQueue queue;
    TConnectionEntry e;
    e.first = a;
    e.second = b;
    e.startPoint = g.CellCentre(a);
    e.endPoint = g.CellCentre(b);
    e.net = 1;
    queue.Queue(e, false, 0, {}, costs);
    TSearchMonitor monitor;
    // Without diagonals no corner can be cut, and without the second side the walls on side 0
    // cannot be passed underneath.
    SolveRouteQueue<TBucketOpenList>(
        out.grid, g, costs, {false, false, false, false}, queue, 0, monitor,
        [&](const TConnectionEntry&, TConnectionRouting& x) { out.routing = x; });
    return out;
  }();
  ASSERT_EQ(r.routing.result, TSearchResult::Found);
  ASSERT_GE(r.routing.pieces.size(), 2u);
  for (size_t i = 0; i < r.routing.pieces.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(r.routing.pieces[i].points.size(), size_t(MaxTrackPoints));
    // Each piece starts at the very point where the one before it ended; a gap there would break
    // the copper between two tracks of one connection.
    if (i > 0) EXPECT_EQ(r.routing.pieces[i].points.front(), r.routing.pieces[i - 1].points.back());
  }
}

TEST(RouteRetraceTest, ConnectionsInOneCellCountAsRouted)
{
  const TGridGeometry g(100);
  TRouteGrid grid(4, 4);
  TStepCosts costs(g, true);
  TConnectionQueue queue;
  TConnectionEntry e;
  // The grid has no hole or owner here and the exact points keep their defaults: that both ends
  // share a cell is enough to count the connection.
  e.first = e.second = {1, 1};
  e.net = 1;
  queue.Queue(e, false, 0, {}, costs);
  TSearchMonitor monitor;
  const TSolveCounts counts = SolveRouteQueue<TBucketOpenList>(
      grid, g, costs, {}, queue, 0, monitor, [](const TConnectionEntry&, TConnectionRouting&) {});
  EXPECT_EQ(counts.routed, 1) << "nothing to lay, so nothing is missing";
}

TEST(RouteRetraceTest, AnotherNetsCornerCellIsNeverShared)
{
  // Net 2's track turns in cell (2,2) (S-W corner); net 1 wants to pass N-E through it.
  const TGridGeometry g(100);
  TSingleRoute r{TRouteGrid(3, 5), {}};
  // Copper of net 2 put in by hand, as the corner mark with its shape, so the test does not depend
  // on how a solve would have laid it.
  r.grid.SetCell(2, 2, 0, ShapeSW | CornerMark);
  r.grid.SetOwner(2, 2, 0, 2);
  // Walls leave (2,2) as the only way from (0,2) to (2,4); entered from the north and left to the
  // east, the two tracks would meet at its centre.
  for (const TGridCell w : {TGridCell{1, 3}, TGridCell{0, 3}, TGridCell{1, 4}, TGridCell{0, 4}})
    r.grid.SetCell(w.row, w.column, 0, HoleBit);
  for (const TGridCell cell : {TGridCell{0, 2}, TGridCell{2, 4}}) {
    r.grid.SetCell(cell.row, cell.column, 0, HoleBit);
    r.grid.SetOwner(cell.row, cell.column, 0, 1);
  }
  // Diagonals are off, so (2,4) can be reached just from (2,3), as (1,4) is walled, and (2,3) just
  // from (2,2), as (1,3) is walled. With a diagonal step the path could leave (2,2) out.
  TStepCosts costs(g, false);
  TConnectionQueue queue;
  TConnectionEntry e;
  e.first = {0, 2};
  e.second = {2, 4};
  e.startPoint = g.CellCentre(e.first);
  e.endPoint = g.CellCentre(e.second);
  e.net = 1;
  queue.Queue(e, false, 0, {}, costs);
  TSearchMonitor monitor;
  SolveRouteQueue<TBucketOpenList>(
      r.grid, g, costs, {false, false, false, false}, queue, 0, monitor,
      [&](const TConnectionEntry&, TConnectionRouting& x) { r.routing = x; });
  EXPECT_NE(r.routing.result, TSearchResult::Found);
  EXPECT_EQ(r.grid.GetCell(2, 2, 0), ShapeSW | CornerMark) << "net 2's corner cell is untouched";
}

TEST(RouteRetraceTest, APathThroughItsOwnPadWritesExitsThere)
{
  // A pad of net 1 at (1,3) lies between the ends; the straight path runs through it.
  const TGridGeometry g(100);
  TSingleRoute r{TRouteGrid(3, 7), {}};
  // Rows 0 and 2 are solid, which holds the path to row 1 even though diagonals are allowed, so it
  // cannot go round the pad at column 3.
  for (int c = 0; c < 7; ++c) {
    r.grid.SetCell(0, c, 0, HoleBit);
    r.grid.SetCell(2, c, 0, HoleBit);
  }
  for (const int c : {1, 3, 5}) {
    r.grid.SetCell(1, c, 0, HoleBit);
    r.grid.SetOwner(1, c, 0, 1);
  }
  TStepCosts costs(g, true);
  TConnectionQueue queue;
  TConnectionEntry e;
  e.first = {1, 1};
  e.second = {1, 5};
  e.startPoint = g.CellCentre(e.first);
  e.endPoint = g.CellCentre(e.second);
  e.net = 1;
  queue.Queue(e, false, 0, {}, costs);
  TSearchMonitor monitor;
  SolveRouteQueue<TBucketOpenList>(
      r.grid, g, costs, {}, queue, 0, monitor,
      [&](const TConnectionEntry&, TConnectionRouting& x) { r.routing = x; });
  ASSERT_EQ(r.routing.result, TSearchResult::Found);
  // The path enters the pad on one side and leaves on the other, so both exits must add up in the
  // cell beside the hole bit.
  EXPECT_EQ(r.grid.GetCell(1, 3, 0), HoleBit | ExitBit(rdE) | ExitBit(rdW))
      << "exit bits only: an E-W shape bit (2) would read as an exit to the south";
}

} // namespace tsx
