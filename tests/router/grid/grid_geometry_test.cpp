/*
 * Checks the router's grid arithmetic against fixed numbers. The pitch gives cell sizes and
 * weights, these feed the step costs and distance estimates, and directions and pairs of
 * directions map to single bits. Each test builds its own objects, so their order does not matter.
 * The one state they share is the grid class's bad-access handler, which the last test must leave
 * harmless.
 */
#include "router/grid/cell_bits.h"
#include "router/grid/grid_geometry.h"
#include "router/grid/route_grid.h"
#include "router/router_errors.h"
#include "router/search/step_costs.h"

#include <gtest/gtest.h>

namespace tsx {

TEST(GridGeometryTest, PitchGivesTheCellSizesAndWeights)
{
  const struct
  {
    int pitch, k, s, d, cell, half;
  } cases[] = {{100, 10, 100, 142, 91, 46}, {50, 20, 50, 71, 46, 23}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    const TGridGeometry g(c.pitch);
    EXPECT_EQ(g.CellsPerInch(), c.k);
    EXPECT_EQ(g.StraightWeight(), c.s);
    EXPECT_EQ(g.DiagonalWeight(), c.d);
    // The argument is a percentage of one cell, and the result rounds to the nearest unit: at 914
    // units to the inch, 914 / 10 = 91.4 gives 91, and half of that, 45.7, gives 46.
    EXPECT_EQ(g.CellFraction(100), c.cell);
    EXPECT_EQ(g.CellFraction(50), c.half);
  }
  // A Letter page (8.5 x 11 inches) at the fine pitch: 171 columns x 221 rows.
  const TGridGeometry fine(50);
  // Grid points count from 0, so the far edge is one less than the number of columns: 7769 x 20 /
  // 914 = 170.
  const TPoint size = fine.ToGridPoint({8 * 914 + 457, 11 * 914});
  EXPECT_EQ(size.x + 1, 171);
  EXPECT_EQ(size.y + 1, 221);
  EXPECT_EQ(fine.FromGridPoint({3, 1}), TPoint(137, 46)) << "3 x 914 / 20 = 137.1";
}

TEST(GridGeometryTest, StepCostsAndDistancesFollowTheTables)
{
  const TStepCosts fineDiagonal(TGridGeometry(50), true);
  EXPECT_EQ(fineDiagonal.StepCost(rdN, rdN, 0), 50);
  EXPECT_EQ(fineDiagonal.StepCost(rdN, rdW, 0), 45) << "a right-angle turn: 35 + 10";
  EXPECT_EQ(fineDiagonal.StepCost(rdNW, rdNW, 0), 71);
  EXPECT_EQ(fineDiagonal.StepCost(rdN, 0, 0), 32) << "from the start: 12 + 20";
  EXPECT_EQ(fineDiagonal.StepCost(rdN, rdVia, rdW), 12 + 50 + 10)
      << "after a via the turn from the other side's arrival counts too";
  const TStepCosts standardOrthogonal(TGridGeometry(100), false);
  EXPECT_EQ(standardOrthogonal.StepCost(rdN, rdW, 0), 75) << "35 + 10 x 2 x 2";
  EXPECT_EQ(standardOrthogonal.StepCost(rdN, rdN, 0), 50);

  // Three diagonal steps and two straight ones: 3 x 71 + 2 x 50 = 313. Without diagonals all eight
  // are straight, 8 x 50 = 400.
  EXPECT_EQ(fineDiagonal.ApproxDistance({0, 0}, {3, 5}), 313);
  EXPECT_EQ(TStepCosts(TGridGeometry(50), false).ApproxDistance({0, 0}, {3, 5}), 400);
  EXPECT_EQ(TStepCosts(TGridGeometry(100), true).ApproxDistance({0, 0}, {3, 5}), 626);
  // Across the largest grid the estimate is far beyond 16 bits, and stays exact.
  EXPECT_EQ(fineDiagonal.ApproxDistance({0, 0}, {0, 1000}), 50000);
}

TEST(GridGeometryTest, ShapeBitsJoinTheirTwoNeighbours)
{
  EXPECT_EQ(ShapeBit(rdE, rdW), 2u);
  EXPECT_EQ(ShapeBit(rdW, rdE), 2u);
  // Eight directions make 8 x 7 / 2 = 28 unordered pairs in bits 1 to 28; this is the highest,
  // 2^28. A direction paired with itself has no bit.
  EXPECT_EQ(ShapeBit(rdS, rdSW), 268435456u);
  EXPECT_EQ(ShapeBit(rdN, rdN), 0u);
  EXPECT_EQ(ExitBit(rdS), 2u);
  EXPECT_EQ(ExitBit(rdSW), 256u);
  EXPECT_EQ(OppositeDirection(rdNW), rdSE);
  EXPECT_EQ(OppositeDirection(rdE), rdW);
  for (int d = 1; d <= 8; ++d) {
    SCOPED_TRACE(d);
    int count = 0;
    for (int b = 1; b <= 28; ++b)
      count += (ShapesEnding(d) >> b) & 1;
    EXPECT_EQ(count, 7);
  }
}

TEST(RouteGridTest, CheckedAccessReportsBadIndicesAndTouchesNothing)
{
  std::vector<std::string> reports;
  TRouteGrid::SetBadAccessHandler([&](const std::string& t) { reports.push_back(t); });
  TRouteGrid grid(3, 4);
  // Rows run 0 to 2, columns 0 to 3 and sides 0 to 1, so each call has one index just outside.
  grid.SetCell(3, 0, 0, 7);
  grid.OrCell(0, -1, 0, 7);
  EXPECT_EQ(grid.GetCell(0, 0, 2), 0u);
  EXPECT_EQ(reports, (std::vector<std::string>{"bad r in SetCell 3", "bad c in OrCell -1",
                                               "bad s in GetCell 2"}));
  EXPECT_EQ(grid.GetOwner(0, 0, 0), NoOwner);
  // The handler is static and the first one refers to the local `reports`, so it must be replaced
  // before that vector is destroyed.
  TRouteGrid::SetBadAccessHandler([](const std::string&) {});
  EXPECT_THROW(TRouteGrid(0, 5), ERouteGridError);
  EXPECT_THROW(TRouteGrid(5, MaxGridCells + 1), ERouteGridError);
}

} // namespace tsx
