// Rounding onto the grid in hundredths of a unit, the fine grid, and snapping onto the connection
// points of nearby objects.
#include "framework/view/grid_snap.h"

#include "framework/app/interface_setup.h"
#include "framework/document/drawing_state.h"
#include "framework/view/view_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

TEST(GridRounding, NearestSubdivisionInHundredths)
{
  // With 914 / 10 the step is 91.4, and its half is 45.7: 45 goes to 0 and 46 to 91. The fraction
  // is dropped only after multiplying, so 138 goes to two steps, 182.8, and ends at 182. Zero or
  // negative divisions and a zero spacing leave the point alone.
  struct TCase
  {
    int divisions, spacing, v, expected;
  } cases[] = {
      {10, 914, 45, 0},    {10, 914, 46, 91},  {10, 914, -46, -91}, {10, 914, -45, 0},
      {10, 914, 914, 914}, {10, 914, 137, 91}, {10, 914, 138, 182}, {10, 914, 0, 0},
      {10, 914, 457, 457}, // five steps of 91.4, no drift to 455
      {10, 360, 17, 0},    {10, 360, 18, 36},  {10, 360, -18, -36}, {0, 914, 137, 137},
      {-1, 914, 137, 137}, {10, 0, 137, 137},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.divisions << " of " << c.spacing << ": " << c.v);
    // The y value is the mirror image of x, so one call checks both axes and both signs.
    TPoint p{c.v, -c.v};
    RoundPointToGrid(p, c.divisions, c.spacing);
    EXPECT_EQ(p.x, c.expected);
    // Halves go away from zero, so the rule is symmetric about 0 (except at exact zero).
    EXPECT_EQ(p.y, -c.expected);
  }
}

TEST(GridRounding, ViewSnapUsesTheHorizontalGridForBothAxes)
{
  TAfxDocumentView view;
  view.GridSpacingX = 914;
  view.GridDivisionsX = 10;
  // The vertical grid differs on purpose: its step of 360 / 4 = 90 would take 137 to 180, not to
  // the 91 expected below.
  view.GridSpacingY = 360;
  view.GridDivisionsY = 4;
  TPoint p{137, 137};
  view.SnapPointToGrid(p);
  EXPECT_EQ(p, (TPoint{91, 91}));

  TPoint q{137, 138};
  SnapPointToGridIfEnabled(q, view);
  EXPECT_EQ(q, (TPoint{137, 138})) << "grid snap off";
  view.GridSnap = true;
  SnapPointToGridIfEnabled(q, view);
  EXPECT_EQ(q, (TPoint{91, 182}));
}

struct TFineGridTest : testing::Test
{
  TAfxDocumentView view;
  // Initialised before the constructor body runs, so it holds the value from before the change.
  bool savedSetup = InterfaceSetup;
  TFineGridTest()
  {
    InterfaceSetup = false;
    view.GridSpacingX = 914;
    view.GridDivisionsX = 10;
  }
  // Both flags are shared by the whole program. Resetting them here also covers a test that ends
  // with one still set.
  ~TFineGridTest() override
  {
    InterfaceSetup = savedSetup;
    DrawingState().Printing = false;
  }
};

TEST_F(TFineGridTest, MovesPointsWithinTwoUnits)
{
  // A fortieth of 914 is 22.85 units: fine positions 0, 22, 45, 68, 91, ...
  struct TCase
  {
    // A point moves only if both coordinates are within two units of a fine position. In (20, 25)
    // x could go to 22, but 25 is three away from 22, so neither moves. In (24, 47) both are two
    // away and the point goes to (22, 45).
    TPoint p, expected;
  } cases[] = {
      {{20, 0}, {22, 0}},     {{19, 0}, {19, 0}},   {{20, 25}, {20, 25}}, {{24, 47}, {22, 45}},
      {{-20, 43}, {-22, 45}}, {{91, 91}, {91, 91}}, {{70, -2}, {68, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SnapPointToFineGrid(c.p, view), c.expected) << c.p.x << "," << c.p.y;
}

TEST_F(TFineGridTest, NothingWhilePrintingOrDuringInterfaceSetupOrWithoutDivisions)
{
  // This point would normally move to (22, 0), so finding it unchanged shows that the condition
  // set just before stopped it. Each condition is lifted again before the next is tried.
  const TPoint p{20, 0};
  DrawingState().Printing = true;
  EXPECT_EQ(SnapPointToFineGrid(p, view), p);
  DrawingState().Printing = false;
  InterfaceSetup = true;
  EXPECT_EQ(SnapPointToFineGrid(p, view), p);
  InterfaceSetup = false;
  view.GridDivisionsX = 0;
  EXPECT_EQ(SnapPointToFineGrid(p, view), p);
}

TEST_F(TFineGridTest, FlaggedSnapKeepsFarCoordinatesAndOnlySetsFlags)
{
  bool xKept = false, yKept = false;
  // This form treats each axis alone and reaches one unit, not two: 24 is two away from 22 and
  // stays, 46 is one away from 45 and moves. A flag is raised for the axis that stayed.
  EXPECT_EQ(SnapPointToFineGridFlagged({24, 46}, xKept, yKept, view), (TPoint{24, 45}));
  EXPECT_TRUE(xKept);
  EXPECT_FALSE(yKept);
  EXPECT_EQ(SnapPointToFineGridFlagged({23, 40}, xKept, yKept, view), (TPoint{22, 40}));
  EXPECT_TRUE(xKept) << "never cleared";
  EXPECT_TRUE(yKept);
  DrawingState().Printing = true;
  // The call only raises flags, so the caller has to clear them before using them again.
  xKept = yKept = false;
  EXPECT_EQ(SnapPointToFineGridFlagged({23, 46}, xKept, yKept, view), (TPoint{22, 45}))
      << "printing does not stop the flagged form";
}

struct TObjectSnapTest : testing::Test
{
  TViewFixture f{{20000, 20000}};
  // The wide setting is shared by the whole program and must not reach the next test.
  ~TObjectSnapTest() override { WideObjectSnap = false; }
  TTestSnapObj* Add(TRect r, int layer, const char* name)
  {
    auto* o = f.Add<TTestSnapObj>(r, layer);
    o->Name = name;
    return o;
  }
  // Snaps p and answers the hint, or "none" when nothing was found.
  std::string Snap(TPoint& p)
  {
    std::string hint;
    // The point is changed in place when something is found. The 80 is the full width of the near
    // box, 40 units to each side.
    return SnapToConnectionPoint(p, hint, 80, *f.view) ? hint : "none";
  }
};

TEST_F(TObjectSnapTest, OffUnlessTheViewSnapsToObjects)
{
  Add({1000, 1000, 1020, 1020}, 0, "pin");
  // The point lies on the object's corner, so a successful snap has to move it to the centre at
  // (1010, 1010).
  TPoint p{1000, 1000};
  EXPECT_EQ(Snap(p), "none");
  EXPECT_EQ(p, (TPoint{1000, 1000}));
  f.view->ObjectSnap = true;
  EXPECT_EQ(Snap(p), "pin near");
  EXPECT_EQ(p, (TPoint{1010, 1010}));
}

TEST_F(TObjectSnapTest, WideBoxOnlyWhileWideSnapIsSet)
{
  // The object's bounds widened by 11 units must overlap the box: the near box (40 each way)
  // finds it from 50 units off, the wide one (400) from 410.
  Add({1000, 1000, 1020, 1020}, 0, "pin");
  f.view->ObjectSnap = true;
  struct TCase
  {
    TPoint p;
    bool wide;
    // The widened object begins at x = 989. From 950 the near box reaches 990 and overlaps; from
    // 949 it reaches 989 and only touches, which does not count. The wide box behaves the same way
    // at 590 and 589.
    const char* hint;
  } cases[] = {
      {{950, 1010}, false, "pin near"}, {{949, 1010}, false, "none"},
      {{700, 1010}, false, "none"},     {{700, 1010}, true, "pin far"},
      {{590, 1010}, true, "pin far"},   {{589, 1010}, true, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << (c.wide ? " wide" : ""));
    WideObjectSnap = c.wide;
    TPoint p = c.p;
    EXPECT_EQ(Snap(p), c.hint);
    const TPoint centre{1010, 1010};
    EXPECT_EQ(p, std::string(c.hint) == "none" ? c.p : centre);
  }
}

TEST_F(TObjectSnapTest, HighLayersFirstThenTheLastDrawnAndHiddenLayersSkipped)
{
  // All three objects contain (10, 10), so only layer and drawing order can decide. Hiding layer 7
  // rules out both objects on it at once.
  Add({0, 0, 20, 20}, 3, "low");
  Add({0, 0, 40, 40}, 7, "high");
  Add({0, 0, 60, 60}, 7, "high last");
  f.view->ObjectSnap = true;
  TPoint p{10, 10};
  EXPECT_EQ(Snap(p), "high last near");
  f.view->LayerVisible[7] = false;
  // Set again because the snap moved the point to the centre of the object it found, here (30,
  // 30).
  p = {10, 10};
  EXPECT_EQ(Snap(p), "low near");
  f.view->LayerVisible[3] = false;
  p = {10, 10};
  EXPECT_EQ(Snap(p), "none");
}

TEST_F(TObjectSnapTest, ConnectionPointOffTheGridByOneUnitLandsOnIt)
{
  // Grid positions near by: x 914, y 1828, 5484 and 9140.
  f.view->ObjectSnap = true;
  f.view->GridSpacingX = 914;
  f.view->GridDivisionsX = 10;
  Add({912, 1826, 914, 1828}, 0, "both one off"); // centre (913, 1827)
  Add({912, 5485, 914, 5487}, 0, "y two off");    // centre (913, 5486)
  Add({911, 9139, 913, 9141}, 0, "x two off");    // centre (912, 9140)
  struct TCase
  {
    // The correction needs both coordinates within one unit of the grid. At (913, 5486) x is one
    // off 914 but y is two off 5484, so the point stays on the object's centre in both. The
    // objects lie thousands of units apart, so each case can reach just one.
    TPoint p, expected;
    const char* hint;
  } cases[] = {
      {{913, 1827}, {914, 1828}, "both one off near"},
      {{913, 5486}, {913, 5486}, "y two off near"},
      {{912, 9140}, {912, 9140}, "x two off near"},
  };
  for (const auto& c : cases) {
    TPoint p = c.p;
    EXPECT_EQ(Snap(p), c.hint);
    EXPECT_EQ(p, c.expected) << c.hint;
  }
}

} // namespace
} // namespace tsx
