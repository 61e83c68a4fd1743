// The polygon and freehand tools driven like a user: lines pressed, dragged and released, the
// polygon closing on its first node, one-node polygons, finishing with the right button, and
// freehand strokes.
#include "drawing/groups/group_classes.h"
#include "drawing/shapes/polygon_tools.h"
#include "drawing/shapes/shape_test_support.h"
#include "framework/app/afx_hook.h"
#include "framework/view/view_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// Stands in for the application: it counts how often a tool asks to be ended and names layer 14,
// which finished polygons are expected to carry.
class TPolygonToolHook : public TAfxHook
{
public:
  int Restores = 0;
  void RestoreDefaultTool() override { ++Restores; }
  int16_t GetDrawingLayer() override { return 14; }
};

struct TPolygonToolFixture : TViewFixture
{
  TPolygonToolHook hook;
  TPolygonToolFixture()
  {
    RegisterShapesForTest();
    RegisterGroupClasses();
    // The tools are shared between tests, so a polygon left unfinished by an earlier one must not
    // be continued here.
    PolygonTool().Reset();
    FreehandPolygonTool().Reset();
  }
  ~TPolygonToolFixture()
  {
    // Reset again while the base fixture still exists, so no tool keeps hold of a polygon from a
    // document that is going away.
    PolygonTool().Reset();
    FreehandPolygonTool().Reset();
  }
  // Null when the page is empty or its last object is not a polygon.
  TAfxPolygonObj* Last()
  {
    return page().Objects.empty() ? nullptr
                                  : dynamic_cast<TAfxPolygonObj*>(page().Objects.back().get());
  }
  // One line: press at a, drag to b, release there.
  void Line(TPoint a, TPoint b)
  {
    TAfxPolygonTool& t = PolygonTool();
    t.MouseDown(view, mbLeft, 0, a.x, a.y);
    t.MouseMove(view, ssLeft, (a.x + b.x) / 2, (a.y + b.y) / 2);
    t.MouseMove(view, ssLeft, b.x, b.y);
    t.MouseUp(view, mbLeft, 0, b.x, b.y);
  }
};

// The polygon enters the document with its first line and the same object then grows, so p stays
// valid throughout. The third line ends at (101, 101), one unit from the first node, which is near
// enough to close.
TEST(PolygonTool, LinesEndingOnTheFirstNodeCloseThePolygon)
{
  TPolygonToolFixture f;
  f.Line({100, 100}, {500, 100});
  TAfxPolygonObj* p = f.Last();
  ASSERT_NE(p, nullptr) << "the first line puts the polygon in the document";
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Polygon");
  EXPECT_EQ(p->NodeCount, 2);
  EXPECT_EQ(ToolHintText,
            "Click to start drawing another line.Press the right mouse button to finish drawing "
            "the polygon.");
  f.Line({500, 100}, {500, 400});
  f.Line({500, 400}, {101, 101});
  EXPECT_TRUE(PolygonTool().Ready) << "closing finishes";
  ASSERT_EQ(f.page().Objects.size(), 1u);
  EXPECT_TRUE(p->Closed);
  EXPECT_EQ(p->NodeCount, 3) << "the closing node is dropped";
  EXPECT_EQ(p->Bounds, (TRect{100, 100, 500, 400}));
  EXPECT_EQ(p->PlaceNode(2, p->Bounds), (TPoint{500, 400}));
  EXPECT_EQ(p->Layer, 14);
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{p});
  EXPECT_EQ(ToolHintText,
            "Click where the polygon line is to start then press and hold down the mouse button.");
}

// The right button has two meanings, decided by whether a polygon is being built. The first press
// finishes it and adds no node for its own position, so 3 remain; the second asks the hook for the
// default tool.
TEST(PolygonTool, TheRightButtonFinishesAnOpenPolygon)
{
  TPolygonToolFixture f;
  f.Line({100, 100}, {500, 100});
  f.Line({500, 100}, {500, 400});
  PolygonTool().MouseDown(f.view, mbRight, 0, 0, 0);
  TAfxPolygonObj* p = f.Last();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->Closed);
  EXPECT_EQ(p->NodeCount, 3);
  EXPECT_EQ(f.hook.Restores, 0);
  PolygonTool().MouseDown(f.view, mbRight, 0, 0, 0);
  EXPECT_EQ(f.hook.Restores, 1) << "with nothing being built the right button ends the tool";
}

TEST(PolygonTool, AClickWithoutMovingLeavesAOneNodePolygonThatFinishingDeletes)
{
  TPolygonToolFixture f;
  PolygonTool().MouseDown(f.view, mbLeft, 0, 300, 300);
  PolygonTool().MouseUp(f.view, mbLeft, 0, 300, 300);
  TAfxPolygonObj* p = f.Last();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->NodeCount, 1);
  EXPECT_FALSE(PolygonTool().Ready) << "the tool keeps building it";
  PolygonTool().Cancel(f.view);
  // The page is checked and not p, as the object has been deleted.
  EXPECT_TRUE(f.page().Objects.empty());
  EXPECT_TRUE(PolygonTool().Ready);
}

// The double click arrives between a press and its release. Both are at the end of the first line,
// so no node is added and the count stays 2.
TEST(PolygonTool, ADoubleClickFinishesAtTheNextRelease)
{
  TPolygonToolFixture f;
  f.Line({100, 100}, {500, 100});
  PolygonTool().MouseDown(f.view, mbLeft, 0, 500, 100);
  PolygonTool().DblClick(f.view);
  PolygonTool().MouseUp(f.view, mbLeft, 0, 500, 100);
  EXPECT_TRUE(PolygonTool().Ready);
  ASSERT_NE(f.Last(), nullptr);
  EXPECT_EQ(f.Last()->NodeCount, 2);
}

TEST(PolygonTool, AnUndoneFirstLineIsForgottenByTheTool)
{
  TPolygonToolFixture f;
  f.Line({100, 100}, {500, 100});
  // Undo takes the polygon off the page while the tool is still building it. The tool has to
  // notice before the next press, or it would add nodes to an object that is no longer there.
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  EXPECT_TRUE(f.page().Objects.empty());
  f.Line({200, 200}, {600, 200});
  ASSERT_NE(f.Last(), nullptr) << "a new polygon, not a node for the one undone";
  EXPECT_EQ(f.Last()->NodeCount, 2);
}

TEST(FreehandTool, AStrokeBecomesAnOpenPolygonAndOneBackToItsStartAClosedOne)
{
  TPolygonToolFixture f;
  // One tool draws three strokes in a row, so each release has to leave it ready for the next.
  TAfxFreehandPolygonTool& t = FreehandPolygonTool();
  t.MouseDown(f.view, mbLeft, 0, 100, 100);
  EXPECT_EQ(ToolHintText, "Release the mouse button to finish drawing.");
  for (TPoint p : {TPoint{200, 100}, TPoint{200, 100}, TPoint{300, 200}})
    t.MouseMove(f.view, ssLeft, p.x, p.y);
  // The release repeats the last point and adds no node: the start, (200, 100) and (300, 200) make
  // 3.
  t.MouseUp(f.view, mbLeft, 0, 300, 200);
  TAfxPolygonObj* open = f.Last();
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->NodeCount, 3) << "a move to the same point adds nothing";
  EXPECT_FALSE(open->Closed);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Freehand");

  t.MouseDown(f.view, mbLeft, 0, 100, 300);
  // The last move returns to the start. That makes four points, of which the closing one is
  // dropped.
  for (TPoint p : {TPoint{200, 300}, TPoint{200, 400}, TPoint{100, 300}})
    t.MouseMove(f.view, ssLeft, p.x, p.y);
  t.MouseUp(f.view, mbLeft, 0, 100, 300);
  TAfxPolygonObj* closed = f.Last();
  ASSERT_NE(closed, open);
  EXPECT_TRUE(closed->Closed);
  EXPECT_EQ(closed->NodeCount, 3);
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{closed});

  t.MouseDown(f.view, mbLeft, 0, 700, 700);
  t.MouseUp(f.view, mbLeft, 0, 700, 700);
  EXPECT_EQ(f.page().Objects.size(), 2u) << "a click alone makes nothing";
}

} // namespace
} // namespace tsx
