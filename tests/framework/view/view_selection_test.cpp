// The selection list and its XOR handles: what is selected shows its handles exactly once, and
// the window image comes back pixel for pixel when the handles go.
#include "framework/document/drawing_state.h"
#include "framework/view/view_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// Two handle objects are placed on a view and the painted page is kept as `blank` while nothing is
// selected; the tests then call the view's selection methods and compare later images with it.
// Handles are XORed onto the image, so a second draw in the same place takes them away, and a
// whole-image comparison catches a handle drawn twice as well as one left behind. The members
// depend on their order: `a` and `b` must exist before `Repaint` fills `blank`. The border flag
// lives in `DrawingState()`, outside the fixture, so the destructor switches it off for the next
// test.
struct TSelectionTest : testing::Test
{
  TViewFixture f;
  TTestHandleObj* a = f.Add<TTestHandleObj>({100, 100, 400, 300});
  TTestHandleObj* b = f.Add<TTestHandleObj>({500, 400, 900, 700});
  QImage blank = f.Repaint();
  ~TSelectionTest() override { DrawingState().SelectionBorder = false; }
  QImage Image() const { return f.Image(); }
};

TEST_F(TSelectionTest, SelectThenDeselectRestoresTheImage)
{
  // The second pass runs on the same view, so it relies on the first one ending with an empty
  // selection and a blank image.
  for (bool border : {false, true}) {
    SCOPED_TRACE(border ? "with selection border" : "handles only");
    DrawingState().SelectionBorder = border;
    f.view->Select(a, false);
    const QImage selected = Image();
    EXPECT_NE(selected, blank);
    // An inequality alone would pass for any stray change; this pixel ties it to the place of a
    // handle.
    EXPECT_EQ(selected.pixel(59, 44), qRgb(0, 0, 0)) << "top-left handle of a, inverted page";
    f.view->Select(b, true);
    EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{a, b}));
    f.view->Deselect(a);
    f.view->Deselect(b);
    EXPECT_TRUE(f.view->Selection.empty());
    EXPECT_EQ(Image(), blank);
    // A needless erase would XOR the handles of `b` back onto the page.
    f.view->Deselect(b);
    EXPECT_EQ(Image(), blank) << "deselecting what is not selected does nothing";
  }
}

TEST_F(TSelectionTest, SelectingTwiceChangesNothing)
{
  f.view->Select(a, true);
  const QImage once = Image();
  // If this call drew again, XOR would remove the handles while `a` stayed selected, so the size
  // and the image are both checked.
  f.view->Select(a, true);
  EXPECT_EQ(f.view->Selection.size(), 1u);
  EXPECT_EQ(Image(), once);
  // Without add: cleared (erased), then added and drawn again.
  f.view->Select(a, false);
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{a}));
  EXPECT_EQ(Image(), once);
  // Select (nil, false) just clears.
  f.view->Select(b, true);
  f.view->Select(nullptr, false);
  EXPECT_TRUE(f.view->Selection.empty());
  EXPECT_EQ(Image(), blank);
}

TEST_F(TSelectionTest, RepaintDrawsTheHandlesOfTheSelectionOnce)
{
  f.view->Select(a, true);
  const QImage selected = Image();
  // A repaint starts from a fresh page and has to draw the handles itself, once.
  EXPECT_EQ(f.Repaint(), selected);
  f.view->DrawSelectionHandles();
  EXPECT_EQ(Image(), blank) << "the pair used round moves: erase";
  f.view->DrawSelectionHandles();
  EXPECT_EQ(Image(), selected) << "and draw again";
  // Clearing erases by the same XOR, so the handles must be showing at this point; the second draw
  // above restored them.
  f.view->ClearSelection();
  EXPECT_EQ(Image(), blank);
}

TEST_F(TSelectionTest, SuppressedDrawingLeavesNoStrayHandles)
{
  f.view->SuppressDrawing = true;
  f.view->Select(a, true);
  EXPECT_EQ(Image(), blank);
  // Deselecting must skip its XOR just as selecting did, or it would draw the handles it means to
  // erase.
  f.view->Deselect(a);
  EXPECT_EQ(Image(), blank);
  f.view->SuppressDrawing = false;
  EXPECT_EQ(f.Repaint(), blank);
}

TEST_F(TSelectionTest, LassoOverAnEmptyAreaStillNotifies)
{
  f.view->Select(a, true);
  f.view->SelectInRect({2000, 2000, 3000, 3000}, false);
  EXPECT_TRUE(f.view->Selection.empty());
  EXPECT_EQ(Image(), blank);
  ASSERT_EQ(f.view->Notified.size(), 1u);
  EXPECT_EQ(f.view->Notified[0], (std::pair<bool, size_t>{false, 0}));

  f.view->SelectInRect({0, 0, 1000, 1000}, true);
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{a, b}));
  EXPECT_EQ(f.view->Notified.back(), (std::pair<bool, size_t>{true, 2}));
}

TEST_F(TSelectionTest, LassoHonoursLayers)
{
  auto* everywhere = f.Add<TTestFillObj>({100, 100, 200, 200}, AllLayers);
  everywhere->Layers = {4, 8};
  auto* plainAll = f.Add({100, 100, 200, 200}, AllLayers); // on no layer it answers for
  f.view->LayerVisible.fill(false);
  f.view->SelectInRect({0, 0, 1000, 1000}, false);
  EXPECT_TRUE(f.view->Selection.empty()) << "all its layers hidden";
  f.view->LayerVisible[8] = true;
  f.view->SelectInRect({0, 0, 1000, 1000}, false);
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{everywhere}));
  // It covers the same rectangle as `everywhere`, so only the layers can keep it out.
  EXPECT_FALSE(f.view->IsSelected(plainAll));
  EXPECT_TRUE(f.view->SelectionOnVisibleLayer());
  f.view->LayerVisible[8] = false;
  EXPECT_FALSE(f.view->SelectionOnVisibleLayer());
  f.view->LayerVisible[0] = true;
  // With add, `everywhere` stays selected although layer 8 is hidden again.
  f.view->SelectInRect({0, 0, 1000, 1000}, true);
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{everywhere, a, b}));
}

TEST_F(TSelectionTest, NotifyMakesEverySelectedStyleTheDefaultInOrder)
{
  std::vector<std::string> log;
  auto* first = f.Add<TTestFillObj>({0, 0, 10, 10});
  auto* second = f.Add<TTestFillObj>({20, 0, 30, 10});
  first->Name = "first";
  second->Name = "second";
  first->DefaultLog = second->DefaultLog = &log;
  // Selected against the order of creation, so the shared log shows that the selection's order
  // counts.
  f.view->Select(second, true);
  f.view->Select(first, true);
  f.view->NotifySelectionChanged();
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(f.view->GetFirstSelected(), second);
}

} // namespace
} // namespace tsx
