// The pad, via and VazarAdiro tools driven with the mouse as a user drives them: what each press,
// drag and release places, the undo step it stores, the hints, and the hidden-layer question.
#include "framework/document/undo_buffer.h"
#include "framework/forms/tool_form_fixture.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/board_tool.h"
#include "pcb/copper/pad_classes.h"
#include "pcb/copper/pad_tool.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_tool_marks.h"
#include "pcb/copper/pcb_via.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tsx {

namespace {

struct PlacingTools : ::testing::Test
{
  TToolFormFixture f;
  std::vector<std::string> marks;
  TPcbToolMarkHandler previousMarks;
  void SetUp() override
  {
    static const bool registered = (RegisterPadClasses(), true);
    (void)registered;
    ResetPcbDefaults();
    // Both snaps are turned off so that a placed object lies exactly at the point the mouse was
    // given, with no rounding to a grid.
    SetSnapToGrid(false);
    f.view->GridSnap = false;
    f.view->CurrentLayer = ThroughLayer;
    // Notes each mark as command number and state, such as "201 on". The lambda holds this
    // fixture's pointer, so it must not stay installed after the fixture is gone; TearDown puts
    // the previous handler back.
    previousMarks = SetPcbToolMarkHandler([this](TAfxTool& tool, bool current) {
      marks.push_back(std::to_string(tool.ToolbarCommand) + (current ? " on" : " off"));
    });
  }
  void TearDown() override
  {
    // The tools outlive a test, so the select tool is made current again for the next one. It
    // happens while the recording handler is still installed, and the mark this causes goes to
    // marks instead of to the previous handler.
    TAfxTool::MakeCurrent(&SelectTool());
    SetPcbToolMarkHandler(previousMarks);
    ResetPcbDefaults();
  }
  size_t ObjectCount() { return f.page().Objects.size(); }
  // Needs at least one object on the page, since back() of an empty list is undefined; the tests
  // assert the count before they call it.
  TAfxDocumentObj* Last() { return f.page().Objects.back().get(); }
  std::string UndoCaption() { return f.doc->UndoBuffer.Caption; }
  void RightClick(TPoint doc)
  {
    QTest::mousePress(f.client(), Qt::RightButton, {}, f.Px(doc));
    QTest::mouseRelease(f.client(), Qt::RightButton, {}, f.Px(doc));
  }
  // What the program's key handling does with Escape over a view.
  void Escape() { CurrentTool()->Cancel(f.view); }
};

} // namespace

TEST_F(PlacingTools, PadToolPlacesTheDefaultPadWhereTheButtonIsReleased)
{
  TAfxTool::MakeCurrent(&PadTool());
  EXPECT_EQ(ToolHintText, PadIdleHint);
  // A single mark: making the pad tool current reports the new tool and nothing for the tool that
  // was current before.
  EXPECT_EQ(marks, (std::vector<std::string>{"201 on"}));
  QTest::mousePress(f.client(), Qt::LeftButton, {}, f.Px({1000, 1000}));
  EXPECT_EQ(ToolHintText, PadPlacingHint);
  EXPECT_EQ(ObjectCount(), 0u) << "not in the document while it is being placed";
  QTest::mouseMove(f.client(), f.Px({1500, 1200}));
  QTest::mouseMove(f.client(), f.Px({2000, 1500}));
  QTest::mouseRelease(f.client(), Qt::LeftButton, {}, f.Px({2000, 1500}));
  ASSERT_EQ(ObjectCount(), 1u);
  auto* pad = dynamic_cast<TPCBPadObj*>(Last());
  ASSERT_TRUE(pad);
  EXPECT_EQ(&pad->ClassType(), &TPCBPadObj::StaticClass());
  EXPECT_EQ(pad->Centre(), (TPoint{2000, 1500}));
  // The pad is 73 units across, an odd number, so its centre cannot fall on a whole unit: 1964 +
  // 2037 = 4001, half of it 2000.5, and Centre() gives 2000. In the same way 1464 and 1537 give
  // 1500.
  EXPECT_EQ(pad->Bounds, (TRect{1964, 1464, 2037, 1537}));
  EXPECT_EQ(pad->Layer, ThroughLayer);
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{pad}));
  EXPECT_EQ(UndoCaption(), "Pad");
  EXPECT_EQ(ToolHintText, PadIdleHint);
  TAfxTool::MakeCurrent(&SelectTool());
  // Only the last mark is looked at, as marks still begins with the "201 on" from the start of the
  // test.
  EXPECT_EQ(marks.back(), "201 off");
}

TEST_F(PlacingTools, PadOnTheComponentSideWhenThatIsTheCurrentLayer)
{
  f.view->CurrentLayer = ComponentLayer;
  TAfxTool::MakeCurrent(&PadTool());
  f.Click(f.Px({1000, 1000}));
  ASSERT_EQ(ObjectCount(), 1u);
  EXPECT_EQ(Last()->Layer, ComponentLayer);
}

TEST_F(PlacingTools, HiddenPadLayerIsOfferedAndNothingIsPlaced)
{
  f.view->CurrentLayer = ComponentLayer;
  f.view->LayerVisible[ComponentLayer] = false;
  TAfxTool::MakeCurrent(&PadTool());
  {
    // Each recorder stands in its own block, so the one answering No is gone before the one
    // answering Yes takes its place.
    TMessageRecorder no(mrNo);
    f.Click(f.Px({1000, 1000}));
    EXPECT_EQ(no.messages, (std::vector<std::string>{PadLayerHiddenQuestion}));
  }
  EXPECT_FALSE(f.view->LayerVisible[ComponentLayer]);
  {
    TMessageRecorder yes(mrYes);
    // No left the layer hidden, so the same click asks the question a second time.
    f.Click(f.Px({1000, 1000}));
    EXPECT_EQ(yes.messages.size(), 1u);
  }
  EXPECT_TRUE(f.view->LayerVisible[ComponentLayer]) << "Yes shows the layer";
  EXPECT_EQ(ObjectCount(), 0u) << "either answer places nothing";
  // The refused clicks must not store an undo step either, or the user would get an undo that
  // changes nothing.
  EXPECT_FALSE(CanUndo(f.doc->UndoBuffer));
}

TEST_F(PlacingTools, RightClickAndEscapeHandBackToTheSelectTool)
{
  TAfxTool::MakeCurrent(&PadTool());
  RightClick({1000, 1000});
  EXPECT_EQ(CurrentToolId, SelectToolId);
  TAfxTool::MakeCurrent(&PadTool());
  Escape();
  EXPECT_EQ(CurrentToolId, SelectToolId);

  TAfxTool::MakeCurrent(&ViaTool());
  Escape();
  // The pad tool gave way to Escape above; here the via tool has to stay current, so that the
  // right click after it is what hands back.
  EXPECT_EQ(CurrentToolId, ViaToolId) << "the via tool ignores Escape";
  RightClick({1000, 1000});
  EXPECT_EQ(CurrentToolId, SelectToolId);
}

TEST_F(PlacingTools, ViaToolPlacesAViaOnTheThroughLayerWhateverTheCurrentLayer)
{
  f.view->CurrentLayer = ComponentLayer;
  TAfxTool::MakeCurrent(&ViaTool());
  EXPECT_EQ(ToolHintText, ViaIdleHint);
  EXPECT_TRUE(marks.empty()) << "no menu item or button shows the via tool";
  QTest::mousePress(f.client(), Qt::LeftButton, {}, f.Px({3000, 3000}));
  EXPECT_EQ(ToolHintText, ViaPlacingHint);
  QTest::mouseRelease(f.client(), Qt::LeftButton, {}, f.Px({3000, 3000}));
  ASSERT_EQ(ObjectCount(), 1u);
  EXPECT_EQ(&Last()->ClassType(), &TViaObj::StaticClass());
  EXPECT_EQ(Last()->Layer, ThroughLayer);
  EXPECT_EQ(UndoCaption(), "Via");
  EXPECT_EQ(ToolHintText, ViaIdleHint);
}

TEST_F(PlacingTools, SwitchingToolsMidPlacementPlacesNothing)
{
  TAfxTool::MakeCurrent(&PadTool());
  QTest::mousePress(f.client(), Qt::LeftButton, {}, f.Px({1000, 1000}));
  // Changing tools between press and release drops the pad in hand. The release that follows
  // reaches the select tool, which has no placement to finish.
  TAfxTool::MakeCurrent(&SelectTool());
  QTest::mouseRelease(f.client(), Qt::LeftButton, {}, f.Px({1000, 1000}));
  EXPECT_EQ(ObjectCount(), 0u);
  // The pad tool is a lasting object, so a Placing left on here would still be on when the tool is
  // next made current.
  EXPECT_FALSE(PadTool().Placing);
}

TEST_F(PlacingTools, BoardToolDrawsTheOutlineFromCornerToCorner)
{
  std::vector<TAfxDocument*> rebuilt;
  // The handler writes to a local vector by reference, so it has to be replaced by the previous
  // one before the test returns.
  const auto previous = SetBillRefreshHandler([&](TAfxDocument& d) { rebuilt.push_back(&d); });
  TAfxTool::MakeCurrent(&BoardTool());
  EXPECT_EQ(ToolHintText, BoardIdleHint);
  EXPECT_EQ(marks, (std::vector<std::string>{"202 on"}));
  // Pressed at the bottom right and released at the top left, so the rectangle as dragged has its
  // left (4600) beyond its right (1000) and its top below its bottom.
  QTest::mousePress(f.client(), Qt::LeftButton, {}, f.Px({4600, 3880}));
  EXPECT_EQ(ToolHintText, BoardSizingHint);
  QTest::mouseMove(f.client(), f.Px({3000, 3000}));
  QTest::mouseMove(f.client(), f.Px({1000, 1000}));
  QTest::mouseRelease(f.client(), Qt::LeftButton, {}, f.Px({1000, 1000}));
  ASSERT_EQ(ObjectCount(), 1u);
  auto* board = dynamic_cast<TBoardObj*>(Last());
  ASSERT_TRUE(board);
  EXPECT_EQ(board->Bounds, (TRect{1000, 1000, 4600, 3880})) << "normalised when placed";
  EXPECT_EQ(board->Layer, AllLayers);
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{board}));
  EXPECT_EQ(UndoCaption(), "VazarAdiro");
  // Exactly one refresh for the whole drag: the moves in between must not ask for one.
  EXPECT_EQ(rebuilt, (std::vector<TAfxDocument*>{f.doc}));
  EXPECT_EQ(ToolHintText, BoardIdleHint);
  SetBillRefreshHandler(previous);
}

TEST_F(PlacingTools, CtrlMakesTheBoardSquare)
{
  TAfxTool::MakeCurrent(&BoardTool());
  // The drag is 1000 across and 400 up. The longer side sets the size and each side keeps its
  // direction, so the top ends at 2000 - 1000 = 1000.
  f.Drag(f.Px({2000, 2000}), f.Px({3000, 1600}), Qt::ControlModifier);
  ASSERT_EQ(ObjectCount(), 1u);
  EXPECT_EQ(Last()->Bounds, (TRect{2000, 1000, 3000, 2000}))
      << "up and right: the square goes up by the width";
  // SquaredRect keeps the direction of the drag and does not normalise: 100 across and 40 up
  // becomes 100 by -100, with the bottom above the top.
  EXPECT_EQ(TBoardTool::SquaredRect({0, 0}, {100, -40}, true), (TRect{0, 0, 100, -100}));
  EXPECT_EQ(TBoardTool::SquaredRect({0, 0}, {30, 100}, true), (TRect{0, 0, 100, 100}));
  // Here the height is the longer side: the width grows from 30 to 100 and stays negative, towards
  // the left.
  EXPECT_EQ(TBoardTool::SquaredRect({0, 0}, {-30, 100}, true), (TRect{0, 0, -100, 100}));
  // With the flag off the corners come back as given.
  EXPECT_EQ(TBoardTool::SquaredRect({0, 0}, {100, -40}, false), (TRect{0, 0, 100, -40}));
}

TEST_F(PlacingTools, BoardReleasedWhereItWasPressedIsNotMade)
{
  TAfxTool::MakeCurrent(&BoardTool());
  f.Click(f.Px({2000, 2000}));
  // A width of 1000 is not enough when the height is 0; one missing side is reason to make
  // nothing.
  f.Drag(f.Px({2000, 2000}), f.Px({3000, 2000}));
  EXPECT_EQ(ObjectCount(), 0u) << "no width or no height";
  EXPECT_FALSE(CanUndo(f.doc->UndoBuffer));
  Escape();
  EXPECT_EQ(CurrentToolId, SelectToolId);
}

} // namespace tsx
