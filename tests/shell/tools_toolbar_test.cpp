#include "framework/controls/toolbar_items.h"
#include "framework/document/test_objects.h"
#include "framework/forms/document_form.h"
#include "framework/view/select_tool.h"
#include "framework/view/zoom_tools.h"
#include "shell/main_window/command_numbers.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/main_menu.h"
#include "shell_fixture.h"

#include <QAction>
#include <QLabel>

namespace tsx {

namespace {

class ToolsToolbarTest : public ShellFixture
{
protected:
  void TearDown() override
  {
    // The tests' edits are thrown away: the windows close without asking.
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    ShellFixture::TearDown();
  }
  TAfxDocumentView* OpenView()
  {
    const std::string path = MakeDocument("board.zqz");
    TMainForm& f = Start({"-e"});
    f.OpenDocumentFile(path);
    TAfxDocumentView* v = ActiveDocumentView();
    EXPECT_NE(v, nullptr);
    return v;
  }
  static QAction* Button(uint16_t command) { return FindToolbarItem(int16_t(command)); }
  static QWidget* Client(TAfxDocumentView* v)
  {
    return static_cast<TAfxDocumentForm*>(v->Form)->GetViewPort()->viewport();
  }
};

} // namespace

TEST_F(ToolsToolbarTest, ToolButtonsAndDesignItemsMakeTheirToolCurrentAndTickIt)
{
  ASSERT_TRUE(OpenView());
  EXPECT_EQ(CurrentTool(), &SelectTool()) << "a document window starts with the select tool";
  ASSERT_TRUE(Button(ZoomToolButton));
  Button(ZoomToolButton)->trigger();
  EXPECT_EQ(CurrentTool(), &ZoomTool());
  EXPECT_TRUE(Button(ZoomToolButton)->isChecked());
  EXPECT_TRUE(FindMenuItem(ZoomToolItem)->isChecked());
  EXPECT_FALSE(Button(SelectToolButton)->isChecked());
  EXPECT_FALSE(FindMenuItem(SelectToolItem)->isChecked());

  const struct
  {
    const char* item;
    TAfxTool* tool;
    uint16_t button;
  } cases[] = {
      {PanToolItem, &PanTool(), PanToolButton},
      {SelectToolItem, &SelectTool(), SelectToolButton},
      {DeleteToolItem, &DeleteTool(), DeleteToolButton},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    FindMenuItem(c.item)->trigger();
    EXPECT_EQ(CurrentTool(), c.tool);
    EXPECT_TRUE(Button(c.button)->isChecked());
  }
  EXPECT_EQ(FindMenuItem(SelectToolItem)->shortcut(), QKeySequence("F2"));
  EXPECT_EQ(FindMenuItem(PanToolItem)->shortcut(), QKeySequence("F3"));
  EXPECT_EQ(FindMenuItem(ZoomToolItem)->shortcut(), QKeySequence("F4"));
}

TEST_F(ToolsToolbarTest, DesignDeleteDeletesTheSelectionOrTakesTheDeleteTool)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  FindMenuItem(DeleteToolItem)->trigger();
  EXPECT_EQ(CurrentTool(), &DeleteTool()) << "nothing selected: the delete tool";
  auto o = std::make_unique<TAfxDocumentObj>();
  o->CreateRect({1000, 1000, 2000, 2000});
  TAfxDocumentObj* obj = v->Document->AddObjectToPage(v->Page, std::move(o));
  v->Select(obj, false);
  FindMenuItem(DeleteToolItem)->trigger();
  EXPECT_TRUE(v->Page->Objects.empty());
  EXPECT_EQ(CurrentTool(), &SelectTool());
}

TEST_F(ToolsToolbarTest, TheZoomItemsZoomTheActiveView)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  const int start = v->Zoom;
  FindMenuItem("ZoomIn")->trigger();
  EXPECT_EQ(v->Zoom, std::min(start + 50, 400));
  FindMenuItem("Zoom200")->trigger();
  EXPECT_EQ(v->Zoom, 200);
  FindMenuItem("ZoomOut")->trigger();
  EXPECT_EQ(v->Zoom, 150);
  EXPECT_EQ(FindMenuItem("ZoomIn")->shortcut(), QKeySequence("Ctrl+I"));
  EXPECT_EQ(FindMenuItem("ZoomOut")->shortcut(), QKeySequence("Ctrl+K"));
  FindMenuItem("ZoomToPage")->trigger();
  const TRect page = v->DocToScreen(TRect{0, 0, v->Document->PageSize.x, v->Document->PageSize.y});
  EXPECT_LE(page.Height(), v->ViewPort->ClientHeight()) << "the whole page fits";
}

TEST_F(ToolsToolbarTest, TheOriginToolMovesTheOriginTellsTheHookAndHandsBack)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  TMessageRecorder messages(mrNo);
  v->ShowOrigin = false;
  Button(OriginToolButton)->trigger();
  EXPECT_EQ(CurrentTool(), &OriginTool());
  EXPECT_TRUE(Button(OriginToolButton)->isChecked());
  QWidget* client = Client(v);
  const TPoint at{120, 90};
  const TPoint doc = v->ScreenToDoc(at);
  QTest::mousePress(client, Qt::LeftButton, {}, QPoint(at.x, at.y));
  QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(at.x, at.y));
  EXPECT_EQ(messages.messages, (std::vector<std::string>{ShowOriginQuestion}));
  EXPECT_NE(v->Page->Origin, (TPoint{0, 0}));
  EXPECT_LE(std::abs(v->Page->Origin.x - doc.x), 200) << "the click, pulled onto the grid";
  EXPECT_EQ(CurrentTool(), &SelectTool()) << "the origin tool places one origin";
  EXPECT_FALSE(Button(OriginToolButton)->isChecked());
  // The hook took the origin: the relative read-out starts from it again.
  TCoordsBar* bar = form->CoordsBar;
  EXPECT_EQ(bar->LblStatusBarRel->text(), bar->LblStatusBarCoords->text());
}

} // namespace tsx
