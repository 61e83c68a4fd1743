// The main window's menus decide their items as they open: each rule in the situations it names,
// the menu opened as a user opens it, with every item it decides first set the wrong way.
#include "document_window_fixture.h"

#include "framework/app/afx_hook.h"
#include "framework/document/undo_buffer.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/wire_tool.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/track_tool.h"
#include "router/document/route_session.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_table.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/main_toolbars.h"
#include "shell/main_window/menu_opening.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <functional>
#include <string>
#include <vector>

namespace tsx {
namespace {

// An item as the menu shows it once open; -1 is not looked at (another part of the program
// decides it).
struct TOpenedItem
{
  const char* item;
  // 1 for enabled and 0 for disabled. Many cases write true and false, which convert to the same
  // numbers.
  int enabled;
  int ticked = -1;
};

// One situation and what one menu must show in it. The cases of a table run in order on the same
// window, so a case arranges only what differs from the one before and may rely on what earlier
// ones left behind.
struct TOpeningCase
{
  const char* situation;
  std::function<void(TDocumentView*)> arrange; // the view is nil without a document
  const char* menu;
  std::vector<TOpenedItem> items;
};

// The menus from the menu bar's down to the named one.
std::vector<std::string> MenuPath(const std::string& name)
{
  // Holds the submenus still open at the current line, outermost first, so at the wanted name it
  // is the path itself. With the lines Submenu A, Submenu B, End, Submenu C, the path of C is A,
  // C, because B has been taken off again.
  std::vector<std::string> open;
  for (const TCommandLine& line : MenuCommandLines()) {
    if (line.Kind == TCommandKind::Submenu) {
      open.push_back(line.Name);
      if (name == line.Name) return open;
    } else if (line.Kind == TCommandKind::End) {
      // pop_back on an empty vector is undefined, so the table must have a Submenu line before it
      // for every End.
      open.pop_back();
    }
  }
  // An empty path means that the table has no submenu of that name; the callers test for it.
  return {};
}

// Checks a menu by setting its items wrong, opening it with the mouse and reading the items again,
// so an opening rule that does not run shows up as a failure. The settings that the cases change
// belong to the whole program; the private members hold their earlier values and TearDown puts
// them back.
class MenuOpeningTest : public DocumentWindowFixture
{
protected:
  void TearDown() override
  {
    TrackTool().AngleMode = trackMode_;
    WireTool().AngleMode = wireMode_;
    PcbDefaults().NetsLocked = netsLocked_;
    AutoOptimizeNets = autoOptimize_;
    NumberingSwitches().AutoNumberComponents = autoNumber_;
    LibraryState().CurrentCategory = category_;
    DocumentWindowFixture::TearDown();
  }

  // Clicks the menu's title on the menu bar and then each submenu on the way to it, waits for it
  // to show and closes them all again.
  void OpenAsUser(const std::string& name)
  {
    const std::vector<std::string> path = MenuPath(name);
    ASSERT_FALSE(path.empty()) << name;
    QMenuBar* bar = form->menuBar();
    QAction* top = FindMenuItem(path[0]);
    ASSERT_TRUE(top && top->menu());
    // actionGeometry is given in the bar's own co-ordinates, which is what mouseClick expects for
    // that widget.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QMenu* menu = top->menu();
    ASSERT_TRUE(WaitShown(*menu)) << path[0];
    // Starts at 1 because path[0] is the title on the menu bar, already clicked. Each later click
    // goes to the menu that opened last.
    for (size_t i = 1; i < path.size(); ++i) {
      QAction* sub = FindMenuItem(path[i]);
      // A disabled submenu would not open. An earlier case may have left this one set either way,
      // but its parent has just opened and decided it anew.
      ASSERT_TRUE(sub && sub->menu() && sub->isEnabled()) << path[i];
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(sub).center());
      menu = sub->menu();
      ASSERT_TRUE(WaitShown(*menu)) << path[i];
    }
    // Closes from the innermost menu outwards, so that no submenu is left showing without its
    // parent.
    for (auto it = path.rbegin(); it != path.rend(); ++it)
      FindMenuItem(*it)->menu()->hide();
    QCoreApplication::processEvents();
  }

  // Sets each item the wrong way, opens the menu and expects each as the case says.
  void Check(const TOpeningCase& c)
  {
    SCOPED_TRACE(std::string(c.situation) + ", " + c.menu);
    // Arranging comes before the items are set wrong, so that anything it does to them is
    // overwritten and only the opening can put them right. The cast gives null when there is no
    // active view.
    c.arrange(dynamic_cast<TDocumentView*>(ActiveDocumentView()));
    for (const TOpenedItem& s : c.items) {
      QAction* a = FindMenuItem(s.item);
      ASSERT_TRUE(a) << s.item;
      // The opposite of what is expected: an item expected enabled (1) is disabled first, one
      // expected disabled (0) is enabled. An item with -1 is left alone.
      if (s.enabled >= 0) a->setEnabled(s.enabled == 0);
      if (s.ticked >= 0) a->setChecked(s.ticked == 0);
    }
    OpenAsUser(c.menu);
    for (const TOpenedItem& s : c.items) {
      SCOPED_TRACE(s.item);
      QAction* a = FindMenuItem(s.item);
      if (s.enabled >= 0) {
        EXPECT_EQ(a->isEnabled(), s.enabled == 1);
      }
      if (s.ticked >= 0) {
        EXPECT_EQ(a->isChecked(), s.ticked == 1);
      }
    }
  }

  template <class T> T* AddToPage(TAfxDocumentView* v, std::unique_ptr<T> o)
  {
    // Ownership moves into the call and a plain pointer comes back, for selecting the object
    // later. The cast is unchecked and relies on getting back the object that was passed in.
    return static_cast<T*>(v->Document->AddObjectToPage(v->Page, std::move(o)));
  }
  TAfxDocumentObj* AddBox(TAfxDocumentView* v)
  {
    auto o = std::make_unique<TAfxDocumentObj>();
    o->CreateRect({1000, 1000, 2000, 2000});
    return AddToPage(v, std::move(o));
  }

private:
  static bool WaitShown(QMenu& menu)
  {
    // Looks before it waits, so a menu already showing costs no time; otherwise it gives up after
    // 100 waits of 5 ms, about half a second.
    for (int i = 0; i < 100 && !menu.isVisible(); ++i)
      QTest::qWait(5);
    return menu.isVisible();
  }

  // These initialisers run when the test object is built, before SetUp and the test body, so they
  // catch the settings before a case changes them.
  uint8_t trackMode_ = TrackTool().AngleMode, wireMode_ = WireTool().AngleMode;
  bool netsLocked_ = PcbDefaults().NetsLocked, autoOptimize_ = AutoOptimizeNets,
       autoNumber_ = NumberingSwitches().AutoNumberComponents;
  int16_t category_ = LibraryState().CurrentCategory;
};

// For cases that take the situation as the previous ones left it.
void Nothing(TDocumentView*) {}

} // namespace

TEST_F(MenuOpeningTest, WithoutADocumentTheMenusOfferOnlyWhatNeedsNone)
{
  TMainForm& f = Start({"-e"});
  ASSERT_EQ(ActiveDocumentView(), nullptr);
  // The Library menu cases below count on this, as they expect LibraryBrowse and LibraryAddCircuit
  // not to be offered.
  ASSERT_FALSE(HasListedLibraries()) << "the test's program folder has no libraries";
  // The order matters: one case hides the co-ordinates bar and the next shows it again, and inches
  // are expected to be ticked before the millimetres case changes the units.
  const TOpeningCase cases[] = {
      {"no document", Nothing, "EditMenu", {{"EditSelectAll", false}, {"EditProperties", false}}},
      {"no document", Nothing, "ViewMenu",
       {{"Zoom", false}, {"ViewBoM", false}, {"ViewCoords", -1, 1}}},
      {"co-ordinates bar hidden", [&f](TDocumentView*) { f.CoordsBar->hide(); }, "ViewMenu",
       {{"ViewCoords", -1, 0}}},
      {"no document", [&f](TDocumentView*) { f.CoordsBar->show(); }, "ViewCoordinates",
       {{"ViewCoordsShowOrigin", false, 0},
        {"ViewCoordsResetOrigin", false},
        {"ToolOrigin", false},
        {"ViewCoordsIN", -1, 1},
        {"ViewCoordsMM", -1, 0}}},
      {"millimetres", [&f](TDocumentView*) { f.CoordsBar->SetCoordinateUnits(true); },
       "ViewCoordinates", {{"ViewCoordsIN", -1, 0}, {"ViewCoordsMM", -1, 1}}},
      {"no document", Nothing, "OptionsMenu", {{"OptionsDefaultCircuit", false}}},
      {"no libraries listed", Nothing, "LibraryMenu",
       {{"LibraryBrowse", false}, {"LibraryAddCircuit", false}}},
      {"system blocks listed", [](TDocumentView*) { LibraryState().CurrentCategory = 3; },
       "LibraryCategory",
       {{"LibraryGrp0", -1, 0},
        {"LibraryGrp1", -1, 0},
        {"LibraryGrp2", -1, 0},
        {"LibraryGrp3", -1, 1},
        {"LibraryGrp4", -1, 0}}},
  };
  for (const TOpeningCase& c : cases)
    Check(c);
}

TEST_F(MenuOpeningTest, WithADocumentTheMenusFollowItsPageSelectionAndMode)
{
  TAfxDocumentView* v = OpenDocumentView("menus.zqz");
  ASSERT_TRUE(v);
  // Both are still null when the table is built and are filled as the cases run, so the lambdas
  // that use them capture by reference.
  TAfxDocumentObj* box = nullptr;
  TNetObj* net = nullptr;
  // Page, selection and mode carry over from case to case. The box added in the second case is
  // selected later on, and the net selected for DesignTools is still the selection that
  // ZoomToSelection needs in the last case.
  const TOpeningCase cases[] = {
      {"empty page", Nothing, "EditMenu", {{"EditSelectAll", false}, {"EditProperties", true}}},
      {"an object", [&](TDocumentView* view) { box = AddBox(view); }, "EditMenu",
       {{"EditSelectAll", true}}},
      {"a document", Nothing, "ViewMenu", {{"Zoom", true}, {"ViewBoM", true}}},
      {"design mode", Nothing, "ViewBoM", {{"ViewBoMColumns", false}}},
      {"bill of materials", [](TDocumentView* view) { SetViewMode(*view, BillOfMaterialsMode); },
       "ViewBoM", {{"ViewBoMColumns", true}}},
      {"bill of materials", Nothing, "ViewBoMColumns",
       {{"ViewBoMColumnsName", -1, 1}, {"ViewBoMColumnsSupplier", -1, 0}}},
      {"origin at (0,0), shown",
       [](TDocumentView* view) {
         // Ends the bill of materials mode, which the two cases before were run in.
         SetViewMode(*view, DesignMode);
         view->ShowOrigin = true;
       },
       "ViewCoordinates",
       {{"ViewCoordsShowOrigin", true, 1}, {"ViewCoordsResetOrigin", false}, {"ToolOrigin", true}}},
      {"origin moved, hidden",
       [](TDocumentView* view) {
         view->ShowOrigin = false;
         // Only x leaves zero: an origin moved in one direction is enough for the reset to be
         // offered.
         view->Page->SetOrigin({360, 0});
       },
       "ViewCoordinates", {{"ViewCoordsShowOrigin", true, 0}, {"ViewCoordsResetOrigin", true}}},
      {"nothing selected", Nothing, "DesignInsert",
       {{"InsertBitmapCopy", false}, {"InsertMetafileCopy", false}}},
      {"an object selected", [&](TDocumentView* view) { view->Select(box, false); },
       "DesignInsert", {{"InsertBitmapCopy", true}, {"InsertMetafileCopy", true}}},
      {"a box selected, switches off",
       [](TDocumentView*) {
         // Set off here and on in the next case, so the ticks are seen to follow the switches both
         // ways, whatever values the program started with.
         AutoOptimizeNets = false;
         PcbDefaults().NetsLocked = false;
         NumberingSwitches().AutoNumberComponents = false;
       },
       "DesignTools",
       {{"DesignToolsDeRoute", false},
        {"ToolsNetsAutoOptimize", -1, 0},
        {"ToolsNetsLock", -1, 0},
        {"DesignToolsAutoNum", -1, 0},
        {"ToolsNetsConvertToTrack", false},
        {"DesignToolsAutoID", true}}},
      {"a net selected, a routing snapshot, switches on",
       [&](TDocumentView* view) {
         net = AddToPage(view, CreateNetBetween({3000, 3000}, {4000, 3000}));
         view->Select(net, false);
         // Prepares the routing snapshot without running the router; DesignToolsDeRoute, not
         // offered in the case before, must be offered now.
         StoreUndo(view->Document, "Auto Route");
         StoreSnapshot(view->Document);
         AutoOptimizeNets = true;
         PcbDefaults().NetsLocked = true;
         NumberingSwitches().AutoNumberComponents = true;
       },
       "DesignTools",
       {{"DesignToolsDeRoute", true},
        {"ToolsNetsAutoOptimize", -1, 1},
        {"ToolsNetsLock", -1, 1},
        {"DesignToolsAutoNum", -1, 1},
        {"ToolsNetsConvertToTrack", true}}},
      {"a document", Nothing, "OptionsMenu", {{"OptionsDefaultCircuit", true}}},
      {"wire mode 45", [](TDocumentView*) { WireTool().AngleMode = 1; }, "CircMode",
       {{"CircAngleAny", -1, 0}, {"CircAngle45", -1, 1}, {"CircAngle90", -1, 0}}},
      {"track mode 90", [](TDocumentView*) { TrackTool().AngleMode = 2; }, "DesignLayoutMode",
       {{"LayoutModeAnyAngle", -1, 0}, {"LayoutMode45", -1, 0}, {"LayoutMode90", -1, 1}}},
      {"zoom 100, a selection", [](TDocumentView* view) { view->SetZoom(100); }, "Zoom",
       {{"Zoom100", -1, 1},
        {"Zoom50", -1, 0},
        {"ZoomIn", true},
        {"ZoomOut", true},
        {"ZoomToSelection", true},
        {"ZoomToDesign", true}}},
  };
  for (const TOpeningCase& c : cases)
    Check(c);
}

TEST_F(MenuOpeningTest, PasteFollowsWhatTheClipboardOffers)
{
  ASSERT_TRUE(OpenDocumentView("paste.zqz"));
  // The clipboard is shared beyond this test, so earlier contents are cleared first and the text
  // put there is removed at the end.
  QGuiApplication::clipboard()->clear();
  Check({"empty clipboard", Nothing, "EditMenu", {{"EditPaste", false}}});
  QGuiApplication::clipboard()->setText("R1");
  Check({"text on the clipboard", Nothing, "EditMenu", {{"EditPaste", true}}});
  QGuiApplication::clipboard()->clear();
}

// The pad and pin items of Display are a chain: each is offered only while the one it hangs on
// is ticked.
TEST_F(MenuOpeningTest, DisplayOffersEachPadAndPinItemOnlyWhileTheOneBeforeIsTicked)
{
  TAfxDocumentView* v = OpenDocumentView("display.zqz");
  ASSERT_TRUE(v);
  const struct
  {
    const char* situation;
    bool pads, padsOnly, pins, inside;
    // Enabled: pads only, pins, inside and pin numbers, the three "of" items.
    bool padsOnlyOffered, pinsOffered, insideOffered, ofOffered;
    // Kept apart from padsOnly because the tick does not simply repeat the switch: with pads off,
    // padsOnly is true and the tick must still be 0.
    int padsOnlyTicked;
  } cases[] = {
      {"all on but pads only", true, false, true, true, true, true, true, true, 0},
      {"pads off: pads only neither offered nor ticked", false, true, true, true, false, true,
       true, true, 0},
      {"pads only: pins and what hangs on them are not offered", true, true, true, true, true,
       false, false, true, 1},
      {"pins off", true, false, false, true, true, true, false, true, 0},
      {"inside off", true, false, true, false, true, true, true, false, 0},
  };
  // The expected values follow from the switches. Pads only is offered while pads is on, and pins
  // unless pads and pads only are both on. Inside and the pin numbers need pins to be both offered
  // and on. The three "of" items follow the inside switch alone: in the pads-only case inside is
  // not offered, yet they are, because its switch is still on.
  for (const auto& c : cases) {
    const auto arrange = [&c](TDocumentView* view) {
      view->ShowPads = c.pads;
      view->ShowPadsOnly = c.padsOnly;
      view->ShowPins = c.pins;
      view->ShowPinsInsideSymbols = c.inside;
      // The same in each case, since these ticks follow the view's switches even when the item is
      // not offered: with pins off, the pin numbers stay ticked but disabled.
      view->ShowPinNumbers = true;
      view->ShowCircuitPinsInside = true;
      view->ShowPcbPinsInside = false;
      view->ShowOriginPinsInside = true;
    };
    Check({c.situation,
           arrange,
           "ViewDisplay",
           {{"ViewDisplayPadsShow", 1, c.pads},
            {"ViewDisplayPadsOnly", c.padsOnlyOffered, c.padsOnlyTicked},
            {"ViewDisplayPinsShow", c.pinsOffered, c.pins},
            {"ViewDisplayPinsInside", c.insideOffered, c.inside},
            {"ViewDisplayPinNumbers", c.insideOffered, 1},
            {"ViewDisplayPinsCircuit", c.ofOffered, 1},
            {"ViewDisplayPinsPcb", c.ofOffered, 0},
            {"ViewDisplayPinsOrigin", c.ofOffered, 1}}});
  }
  // The other switches tick as the view has them.
  const auto others = [](bool on) {
    // Captures by value, because the returned function is called after this one has ended and its
    // parameter is gone.
    return [on](TDocumentView* view) {
      view->ShowNets = on;
      view->ShowPrintArea = on;
      view->LayerVisible[HoleLayer] = on;
      // Not a plain switch: ViewQuality has to be ticked for dmQuick and unticked for dmNormal.
      view->DrawMode = on ? dmQuick : dmNormal;
    };
  };
  for (const bool on : {true, false})
    Check({on ? "switches on" : "switches off",
           others(on),
           "ViewDisplay",
           {{"ViewDisplayNetsShow", true, on},
            {"ViewDisplayPrintMargin", true, on},
            {"ViewDisplayDrillHoles", true, on},
            {"ViewQuality", true, on}}});
}

TEST_F(MenuOpeningTest, ToolbarsTicksTheToolbarsShownAndOffersThoseWithButtons)
{
  TMainForm& f = Start({"-e"});
  for (const TToolbarLine& line : ToolbarLines()) {
    QToolBar* bar = MainToolbar(f, line);
    ASSERT_TRUE(bar);
    // The item must stay enabled while its toolbar is hidden, or the toolbar could not be brought
    // back from this menu. The second check shows the bar again, so each one is left visible.
    Check({line.Name, [bar](TDocumentView*) { bar->hide(); }, "ViewToolbars",
           {{line.ViewItem, 1, 0}}});
    Check({line.Name, [bar](TDocumentView*) { bar->show(); }, "ViewToolbars",
           {{line.ViewItem, 1, 1}}});
  }
}

TEST_F(MenuOpeningTest, EveryRuleBelongsToAMenuOfTheMenuBar)
{
  Start({"-e"});
  // A rule refers to its menu by name only. The loop makes sure that the name belongs to a built
  // item with a menu of its own, and that the command table leads to it from the menu bar.
  for (const TMenuOpeningRule& rule : MenuOpeningRules()) {
    SCOPED_TRACE(rule.Menu);
    QAction* item = FindMenuItem(rule.Menu);
    ASSERT_TRUE(item && item->menu());
    EXPECT_FALSE(MenuPath(rule.Menu).empty()) << "reached from the menu bar";
  }
}

} // namespace tsx
