/*
 * Drives the zoom, pan, origin and delete tools with mouse events on a form's client area and
 * checks what they do to the view, the page and the undo buffer. A typical test builds a fixture,
 * sets scroll or zoom, makes a tool current and then clicks or drags; the zoom commands are called
 * directly. Document points that must stay under the pointer are taken with ScreenToDoc before the
 * gesture, since the gesture changes the mapping. The closing tests follow the link between scroll
 * bars and view in both directions.
 */
#include "tool_form_fixture.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tsx {

namespace {

// The tolerance is inclusive and applies to each axis alone: with 1, a point off by one pixel both
// across and down still passes. It absorbs the rounding between document units and pixels.
bool Near(TPoint a, TPoint b, int tolerance)
{
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

} // namespace

TEST(ZoomTool, AClickZoomsInWithTheClickedPointStayingUnderThePointer)
{
  TToolFormFixture f;
  f.view->ScrollTo(300, 200);
  TAfxTool::MakeCurrent(&ZoomTool());
  const TPoint at{200, 150};
  // Must be read before the click; afterwards the same pixel maps through the new zoom and would
  // prove nothing.
  const TPoint doc = f.view->ScreenToDoc(at);
  f.Click({at.x, at.y});
  EXPECT_EQ(f.view->Zoom, 150);
  EXPECT_TRUE(Near(f.view->DocToScreen(doc), at, 1))
      << f.view->DocToScreen(doc).x << "," << f.view->DocToScreen(doc).y;
  EXPECT_EQ(ToolHintText, ZoomIdleHint);
}

TEST(ZoomTool, ARightClickZoomsOutAndStopsAt25)
{
  TToolFormFixture f;
  TAfxTool::MakeCurrent(&ZoomTool());
  // The first click takes 100 to 50, the second is held at 25 and the third shows that the limit
  // is stable.
  for (int expected : {50, 25, 25}) {
    QTest::mousePress(f.client(), Qt::RightButton, {}, QPoint(100, 100));
    QTest::mouseRelease(f.client(), Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_EQ(f.view->Zoom, expected);
  }
  EXPECT_EQ(CurrentTool(), &ZoomTool()) << "the zoom tool stays current";
}

TEST(ZoomTool, DraggingAnAreaZoomsToItButAThinAreaCountsAsAClick)
{
  {
    TToolFormFixture f;
    TAfxTool::MakeCurrent(&ZoomTool());
    // The drag spans 100 x 75 pixels at 10 units a pixel. With the margin that is 1020 x 765
    // units, so the height decides: 284 * 1000 / 765 is about 371 per cent.
    f.Drag({50, 50}, {150, 125});
    // 1000 x 750 units (plus 2 per cent) fitted into 384 x 284 pixels.
    EXPECT_GT(f.view->Zoom, 300);
    // The drag began at pixel 50, which is unit 500, so this is the area's top-left corner and
    // must not be cut off.
    const TPoint corner = f.view->DocToScreen(TPoint{500, 500});
    EXPECT_GE(corner.x, 0);
    EXPECT_GE(corner.y, 0);
  }
  {
    TToolFormFixture f;
    TAfxTool::MakeCurrent(&ZoomTool());
    // Both ends share y = 50, so there is no height to fit and the zoom takes the click's step
    // from 100 to 150.
    f.Drag({50, 50}, {150, 50});
    EXPECT_EQ(f.view->Zoom, 150) << "an area 1 pixel high zooms in by 50";
  }
}

TEST(ZoomTool, ZoomCommandsZoomToTheSelectionTheDesignAndAPercentage)
{
  TToolFormFixture f;
  TToolBoxObj* a = f.Box({5000, 5000, 6000, 5500});
  f.Box({10000, 10000, 11000, 11000});
  f.view->Select(a, false);
  ZoomTool().ZoomToSelection(f.view);
  // 1000 x 500 units, 5 per cent more on each side, then the view's own 2 per cent: 1144 x 572
  // units fill the window's width.
  const TSize e = f.view->ViewPort->ViewPortExtent();
  // At 100 per cent a pixel is 10 units, hence extent * 1000 / units. A width of 384 pixels gives
  // 335; the height of 284 would allow 496, so the width decides. The tolerance covers the integer
  // division.
  EXPECT_NEAR(f.view->Zoom, e.cx * 1000 / 1144, 1);
  const TRect shown = f.view->DocToScreen(a->Bounds);
  EXPECT_GE(shown.left, 0);
  EXPECT_LE(shown.right, 400);
  ZoomTool().ZoomToDesign(f.view);
  // The two boxes span 6000 units, 600 pixels at 100 per cent, which is wider than the 400 pixel
  // window.
  EXPECT_LT(f.view->Zoom, 100) << "both objects fit";
  EXPECT_TRUE(f.view->DocToScreen(TRect{5000, 5000, 11000, 11000}).right <= 400);
  ZoomTool().ZoomTo(f.view, 100);
  EXPECT_EQ(f.view->Zoom, 100);
  ZoomTool().ZoomBy(f.view, 1000);
  EXPECT_EQ(f.view->Zoom, 400) << "kept within 25 to 400";
  // Cleared while the zoom is 400, so a fit to nothing would show up as a changed zoom.
  f.view->ClearSelection();
  ZoomTool().ZoomToSelection(f.view);
  EXPECT_EQ(f.view->Zoom, 400) << "an empty selection changes nothing";
}

TEST(PanTool, DraggingMovesThePageWithThePointer)
{
  const struct
  {
    const char* name;
    int zoom;
  } cases[] = {{"at 100 per cent", 100}, {"at 150 per cent", 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TToolFormFixture f;
    f.view->SetZoom(c.zoom);
    f.view->ScrollTo(500, 400);
    TAfxTool::MakeCurrent(&PanTool());
    // The document point under the press is kept so that its place can be looked up again after
    // the page has moved.
    const TPoint grabbed = f.view->ScreenToDoc(TPoint{200, 150});
    f.Drag({200, 150}, {150, 120});
    EXPECT_TRUE(Near(f.view->DocToScreen(grabbed), {150, 120}, 1))
        << "the grabbed point follows the pointer";
    if (c.zoom == 100) {
      // The pointer goes 50 left and 30 up, so the scroll grows by as much: 500 to 550 and 400 to
      // 430.
      EXPECT_EQ(f.view->HorzScroll(), 550);
      EXPECT_EQ(f.view->VertScroll(), 430);
    }
    EXPECT_EQ(ToolHintText, PanIdleHint);
  }
}

TEST(PanTool, ARightClickReturnsToTheDefaultTool)
{
  TToolFormFixture f;
  TAfxTool::MakeCurrent(&PanTool());
  // Only the press is sent; the tool changes back without waiting for the release.
  QTest::mousePress(f.client(), Qt::RightButton, {}, QPoint(100, 100));
  EXPECT_EQ(f.hook.Log, (std::vector<std::string>{"restore"}));
  EXPECT_EQ(CurrentTool(), &SelectTool());
}

TEST(OriginTool, PlacingTheOriginAsksToShowItMovesItAndHandsBack)
{
  const struct
  {
    const char* name;
    int16_t answer;
    bool shown;
  } cases[] = {{"yes shows it", mrYes, true}, {"no still moves it", mrNo, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TToolFormFixture f;
    // Set up before the tool becomes current, so the question gets the case's answer and opens no
    // real message box.
    TMessageRecorder messages(c.answer);
    TAfxTool::MakeCurrent(&OriginTool());
    // The origin lands where the button is released, 1200,1500, and not where the drag began. The
    // log also fixes the order: the origin moves before the tool is handed back.
    f.Drag(f.Px({1000, 1000}), f.Px({1200, 1500}));
    EXPECT_EQ(messages.messages, (std::vector<std::string>{ShowOriginQuestion}));
    EXPECT_EQ(f.view->ShowOrigin, c.shown);
    EXPECT_EQ(f.page().Origin, (TPoint{1200, 1500}));
    EXPECT_EQ(f.hook.Log, (std::vector<std::string>{"origin 1200,1500", "restore"}));
    EXPECT_EQ(CurrentTool(), &SelectTool()) << "the origin tool is used once";
  }
}

TEST(DeleteTool, AClickDeletesTheObjectUnderThePointerAsOneUndoStep)
{
  TToolFormFixture f;
  f.Box({1000, 1000, 2000, 2000});
  f.Box({3000, 1000, 4000, 2000});
  TAfxTool::MakeCurrent(&DeleteTool());
  // Hint and cursor follow the pointer, so it has to move over the box before they are checked.
  QTest::mouseMove(f.client(), f.Px({1500, 1500}));
  EXPECT_EQ(ToolHintText, std::string("Box: ") + DeleteOverObjectAction);
  EXPECT_EQ(f.view->CursorId, DeleteOverCursor);
  f.Click(f.Px({1500, 1500}));
  ASSERT_EQ(f.page().Objects.size(), 1u);
  EXPECT_EQ(f.Object(0)->Bounds.left, 3000);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Delete");
  f.Click(f.Px({6000, 1500}));
  EXPECT_EQ(f.page().Objects.size(), 1u) << "an empty place deletes nothing";
  EXPECT_EQ(f.view->CursorId, DeleteCursor);
  // Undo still brings the box back after the click on an empty place, so that click left no step
  // of its own on top of the deletion.
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  EXPECT_EQ(f.page().Objects.size(), 2u);
}

TEST(ToolViews, TheScrollBarsFollowTheViewsOwnScrollsAndZooms)
{
  TToolFormFixture f;
  QScrollBar* h = f.form->GetViewPort()->horizontalScrollBar();
  QScrollBar* v = f.form->GetViewPort()->verticalScrollBar();
  f.view->ScrollTo(300, 200);
  EXPECT_EQ(h->value(), 300);
  EXPECT_EQ(v->value(), 200);
  ZoomTool().ZoomBy(f.view, 100);
  EXPECT_EQ(h->value(), f.view->HorzScroll());
  EXPECT_EQ(v->value(), f.view->VertScroll());
  // The bar ends where the last part of the range just fills the window, hence the range less the
  // visible width.
  EXPECT_EQ(h->maximum(), f.view->ViewPort->HorzRange - f.view->ViewPort->ClientWidth());
  // Dragging the bar now scrolls on from where the view is, by the bar's own step.
  const int before = f.view->HorzScroll();
  h->setValue(before + 16);
  EXPECT_EQ(f.view->HorzScroll(), before + 16);
}

TEST(ToolViews, ScrollingByTheBarsKeepsTheToolsMark)
{
  TToolFormFixture f;
  f.view->ToolMarkPosition = {1000, 1000};
  ShowToolCursor(f.view);
  ASSERT_TRUE(f.view->ToolMarkShown);
  f.form->GetViewPort()->horizontalScrollBar()->setValue(100);
  EXPECT_EQ(f.view->HorzScroll(), 100);
  EXPECT_TRUE(f.view->ToolMarkShown);
  // Taking the mark off leaves the repainted window: nothing of an old mark stays behind.
  HideToolCursor(f.view);
  // A deep copy, so the repaint below cannot change the picture it is compared with. UpdateNow
  // paints at once instead of waiting for the event loop.
  const QImage marked = f.view->ViewPort->Surface.Image().copy();
  f.view->InvalidateAll();
  f.view->UpdateNow();
  EXPECT_EQ(f.view->ViewPort->Surface.Image(), marked);
}

} // namespace tsx
