/*
 * Checks which menu items and toolbar buttons are enabled or pressed as document windows open and
 * close, and which tool is current afterwards. Menu state is compared as lists of item names,
 * taken before and after a step. Some tests register plain actions under the program's command
 * numbers once it has started, so that the application hook finds and changes them. The closing
 * flag and the current tool belong to the whole program, so a test that sets them itself also puts
 * them back.
 */
#include "shell_fixture.h"

#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/controls/toolbar_items.h"
#include "framework/view/afx_tool.h"
#include "shell/hook/command_availability.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMdiSubWindow>

#include <memory>
#include <string>
#include <vector>

namespace tsx {
namespace {

// Some of the toolbar's buttons, as the toolbars register them.
class TToolbarButtons
{
public:
  TToolbarButtons() : modes_(&owner_)
  {
    for (const uint16_t command : {uint16_t(64538), SnapToGridButton, ViewGridButton,
                                   PartsBinButton, DesignModeButton, BillOfMaterialsButton}) {
      auto* action = new QAction(&owner_);
      action->setCheckable(command != 64538);
      // The registry takes signed numbers, so 64538 is registered as 64538 - 65536 = -998.
      RegisterToolbarButton(int16_t(command), action, std::to_string(command));
    }
    // Design Mode and Bill of Materials exclude each other and are never both up.
    modes_.addAction(Button(DesignModeButton));
    // Checking either action of the exclusive group unchecks the other.
    modes_.addAction(Button(BillOfMaterialsButton));
    modes_.setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  }
  static QAction* Button(uint16_t command) { return ToolbarItem(command); }

private:
  // Declared before the group on purpose. Members are destroyed in reverse, so the group leaves
  // its parent first, and then the owner deletes the actions. The other way round, the owner would
  // try to delete a group that is itself a member.
  QObject owner_;
  QActionGroup modes_;
};

class CommandAvailabilityTest : public ShellFixture
{
protected:
  // The document items on the menu as the test finds them: name and enabled.
  static std::vector<std::string> Disabled(std::span<const char* const> names)
  {
    // Names the menu does not have are skipped, so the result can be compared directly with
    // OnTheMenu: equal lists mean that every item present is disabled.
    std::vector<std::string> off;
    for (const char* name : names)
      if (QAction* item = FindMenuItem(name); item && !item->isEnabled()) off.push_back(name);
    return off;
  }
  static std::vector<std::string> OnTheMenu(std::span<const char* const> names)
  {
    std::vector<std::string> on;
    for (const char* name : names)
      if (FindMenuItem(name)) on.push_back(name);
    return on;
  }
};

TEST_F(CommandAvailabilityTest, DocumentCommandsFollowTheDocumentWindows)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  // Registered after the start but before a document opens, so that opening one already sets the
  // state of these buttons.
  TToolbarButtons buttons;
  const std::vector<std::string> documentItems = OnTheMenu(DocumentMenuItems());
  const std::vector<std::string> selectionItems = OnTheMenu(SelectionMenuItems());
  // If the lists were empty, the comparisons below would hold without proving anything.
  ASSERT_FALSE(documentItems.empty());
  ASSERT_FALSE(selectionItems.empty());
  EXPECT_EQ(Disabled(DocumentMenuItems()), documentItems) << "no document at the start";

  f.OpenDocumentFile(path);
  std::vector<std::string> stillOff = Disabled(DocumentMenuItems());
  // The view takes Clear Selection and Edit... away again while nothing is selected; the
  // commands that are not available yet stay off.
  std::erase(stillOff, "EditClearSelection");
  std::erase(stillOff, "EditItem");
  // An item that opens a submenu needs no handler of its own, so it stays in the list and fails
  // the test if it is still disabled.
  std::erase_if(stillOff, [](const std::string& name) {
    return !HasCommandHandler(name) && !FindMenuItem(name)->menu();
  });
  EXPECT_EQ(stillOff, std::vector<std::string>{});
  EXPECT_TRUE(TToolbarButtons::Button(64538)->isEnabled()) << "Save";
  EXPECT_TRUE(TToolbarButtons::Button(DesignModeButton)->isChecked());
  EXPECT_FALSE(TToolbarButtons::Button(BillOfMaterialsButton)->isChecked())
      << "pressed first, then released by Design Mode";
  EXPECT_FALSE(TToolbarButtons::Button(PartsBinButton)->isChecked()) << "the bin is closed";

  // Both buttons are put in the state that closing has to reverse. Checking Bill of Materials also
  // releases Design Mode through the group, so the checks after closing can't pass on leftover
  // state.
  TToolbarButtons::Button(SnapToGridButton)->setChecked(true);
  TToolbarButtons::Button(BillOfMaterialsButton)->setChecked(true);
  f.MdiClient->closeAllSubWindows();
  // Windows released with deleteLater go only when their delete events are handled. No event loop
  // runs here, so the events are sent by hand before the windows are counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(DocumentWindows(), 0);
  EXPECT_EQ(Disabled(DocumentMenuItems()), documentItems);
  EXPECT_EQ(Disabled(SelectionMenuItems()), selectionItems);
  ASSERT_NE(FindMenuItem("EditUndo"), nullptr);
  EXPECT_EQ(FindMenuItem("EditUndo")->text(), "Can't Undo");
  EXPECT_FALSE(TToolbarButtons::Button(64538)->isEnabled());
  EXPECT_FALSE(TToolbarButtons::Button(SnapToGridButton)->isChecked());
  EXPECT_TRUE(TToolbarButtons::Button(DesignModeButton)->isChecked());
  EXPECT_FALSE(TToolbarButtons::Button(BillOfMaterialsButton)->isChecked());
}

// Every button of the program's own toolbars that works on a document waits for one: only the
// buttons that need none (New, Open, Parts Bin and the like) stay enabled.
TEST_F(CommandAvailabilityTest, TheToolbarsDocumentButtonsWaitForADocumentWindow)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  // A missing button is reported by name and counts as disabled. EXPECT is used because ASSERT
  // can't appear in a lambda that returns a value.
  auto enabled = [&](const char* name) {
    QAction* button = f.findChild<QAction*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button && button->isEnabled();
  };
  const char* const documentButtons[] = {"BtnToolTrack", "BtnToolPin", "BtnToolText", "BtnFontStyle"};
  // The same four buttons are checked before and after opening, so a button that is simply always
  // enabled or always disabled fails one of the two loops.
  for (const char* name : documentButtons)
    EXPECT_FALSE(enabled(name)) << name << " without a document";
  f.OpenDocumentFile(path);
  for (const char* name : documentButtons)
    EXPECT_TRUE(enabled(name)) << name << " with a document";
}

TEST_F(CommandAvailabilityTest, NothingChangesWhileTheProgramCloses)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  f.OpenDocumentFile(path);
  // Taken with a document open, when the hook's call would normally disable these items, so an
  // unchanged list shows that the closing flag held it back.
  const std::vector<std::string> before = Disabled(DocumentMenuItems());
  ApplicationClosing = true;
  ApplicationHook().DisableDocumentCommands();
  // Reset before the comparison, so the program-wide flag is down again even if that check fails.
  ApplicationClosing = false;
  EXPECT_EQ(Disabled(DocumentMenuItems()), before);
}

TEST_F(CommandAvailabilityTest, TheDocumentWindowMakesTheSelectToolOrTheDefaultToolCurrent)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  TAfxTool* programs = nullptr;
  // Looks for a select tool of the program's own; the pointer stays null if the list holds none,
  // and that decides what is expected below.
  for (TAfxTool* tool : ToolList())
    if (tool->Id == SelectToolId) programs = tool;
  TAfxTool other(7401);
  // Some other tool is made current first, so that opening the document has to change it.
  TAfxTool::MakeCurrent(&other);
  f.OpenDocumentFile(path);
  EXPECT_EQ(CurrentTool(), programs ? programs : &DefaultTool())
      << "the select tool, or the default tool while the program has none";

  if (!programs) {
    // Constructing the tool is enough for the hook to find it by its number.
    TAfxTool select(SelectToolId);
    TAfxTool::MakeCurrent(&other);
    ApplicationHook().RestoreDefaultTool();
    EXPECT_EQ(CurrentTool(), &select);
    // The select tool ends with this block, so another tool must be current before then, or the
    // program would keep a pointer to a destroyed one.
    TAfxTool::MakeCurrent(&DefaultTool());
  }
  TAfxTool::MakeCurrent(&DefaultTool());
}

TEST_F(CommandAvailabilityTest, ToolsTickTheirItemsAndPressTheirButtons)
{
  Start({"-e"});
  QObject owner;
  const uint16_t commands[] = {SelectToolButton, ZoomToolButton, PanToolButton, DeleteToolButton,
                               OriginToolButton};
  for (const uint16_t command : commands) {
    auto* action = new QAction(&owner);
    action->setCheckable(true);
    RegisterToolbarButton(int16_t(command), action, std::to_string(command));
  }
  // Pointers to the hook's member functions let one loop run all five tools, each paired with the
  // button it should press.
  TAfxHook& hook = ApplicationHook();
  const struct
  {
    const char* name;
    void (TAfxHook::*check)(bool);
    uint16_t button;
  } cases[] = {
      {"select", &TAfxHook::CheckSelectTool, SelectToolButton},
      {"zoom", &TAfxHook::CheckZoomTool, ZoomToolButton},
      {"pan", &TAfxHook::CheckPanTool, PanToolButton},
      {"delete", &TAfxHook::CheckDeleteTool, DeleteToolButton},
      {"origin", &TAfxHook::CheckOriginTool, OriginToolButton},
  };
  // A new action starts unchecked, so true is tried first; false alone would pass even if the hook
  // did nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    (hook.*c.check)(true);
    EXPECT_TRUE(ToolbarItem(c.button)->isChecked());
    (hook.*c.check)(false);
    EXPECT_FALSE(ToolbarItem(c.button)->isChecked());
  }
}

} // namespace
} // namespace tsx
