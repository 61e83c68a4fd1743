// Lines: which diagonal of the bounds they are, how they hit-test, how their ends are dragged
// and how the line tool draws one.
#include "drawing/shapes/line_obj.h"
#include "drawing/shapes/shape_test_support.h"
#include "drawing/shapes/shape_tools.h"
#include "framework/view/view_fixture.h"

namespace tsx {
namespace {

// The diagonal follows from the parity of the flips and quarter turns added together, with fx and
// fy counting as flips too. An even sum gives top-left to bottom-right, an odd one top-right to
// bottom-left, and the start is the upper corner in each case. Three turns and a flip make 4, so
// that line runs like the plain one.
TEST(LineGeometry, FlipsAndQuarterTurnsChooseTheDiagonalAndItsFirstEnd)
{
  const TRect r{10, 20, 30, 40};
  const TPoint tl{10, 20}, tr{30, 20}, bl{10, 40}, br{30, 40};
  const struct
  {
    const char* name;
    bool flipX, flipY;
    int turns;
    bool fx, fy;
    TPoint start, end;
  } cases[] = {
      {"plain", false, false, 0, false, false, tl, br},
      {"flip x", true, false, 0, false, false, tr, bl},
      {"flip y", false, true, 0, false, false, tr, bl},
      {"both flips", true, true, 0, false, false, tl, br},
      {"one quarter turn", false, false, 1, false, false, tr, bl},
      {"half turn", false, false, 2, false, false, tl, br},
      {"three turns and flip x", true, false, 3, false, false, tl, br},
      {"extra flip x", false, false, 0, true, false, tr, bl},
      {"extra flip cancels own", true, false, 0, true, false, tl, br},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TAfxLineObj line;
    line.CreateRect(r);
    line.FlipX = c.flipX;
    line.FlipY = c.flipY;
    line.QuarterTurns = uint8_t(c.turns);
    EXPECT_EQ(LineStartPoint(line, r, c.fx, c.fy), c.start);
    EXPECT_EQ(LineEndPoint(line, r, c.fx, c.fy), c.end);
  }
}

// Each coordinate is compared by itself: (101, 50) has its x pulled to 100 while its y, 150 away,
// stays. A difference of 1 snaps in either direction and a difference of 2 is left alone. The
// second argument is changed in place, hence the copy of the case's point.
TEST(LineGeometry, NearlyEqualCoordinatesSnapWithinOne)
{
  const struct
  {
    TPoint point, expected;
  } cases[] = {
      {{101, 50}, {100, 50}},   {{99, 201}, {100, 200}}, {{102, 198}, {102, 198}},
      {{100, 200}, {100, 200}}, {{98, 202}, {98, 202}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    TPoint p = c.point;
    SnapNearlyEqualPoint({100, 200}, p);
    EXPECT_EQ(p, c.expected);
  }
}

TEST(LineHitTest, FlatLineHitsWithinItsToleranceBeyondItsEnds)
{
  TViewFixture f;
  TAfxLineObj line;
  // Top and bottom are equal, so the bounds have no area and a hit can come from the tolerance
  // alone.
  line.CreateRect({100, 300, 500, 300});
  line.PenWidth = 0; // tolerance at zoom 100: 10 + 5 = 15 units
  // HitTest is given the rectangle to test against as an argument; here it is the line's own
  // bounds.
  const TRect r = line.Bounds;
  const struct
  {
    const char* name;
    TPoint p;
    THandleCode hit;
  } cases[] = {
      {"on the line", {300, 300}, HitInside},
      {"15 beyond the right end", {515, 300}, HitInside},
      {"16 beyond the right end", {516, 300}, HitOutside},
      {"15 above", {300, 285}, HitInside},
      {"16 below", {300, 316}, HitOutside},
      {"15 before the left end and 15 above", {85, 285}, HitInside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(line.HitTest(c.p, r, f.view, false, 0), c.hit);
  }
}

// Two conditions must both hold: the point lies in the bounds widened by the margin, and it is
// near enough to the line through both ends. (530, 530) is exactly on that line but beyond 500 +
// 21 = 521, so it misses. (100, 500) is a corner of the bounds, yet about 283 from the line.
TEST(LineHitTest, SlantedLineHitsNearTheSegmentAndInsideItsWidenedBox)
{
  TViewFixture f;
  TAfxLineObj line;
  line.CreateRect({100, 100, 500, 500});
  line.PenWidth = 2; // margin (MulDiv(2, 4, 7) + 1) x 10 + 1 = 21; threshold 4 x 2 + 11 = 19
  const TRect r = line.Bounds;
  EXPECT_EQ(line.GetLineWidth(f.view), 21);
  const struct
  {
    const char* name;
    TPoint p;
    THandleCode hit;
  } cases[] = {
      {"on the segment", {300, 300}, HitInside},
      {"13 units across (18.4 from the line)", {313, 287}, HitInside},
      {"14 units across (19.8 from the line)", {314, 286}, HitOutside},
      {"on the line's extension beyond the margin", {530, 530}, HitOutside},
      {"far off", {100, 500}, HitOutside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(line.HitTest(c.p, r, f.view, false, 0), c.hit);
  }
}

// A quarter turn swaps the width and height of the bounds and counts up QuarterTurns; FlipX and
// FlipY stay clear. The start therefore moves to the top right.
TEST(LineTransforms, QuarterTurnSwapsTheDiagonalByFlagsAlone)
{
  TAfxLineObj line;
  line.CreateRect({0, 0, 400, 200});
  line.RotateRight();
  EXPECT_EQ(line.QuarterTurns, 1);
  EXPECT_FALSE(line.FlipX);
  EXPECT_FALSE(line.FlipY);
  // Read after the turn, so the handle checks hold wherever the turned box is placed.
  const TRect b = line.Bounds;
  EXPECT_EQ(b.Width(), 200);
  EXPECT_EQ(b.Height(), 400);
  EXPECT_EQ(line.GetHandlePoint(0), (TPoint{b.right, b.top}));
  EXPECT_EQ(line.GetHandlePoint(1), (TPoint{b.left, b.bottom}));
  // A line has two ends, handles 0 and 1; another index answers the origin.
  EXPECT_EQ(line.GetHandlePoint(5), (TPoint{0, 0}));
}

// With the start at (200, 200) and the end dragged to (100, 500), the bounds are put in order as
// 100, 200, 200, 500. The order of the ends is lost from the rectangle, so FlipX has to carry it.
// The end is still below the start, which leaves FlipY clear.
TEST(LineNodeDrag, DraggingTheEndLeftOfTheStartTogglesFlipX)
{
  TViewFixture f;
  auto* line = f.Add<TAfxLineObj>({200, 200, 400, 400});
  f.view->Select(line, false);
  line->BeginNodeDrag(1, f.view);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Edit Line");
  line->DragNode(1, {100, 500}, f.view);
  line->EndNodeDrag(1, f.view);
  EXPECT_EQ(line->Bounds, (TRect{100, 200, 200, 500}));
  EXPECT_TRUE(line->FlipX);
  EXPECT_FALSE(line->FlipY);
  EXPECT_EQ(line->GetHandlePoint(0), (TPoint{200, 200})) << "the start stays";
  EXPECT_EQ(line->GetHandlePoint(1), (TPoint{100, 500}));
  EXPECT_TRUE(f.doc->Modified);
}

struct TLineToolFixture : TViewFixture
{
  TLineToolFixture()
  {
    RegisterShapesForTest();
    // The defaults outlive a test, and the check for a pen width of 2 depends on their being
    // reset.
    ResetShapeDefaults();
  }
  void Drag(TAfxShapeTool& tool, TPoint from, TPoint to, TShiftState shift = 0)
  {
    tool.MouseDown(view, mbLeft, shift, from.x, from.y);
    // A stop halfway gives the tool an intermediate position to replace before the final one.
    tool.MouseMove(view, shift, (from.x + to.x) / 2, (from.y + to.y) / 2);
    tool.MouseMove(view, shift, to.x, to.y);
    tool.MouseUp(view, mbLeft, shift, to.x, to.y);
  }
};

// The press is at (100, 100) and the release at (50, 200), further left and lower, as y grows
// downwards. The stored rectangle is 50, 100, 100, 200, and FlipX puts handle 0 back on the
// pressed point.
TEST(LineTool, LineDraggedUpAndLeftIsStoredFlippedWithItsStartWherePressed)
{
  TLineToolFixture f;
  f.Drag(LineTool(), {100, 100}, {50, 200});
  ASSERT_EQ(f.page().Objects.size(), 1u);
  auto* line = dynamic_cast<TAfxLineObj*>(f.page().Objects.front().get());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Bounds, (TRect{50, 100, 100, 200}));
  EXPECT_TRUE(line->FlipX);
  EXPECT_FALSE(line->FlipY);
  EXPECT_EQ(line->GetHandlePoint(0), (TPoint{100, 100}));
  EXPECT_EQ(line->PenWidth, 2) << "the default pen";
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Line");
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{line});
  EXPECT_FALSE(LineTool().Dragging);
}

TEST(LineTool, LineReleasedWherePressedIsNotAddedAndLeavesNoUndoStep)
{
  TLineToolFixture f;
  // Taken before the press, so an outline left behind by the drag would show up as a difference.
  const QImage before = f.Image();
  LineTool().MouseDown(f.view, mbLeft, 0, 300, 300);
  LineTool().MouseUp(f.view, mbLeft, 0, 300, 300);
  EXPECT_TRUE(f.page().Objects.empty());
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  EXPECT_EQ(f.Image(), before) << "the drag outline is gone";
}

// Bounds of zero width are no reason to drop a line, as long as the mouse has moved between press
// and release.
TEST(LineTool, VerticalLineIsKept)
{
  TLineToolFixture f;
  f.Drag(LineTool(), {300, 100}, {300, 400});
  ASSERT_EQ(f.page().Objects.size(), 1u);
  EXPECT_EQ(f.page().Objects.front()->Bounds, (TRect{300, 100, 300, 400}));
}

} // namespace
} // namespace tsx
