// Arcs and chords: mirrored and turned points, node handles dragged onto the bounds, and the
// points the arc and chord tools store for each direction of the drag.
#include "drawing/shapes/arc_obj.h"
#include "drawing/shapes/shape_test_support.h"
#include "drawing/shapes/shape_tools.h"
#include "framework/view/view_fixture.h"

namespace tsx {
namespace {

// Checks the two points that fix an arc or chord, which are kept as fractions of the bounds from 0
// to 20000 on both axes and so do not depend on the shape's size. The tests go from plain
// arithmetic on the points (mirror, turn, flip) to node handles, which turn a view position into
// such a fraction, and then to whole mouse drags through the tools. The tool tests share a fixture
// that resets the shape defaults and plays one drag.
TEST(ArcPoints, MirroringExchangesTheEndsOnlyForOneAxis)
{
  const struct
  {
    const char* name;
    bool mx, my;
    TPoint start, end;
  } cases[] = {
      {"none", false, false, {1000, 3000}, {15000, 12000}},
      {"x", true, false, {5000, 12000}, {19000, 3000}},
      {"y", false, true, {15000, 8000}, {1000, 17000}},
      {"both", true, true, {19000, 17000}, {5000, 8000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPoint s{1000, 3000}, e{15000, 12000};
    // Mirroring in x alone turns the points into (19000, 3000) and (5000, 12000), then exchanges
    // them: one mirror reverses the sense in which the arc runs from start to end, and a second
    // restores it.
    MirrorArcPoints(s, e, c.mx, c.my);
    EXPECT_EQ(s, c.start);
    EXPECT_EQ(e, c.end);
  }
}

TEST(ArcPoints, FourLeftTurnsGiveBackThePointsAndEachTurnMovesThem)
{
  TAfxArcObj arc;
  arc.CreateArc({0, 0}, {400, 200});
  arc.StartPoint = {1000, 3000};
  arc.EndPoint = {15000, 12000};
  arc.RotateLeft();
  // A left turn maps (x, y) to (y, 20000 - x), so (1000, 3000) becomes (3000, 19000); a right turn
  // maps it to (20000 - y, x).
  EXPECT_EQ(arc.StartPoint, (TPoint{3000, 19000}));
  EXPECT_EQ(arc.EndPoint, (TPoint{12000, 5000}));
  // One left turn from a new arc counts as three quarter turns, not as minus one.
  EXPECT_EQ(arc.QuarterTurns, 3);
  for (int i = 0; i < 3; ++i)
    arc.RotateLeft();
  EXPECT_EQ(arc.StartPoint, (TPoint{1000, 3000}));
  EXPECT_EQ(arc.EndPoint, (TPoint{15000, 12000}));
  arc.RotateRight();
  EXPECT_EQ(arc.StartPoint, (TPoint{17000, 1000}));
  arc.RotateLeft();
  arc.Rotate180();
  EXPECT_EQ(arc.StartPoint, (TPoint{19000, 17000}));
}

TEST(ArcPoints, FlipWithBothFlagsMirrorsWithoutExchanging)
{
  TAfxChordObj chord;
  chord.CreateChord({0, 0}, {400, 200});
  chord.StartPoint = {1000, 3000};
  chord.EndPoint = {15000, 12000};
  chord.Flip(true, true);
  EXPECT_EQ(chord.StartPoint, (TPoint{19000, 17000}));
  EXPECT_EQ(chord.EndPoint, (TPoint{5000, 8000}));
  chord.Flip(true, false);
  EXPECT_EQ(chord.StartPoint, (TPoint{15000, 8000})) << "one axis exchanges the ends";
  EXPECT_EQ(chord.EndPoint, (TPoint{1000, 17000}));
}

TEST(ArcHandles, NodesAndBoxHandlesWithTheirNames)
{
  TAfxArcObj arc;
  arc.CreateArc({0, 0}, {400, 200});
  EXPECT_EQ(arc.GetHandles(), (THandleSet{0, 1, 207, 208, 209, 210, 211, 212, 213, 214}));
  // A new arc starts a quarter of the way into its box and ends at three quarters: 5000 of 20000
  // across a width of 400 is 100.
  EXPECT_EQ(arc.GetHandlePoint(0), (TPoint{100, 50}));
  EXPECT_EQ(arc.GetHandlePoint(1), (TPoint{300, 150}));
  EXPECT_EQ(arc.GetHandleName(0), "arc start");
  EXPECT_EQ(arc.GetHandleName(1), "arc end");
  EXPECT_EQ(arc.GetHandleCursor(1), NodeHandleCursor);
  TAfxChordObj chord;
  chord.CreateChord({0, 0}, {400, 200});
  EXPECT_EQ(chord.GetHandleName(0), "chord start");
  EXPECT_EQ(chord.GetKindName(), "Chord");
}

TEST(ArcHandles, DraggingTheStartOutsideClampsItOntoTheBounds)
{
  TViewFixture f;
  RegisterShapesForTest();
  auto* arc = f.Add<TAfxArcObj>({100, 100, 500, 300});
  arc->StartPoint = {5000, 5000};
  arc->EndPoint = {15000, 15000};
  f.view->Select(arc, false);
  arc->BeginNodeDrag(0, f.view);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Edit Arc");
  // The point is a position, not an offset. It is clamped axis by axis: x -200 goes to the left
  // edge, 0, while y 200 lies halfway between 100 and 300 and gives 10000.
  arc->DragNode(0, {-200, 200}, f.view);
  arc->EndNodeDrag(0, f.view);
  EXPECT_EQ(arc->StartPoint, (TPoint{0, 10000}));
  EXPECT_EQ(arc->EndPoint, (TPoint{15000, 15000}));
  EXPECT_TRUE(f.doc->Modified);
  arc->BeginNodeDrag(1, f.view);
  arc->DragNode(1, {600, 0}, f.view);
  arc->EndNodeDrag(1, f.view);
  EXPECT_EQ(arc->EndPoint, (TPoint{20000, 0}));
}

TEST(ArcHandles, NodeFeedbackAndRadialLinesLeaveNoTrace)
{
  TViewFixture f;
  RegisterShapesForTest();
  auto* chord = f.Add<TAfxChordObj>({100, 100, 500, 300});
  const QImage before = f.Repaint();
  TCanvas& canvas = f.view->GetCanvas();
  chord->DrawSelection(canvas, f.view, {0, 0});
  EXPECT_NE(f.Image(), before);
  // Drawing the same selection a second time has to cancel the first, pixel for pixel.
  chord->DrawSelection(canvas, f.view, {0, 0});
  EXPECT_EQ(f.Image(), before);
}

struct TArcToolFixture : TViewFixture
{
  TArcToolFixture()
  {
    RegisterShapesForTest();
    ResetShapeDefaults();
  }
  // Returns the last object on the page, so a drag that creates nothing gives null only if the
  // page was empty before; use a new fixture for each drag.
  TAfxArcShape* Drag(TAfxShapeTool& tool, TPoint from, TPoint to)
  {
    tool.MouseDown(view, mbLeft, 0, from.x, from.y);
    tool.MouseMove(view, 0, to.x, to.y);
    tool.MouseUp(view, mbLeft, 0, to.x, to.y);
    if (page().Objects.empty()) return nullptr;
    return dynamic_cast<TAfxArcShape*>(page().Objects.back().get());
  }
};

TEST(ArcTool, StoredPointsFollowTheDirectionOfTheDrag)
{
  const struct
  {
    const char* name;
    TPoint from, to;
    TPoint start, end;
  } cases[] = {
      {"top-left to bottom-right", {100, 100}, {500, 300}, {5000, 5000}, {15000, 15000}},
      {"bottom-right to top-left", {500, 300}, {100, 100}, {15000, 15000}, {5000, 5000}},
      {"top-right to bottom-left", {500, 100}, {100, 300}, {5000, 15000}, {15000, 5000}},
  };
  // The stored points follow the mirror rule: a drag reversed on both axes swaps to (15000, 15000)
  // and (5000, 5000), while one reversed in x alone also exchanges the ends, which puts the start
  // at (5000, 15000).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TArcToolFixture f;
    TAfxArcShape* arc = f.Drag(ArcTool(), c.from, c.to);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->Bounds, (TRect{100, 100, 500, 300}));
    EXPECT_EQ(arc->StartPoint, c.start);
    EXPECT_EQ(arc->EndPoint, c.end);
    EXPECT_EQ(f.doc->UndoBuffer.Caption, "Arc");
  }
}

TEST(ArcTool, ZeroWidthArcLeavesNoOutlineAndNoObject)
{
  TArcToolFixture f;
  const QImage before = f.Repaint();
  // Both ends have x 300; the move still runs, so the image comparison below also covers the
  // outline shown during the drag.
  EXPECT_EQ(f.Drag(ChordTool(), {300, 100}, {300, 400}), nullptr);
  EXPECT_TRUE(f.page().Objects.empty());
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  EXPECT_EQ(f.Image(), before);
}

TEST(ArcTool, ChordToolMakesAChord)
{
  TArcToolFixture f;
  TAfxArcShape* chord = f.Drag(ChordTool(), {100, 100}, {300, 300});
  ASSERT_NE(chord, nullptr);
  EXPECT_NE(dynamic_cast<TAfxChordObj*>(chord), nullptr);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Chord");
}

} // namespace
} // namespace tsx
