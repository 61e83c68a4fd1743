/*
 * Drives the tool buttons, the matching menu items and the zoom and delete commands of a main
 * window by triggers and mouse clicks, then checks the current tool, the pressed buttons and the
 * ticks. Each test first opens a document through the fixture, whose teardown clears the modified
 * flags before the windows close. The test of the whole button group builds its table from the
 * toolbar definitions and compares complete lists, so a button wrongly down fails as surely as one
 * wrongly up. The double-click test swaps command handlers for recorders and puts the real ones
 * back at its end.
 */
#include "framework/controls/toolbar_items.h"
#include "framework/document/test_objects.h"
#include "framework/forms/document_form.h"
#include "framework/view/select_tool.h"
#include "framework/view/zoom_tools.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/command_numbers.h"
#include "shell/main_window/command_table.h"
#include "shell/main_window/main_toolbars.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/main_menu.h"
#include "shell_fixture.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QLabel>

#include <map>
#include <string>
#include <vector>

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
  // Opens a new board file in a freshly started program and returns its view. A googletest ASSERT
  // cannot be used in a function that returns a value, so a failure here only gets recorded, and
  // callers assert the pointer again before using it.
  TAfxDocumentView* OpenView()
  {
    const std::string path = MakeDocument("board.zqz");
    TMainForm& f = Start({"-e"});
    f.OpenDocumentFile(path);
    TAfxDocumentView* v = ActiveDocumentView();
    EXPECT_NE(v, nullptr);
    return v;
  }
  // Toolbar items are looked up by a signed 16-bit number, so commands above 32767 wrap to
  // negative ones: 64560 is looked up as -976.
  static QAction* Button(uint16_t command) { return FindToolbarItem(int16_t(command)); }
  static QWidget* Client(TAfxDocumentView* v)
  {
    // Mouse events have to go to the viewport inside the scrolling area, not to the form around
    // it. The cast is unchecked and needs a view whose form is a TAfxDocumentForm.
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

  // Each row names a tool other than the one current before it, starting from the zoom tool, so
  // every trigger has to make a real change.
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
  // The page takes over the object; obj is only a borrowed pointer, and it must not be used once
  // the delete command below has run.
  TAfxDocumentObj* obj = v->Document->AddObjectToPage(v->Page, std::move(o));
  v->Select(obj, false);
  FindMenuItem(DeleteToolItem)->trigger();
  EXPECT_TRUE(v->Page->Objects.empty());
  // The delete tool was still current from the first half. With something selected the command
  // deletes it at once and goes back to the select tool.
  EXPECT_EQ(CurrentTool(), &SelectTool());
}

TEST_F(ToolsToolbarTest, TheZoomItemsZoomTheActiveView)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  const int start = v->Zoom;
  FindMenuItem("ZoomIn")->trigger();
  // Zooming in adds 50 and stops at 400, so a start at 400 would stay there. Setting 200 next
  // gives the zoom-out check a known start: 200 - 50 = 150.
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
  // The question about showing the origin is expected when one is placed while origins are hidden.
  // The recorder answers it with No, so no box waits for a user.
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
  // The distance is checked instead of an exact point because the grid moves the click; up to 200
  // document units are allowed.
  EXPECT_LE(std::abs(v->Page->Origin.x - doc.x), 200) << "the click, pulled onto the grid";
  EXPECT_EQ(CurrentTool(), &SelectTool()) << "the origin tool places one origin";
  EXPECT_FALSE(Button(OriginToolButton)->isChecked());
  // The hook took the origin: the relative read-out starts from it again.
  TCoordsBar* bar = form->CoordsBar;
  EXPECT_EQ(bar->LblStatusBarRel->text(), bar->LblStatusBarCoords->text());
}

namespace {

// The Design toolbar's tool buttons, and the command each runs.
struct TToolButton
{
  QAction* button;
  std::string command;
};

std::vector<TToolButton> ToolButtons(const TMainForm& form)
{
  std::vector<TToolButton> out;
  for (const TToolbarLine& bar : ToolbarLines())
    for (const TToolbarButtonLine& b : bar.Buttons)
      if (b.Flags & bfToolGroup)
        if (QToolBar* toolbar = MainToolbar(form, bar))
          out.push_back({toolbar->findChild<QAction*>(b.Name), b.Command});
  return out;
}

// Where the tool button is drawn, for clicking it.
QWidget* ButtonWidget(QAction* action)
{
  // An action can sit in a menu and on a toolbar at once, so the objects showing it are searched
  // for the first tool button. The result is null when no toolbar shows it.
  for (QObject* o : action->associatedObjects())
    if (auto* w = qobject_cast<QToolButton*>(o)) return w;
  return nullptr;
}

// The tool buttons down, and the tool items of the menus ticked, by the command they run.
std::vector<std::string> DownButtons(const std::vector<TToolButton>& buttons)
{
  std::vector<std::string> down;
  for (const TToolButton& b : buttons)
    if (b.button->isChecked()) down.push_back(b.command);
  return down;
}
// Items are found by the command of their button, and a command without a menu item is passed
// over. The three tools added by name have no entry in the button list; their items must exist, as
// they are used unchecked.
std::vector<std::string> TickedToolItems(const std::vector<TToolButton>& buttons)
{
  std::vector<std::string> ticked;
  for (const TToolButton& b : buttons)
    if (QAction* item = FindMenuItem(b.command); item && item->isChecked())
      ticked.push_back(b.command);
  if (FindMenuItem("ToolOrigin")->isChecked()) ticked.push_back("ToolOrigin");
  for (const char* other : {"ToolVia", "ToolsNetsInsert"})
    if (FindMenuItem(other)->isChecked()) ticked.push_back(other);
  return ticked;
}

} // namespace

TEST_F(ToolsToolbarTest, ExactlyTheCurrentToolsButtonIsDownAndItsItemTicked)
{
  ASSERT_TRUE(OpenView());
  const std::vector<TToolButton> buttons = ToolButtons(*form);
  // The fixed count also guards the loop below, which would pass without testing anything if the
  // list were empty.
  ASSERT_EQ(buttons.size(), 18u);
  for (const TToolButton& b : buttons) {
    SCOPED_TRACE(b.command);
    ASSERT_TRUE(b.button && ButtonWidget(b.button));
    // Comparing with a list of one checks two things together: this tool is marked, and no other
    // is.
    const std::vector<std::string> only{b.command};
    // Clicked once, and again while it is down: a click on a tool's button never lifts it.
    for (int click = 0; click < 2; ++click) {
      QTest::mouseClick(ButtonWidget(b.button), Qt::LeftButton);
      EXPECT_EQ(DownButtons(buttons), only) << "click " << click;
      EXPECT_EQ(TickedToolItems(buttons), only) << "click " << click;
    }
    // Its menu item chosen while it is current keeps the tick.
    FindMenuItem(b.command)->trigger();
    EXPECT_EQ(TickedToolItems(buttons), only);
    EXPECT_EQ(DownButtons(buttons), only);
  }
  // A tool without a button of the Design toolbar lifts them all; the origin tool shows only on
  // its own button.
  FindMenuItem("ToolOrigin")->trigger();
  EXPECT_TRUE(Button(OriginToolButton)->isChecked());
  EXPECT_EQ(DownButtons(buttons), std::vector<std::string>{});
  // The list includes the origin tool's own menu item, so an empty result also shows that choosing
  // it leaves that item without a tick. The same holds for ToolVia below.
  EXPECT_EQ(TickedToolItems(buttons), std::vector<std::string>{});
  FindMenuItem("ToolVia")->trigger();
  EXPECT_FALSE(Button(OriginToolButton)->isChecked());
  EXPECT_EQ(DownButtons(buttons), std::vector<std::string>{});
  EXPECT_EQ(TickedToolItems(buttons), std::vector<std::string>{});
  FindMenuItem("ToolsNetsInsert")->trigger();
  EXPECT_EQ(DownButtons(buttons), std::vector<std::string>{});
  // This tool does tick its own item although no button of the group goes down for it.
  EXPECT_EQ(TickedToolItems(buttons), std::vector<std::string>{"ToolsNetsInsert"});
  QTest::mouseClick(ButtonWidget(buttons.front().button), Qt::LeftButton);
  EXPECT_EQ(TickedToolItems(buttons), std::vector<std::string>{buttons.front().command});
}

TEST_F(ToolsToolbarTest, DoubleClickingAToolButtonOpensItsDialog)
{
  ASSERT_TRUE(OpenView());
  const struct
  {
    uint16_t button;
    const char* command;
  } cases[] = {
      {ZoomToolButton, "ViewZoom"},         {200, "ItemTrack"},
      {201, "ItemPad"},                     {64560, "FormatText"},
      {64561, "FormatLineStyle"},           {64562, "FormatLineStyle"},
      {64563, "FormatLineStyle"},           {64564, "FormatLineStyle"},
      {64567, "FormatLineStyle"},           {64565, "FormatLineStyle"},
      {64566, "FormatLineStyle"},           {OriginToolButton, "ViewCoordsResetOrigin"},
  };
  std::vector<std::string> ran;
  std::map<std::string, TCommandHandler> real;
  for (const auto& c : cases)
    if (!real.count(c.command)) {
      // Several rows share FormatLineStyle, so a handler is saved only the first time its command
      // appears. Saving it again would store the recorder as the real handler, and the loop at the
      // end would then put the recorder back.
      real[c.command] = CommandHandler(c.command);
      // The recorder refers to the local list ran, so it must not stay installed after this test;
      // its name is held as a copy.
      SetCommandHandler(c.command, [&ran, name = std::string(c.command)] { ran.push_back(name); });
    }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ran.clear();
    QWidget* w = ButtonWidget(Button(c.button));
    ASSERT_TRUE(w);
    QTest::mouseDClick(w, Qt::LeftButton);
    // Anything the double click has posted to the event queue is run before the list is compared.
    QCoreApplication::processEvents();
    // The match is exact, so a command run twice by one double click fails too.
    EXPECT_EQ(ran, std::vector<std::string>{c.command});
  }
  // A single click opens nothing; the Select button has no dialog.
  ran.clear();
  QTest::mouseClick(ButtonWidget(Button(ZoomToolButton)), Qt::LeftButton);
  QTest::mouseDClick(ButtonWidget(Button(SelectToolButton)), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran.empty());
  for (auto& [name, handler] : real)
    SetCommandHandler(name, handler);
}

TEST_F(ToolsToolbarTest, DoubleClickingTheOriginButtonPutsTheOriginBackAtZero)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  v->Page->SetOrigin({500, 700});
  TCoordsBar* bar = form->CoordsBar;
  bar->ShowPointerPosition({900, 900});
  // The pointer at (900, 900) is 400 by 200 away from this reference point. After the reset it is
  // 900 by 900 away from zero, the same as its position, which is why the two read-outs must then
  // agree.
  bar->SetReferencePoint({500, 700});
  // Here the double click runs the real ViewCoordsResetOrigin handler, where the test before only
  // recorded that the command was called.
  QTest::mouseDClick(ButtonWidget(Button(OriginToolButton)), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(v->Page->Origin, (TPoint{0, 0}));
  EXPECT_EQ(bar->LblStatusBarRel->text(), bar->LblStatusBarCoords->text())
      << "the hook was told: the relative read-out starts from the origin again";
}

} // namespace tsx
