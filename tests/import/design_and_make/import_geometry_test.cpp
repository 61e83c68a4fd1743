/*
 * Checks the small conversions a design goes through on import: value texts given unit prefixes,
 * coordinates snapped to a grid, and the curve drawn through a wire's nodes. The first two are
 * pure functions run over tables of input and expected result. The spline is an object that is
 * filled first and evaluated afterwards, with a parameter from 0 to 1.
 */
#include "import/design_and_make/block_value_text.h"
#include "import/design_and_make/half_grid.h"
#include "import/design_and_make/sys_spline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tsx {
namespace {

TEST(BlockValueText, OhmsAndFaradsTakeTheirUnitPrefix)
{
  // The literal is split because F is a hex digit and would otherwise be read as part of the \x
  // escape.
  const std::string micro = "\xB5"
                            "F";
  const struct
  {
    const char* text;
    std::string resistance, capacitance;
  } cases[] = {
      {"4700", "4.7K", "4700F"},
      {"1000000", "1M", "1000000F"},
      {"999", "999", "999F"},
      {"-470", "470", "470F"},
      {"0.0000047", "4.7E-6", "4.7" + micro},
      {"0.0000000047", "4.7E-9", "4.7nF"},
      {"0.0022", "0.0022", "2.2mF"},
      {"ten", "10K", "10000F"},
      {"", "10K", "10000F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ResistanceText(c.text), c.resistance);
    EXPECT_EQ(CapacitanceText(c.text), c.capacitance);
  }
}

TEST(HalfGrid, RoundsToTheNearestTwentiethOfAnInchHalvesAwayFromZero)
{
  // The results fit a step of 45.7 with the fraction dropped: 69 is 1.51 steps, so it goes to two,
  // 91.4, and gives 91.
  const struct
  {
    int v, snapped;
  } cases[] = {{23, 45},   {22, 0},  {914, 914}, {0, 0},   {-22, 0},
               {-23, -45}, {46, 45}, {68, 45},   {69, 91}, {546, 548}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(SnapToHalfGrid(c.v), c.snapped);
  }
  EXPECT_EQ(SnapXToHalfGrid(TPoint{23, 23}), TPoint(45, 23));
}

TEST(SysSpline, TheCurveStartsAndEndsOnItsEndPointsAndBendsTowardsTheMiddle)
{
  TSysSpline s;
  s.AddNode({0, 0});
  s.AddNode({500, -400});
  s.AddNode({1000, 0});
  EXPECT_EQ(s.StepCount(), 15);
  const TSplinePoint a = s.Evaluate(0), m = s.Evaluate(0.5), b = s.Evaluate(1);
  EXPECT_FLOAT_EQ(a.x, 0);
  EXPECT_FLOAT_EQ(a.y, 0);
  EXPECT_FLOAT_EQ(b.x, 1000);
  EXPECT_FLOAT_EQ(b.y, 0);
  EXPECT_FLOAT_EQ(m.x, 500);
  EXPECT_LT(m.y, -200) << "a B-spline passes near, not through, its middle node";
  EXPECT_GT(m.y, -400);
  TSysSpline empty;
  EXPECT_EQ(empty.StepCount(), 5);
}

TEST(SysSpline, PointsStopAtTheCapacityAndCornersAreTripledWhileThereIsRoom)
{
  TSysSpline s;
  s.AddPoint({0, 0}, true);
  EXPECT_EQ(s.PointCount(), 3);
  // Corners and plain points alternate, asking for up to 400 more places, so the capacity is
  // reached part way.
  for (int i = 0; i < 200; ++i)
    s.AddPoint({i, i}, i % 2 == 0);
  EXPECT_EQ(s.PointCount(), TSysSpline::MaxPoints);
  for (int i = 0; i < 40; ++i)
    s.AddNode({i, 0});
  EXPECT_EQ(s.NodeCount(), TSysSpline::MaxNodes);
  const TSplinePoint end = s.Evaluate(1);
  EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y));
}

} // namespace
} // namespace tsx
