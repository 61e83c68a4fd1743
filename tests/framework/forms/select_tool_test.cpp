/*
 * Drives the select tool with mouse events on a real document window and checks selection, bounds,
 * undo, hints and cursors. Each test builds its own fixture, places boxes in document units, turns
 * points into pixels with Px, and then clicks or drags. At the fixture's scale one pixel is ten
 * units, which is how pixel drags turn into the expected bounds. The tests of free moves turn grid
 * snapping off first, and the fixture turns it on again at its end.
 */
#include "tool_form_fixture.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

std::vector<TAfxDocumentObj*> Sel(TAfxDocumentView* v)
{
  return v->Selection;
}

} // namespace

// The selection is compared as an ordered list: an object added with Shift goes to the end, so b
// then a gives {b, a}.
TEST(SelectTool, ClickSelectsShiftClickExtendsAndShiftClickAgainDeselects)
{
  TToolFormFixture f;
  TToolBoxObj* a = f.Box({100, 100, 600, 600});
  TToolBoxObj* b = f.Box({1000, 100, 1500, 600});
  const QPoint onA = f.Px({300, 300}), onB = f.Px({1200, 300});

  f.Click(onA);
  EXPECT_EQ(Sel(f.view), (std::vector<TAfxDocumentObj*>{a}));
  f.Click(onB);
  EXPECT_EQ(Sel(f.view), (std::vector<TAfxDocumentObj*>{b})) << "a plain click selects only it";
  f.Click(onA, Qt::ShiftModifier);
  EXPECT_EQ(Sel(f.view), (std::vector<TAfxDocumentObj*>{b, a}));
  f.Click(onB, Qt::ShiftModifier);
  EXPECT_EQ(Sel(f.view), (std::vector<TAfxDocumentObj*>{a}));
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "") << "clicks move nothing and store no undo step";
  f.Click(f.Px({5000, 2500}));
  EXPECT_TRUE(f.view->Selection.empty()) << "a click on an empty place clears the selection";
}

TEST(SelectTool, LassoSelectsWhatItTouchesAndShiftKeepsTheSelection)
{
  TToolFormFixture f;
  TToolBoxObj* a = f.Box({100, 100, 400, 400});
  TToolBoxObj* b = f.Box({600, 100, 900, 400});
  TToolBoxObj* c = f.Box({2000, 2000, 2300, 2300});
  // This lasso runs round a and b and stays clear of c; the two later ones enclose c alone, so
  // only Shift makes the difference between them.
  f.Drag(f.Px({50, 50}), f.Px({1000, 500}));
  EXPECT_EQ(Sel(f.view), (std::vector<TAfxDocumentObj*>{a, b}));
  f.Drag(f.Px({1900, 1900}), f.Px({2400, 2400}), Qt::ShiftModifier);
  EXPECT_EQ(Sel(f.view), (std::vector<TAfxDocumentObj*>{a, b, c}));
  f.Drag(f.Px({1900, 1900}), f.Px({2400, 2400}));
  EXPECT_EQ(Sel(f.view), (std::vector<TAfxDocumentObj*>{c}))
      << "without Shift the lasso starts anew";
}

TEST(SelectTool, DragMovesTheSelectionAsOneUndoStepThatUndoesAndRedoes)
{
  TToolFormFixture f;
  // Without this the offsets could be rounded to grid steps and the exact bounds below would not
  // hold.
  SetSnapToGrid(false);
  TToolBoxObj* a = f.Box({100, 100, 600, 600});
  TToolBoxObj* b = f.Box({1000, 100, 1500, 600});
  f.Click(f.Px({300, 300}));
  f.Click(f.Px({1200, 300}), Qt::ShiftModifier);
  // 30 pixels right and 20 down are 300 and 200 units, so a's corner goes from 100,100 to 400,300.
  // Pressing on a, which is already selected, keeps b in the selection and moves both.
  f.Drag(f.Px({300, 300}), f.Px({300, 300}) + QPoint(30, 20));
  EXPECT_EQ(a->Bounds, (TRect{400, 300, 900, 800}));
  EXPECT_EQ(b->Bounds, (TRect{1300, 300, 1800, 800}));
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Move");
  // The drag has two mouse moves, yet there is one entry: objects are told once, with the start
  // and the final place.
  EXPECT_EQ(a->Log, (std::vector<std::string>{"moved 100,100 -> 400,300"}))
      << "each moved object hears where it was and where it is";
  EXPECT_EQ(f.hook.Log, (std::vector<std::string>{"finished"}));
  EXPECT_EQ(f.view->Selection.size(), 2u) << "the moved objects stay selected";

  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  // Objects are looked up by their place on the page after an undo, not through a and b, so the
  // check does not depend on the old objects still being there.
  EXPECT_EQ(f.Object(0)->Bounds, (TRect{100, 100, 600, 600}));
  EXPECT_EQ(f.Object(1)->Bounds, (TRect{1000, 100, 1500, 600}));
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer)) << "the second undo redoes";
  EXPECT_EQ(f.Object(0)->Bounds, (TRect{400, 300, 900, 800}));
}

TEST(SelectTool, LockedObjectsStayWhileTheOthersMove)
{
  TToolFormFixture f;
  SetSnapToGrid(false);
  TToolBoxObj* a = f.Box({100, 100, 600, 600});
  TToolBoxObj* b = f.Box({1000, 100, 1500, 600});
  TToolBoxObj* c = f.Box({2000, 100, 2500, 600});
  b->Locked = true;
  // The lasso takes in all three boxes, the locked one too.
  f.Drag(f.Px({50, 50}), f.Px({2600, 700}));
  ASSERT_EQ(f.view->Selection.size(), 3u) << "locked objects are selected";
  // Ten pixels each way are 100 units. The press is on a, an unlocked box, and b stays out of the
  // move without stopping it.
  f.Drag(f.Px({300, 300}), f.Px({300, 300}) + QPoint(10, 10));
  EXPECT_EQ(a->Bounds, (TRect{200, 200, 700, 700}));
  EXPECT_EQ(b->Bounds, (TRect{1000, 100, 1500, 600}));
  EXPECT_EQ(c->Bounds, (TRect{2100, 200, 2600, 700}));
  EXPECT_TRUE(b->Log.empty()) << "a locked object is not told it moved";
}

TEST(SelectTool, APressWithoutMovingStoresNoUndoStep)
{
  TToolFormFixture f;
  TToolBoxObj* a = f.Box({100, 100, 600, 600});
  f.Click(f.Px({300, 300}));
  // The first click selects the box; the second presses on an object already selected, where a
  // move could begin.
  f.Click(f.Px({300, 300}));
  EXPECT_EQ(a->Bounds, (TRect{100, 100, 600, 600}));
  EXPECT_FALSE(CanUndo(f.doc->UndoBuffer));
}

// A side handle changes one side and a corner two, while the opposite sides stay put. For the
// bottom-right corner the right side goes from 2000 to 2200 and the bottom from 2000 to 2100.
TEST(SelectTool, EachHandleResizesItsSidesAsOneUndoStep)
{
  // The box is (1000, 1000)-(2000, 2000); each handle is pressed at its square's centre and
  // dragged 20 pixels right and 10 down: 200 and 100 units.
  const struct
  {
    const char* name;
    THandleCode code;
    TRect expected;
  } cases[] = {
      {"bottom-right", hcBottomRight, {1000, 1000, 2200, 2100}},
      {"bottom", hcBottom, {1000, 1000, 2000, 2100}},
      {"bottom-left", hcBottomLeft, {1200, 1000, 2000, 2100}},
      {"right", hcRight, {1000, 1000, 2200, 2000}},
      {"left", hcLeft, {1200, 1000, 2000, 2000}},
      {"top-right", hcTopRight, {1000, 1100, 2200, 2000}},
      {"top", hcTop, {1000, 1100, 2000, 2000}},
      {"top-left", hcTopLeft, {1200, 1100, 2000, 2000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each row gives it an unselected box and an empty undo buffer.
    TToolFormFixture f;
    TToolBoxObj* box = f.Box({1000, 1000, 2000, 2000});
    // The box is selected before its handle is dragged.
    f.Click(f.Px({1500, 1500}));
    // The handle's rectangle is already in pixels, so its centre goes to the mouse without Px.
    const TRect h = box->GetHandleRect(c.code, f.view);
    const QPoint at((h.left + h.right) / 2, (h.top + h.bottom) / 2);
    f.Drag(at, at + QPoint(20, 10));
    EXPECT_EQ(box->Bounds, c.expected);
    EXPECT_EQ(f.doc->UndoBuffer.Caption, "Resize");
    // rfind with position 0 tests whether the text starts with "moved"; a flip entry at the end of
    // the log would fail.
    EXPECT_TRUE(box->Log.empty() || box->Log.back().rfind("moved", 0) == 0) << "no flip";
    ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
    EXPECT_EQ(f.Object(0)->Bounds, (TRect{1000, 1000, 2000, 2000}));
  }
}

TEST(SelectTool, DraggingTheRightHandlePastTheLeftSideFlipsTheContents)
{
  TToolFormFixture f;
  TToolBoxObj* box = f.Box({1000, 1000, 2000, 2000});
  f.Click(f.Px({1500, 1500}));
  const TRect h = box->GetHandleRect(hcRight, f.view);
  const QPoint at((h.left + h.right) / 2, (h.top + h.bottom) / 2);
  // 150 pixels left are 1500 units, which takes the right side from 2000 to 500, past the left
  // side at 1000. The bounds are kept in order, 500 to 1000, and the crossing is reported as a
  // flip.
  f.Drag(at, at - QPoint(150, 0));
  EXPECT_EQ(box->Bounds, (TRect{500, 1000, 1000, 2000}));
  EXPECT_EQ(box->Log.front(), "flip x");
}

TEST(SelectTool, DoubleClickOnTheSelectedObjectEditsItAtTheRelease)
{
  TToolFormFixture f;
  TToolBoxObj* box = f.Box({1000, 1000, 2000, 2000});
  const QPoint p = f.Px({1500, 1500});
  // Written out event by event, because the test must look between the double click and its
  // release. The first press and release select the box.
  QTest::mousePress(f.client(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(f.client(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(f.client(), Qt::LeftButton, {}, p);
  EXPECT_EQ(box->Edits, 0) << "the edit waits for the release";
  QTest::mouseRelease(f.client(), Qt::LeftButton, {}, p);
  EXPECT_EQ(box->Edits, 1);
  EXPECT_FALSE(CanUndo(f.doc->UndoBuffer));
}

TEST(SelectTool, ARightClickDuringAMoveCancelsIt)
{
  TToolFormFixture f;
  TToolBoxObj* box = f.Box({1000, 1000, 2000, 2000});
  const QPoint p = f.Px({1500, 1500});
  f.Click(p);
  // Taken after the click, so the handles are in it, and copied so that later drawing cannot
  // change it.
  const QImage before = f.view->ViewPort->Surface.Image().copy();
  QTest::mousePress(f.client(), Qt::LeftButton, {}, p);
  QTest::mouseMove(f.client(), p + QPoint(40, 40));
  // The right press comes while the left button is still down. The left release that follows must
  // not carry out the cancelled move.
  QTest::mousePress(f.client(), Qt::RightButton, {}, p + QPoint(40, 40));
  QTest::mouseRelease(f.client(), Qt::RightButton, {}, p + QPoint(40, 40));
  QTest::mouseRelease(f.client(), Qt::LeftButton, {}, p + QPoint(40, 40));
  EXPECT_EQ(box->Bounds, (TRect{1000, 1000, 2000, 2000}));
  EXPECT_FALSE(CanUndo(f.doc->UndoBuffer));
  EXPECT_EQ(f.view->ViewPort->Surface.Image(), before)
      << "the outline is gone and the handles are back";
}

TEST(SelectTool, TheStatusLineAndCursorFollowWhatIsUnderThePointer)
{
  TToolFormFixture f;
  TToolBoxObj* box = f.Box({1000, 1000, 2000, 2000});
  TToolBoxObj* locked = f.Box({3000, 1000, 4000, 2000});
  locked->Locked = true;
  // An empty spot between and below the two boxes.
  QTest::mouseMove(f.client(), f.Px({2500, 2500}));
  EXPECT_EQ(ToolHintText, SelectIdleHint);
  EXPECT_EQ(f.view->CursorId, 0);
  QTest::mouseMove(f.client(), f.Px({1500, 1500}));
  EXPECT_EQ(ToolHintText, std::string("Box: ") + SelectOverObjectAction);
  EXPECT_EQ(f.view->CursorId, OverObjectCursor);
  QTest::mouseMove(f.client(), f.Px({3500, 1500}));
  EXPECT_EQ(ToolHintText, SelectLockedHint);
  EXPECT_EQ(f.view->CursorId, LockedCursor);
  // The box must be selected before its handles count. Over a handle, the handle's own cursor and
  // hint replace those of the object beneath it.
  f.Click(f.Px({1500, 1500}));
  const TRect h = box->GetHandleRect(hcBottomRight, f.view);
  QTest::mouseMove(f.client(), QPoint((h.left + h.right) / 2, (h.top + h.bottom) / 2));
  EXPECT_EQ(f.view->CursorId, box->GetHandleCursor(hcBottomRight));
  EXPECT_EQ(ToolHintText, box->GetHandleHint(hcBottomRight));
}

TEST(SelectTool, ADragPastTheStoredRangeStopsTheSelectionAtItsEdge)
{
  TToolFormFixture f;
  SetSnapToGrid(false);
  TToolBoxObj* a = f.Box({1000, 1000, 1500, 1500});
  TToolBoxObj* b = f.Box({2000, 1000, 2600, 1500});
  // Selects both boxes, so that the limit met by b also holds back a.
  f.Drag(f.Px({900, 900}), f.Px({2700, 1600}));
  ASSERT_EQ(f.view->Selection.size(), 2u);
  // 4000 pixels right is 40000 units: the right-most edge (2600) may go only 30167 further.
  f.Drag(f.Px({1200, 1200}), f.Px({1200, 1200}) + QPoint(4000, 0));
  // The largest coordinate is 32767, and 32767 - 2600 = 30167. Both boxes shift by that much: a's
  // left side becomes 1000 + 30167 = 31167, and the gap of 500 units between them remains.
  EXPECT_EQ(b->Bounds, (TRect{32167, 1000, 32767, 1500}));
  EXPECT_EQ(a->Bounds, (TRect{31167, 1000, 31667, 1500}))
      << "both keep their size and their distance";
}

TEST(SelectTool, ANewViewTakesTheCurrentToolsCursor)
{
  TToolFormFixture f;
  // Set before the view is made, since the cursor is checked straight after construction, before
  // the view is attached to a document.
  TAfxTool::MakeCurrent(&ZoomTool());
  auto* second = new TAfxDocumentView;
  EXPECT_EQ(second->CursorId, ZoomCursor);
  f.doc->AttachView(second);
  second->Release();
}

// The box starts at the tenth grid position, 914. Ten pixels are 100 units, nearest to one step,
// so the left side goes to 11 x 91.4 = 1005.4, cut to 1005; twenty pixels give 12 x 91.4 = 1096.8,
// cut to 1096. Three pixels are 30 units, under half a step of 45.7, so nothing moves and no undo
// step is stored.
TEST(SelectTool, WithTheGridSnapMovesGoInWholeStepsAndAShortDragMovesNothing)
{
  // The inch grid of ten divisions: a step is 91.4 units, the n-th position n x 91.4 truncated.
  const struct
  {
    const char* name;
    int pixels;
    int left;
    bool undo;
  } cases[] = {
      {"3 pixels are less than half a step", 3, 914, false},
      {"10 pixels make one step", 10, 1005, true},
      {"20 pixels make two steps", 20, 1096, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TToolFormFixture f;
    // Snapping is set on the view here, while SetSnapToGrid is left alone; the tests that turn it
    // off rely on the fixture to turn it back on.
    f.view->GridSnap = true;
    f.view->GridSpacingX = f.view->GridSpacingY = 914;
    f.view->GridDivisionsX = f.view->GridDivisionsY = 10;
    TToolBoxObj* box = f.Box({914, 914, 1828, 1828});
    // Pressed off the grid: the offset is what snaps, and the anchor stays on the grid.
    const QPoint at = f.Px({1333, 1333});
    f.Click(at);
    f.Drag(at, at + QPoint(c.pixels, 0));
    EXPECT_EQ(box->Bounds, (TRect{c.left, 914, c.left + 914, 1828}));
    EXPECT_EQ(CanUndo(f.doc->UndoBuffer), c.undo);
  }
}

} // namespace tsx
