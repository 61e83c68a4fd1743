// The drag-to-size protocol driven like a user: presses, moves and releases with and without
// Ctrl, Escape and the right button, and what each tool shows while it is current.
#include "drawing/shapes/drawing_tool_display.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/shapes/shape_test_support.h"
#include "drawing/shapes/shape_tools.h"
#include "framework/app/afx_hook.h"
#include "framework/view/view_fixture.h"

#include <string>
#include <vector>

namespace tsx {
namespace {

// Counts the requests for the default tool and puts new shapes on a layer of its choice.
class TToolHook : public TAfxHook
{
public:
  // Goes up by one for each request, so a test can tell a repeated request from a single one.
  int Restores = 0;
  void RestoreDefaultTool() override { ++Restores; }
  int16_t GetDrawingLayer() override { return 6; }
};

// The shape defaults outlive a single test, so they are reset on the way in and on the way out. A
// test may then change them freely without affecting the next one.
struct TToolFixture : TViewFixture
{
  TToolHook hook;
  TToolFixture()
  {
    RegisterShapesForTest();
    ResetShapeDefaults();
  }
  ~TToolFixture() { ResetShapeDefaults(); }
  // The newest object on the page, or null on an empty page, which is how a discarded drag shows.
  TAfxDocumentObj* Last() { return page().Objects.empty() ? nullptr : page().Objects.back().get(); }
};

// A press, moves and a release, each with its own shift state.
struct TPress
{
  TShiftState down;
  std::vector<std::pair<TPoint, TShiftState>> moves;
  TShiftState up;
};

// The release comes at the last move's point, or at the press point when there are no moves. Each
// call ends its own drag, so the next case starts with an idle tool.
void Press(TAfxShapeTool& tool, TAfxDocumentView* view, TPoint from, const TPress& p)
{
  tool.MouseDown(view, mbLeft, p.down, from.x, from.y);
  TPoint last = from;
  for (const auto& [pt, shift] : p.moves) {
    tool.MouseMove(view, shift, pt.x, pt.y);
    last = pt;
  }
  tool.MouseUp(view, mbLeft, p.up, last.x, last.y);
}

// A squared box takes the longer side of the drag and keeps its direction. From (300, 400) to
// (330, 390) the sides are 30 and 10, so the top becomes 400 - 30 = 370. From (300, 400) to (290,
// 450) they are 10 and 50, so the left becomes 300 - 50 = 250. Only the shift state at the press
// decides; later states are ignored.
TEST(ShapeTools, CtrlAtThePressSquaresTheBoxForTheWholeDrag)
{
  const TPoint o{300, 400};
  const struct
  {
    const char* name;
    TPress press;
    TRect bounds;
  } cases[] = {
      {"free box", {0, {{{330, 390}, 0}}, 0}, {300, 390, 330, 400}},
      {"Ctrl: up and right squares upward",
       {ssCtrl, {{{330, 390}, ssCtrl}}, ssCtrl},
       {300, 370, 330, 400}},
      {"Ctrl: down and left", {ssCtrl, {{{290, 450}, ssCtrl}}, ssCtrl}, {250, 400, 300, 450}},
      {"Ctrl released during the drag stays square",
       {ssCtrl, {{{330, 390}, 0}}, 0},
       {300, 370, 330, 400}},
      {"Ctrl pressed during the drag does not square",
       {0, {{{330, 390}, ssCtrl}}, ssCtrl},
       {300, 390, 330, 400}},
  };
  // The casts give both list entries one pointer type; without them the list's element type could
  // not be deduced.
  for (TAfxShapeTool* tool : {static_cast<TAfxShapeTool*>(&RectangleTool()),
                              static_cast<TAfxShapeTool*>(&EllipseTool())}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      TToolFixture f;
      Press(*tool, f.view, o, c.press);
      ASSERT_NE(f.Last(), nullptr);
      EXPECT_EQ(f.Last()->Bounds, c.bounds);
    }
  }
}

TEST(ShapeTools, NewShapesTakeTheDefaultsTheDrawingLayerAndOneUndoStep)
{
  TToolFixture f;
  ShapeDefaults().Rounded = true;
  Press(RectangleTool(), f.view, {100, 100}, {0, {{{200, 200}, 0}}, 0});
  auto* r = dynamic_cast<TAfxRectangleObj*>(f.Last());
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->Rounded);
  EXPECT_EQ(r->Layer, 6) << "the hook's drawing layer";
  // Only Rounded was changed above, so the pen and brush are the ones ResetShapeDefaults leaves.
  EXPECT_EQ(r->PenWidth, 2);
  EXPECT_EQ(r->PenStyle, spsInsideFrame);
  EXPECT_EQ(r->BrushColour, clNone);
  // The undo caption stays plain even for a rounded rectangle, while GetKindName below does tell
  // the two apart.
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Rectangle");
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{r});
  EXPECT_FALSE(f.view->Notified.empty()) << "the selection change is reported";
  ShapeDefaults().Rounded = false;
  EXPECT_TRUE(r->Rounded) << "a later default leaves existing rectangles alone";
  EXPECT_EQ(r->GetKindName(), "Rounded Rectangle");
}

TEST(ShapeTools, ZeroWidthOrHeightBoxesAreDiscarded)
{
  for (TAfxShapeTool* tool : {static_cast<TAfxShapeTool*>(&RectangleTool()),
                              static_cast<TAfxShapeTool*>(&EllipseTool())}) {
    TToolFixture f;
    const QImage before = f.Repaint();
    // The first move opens a box of 20 by 100, so an outline has been shown. The second returns to
    // x = 300, which makes the width 0 at the release although the height is 300.
    Press(*tool, f.view, {300, 100}, {0, {{{320, 200}, 0}, {{300, 400}, 0}}, 0});
    EXPECT_EQ(f.Last(), nullptr);
    // A discarded box must not leave an undo step that would undo nothing.
    EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
    EXPECT_EQ(f.Image(), before) << "no outline is left behind";
  }
}

TEST(ShapeTools, EscapeAndTheRightButtonRestoreTheDefaultToolOnlyWithoutADrag)
{
  TToolFixture f;
  TAfxShapeTool& tool = EllipseTool();
  // With the left button down, neither Escape nor the right button ends the drag or asks for the
  // default tool. The move and release that follow still create the ellipse.
  tool.MouseDown(f.view, mbLeft, 0, 100, 100);
  tool.Cancel(f.view);
  tool.MouseDown(f.view, mbRight, 0, 100, 100);
  EXPECT_EQ(f.hook.Restores, 0) << "nothing happens during a drag";
  EXPECT_TRUE(tool.Dragging);
  tool.MouseMove(f.view, 0, 200, 200);
  tool.MouseUp(f.view, mbLeft, 0, 200, 200);
  ASSERT_NE(f.Last(), nullptr);
  // With the drag over, the same two inputs each ask for the default tool once, so the count goes
  // to 1 and then to 2.
  tool.Cancel(f.view);
  EXPECT_EQ(f.hook.Restores, 1);
  tool.MouseDown(f.view, mbRight, 0, 100, 100);
  EXPECT_EQ(f.hook.Restores, 2);
  tool.MouseDown(f.view, mbMiddle, 0, 100, 100);
  EXPECT_FALSE(tool.Dragging) << "the middle button is ignored";
}

TEST(ShapeTools, OutlineFollowsTheDragAndIsGoneAtTheRelease)
{
  TToolFixture f;
  const QImage before = f.Repaint();
  TAfxShapeTool& tool = RectangleTool();
  tool.MouseDown(f.view, mbLeft, 0, 100, 100);
  tool.MouseMove(f.view, 0, 400, 300);
  EXPECT_NE(f.Image(), before) << "the outline shows";
  // A second move to the same point must not upset the outline that the release has to remove.
  tool.MouseMove(f.view, 0, 400, 300);
  tool.MouseUp(f.view, mbLeft, 0, 400, 300);
  // The new rectangle is taken away so that only traces of the drag could make the pictures
  // differ. The selection holds plain pointers to the page's objects, so it must be emptied too
  // before the repaint.
  f.page().Objects.clear();
  f.view->Selection.clear();
  EXPECT_EQ(f.Repaint(), before);
}

TEST(ShapeTools, CurrentToolShowsItsHintChecksItsEntriesAndHoldsItsButton)
{
  TToolFixture f;
  std::vector<std::string> log;
  int entry = 0, drawingEntry = 0;
  // The callbacks capture local variables by reference, so the previous display has to be put back
  // before the test returns.
  auto previous = SetDrawingToolDisplay(
      {[&](void* item, bool checked) {
         log.push_back(std::string(item == &entry ? "entry" : "drawing") +
                       (checked ? " on" : " off"));
       },
       [&](int16_t command, bool down) {
         // The command arrives as a signed 16-bit number, in which 64563 would print as -973; the
         // cast gives the unsigned form.
         log.push_back("button " + std::to_string(uint16_t(command)) + (down ? " down" : " up"));
       }});
  // Both entries must be known before the tool becomes current, since that is when they are
  // checked.
  DrawingToolsMenuItem = &drawingEntry;
  SetEllipseToolMenuItem(&entry);
  TAfxTool::MakeCurrent(&EllipseTool());
  EXPECT_EQ(ToolHintText, "Click where the ellipse should start. Hold down Ctrl to draw a circle.");
  // Ctrl at the press also picks the wording: the hint now speaks of a circle, not an ellipse.
  EllipseTool().MouseDown(f.view, mbLeft, ssCtrl, 100, 100);
  EXPECT_EQ(ToolHintText,
            "Now move to the opposite size of the circle and release the mouse button.");
  // Releasing at the press point gives an empty box, so the drag ends without a new shape before
  // the tool is changed.
  EllipseTool().MouseUp(f.view, mbLeft, ssCtrl, 100, 100);
  TAfxTool::MakeCurrent(&DefaultTool());
  EXPECT_EQ(log, (std::vector<std::string>{"entry on", "drawing on", "button 64563 down",
                                           "entry off", "drawing off", "button 64563 up"}));
  // These still point at local variables and must be cleared before those go out of scope.
  SetEllipseToolMenuItem(nullptr);
  DrawingToolsMenuItem = nullptr;
  SetDrawingToolDisplay(previous);
}

} // namespace
} // namespace tsx
