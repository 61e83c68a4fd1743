// Design mode and bill-of-materials mode of the program's view, as the user switches them with
// the window's tabs and the View menu, and the main window's controls that follow the view.
#include "document_fixture.h"
#include "shell/document/selection_facts.h"
#include "shell/document/view_controls.h"

#include <gtest/gtest.h>

#include <QTabBar>

namespace tsx {

namespace {

// Sends a real mouse click to the middle of the tab, so the switch passes through the tab bar's
// own handling as it does for a user. Setting the index in code would leave that path untested.
void ClickTab(TAfxDocumentForm& form, int index)
{
  QTabBar* tabs = form.GetInfoViewTab();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// Both halves matter: the alternate client must exist and be visible, and the view port must be
// hidden. If both were showing at once, this would return false. Since isVisible() is also false
// under a hidden parent, the form has to be shown for the result to mean anything.
bool GridShown(const TAfxDocumentForm& form)
{
  return form.GetAlternateClient() && form.GetAlternateClient()->isVisible() &&
         !form.GetViewPort()->isVisible();
}

} // namespace

TEST(TDocumentViewMode, TheTabsSwitchBetweenTheDrawingAndTheBillOfMaterials)
{
  TShellViewFixture f;
  ASSERT_EQ(f.view->Mode, DesignMode);
  EXPECT_FALSE(GridShown(*f.form));
  EXPECT_TRUE(f.form->GetViewPort()->isVisible());
  // Drops whatever the setup logged, so the comparison below sees the calls of this one switch.
  f.bom->log.clear();

  ClickTab(*f.form, 1);
  EXPECT_EQ(f.view->Mode, BillOfMaterialsMode);
  EXPECT_TRUE(GridShown(*f.form)) << "the grid in the drawing's place";
  EXPECT_EQ(f.form->GetAlternateClient()->objectName(), "BillGrid");
  // The menu's check mark and the two mode buttons have to move together with the tab: 103 is down
  // for the bill of materials and 100 for the design.
  EXPECT_TRUE(FindMenuItem("ViewShowBillOfMaterials")->isChecked());
  EXPECT_TRUE(f.buttons[103]->isChecked());
  EXPECT_FALSE(f.buttons[100]->isChecked());
  EXPECT_EQ(f.hook.commandsChanged, 1) << "the hook hears of the new commands";
  // The log is compared as a whole, so the order counts too: the mode is told first, then the grid
  // is created, and the refresh comes last.
  EXPECT_EQ(f.bom->log, (std::vector<std::string>{"Mode 1", "CreateGrid", "Refresh"}));

  f.bom->log.clear();
  ClickTab(*f.form, 0);
  EXPECT_EQ(f.view->Mode, DesignMode);
  EXPECT_FALSE(GridShown(*f.form));
  EXPECT_TRUE(f.form->GetViewPort()->isVisible());
  EXPECT_FALSE(FindMenuItem("ViewShowBillOfMaterials")->isChecked());
  EXPECT_TRUE(f.buttons[100]->isChecked());
  EXPECT_FALSE(f.buttons[103]->isChecked());
  EXPECT_EQ(f.hook.commandsChanged, 1) << "only the way into the bill of materials tells it";
  EXPECT_EQ(f.bom->log, std::vector<std::string>{"Mode 0"}) << "no second grid, no rebuild";
}

// Drives the switch from the other end. The menu item has to move the tab, and a second trigger
// must undo everything the first one did.
TEST(TDocumentViewMode, TheMenuItemTogglesTheModeAndTheTabFollows)
{
  TShellViewFixture f;
  QAction* item = FindMenuItem("ViewShowBillOfMaterials");
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(f.view->Mode, BillOfMaterialsMode);
  EXPECT_EQ(f.form->GetInfoViewTab()->currentIndex(), 1);
  EXPECT_TRUE(GridShown(*f.form));
  EXPECT_TRUE(item->isChecked());
  item->trigger();
  EXPECT_EQ(f.view->Mode, DesignMode);
  EXPECT_EQ(f.form->GetInfoViewTab()->currentIndex(), 0);
  EXPECT_FALSE(GridShown(*f.form));
  EXPECT_FALSE(item->isChecked());
}

// Three requests that must be ignored: the mode already set, ModeBeingSetUp, and 7, which is no
// mode the view accepts. The empty log and the zero count show that the request is turned down
// before the bill of materials or the hook hears of it.
TEST(TDocumentViewMode, SettingTheModeItHasChangesNothing)
{
  TShellViewFixture f;
  f.bom->log.clear();
  SetViewMode(*f.view, DesignMode);
  SetViewMode(*f.view, ModeBeingSetUp);
  SetViewMode(*f.view, 7);
  EXPECT_EQ(f.view->Mode, DesignMode);
  EXPECT_TRUE(f.bom->log.empty());
  EXPECT_EQ(f.hook.commandsChanged, 0);
}

TEST(TDocumentViewMode, BillOfMaterialsModeKeepsCopyAndDisablesTheDrawingsEditing)
{
  TShellViewFixture f;
  TKindTestObj* o = f.Add({100, 100, 200, 200});
  f.view->Select(o, false);
  // The menu's state is read after this call each time the selection changes, since this is what
  // reports the change to the main window.
  f.view->NotifySelectionChanged();
  EXPECT_TRUE(f.Enabled("EditCopy"));
  f.view->ClearSelection();
  f.view->NotifySelectionChanged();
  EXPECT_FALSE(f.Enabled("EditCopy")) << "nothing to copy from the drawing";

  // The selection is still empty and no selection change is reported after this, so the mode
  // switch itself has to turn Copy back on.
  SetViewMode(*f.view, BillOfMaterialsMode);
  EXPECT_TRUE(f.Enabled("EditCopy")) << "the bill of materials can be copied";
  EXPECT_TRUE(f.Enabled("EditSelectAll"));

  f.view->Select(o, false);
  f.view->NotifySelectionChanged();
  const TSelectionFacts facts = SelectionFactsOf(f.view->Selection);
  // Asks the table directly with an object selected, so an editing command that is off is off
  // because of the mode and not for want of a selection.
  for (const TItemState& s : SelectionItemStates(facts, true, BillOfMaterialsMode)) {
    const std::string name = s.Name;
    // Splits the items three ways. The drawing's editing commands must be off, with the two
    // prefixes covering the whole orientation family. The six names excluded below depend on the
    // number, kinds or locks of the selected objects and are skipped here. Everything else in the
    // table must be on.
    if (name == "EditCut" || name == "EditDelete" || name == "EditBringToFront" ||
        name == "EditSendToBack" || name.starts_with("SetOrientation") ||
        name.starts_with("ItemOrientation"))
      EXPECT_FALSE(s.Enabled) << name << " stays off in bill-of-materials mode";
    else if (name != "EditGroup" && name != "EditUngroup" && name != "ItemProtectionUnlock" &&
             name != "ItemConvertText" && name != "LibraryBreakSymbol" &&
             name != "LibrarySymbolProperties")
      EXPECT_TRUE(s.Enabled) << name;
  }
}

TEST(TDocumentViewControls, TheSelectionsCommandsFollowWhatIsSelected)
{
  // No fixture is made in this test, so the test classes get their kinds here, before
  // SelectionFactsOf looks at the objects.
  RegisterKindTestClasses();
  TTestGroupObj group;
  TTestSymbolObj symbol;
  TTestTextObj text;
  TTestLineObj line, locked;
  locked.Locked = true;
  using TList = std::vector<TAfxDocumentObj*>;
  const struct
  {
    const char* what;
    TList selection;
    std::vector<const char*> enabled;
  } cases[] = {
      {"nothing", {}, {"EditSelectAll"}},
      {"one line",
       {&line},
       {"EditCut",
        "EditCopy",
        "EditDelete",
        "EditSelectAll",
        "EditClearSelection",
        "EditItem",
        "EditArrange",
        "ItemPullOntoGrid",
        "EditSendToBack",
        "EditBringToFront",
        "ItemProtectionLock",
        "SendToLayerBackdrop",
        "SendToLayerSilkBack",
        "SendToLayerSolder",
        "SendToLayerComponent",
        "SendToLayerThrough",
        "SendToLayerSilkFront",
        "SendToLayerRealComponents",
        "SendToLayerDesign",
        "SendToLayerSchematic",
        "EditTransform",
        "SetOrientation0",
        "SetOrientation90",
        "SetOrientation180",
        "SetOrientation270",
        "ItemOrientationRight",
        "ItemOrientationLeft",
        "ItemMirrorX",
        "ItemMirrorY",
        "ItemMirrorRestore",
        "LibraryMakeSymbol"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> enabled;
    for (const TItemState& s :
         SelectionItemStates(SelectionFactsOf(c.selection), !c.selection.empty(), DesignMode))
      if (s.Enabled) enabled.push_back(s.Name);
    // Compared as ordered lists, so the cases fix the order in which the items come out of
    // SelectionItemStates as well as which of them are on.
    EXPECT_EQ(enabled, std::vector<std::string>(c.enabled.begin(), c.enabled.end()));
  }

  // The items that depend on what is selected, each with the selection that enables it.
  const struct
  {
    const char* item;
    // Mixed selections show the exact rule. One unlocked object is enough for Lock, so {locked,
    // line} enables it and {locked} does not. A symbol does not count as a group for Ungroup, and
    // a symbol need not come first for its properties to be offered.
    TList on, off;
  } kinds[] = {
      {"EditGroup", {&line, &text}, {&group}},
      {"EditUngroup", {&line, &group}, {&line, &symbol}},
      {"ItemConvertText", {&text}, {&line, &group}},
      {"ItemProtectionLock", {&locked, &line}, {&locked}},
      {"ItemProtectionUnlock", {&locked}, {&line, &text}},
      {"LibraryBreakSymbol", {&symbol}, {&group}},
      {"LibrarySymbolProperties", {&line, &symbol}, {&text}},
  };
  // A name missing from the table is recorded as a failure. Returning false alone would let a
  // misspelt name pass the EXPECT_FALSE below.
  const auto enabledFor = [](const char* item, const TList& selection) {
    for (const TItemState& s :
         SelectionItemStates(SelectionFactsOf(selection), !selection.empty(), DesignMode))
      if (std::string(s.Name) == item) return s.Enabled;
    ADD_FAILURE() << item << " is not in the table";
    return false;
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.item);
    EXPECT_TRUE(enabledFor(k.item, k.on));
    EXPECT_FALSE(enabledFor(k.item, k.off));
  }
}

TEST(TDocumentViewControls, TheMenuFollowsTheActiveViewsSelection)
{
  TShellViewFixture f;
  TKindTestObj* a = f.Add({100, 100, 200, 200});
  TKindTestObj* b = f.Add({300, 100, 400, 200});
  f.view->Select(a, false);
  f.view->NotifySelectionChanged();
  EXPECT_TRUE(f.Enabled("EditArrange"));
  EXPECT_FALSE(f.Enabled("EditGroup")) << "one object is no group";
  // With true the object is added to the selection, while false above replaced it. Two objects are
  // now selected, which is what Group needs.
  f.view->Select(b, true);
  f.view->NotifySelectionChanged();
  EXPECT_TRUE(f.Enabled("EditGroup"));
  EXPECT_FALSE(f.Enabled("EditUngroup"));

  // Another view's selection leaves the main window alone.
  auto* other = new TDocumentView;
  f.doc->AttachView(other);
  // This view is attached to the same document but is not the active one. It reports an empty
  // selection, which would turn Group off if the main window listened to it.
  other->SelectionChanged(false, {});
  EXPECT_TRUE(f.Enabled("EditGroup"));
  other->Release();
}

TEST(TDocumentViewControls, LayerButtonsGridButtonsAndUndoShowTheActiveView)
{
  TShellViewFixture f;
  TDocumentView& v = *f.view;
  v.LayerVisible.fill(false);
  for (const int layer : {2, 8, 13, 15})
    v.LayerVisible[size_t(layer)] = true;
  // Nothing else is called between filling LayerVisible and reading the buttons, so this call has
  // to bring them up to date.
  v.SetCurrentLayer(9);
  const std::map<int16_t, bool> expected = {{410, false}, {411, true},  {412, false}, {413, true},
                                            {414, false}, {415, false}, {419, true},  {116, true},
                                            {416, false}, {454, true}};
  for (const auto& [id, down] : expected)
    EXPECT_EQ(f.buttons[id]->isChecked(), down) << id;
  EXPECT_EQ(ActiveLayerBoxEntry, 4) << "layer 9 is the fifth entry";
  v.SetCurrentLayer(12);
  EXPECT_EQ(ActiveLayerBoxEntry, 4) << "a layer not in the box leaves it as it was";
  // Layer 5 was cleared by the fill above and has not been named since, so its being visible
  // afterwards comes from layer 4.
  v.SetLayerVisible(4, true);
  EXPECT_TRUE(v.LayerVisible[5]) << "layer 5 follows layer 4";

  v.SetSnap(true);
  // Snap on with the grid off gives the two buttons opposite states, so neither can pass by
  // showing the other's setting.
  v.SetGridVisible(false);
  EXPECT_TRUE(f.buttons[64543]->isChecked());
  EXPECT_FALSE(f.buttons[64544]->isChecked());
  v.SetGridVisible(true);
  EXPECT_TRUE(f.buttons[64544]->isChecked());

  QAction* undo = FindMenuItem("EditUndo");
  ASSERT_NE(undo, nullptr);
  v.UpdateUndoControls();
  EXPECT_EQ(undo->text(), "Can't Undo");
  EXPECT_FALSE(undo->isEnabled());
  f.Add({10, 10, 20, 20});
  // The name given here ends up in the caption: "Move" is shown as "&Undo Move".
  ASSERT_TRUE(StoreUndo(f.doc, "Move"));
  v.UpdateUndoControls();
  EXPECT_EQ(undo->text(), "&Undo Move");
  EXPECT_TRUE(undo->isEnabled());
}

TEST(TDocumentViewControls, NothingInTheMainWindowChangesWhileTheProgramCloses)
{
  TShellViewFixture f;
  // Starts the button in the state an update would change: layer 2 is made visible next, and its
  // button is 411, so a working update would press it.
  f.buttons[411]->setChecked(false);
  f.view->LayerVisible[2] = true;
  DocState().ApplicationTerminating = true;
  f.view->UpdateLayerControls();
  SetViewMode(*f.view, BillOfMaterialsMode);
  // The flag is shared by the whole program, so it is put back before the checks and before the
  // fixture is taken down.
  DocState().ApplicationTerminating = false;
  EXPECT_FALSE(f.buttons[411]->isChecked());
  EXPECT_FALSE(FindMenuItem("ViewShowBillOfMaterials")->isChecked());
}

} // namespace tsx
