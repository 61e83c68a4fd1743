/*
 * Routes seeded random boards once with the bucket open list and once with the literal one, and
 * demands the same nodes taken, results, pieces and final grid planes from both. RouteBoard does
 * this for either list: it queues and sorts the board's connections, solves them, and gathers what
 * the solver's callback hands over into a TRun. The copper of the fast run is then measured net
 * against net, which would show a fault that both lists share. Two more tests use a walled board
 * that needs vias, and look at the direction planes once the queue is solved.
 */
#include "random_boards.h"
#include "router/router_errors.h"
#include "router/search/bucket_open_list.h"
#include "router/search/literal_open_list.h"
#include "router/search/route_solver.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace tsx {

namespace {

// One straight stretch of copper for the clearance check. A via or a pad has a equal to b, a
// stretch of no length.
struct TNetPiece
{
  int net;
  int side; // -1: both (a via or a pad)
  TPoint a, b;
};

struct TRun
{
  std::vector<TNetPiece> copper;
  // Filled by the solver through its last argument, over the whole queue, so one wrong tie in an
  // early connection shows at its own index.
  std::vector<TSearchNode> pops;
  std::vector<std::vector<TRoutedPiece>> pieces;
  std::vector<TSearchResult> results;
  TSolveCounts counts;
  std::vector<TCellWord> cells;
  std::vector<int16_t> owners;
};

// The board comes by value because solving writes into its grid. Two calls with the same board
// thus start from equal grids, and their planes can be compared afterwards.
template <class TList>
TRun RouteBoard(TRandomBoard board, const TGridGeometry& geometry, const TSearchSettings& settings)
{
  TRun run;
  TStepCosts costs(geometry, settings.diagonals);
  TConnectionQueue queue;
  for (const TConnectionEntry& e : board.connections)
    queue.Queue(e, false, 0, {}, costs);
  queue.Sort({});
  TSearchMonitor monitor;
  run.counts = SolveRouteQueue<TList>(
      board.grid, geometry, costs, settings, queue, 0, monitor,
      [&](const TConnectionEntry& e, TConnectionRouting& r) {
        run.results.push_back(r.result);
        run.pieces.push_back(r.pieces);
        // The pads go in as points on both sides, so other nets' tracks are measured against them
        // as well as against tracks and vias.
        run.copper.push_back({e.net, -1, e.startPoint, e.startPoint});
        run.copper.push_back({e.net, -1, e.endPoint, e.endPoint});
        // A track of 4 points adds 3 stretches. A via adds one piece from its first point, which
        // is what the extra test at i == 0 lets through. Writing i + 1 < size() keeps an empty
        // track from wrapping the unsigned size.
        for (const TRoutedPiece& p : r.pieces)
          for (size_t i = 0; i + 1 < p.points.size() || (p.via && i == 0); ++i)
            run.copper.push_back(
                {e.net, p.via ? -1 : p.side, p.points[i], p.via ? p.points[0] : p.points[i + 1]});
      },
      &run.pops);
  run.cells = board.grid.CellPlanes();
  run.owners = board.grid.OwnerPlanes();
  return run;
}

double PointToSegment(TPoint p, TPoint a, TPoint b)
{
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  // A segment of no length would divide by zero; t = 0 measures from a, which is right for vias
  // and pads.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The closest approach of two nets' centre lines on one side: the tracks run through cell
// centres, so another net is never nearer than half a diagonal step (0.7 of a cell). Answers the
// first pair that comes closer, empty when none does.
std::string ClosestForeignCopper(const std::vector<TNetPiece>& copper, double cell)
{
  for (size_t i = 0; i < copper.size(); ++i)
    for (size_t j = i + 1; j < copper.size(); ++j) {
      const TNetPiece &p = copper[i], &q = copper[j];
      // Side -1 meets copper on either side. Two pieces are skipped for their sides just when both
      // name one and the two differ.
      if (p.net == q.net || (p.side >= 0 && q.side >= 0 && p.side != q.side)) continue;
      const double d = std::min({PointToSegment(p.a, q.a, q.b), PointToSegment(p.b, q.a, q.b),
                                 PointToSegment(q.a, p.a, p.b), PointToSegment(q.b, p.a, p.b)});
      // With a cell of 100 units the limit is 68, while half a diagonal step is about 70.7.
      if (d < 0.68 * cell) // 0.7, less the rounding of cell centres to whole units
        return "nets " + std::to_string(p.net) + " and " + std::to_string(q.net) + " " +
               std::to_string(d) + " apart";
    }
  return {};
}

// Every cell reached by no search again: the planes were cleared after each connection.
bool DirectionsClear(const TRouteGrid& grid)
{
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Columns(); ++c)
      for (int p = 0; p < 4; ++p)
        if (grid.GetDirection(r, c, p) != 0) return false;
  return true;
}

} // namespace

TEST(MazeSearchTest, FastSearchMatchesTheLiteralOneOnRandomBoards)
{
  // The four settings are, in order: diagonals, vias, both sides, and the literal via rule.
  const struct
  {
    const char* name;
    int pitch;
    TSearchSettings settings;
  } cases[] = {
      {"one side, diagonals, pitch 100", 100, {true, false, false, false}},
      {"one side, no diagonals, pitch 50", 50, {false, false, false, false}},
      {"both sides, vias", 50, {true, true, true, false}},
      {"both sides, vias by the literal rule", 100, {true, true, true, true}},
      {"both sides, no vias, no diagonals", 100, {false, false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TGridGeometry geometry(c.pitch);
    for (unsigned seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(seed);
      // The seed varies size, crowding and net count at different periods. Seed 7 gives 20 rows,
      // 37 columns, 24 percent blocked and 8 nets; seeds 4 and 8 give boards with no blocked
      // cells.
      const TRandomBoard board = MakeRandomBoard(seed, 20 + seed % 7 * 5, 25 + seed % 5 * 6,
                                                 int(seed % 4) * 8, 6 + int(seed % 5), geometry);
      const TRun fast = RouteBoard<TBucketOpenList>(board, geometry, c.settings);
      const TRun literal = RouteBoard<TLiteralOpenList>(board, geometry, c.settings);
      // Must stop the test here: the loop below indexes both lists by the length of the fast one.
      ASSERT_EQ(fast.pops.size(), literal.pops.size());
      for (size_t i = 0; i < fast.pops.size(); ++i)
        ASSERT_EQ(fast.pops[i], literal.pops[i]) << "pop " << i;
      EXPECT_EQ(fast.results, literal.results);
      EXPECT_EQ(fast.pieces, literal.pieces);
      EXPECT_EQ(fast.cells, literal.cells);
      EXPECT_EQ(fast.owners, literal.owners);
      EXPECT_EQ(fast.counts.routed, literal.counts.routed);
      EXPECT_EQ(ClosestForeignCopper(fast.copper, geometry.CellFraction(100)), "")
          << "two nets' copper never touches";
    }
  }
}

namespace {

// Both sides of a 11 x 15 grid: side 0 walled at column 7, side 1 at columns 2 and 12, so a route
// from (5,1) to (5,13) must go over to side 1 and back.
TRandomBoard WalledBoard(const TGridGeometry& geometry)
{
  TRandomBoard board{TRouteGrid(11, 15), {}};
  for (int r = 0; r < 11; ++r) {
    // On side 0 a track can pass columns 2 and 12 but not 7, on side 1 the reverse. The first via
    // therefore falls in columns 3 to 6 and the second in columns 8 to 11.
    board.grid.SetCell(r, 7, 0, HoleBit);
    board.grid.SetCell(r, 2, 1, HoleBit);
    board.grid.SetCell(r, 12, 1, HoleBit);
  }
  TConnectionEntry e;
  e.first = {5, 1};
  e.second = {5, 13};
  e.startPoint = geometry.CellCentre(e.first);
  e.endPoint = geometry.CellCentre(e.second);
  e.net = 1;
  for (const TGridCell cell : {e.first, e.second})
    for (int side = 0; side < 2; ++side) {
      board.grid.SetCell(cell.row, cell.column, side, HoleBit);
      board.grid.SetOwner(cell.row, cell.column, side, 1);
    }
  board.connections.push_back(e);
  return board;
}

} // namespace

TEST(MazeSearchTest, AViaTakesTheSearchToTheOtherSide)
{
  const TGridGeometry geometry(100);
  const TRun mended =
      RouteBoard<TBucketOpenList>(WalledBoard(geometry), geometry, {true, true, true, false});
  // An assertion, since pieces[0] is read below.
  ASSERT_EQ(mended.counts.routed, 1);
  std::vector<bool> kinds;
  for (const TRoutedPiece& p : mended.pieces[0])
    kinds.push_back(p.via);
  // Walked from the second end: a track on side 0, a via, side 1, a via, side 0.
  EXPECT_EQ(kinds, (std::vector<bool>{false, true, false, true, false}));
  EXPECT_EQ(mended.pieces[0][0].side, 0);
  EXPECT_EQ(mended.pieces[0][2].side, 1);
  EXPECT_EQ(mended.pieces[0][4].side, 0);

  // The same board with the fourth setting on. The walls at columns 2 and 12 cut the middle of
  // side 1 off from both pads, so no search gets there without a via.
  const TRun literal =
      RouteBoard<TLiteralOpenList>(WalledBoard(geometry), geometry, {true, true, true, true});
  EXPECT_EQ(literal.counts.routed, 0)
      << "the literal via step only improves cells already reached on the other side";
}

TEST(MazeSearchTest, DirectionPlanesAreClearAfterEveryConnection)
{
  const TGridGeometry geometry(50);
  // Solved here directly and not through RouteBoard, which works on a copy of the board: the grid
  // checked at the end has to be the one the solver wrote to.
  TRandomBoard board = MakeRandomBoard(7, 30, 30, 10, 6, geometry);
  TStepCosts costs(geometry, true);
  TConnectionQueue queue;
  for (const TConnectionEntry& e : board.connections)
    queue.Queue(e, false, 0, {}, costs);
  TSearchMonitor monitor;
  SolveRouteQueue<TBucketOpenList>(board.grid, geometry, costs, {true, true, true, false}, queue, 0,
                                   monitor, [](const TConnectionEntry&, TConnectionRouting&) {});
  EXPECT_TRUE(DirectionsClear(board.grid));
}

} // namespace tsx
