// The PCB menu's and toolbar's pad, VazarAdiro, RuvirIruvi and via commands in the running main
// window, and the answers the shell gives the board outline and the pads.
#include "framework/app/afx_hook.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/test_objects.h"
#include "framework/forms/document_form.h"
#include "framework/view/select_tool.h"
#include "hook_recorders.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/board_tool.h"
#include "pcb/copper/pad_tool.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/ruviriruvi_tool.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell/options/editing_options.h"
#include "shell_fixture.h"

#include <QAction>

namespace tsx {

namespace {

// Drives the PCB commands through the real main window and checks which tool becomes current, what
// the shell tells the board and pad code, and when the bill of materials is rebuilt. OpenView
// writes a document, starts the program and opens it, so it comes before any menu lookup in the
// tests that need a window. The current tool, the editing options, the pads query and the
// board-resized flag are shared beyond one test, so the tests put back what they change.
class BoardCommandsTest : public ShellFixture
{
protected:
  void TearDown() override
  {
    // Placing a board can leave a document marked as changed; the marks are cleared before the
    // base fixture takes the shell down.
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    ShellFixture::TearDown();
  }
  TAfxDocumentView* OpenView()
  {
    const std::string path = MakeDocument("board.zqz");
    TMainForm& f = Start({"-e"});
    f.OpenDocumentFile(path);
    return ActiveDocumentView();
  }
};

} // namespace

TEST_F(BoardCommandsTest, ToolItemsAndButtonsMakeTheirToolCurrentAndTickIt)
{
  ASSERT_TRUE(OpenView());
  const struct
  {
    const char* item;
    int16_t button; // -1: no toolbar button
    TAfxTool* tool;
  } cases[] = {
      {"ToolPad", PadToolButton, &PadTool()},
      {"ToolBoard", BoardToolButton, &BoardTool()},
      {"DesignToolsAutoTrack", RuvirIruviToolButton, &TrackAssistTool()},
      {"ToolVia", -1, &ViaTool()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    QAction* item = FindMenuItem(c.item);
    ASSERT_TRUE(item);
    item->trigger();
    EXPECT_EQ(CurrentTool(), c.tool);
    if (c.button != -1) {
      ASSERT_TRUE(FindToolbarItem(c.button));
      EXPECT_TRUE(FindToolbarItem(c.button)->isChecked());
    }
    EXPECT_EQ(item->isChecked(), c.button != -1) << "the via tool is never ticked";
    // The tool must be released here, or the button check below would pass even if the button did
    // nothing.
    TAfxTool::MakeCurrent(&SelectTool());
    EXPECT_FALSE(item->isChecked()) << "released when another tool is current";
    if (c.button != -1) {
      EXPECT_FALSE(FindToolbarItem(c.button)->isChecked());
      FindToolbarItem(c.button)->trigger();
      EXPECT_EQ(CurrentTool(), c.tool) << "the button does the same";
      TAfxTool::MakeCurrent(&SelectTool());
    }
  }
  EXPECT_EQ(FindMenuItem("ToolPad")->shortcut(), QKeySequence("F6"));
  EXPECT_EQ(FindMenuItem("ToolBoard")->shortcut(), QKeySequence("F7"));
  EXPECT_EQ(FindMenuItem("DesignToolsAutoTrack")->shortcut(), QKeySequence("F8"));
}

TEST_F(BoardCommandsTest, ToolItemsNeedADocumentWindow)
{
  // The program runs but no document is opened, so triggering the item must leave the pad tool
  // unselected.
  Start({"-e"});
  FindMenuItem("ToolPad")->trigger();
  EXPECT_NE(CurrentTool(), &PadTool());
}

TEST_F(BoardCommandsTest, CaptionFollowsTheCoordinateUnitAndPadsFollowTheViewsSwitch)
{
  TAfxDocumentView* view = OpenView();
  ASSERT_TRUE(view);
  // The captions imply 36 units to a millimetre: 3600 / 36 = 100.0 and 2880 / 36 = 80.0. In
  // inches, 100 / 25.4 rounds to 3.94 and 80 / 25.4 to 3.15.
  auto board = CreateVazarAdiro({0, 0, 3600, 2880});
  std::string text;
  const int16_t unit = EditingOptions.CoordMetric;
  EditingOptions.CoordMetric = MillimetreCoordinates;
  BoardSizeCaption(*board, text, 255);
  EXPECT_EQ(text, "Board (100.0mm by 80.0mm)");
  EditingOptions.CoordMetric = InchCoordinates;
  BoardSizeCaption(*board, text, 255);
  EXPECT_EQ(text, "Board (3.94\" by 3.15\")");
  EditingOptions.CoordMetric = unit;

  auto* v = dynamic_cast<TDocumentView*>(view);
  ASSERT_TRUE(v);
  // The setter hands back the query it replaces, which is how the test gets hold of the shell's
  // own one; the last line installs it again.
  const TShowPadsQuery installed = SetShowPadsQuery(nullptr);
  ASSERT_TRUE(installed);
  v->ShowPads = false;
  EXPECT_FALSE(installed(*v));
  v->ShowPads = true;
  EXPECT_TRUE(installed(*v));
  SetShowPadsQuery(installed);
}

TEST_F(BoardCommandsTest, BoardsPlacedOrResizedRebuildTheBillOfMaterials)
{
  TAfxDocumentView* view = OpenView();
  ASSERT_TRUE(view);
  TCallLog log;
  TServiceScope<TRecordingBom> bom(log);
  // Setting the flag stands in for a resize. Finishing the select tool uses it up, so a second
  // finish adds nothing to the log.
  PcbDefaults().BoardResized = true;
  ApplicationHook().SelectToolFinished();
  EXPECT_EQ(log, (TCallLog{"bom"})) << "a board was resized by the select tool";
  EXPECT_FALSE(PcbDefaults().BoardResized);
  ApplicationHook().SelectToolFinished();
  EXPECT_EQ(log.size(), 1u) << "nothing resized since";

  FindMenuItem("ToolBoard")->trigger();
  QWidget* client = static_cast<TAfxDocumentForm*>(view->Form)->GetViewPort()->viewport();
  // The drag is given in document points and converted, so that it does not depend on the view's
  // scale or scroll position.
  const TPoint a = view->DocToScreen(TPoint{1000, 1000}), b = view->DocToScreen(TPoint{3000, 2000});
  QTest::mousePress(client, Qt::LeftButton, {}, {a.x, a.y});
  QTest::mouseMove(client, {b.x, b.y});
  QTest::mouseRelease(client, Qt::LeftButton, {}, {b.x, b.y});
  EXPECT_EQ(log, (TCallLog{"bom", "bom"})) << "the VazarAdiro tool placed a board";
  TAfxTool::MakeCurrent(&SelectTool());
}

} // namespace tsx
