// The menu registry against the running window: every menu, pop-up and item it lists is one the
// window's menus hold, in the dialog's order, and each pop-up shows what its entry lets it.
#include "document_fixture.h"
#include "modal_closer.h"
#include "shell_fixture.h"

#include "framework/controls/menu_options.h"
#include "framework/controls/toolbar_options.h"
#include "library/drag/ui/tile_drag.h"
#include "shell/document/view_popups.h"
#include "shell/main_window/main_menu.h"
#include "shell/options/customisation_popups.h"
#include "shell/options/menu_options_dialog.h"
#include "shell/options/menu_registry.h"

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <set>

#include <string>
#include <vector>

namespace tsx {
namespace {

using MenuRegistryTest = ShellFixture;

// Pending events run first, so a menu that closes itself or opens from a queued event has settled
// before the query. The result is null both when no pop-up is active and when the active one is
// not a QMenu; the tests compare with nullptr to say that nothing opened.
QMenu* ShownPopup()
{
  QCoreApplication::processEvents();
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// With nothing open this does nothing, so it may follow an opening that was refused. Events are
// processed again after the close, so that the menu is gone before the next one opens.
void ClosePopup()
{
  if (QMenu* m = ShownPopup()) m->close();
  QCoreApplication::processEvents();
}

// The names of the menu level's items that show, separators left out.
std::set<std::string> ShownItems(const QMenu& menu)
{
  // QAction::isVisible is the action's own flag, not whether the menu is on screen, so this also
  // works on a closed menu. Being a set, the result leaves the order of the items out of the
  // comparison.
  std::set<std::string> names;
  for (const QAction* a : menu.actions())
    if (a->isVisible() && !a->isSeparator()) names.insert(a->objectName().toStdString());
  return names;
}

// The top-level commands of the entry that its record holds.
std::set<std::string> TopLevelCommands(const std::string& entry)
{
  std::set<std::string> names;
  const TAfxOptionsMenuDetails* record = FindMenuOptions(entry);
  // The condition tests the record too, so an unknown entry gives an empty set. Sub-items are
  // skipped because ShownItems reads a single menu level, and the two results are compared for
  // equality.
  for (size_t i = 0; record && i < record->Items.size(); ++i)
    if (!record->IsSubItem[i] && record->Items[i] && !record->Items[i]->isSeparator() &&
        record->Available[i])
      names.insert(record->Items[i]->objectName().toStdString());
  return names;
}

// A name the record lacks is reported as a failure without stopping the test; the 0 returned then
// makes the caller go on with the first item.
size_t IndexOf(const TAfxOptionsMenuDetails& record, const char* item)
{
  for (size_t i = 0; i < record.Items.size(); ++i)
    if (record.Items[i] && record.Items[i]->objectName() == item) return i;
  ADD_FAILURE() << item << " is registered";
  return 0;
}

// Sends the context menu event itself, not a press of the mouse button. sendEvent is synchronous,
// so the handler has run by the time this returns and ShownPopup can be asked straight away.
void RightClick(QWidget& w, QPoint at)
{
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, w.mapToGlobal(at));
  QCoreApplication::sendEvent(&w, &e);
}

TEST_F(MenuRegistryTest, EveryItemOfTheTableIsOneTheWindowsMenusHold)
{
  Start({"-e"});
  std::string missing;
  // The names are gathered into one string, so a single failure lists them together instead of
  // stopping at the first.
  for (const std::string& item : UnregisteredMenuItems())
    missing += "\n  " + item;
  EXPECT_TRUE(missing.empty()) << "names the menus do not hold:" << missing;
  const std::vector<TAfxOptionsMenuDetails*>& records = MenuDetailsList();
  // Fatal, because the loop reads both lists with the same index; the item counts below are
  // asserted for the same reason.
  ASSERT_EQ(records.size(), MenuRegistryTable().size());
  for (size_t i = 0; i < records.size(); ++i) {
    const TMenuRegistryEntry& e = MenuRegistryTable()[i];
    SCOPED_TRACE(e.Name);
    EXPECT_EQ(records[i]->Name, e.Name) << "registered in the table's order";
    EXPECT_EQ(records[i]->IsPopup, e.Popup);
    EXPECT_EQ(records[i]->Hideable, e.Hideable);
    // A pop-up entry is tied to a menu, any other entry to the item in the menus that stands for
    // it, so which pointer must be set depends on the entry's kind.
    EXPECT_TRUE(e.Popup ? records[i]->PopupMenu != nullptr : records[i]->MenuItem != nullptr);
    ASSERT_EQ(records[i]->Items.size(), e.Items.size());
    for (size_t k = 0; k < e.Items.size(); ++k) {
      // A leading '>' in the table marks an item of a submenu, and the record keeps that mark as
      // IsSubItem.
      EXPECT_EQ(records[i]->IsSubItem[k], e.Items[k][0] == '>') << e.Items[k];
      EXPECT_TRUE(records[i]->Available[k]) << e.Items[k] << " starts available";
    }
  }
}

// The one object pop-up shows, for each kind of object, exactly the commands of that kind's entry;
// what one entry makes unavailable the others keep.
TEST(MenuRegistryPopupsTest, TheObjectPopupShowsTheItemsOfTheClickedKindsEntry)
{
  TShellViewFixture f;
  RegisterMenuOptions(f.mainWindow);
  // A destructor does the unregistering, so it also happens when a failed ASSERT leaves the test
  // early. Declared after the fixture, it is destroyed first, while the window whose menus the
  // records point to still exists.
  struct TForget
  {
    ~TForget() { ForgetMenuOptions(); }
  } forget;
  TKindTestObj* line = f.Add<TTestLineObj>({100, 100, 200, 200});
  TKindTestObj* text = f.Add<TTestTextObj>({300, 100, 400, 200});
  TKindTestObj* pad = f.Add<TTestPadObj>({500, 100, 600, 200});
  TKindTestObj* track = f.Add<TTestTrackObj>({100, 300, 200, 400});
  const struct
  {
    TKindTestObj* obj;
    const char* entry;
  } kinds[] = {{line, "LinePopup"}, {text, "TextPopup"}, {pad, "PadPopup"}, {track, "TrackPopup"}};
  // Gives null when the pop-up was refused, so callers assert the result before they read its
  // items.
  const auto open = [&f](TKindTestObj* obj) {
    f.view->ShowObjectMenu(obj, 50, 60);
    return ShownPopup();
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.entry);
    QMenu* menu = open(k.obj);
    // The four kinds share this one menu object, so its items have to be chosen afresh at each
    // opening: what the previous kind left visible must not remain.
    ASSERT_EQ(menu, ItemPopupMenu());
    EXPECT_EQ(ShownItems(*menu), TopLevelCommands(k.entry));
    ClosePopup();
  }

  // The record is changed in place and nothing is applied by hand; the next opening alone must
  // pick the change up.
  TAfxOptionsMenuDetails* lines = FindMenuOptions("LinePopup");
  lines->Available[IndexOf(*lines, "ItemPopupCopy")] = false;
  QMenu* menu = open(line);
  ASSERT_TRUE(menu);
  EXPECT_EQ(ShownItems(*menu).count("ItemPopupCopy"), 0u) << "unavailable on lines";
  EXPECT_EQ(ShownItems(*menu).count("ItemPopupCut"), 1u);
  ClosePopup();
  menu = open(text);
  ASSERT_TRUE(menu);
  EXPECT_EQ(ShownItems(*menu).count("ItemPopupCopy"), 1u) << "still there on texts";
  ClosePopup();

  lines->MenuAvailable = false;
  f.view->ShowObjectMenu(line, 50, 60);
  EXPECT_EQ(ShownPopup(), nullptr) << "the line pop-up as a whole is unavailable";
  // The pad's pop-up is the same menu object that was just refused for the line, so the refusal
  // has to belong to the entry and not stick to the menu.
  menu = open(pad);
  ASSERT_TRUE(menu) << "the pad pop-up is not";
  EXPECT_EQ(ShownItems(*menu), TopLevelCommands("PadPopup"));
  ClosePopup();
}

TEST_F(MenuRegistryTest, TheToolbarPopupShowsAndHidesEachBarAsViewToolbarsDoes)
{
  TMainForm& f = Start({"-e"});
  QToolBar* standard = f.findChild<QToolBar*>("StandardBar");
  QToolBar* layers = f.findChild<QToolBar*>("LayersBar");
  // Hidden before the pop-up opens, so that the Layers item has to come up unchecked and choosing
  // it has something to show again.
  layers->hide();
  // The Style toolbar with no button left to show.
  TAfxOptionsToolbarDetails* style = ToolbarDetailsList()[3];
  // The index above is a place in the registration order. The name is asserted so that a changed
  // order stops the test here instead of emptying another toolbar's record.
  ASSERT_EQ(style->Name, "StyleBar");
  // Only the record changes and the bar itself is not hidden, so its item is expected disabled but
  // still checked.
  style->Available.fill(false);

  RightClick(*standard, QPoint(3, 3));
  QMenu* menu = ShownPopup();
  ASSERT_EQ(menu, ToolbarPopup(f));
  // Enabled and checked are separate answers: Style is checked but disabled, Layers enabled but
  // unchecked, and Customize, which stands for no toolbar, enabled and unchecked.
  const struct
  {
    const char* item;
    const char* caption;
    bool enabled, checked;
  } items[] = {
      {"ToolbarPopupControl", "&Standard", true, true},
      {"ToolbarPopupItem", "&Editing", true, true},
      {"ToolbarPopupTools", "&Design", true, true},
      {"ToolbarPopupStyle", "St&yle", false, true},
      {"ToolbarPopupLayers", "&Layers", true, false},
      {"ToolbarPopupCoords", "C&o-ordinates", true, true},
      {"ToolbarPopupCustomize", "&Customize...", true, false},
  };
  for (const auto& c : items) {
    SCOPED_TRACE(c.item);
    QAction* a = menu->findChild<QAction*>(c.item);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->text(), c.caption);
    EXPECT_EQ(a->isEnabled(), c.enabled);
    EXPECT_EQ(a->isChecked(), c.checked);
  }
  EXPECT_FALSE(menu->actions().front()->isVisible()) << "the first item never shows";
  // The action is triggered while the menu is still open, and the menu is then closed by hand,
  // since trigger() does not close it as a user's click would.
  menu->findChild<QAction*>("ToolbarPopupLayers")->trigger();
  ClosePopup();
  EXPECT_TRUE(layers->isVisible()) << "the item runs View > Toolbars > Layers";

  // The empty end of a dock's row, which its last toolbar spans, opens it too; the document
  // area does not.
  QToolBar* styleBar = f.findChild<QToolBar*>("StyleBar");
  RightClick(*styleBar, QPoint(styleBar->width() - 3, styleBar->height() / 2));
  EXPECT_EQ(ShownPopup(), ToolbarPopup(f));
  ClosePopup();
  RightClick(*f.MdiClient, QPoint(20, 20));
  EXPECT_EQ(ShownPopup(), nullptr);

  // The same click at the same point opened the pop-up at the start of the test, so only the
  // entry's flag can account for the refusal.
  FindMenuOptions("ToolbarPopup")->MenuAvailable = false;
  RightClick(*standard, QPoint(3, 3));
  EXPECT_EQ(ShownPopup(), nullptr) << "unavailable as a whole";
}

// The pop-ups that open without asking the registry take their entry's choice all the same.
TEST_F(MenuRegistryTest, EachPopupTakesItsEntrysAvailabilityAsItOpens)
{
  TMainForm& f = Start({"-e"});
  QAction* artwork = FindMenuItem("ArtworkPopup");
  // This pop-up is the submenu of a menu item, so it is reached through the item's action; both
  // pointers are needed before the table below can be built.
  ASSERT_TRUE(artwork && artwork->menu());
  const struct
  {
    const char* entry;
    QMenu* menu;
    const char* item;
  } cases[] = {
      {"ArtworkPopup", artwork->menu(), "PopupArtworkSilk"},
      {"CategoryPopup", f.findChild<QMenu*>("LibGrpP"), "LibGrpP2"},
      {"LibItemPopup", LibraryTileMenus().libraryWindow, "LibraryPopupCopy"},
      {"ViewPopup", ViewPopupMenu(), "VPsnap"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    ASSERT_TRUE(c.menu);
    TAfxOptionsMenuDetails* record = FindMenuOptions(c.entry);
    ASSERT_TRUE(record);
    const size_t i = IndexOf(*record, c.item);
    record->Available[i] = false;
    // popup() is called directly, past any right-click handling, so the entry's choice has to take
    // effect as the menu itself shows.
    c.menu->popup(QPoint(10, 10));
    EXPECT_EQ(ShownPopup(), c.menu);
    EXPECT_EQ(ShownItems(*c.menu).count(c.item), 0u);
    ClosePopup();
    // Made available again and reopened, the item must return: an opening has to show items as
    // well as hide them, or one refusal would last.
    record->Available[i] = true;
    c.menu->popup(QPoint(10, 10));
    EXPECT_EQ(ShownItems(*c.menu).count(c.item), 1u);
    ClosePopup();
    record->MenuAvailable = false;
    c.menu->popup(QPoint(10, 10));
    // The menu may open for a moment and close itself; ShownPopup processes events first and so
    // sees the final state.
    EXPECT_EQ(ShownPopup(), nullptr) << "unavailable as a whole, it goes before it shows";
    record->MenuAvailable = true;
    // Read while the menu is closed and without opening it again, so the items must have been made
    // visible by the refused opening or before it.
    EXPECT_EQ(ShownItems(*c.menu).count(c.item), 1u) << "its items come back";
  }
}

// The library tiles' pop-ups, which a lower layer opens on a right click, ask the framework's
// switch: at start-up it already follows the stored [Menus] strings.
TEST_F(MenuRegistryTest, ThePopupsRightClickSwitchFollowsTheStoredStringsFromTheStart)
{
  // In a stored string the digit before the dash is for the menu as a whole and those after it are
  // for its items. Here 0-111... leaves the items available and the menu not, so a false answer
  // can come only from the first digit.
  WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n[Menus]\nLibItemPopupMenu=0-1111111111\n"
              "CategoryPopupMenu=0-1111111\n");
  // The strings are written and loaded before the window starts, because the test is about what
  // the switch answers with no pop-up opened yet.
  LoadConfigOptions();
  TMainForm& f = Start({"-e"});
  ASSERT_TRUE(LibraryTileMenus().libraryWindow && LibraryTileMenus().partsBin);
  EXPECT_FALSE(PopupOpensOnRightClick(*LibraryTileMenus().libraryWindow));
  // The parts bin's pop-up has no string in the file, so it keeps its default and opens; the menu
  // bar's pop-up below is the same case.
  EXPECT_TRUE(PopupOpensOnRightClick(*LibraryTileMenus().partsBin));
  EXPECT_FALSE(PopupOpensOnRightClick(*f.findChild<QMenu*>("LibGrpP")));
  EXPECT_TRUE(PopupOpensOnRightClick(*MenuBarPopup(f)));
}

TEST_F(MenuRegistryTest, TheMenuBarsPopupOpensTheMenusDialog)
{
  TMainForm& f = Start({"-e"});
  // Four pixels from the right end, so that the click lands on the bar beyond its menu titles.
  RightClick(*f.menuBar(), QPoint(f.menuBar()->width() - 4, 4));
  QMenu* menu = ShownPopup();
  ASSERT_EQ(menu, MenuBarPopup(f));
  EXPECT_EQ(ShownItems(*menu), std::set<std::string>{"MenuPopupCustomize"});
  QAction* customize = menu->findChild<QAction*>("MenuPopupCustomize");
  EXPECT_EQ(customize->text(), "&Customize...");
  EXPECT_EQ(customize->statusTip(), FindMenuItem("OptionsMenus")->statusTip());
  ClosePopup();
  bool shown = false;
  // Queued before trigger(), which returns only once the modal dialog has closed; the dialog's own
  // event loop runs the timer. Whatever modal window is up gets closed, so a wrong dialog fails
  // the expectation below instead of blocking the test.
  QTimer::singleShot(0, [&shown] {
    shown = qobject_cast<TDlgOptionsMenu*>(QApplication::activeModalWidget()) != nullptr;
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  customize->trigger();
  EXPECT_TRUE(shown) << "it runs Options > Customize > Menus...";

  FindMenuOptions("MenuPopup")->MenuAvailable = false;
  RightClick(*f.menuBar(), QPoint(f.menuBar()->width() - 4, 4));
  EXPECT_EQ(ShownPopup(), nullptr);
}

} // namespace
} // namespace tsx

namespace tsx {
namespace {

// The Libraries menu's place-holder shows only while no library is listed, and never once the
// customisation made it unavailable: the customisation's showing of available items does not
// bring it back beside listed libraries (parts_bin_commands_test has that case).
class LibrariesPlaceHolderTest : public ShellFixture
{
protected:
  // The strings go to the end of the file, where the [Menus] section is open, and are loaded
  // before the start that builds the menus. It returns nothing because the ASSERT macros need a
  // void function; a failed one leaves only this helper.
  void StartWith(const std::string& menus, bool shown)
  {
    WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n[Menus]\n" + menus);
    LoadConfigOptions();
    Start({"-e"});
    QAction* placeHolder = FindMenuItem("LibraryGroup");
    ASSERT_TRUE(placeHolder);
    TAfxOptionsMenuDetails* record = FindMenuOptions("Library");
    ASSERT_TRUE(record);
    // Record and live action are checked separately: the first shows that the string was read, the
    // second that the menu follows it.
    EXPECT_EQ(record->Available[IndexOf(*record, "LibraryGroup")], shown);
    EXPECT_EQ(placeHolder->isVisible(), shown) << "no library is listed";
  }
};

TEST_F(LibrariesPlaceHolderTest, ShowsWithoutLibrariesWhileAvailable)
{
  // With no string stored the record keeps its default, so the place-holder is available.
  StartWith("", true);
}

TEST_F(LibrariesPlaceHolderTest, StaysHiddenOnceMadeUnavailable)
{
  // The leading 1 keeps the Libraries menu itself, and the only 0 stands at the place-holder's
  // position, so nothing else in the menu changes.
  StartWith("LibraryMenu=1-1111111111111110\n", false);
}

} // namespace
} // namespace tsx
