// The menu registry: which menus and pop-ups the user may customise, with their items, and the
// pop-ups' availability applied as they open.
#include "shell/options/menu_registry.h"

#include "bom/list/ui/bom_grid.h"
#include "framework/controls/menu_options.h"
#include "framework/view/document_view.h"
#include "library/drag/ui/tile_drag.h"
#include "library/window/ui/library_item_popup.h"
#include "shell/document/view_popups.h"
#include "shell/main_window/main_menu.h"
#include "shell/services/bom_columns.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tsx {

namespace {

// The common block of the thirteen object pop-ups, after each kind's leading items.
std::vector<const char*> ObjectPopupItems(std::vector<const char*> leading)
{
  // Shared by entries that differ in their leading items; the Group and Picture pop-ups pass none
  // and get just this block. The order here is the order of registration.
  static const char* const Common[] = {
      "ItemPopupCut",        "ItemPopupCopy",  "ItemPopupPaste",  "ItemPopupDelete",
      "ItemPopupBar2",       "ItemPopupArrange", ">IPAPullOntoGrid", ">IPASendToBack",
      ">IPABringToFront",    ">IPABar1",       ">IPAGroup",       ">IPAUngroup",
      ">IPABar2",            ">IPALock",       ">IPAUnlock",      ">IPABar3",
      ">IPASendToLayer",     "ItemPopupTransform", ">IPTSetOrientation", ">IPTBar1",
      ">IPTRotateRight",     ">IPTRotateLeft", ">IPTBar2",        ">IPTMirrorX",
      ">IPTMirrorY",         ">IPTBar3",       ">IPTClear",       ">IPTConvert"};
  leading.insert(leading.end(), std::begin(Common), std::end(Common));
  return leading;
}

// One submenu and its five commands, shared by the track and wire pop-ups.
std::vector<const char*> NodeItems()
{
  return {"ItemPopupEditNodes",      ">ItemPopupEditNodesAdd",   ">ItemPopupEditNodesDelete",
          ">ItemPopupEditNodesBar1", ">ItemPopupEditNodesBreak", ">ItemPopupEditNodesFlatten"};
}

// Both lists are taken by value, so the first can be extended and returned without touching the
// caller's.
std::vector<const char*> Joined(std::vector<const char*> a, std::vector<const char*> b)
{
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A row holds the entry's name, the object name of its menu, the caption, whether it is a pop-up,
// whether it can be switched off as a whole, a count for pop-ups and the item names. Several
// entries may name the same menu: Line and Pad both use ItemPopupMenu and differ in the items they
// list. A leading > marks an item of a submenu, listed after the submenu it belongs to.
std::vector<TMenuRegistryEntry> MakeTable()
{
  // Used by LibItemPopup and PartsBinPopup alike, which also share the menu's object name;
  // LiveMenus tells them apart by entry name.
  const std::vector<const char*> libraryItems = {
      "LibraryPopUpInsert", "LibraryPopUpOpen",    "LibraryPopupBar1",   "LibraryPopUpInfo",
      "LibraryPopupPad",    "LibraryPopupSymbols", "LibraryPopupBar2",   "LibraryPopupCopy",
      "LibraryPopupUpdate", "LibraryPopupDelete"};
  // One value for all entries on ItemPopupMenu, however many items each of them lists.
  constexpr int16_t Object = 20;
  return {
      {"File", "FileMenu", "", false, false, 0,
       {"FileNew", "FileOpen", "FileClose", "FileBar1", "FileSave", "FileSaveAs", "FileBar1b",
        "FileImport", "FileExport", "FileBar2", "FileSummaryInfo", "FileUser", "FileBar3",
        "FilePrintSetup", "FilePrint"}},
      {"Edit", "EditMenu", "", false, true, 0,
       {"EditUndo", "EditBar1", "EditCut", "EditCopy", "EditPaste", "EditDelete", "EditBar2",
        "EditSelectAll", "EditClearSelection", "EditBar3", "EditProperties", ">FormatText",
        ">FormatLineStyle", ">FormatFillStyle", ">EditPropertiesBar1", ">ItemTrack", ">ItemPad",
        "EditArrange", ">ItemPullOntoGrid", ">EditSendToBack", ">EditBringToFront",
        ">EditArrangeBar1", ">EditGroup", ">EditUngroup", ">EditArrangeBar2",
        ">ItemProtectionLock", ">ItemProtectionUnlock", ">EditArrangeBar3", ">ItemLayer",
        "EditTransform", ">ItemOrientation", ">EditTransformBar1", ">ItemOrientationRight",
        ">ItemOrientationLeft", ">EditTransformBar2", ">ItemMirrorX", ">ItemMirrorY",
        ">EditTransformBar3", ">ItemMirrorRestore", ">ItemConvertText", "EditBar4",
        "EditItem"}},
      {"View", "ViewMenu", "", false, true, 0,
       {"ViewPartsBin", "ViewBar1", "ViewBoM", "ViewBar2", "ViewToolbars",
        ">ViewToolbarsControl", ">ViewToolbarsItem", ">ViewToolbarsTools", ">ViewToolbarsStyle",
        ">ViewToolbarsLayers", "ViewCoordinates", ">ViewCoords", ">ViewCoordsBar1",
        ">ViewCoordsShowOrigin", ">ToolOrigin", ">ViewCoordsResetOrigin", ">ViewCoordsBar2",
        ">ViewCoordsIN", ">ViewCoordsMM", "ViewDisplay", ">ViewDisplayNetsShow",
        ">ViewDisplayPrintMargin", ">ViewDisplayDrillHoles", ">ViewDisplayBar1",
        ">ViewDisplayPads", ">ViewDisplayPins", ">ViewDisplayBar2", ">ViewColours",
        ">ViewDisplayBar3", ">ViewQuality", "ViewBar3", "ViewStyle", "ViewBar4", "Zoom",
        ">Zoom50", ">Zoom100", ">Zoom200", ">ZoomBar1", ">ZoomIn", ">ZoomOut", ">ZoomBar2",
        ">ZoomToPage", ">ZoomToSelection", ">ZoomToDesign", ">ZoomBar3", ">ViewZoom"}},
      {"Design", "DesignMenu", "", false, true, 0,
       {"ToolSelect", "ToolPan", "ToolZoom", "DesignBar1", "DesignCircuit",
        ">DesignCircuitWire", ">DesignCircuitMakePCB", ">CircBar1", ">CircMode", "DesignLayout",
        ">ToolCopperTrack", ">ToolPad", ">ToolBoard", ">DesignLayoutBar1",
        ">DesignToolsAutoTrack", ">DesignLayoutBar2", ">DesignLayoutMode", "DesignDraw",
        ">ToolText", ">DesignDrawBar1", ">ToolLine", ">ToolRectangle", ">ToolEllipse",
        ">ToolArc", ">ToolChord", ">ToolPolygon", ">ToolFreehand", "DesignTools",
        ">DesignToolsAutoRoute", ">DesignToolsDeRoute", ">DesignToolsBar1", ">DesignToolsNets",
        ">DesignToolsBar2", ">DesignToolsAutoID", "DesignBar2", "ViewGrid", "ViewLayers",
        "DesignBar3", "DesignInsert", ">InsertFile", ">InsertPicture", ">InsertBar1",
        ">InsertBitmapCopy", ">InsertMetafileCopy"}},
      {"Library", "LibraryMenu", "", false, true, 0,
       {"LibraryAdd", "LibraryInstall", "LibraryBar1", "LibraryBrowse", "LibraryAddCircuit",
        "LibraryBar2", "LibrarySymbol", ">ToolPin", ">LibrarySymbolBar1", ">LibraryMakeSymbol",
        ">LibraryBreakSymbol", ">LibrarySymbolBar2", ">LibrarySymbolProperties", "LibraryBar3",
        "LibraryLibraries", ">LibraryGroup"}},
      {"Window", "WindowMenu", "", false, true, 0,
       {"WindowNew", "WindowCascade", "WindowTileHorizontally", "WindowTileVertically",
        "WindowArrangeIcons"}},
      {"Help", "HelpMenu", "", false, true, 0,
       {"HelpContents", "HelpSearch", "HelpUsingHelp", "HelpBar1", "HelpSupport", "HelpBar2",
        "HelpTaskVorbel", "HelpBar3", "HelpAbout"}},
      {"ArtworkPopup", "ArtworkPopup", "Artwork", true, true, 5,
       {"PopupArtwork", "PopupArtworkSilk", "PopupArtworkBar1", "PopupArtworkComp",
        "PopupArtworkBar2", "PopupArtworkDouble", ">PopupSolder", ">PopupSolderSilk",
        ">PopupArtworkBar3", ">PopupComponent", ">PopupComponentSilk"}},
      {"BoMPopup", "BillPopupMenu", "BoM", true, true, 5,
       {"BoMPopupColumns", ">BoMPopupName", ">BoMPopupSupplier", ">BoMPopupStockCode",
        ">BoMPopupCost", ">BoMPopupQuantity", ">BoMPopupTotal", ">BoMPopupNotes", "BoMPopupBar1",
        "BoMPopupCopy", "BoMPopupExport"}},
      {"BoardPopup", "ItemPopupMenu", "Board", true, true, Object,
       ObjectPopupItems({"ItemPopupEditBoard", "ItemPopupBar1"})},
      {"CategoryPopup", "LibGrpP", "Category", true, true, 8,
       {"LibGrpP0", "LibGrpP2", "LibGrpP1", "LibGrpP3", "LibGrpP4", "LibGrpPb1", "LibGrpPBr"}},
      {"GroupPopup", "ItemPopupMenu", "Group", true, true, Object, ObjectPopupItems({})},
      {"LibItemPopup", "LibraryItemMenu", "Library", true, true, 11, libraryItems},
      {"LinePopup", "ItemPopupMenu", "Line", true, true, Object,
       ObjectPopupItems({"ItemPopupLine", "ItemPopupBar1"})},
      {"MenuPopup", "MenuPopup", "Menu", true, true, 2, {"MenuPopupCustomize"}},
      {"NetPopup", "ItemPopupMenu", "Net", true, true, Object,
       ObjectPopupItems({"ItemPopupEditNet", "ItemPopupBar1"})},
      {"PadPopup", "ItemPopupMenu", "Pad", true, true, Object,
       ObjectPopupItems({"ItemPopupPad", "ItemPopupBar1"})},
      {"PartsBinPopup", "LibraryItemMenu", "Parts Bin", true, true, 11, libraryItems},
      {"PicturePopup", "ItemPopupMenu", "Picture", true, true, Object, ObjectPopupItems({})},
      {"PinPopup", "ItemPopupMenu", "Pin", true, true, Object,
       ObjectPopupItems({"ItemPopupEditPin", "ItemPopupBar1"})},
      {"PolygonPopup", "ItemPopupMenu", "Polygon", true, true, Object,
       ObjectPopupItems({"ItemPopupEditPolygon", "ItemPopupLine", "ItemPopupFill", "ItemPopupBar1"})},
      {"ShapePopup", "ItemPopupMenu", "Shape", true, true, Object,
       ObjectPopupItems({"ItemPopupLine", "ItemPopupFill", "ItemPopupBar1"})},
      {"SymbolPopup", "ItemPopupMenu", "Symbol", true, true, Object,
       ObjectPopupItems({"ItemPopupPad", "ItemPopupBar1"})},
      {"TextPopup", "ItemPopupMenu", "Text", true, true, Object,
       ObjectPopupItems({"ItemPopupEditText", "ItemPopupFont", "ItemPopupFill", "ItemPopupBar1"})},
      {"ToolbarPopup", "ToolbarPopupMenu", "Toolbar", true, true, 10,
       {"ToolbarPopupControl", "ToolbarPopupItem", "ToolbarPopupTools", "ToolbarPopupStyle",
        "ToolbarPopupLayers", "ToolbarPopupBar1", "ToolbarPopupCoords", "ToolbarPopupBar2",
        "ToolbarPopupCustomize"}},
      {"TrackPopup", "ItemPopupMenu", "Track", true, true, Object,
       ObjectPopupItems(Joined(NodeItems(), {"ItemPopupTrack", "ItemPopupBar1"}))},
      {"ViewPopup", "ViewPopupMenu", "View", true, true, 10,
       {"ViewPopupNewWindow", "ViewPopupBar1", "ViewPopupCut", "ViewPopupCopy", "ViewPopupPaste",
        "ViewPopupDelete", "ViewPopupBar2", "VPgrid", "VPsnap", "ViewPopupZoom", ">VP50",
        ">VP100", ">VP200", ">VPb1", ">VPin", ">VPout", ">VPb2", ">VPp", ">VPs", ">VPd", ">VPb3",
        ">VPc", "ViewPopupBar3", "ViewPopupClose"}},
      {"WirePopup", "ItemPopupMenu", "Wire", true, true, Object,
       ObjectPopupItems(Joined(NodeItems(), {"ItemPopupBar1"}))},
  };
}

// A registered record with the names of its items, by which a pop-up's record finds them again
// in whichever copy of its menu is about to open.
struct TRegistered
{
  // Points into the static table of MenuRegistryTable, which is not changed once built.
  const TMenuRegistryEntry* entry = nullptr;
  // Belongs to the framework's list, which can be cleared on its own; Registered checks that it is
  // still there before use.
  TAfxOptionsMenuDetails* record = nullptr;
  // Runs parallel to the record's Items: the name at an index finds the action at that index. Add
  // and Bind depend on this.
  std::vector<std::string> names;
  // Guarded, because the menu can go with its window while the record lives on.
  QPointer<QMenu> registeredFrom;
};

struct TRegistryState
{
  std::vector<TRegistered> registered;
  std::vector<std::string> missing;
  // Models of the pop-ups that only windows made later have, kept for the dialog's rows.
  std::unique_ptr<TAfxDocumentView> modelView;
  // Set up with modelView, so it is declared after it and therefore destroyed before it.
  std::unique_ptr<QWidget> modelGrid;
  std::unique_ptr<QMenu> modelLibraryMenu;
};

TRegistryState& State()
{
  static TRegistryState state;
  return state;
}

// ">ZoomIn" gives "ZoomIn"; a name without the mark comes back unchanged. The result points into
// the table's own text.
const char* ItemName(const char* item)
{
  return item[0] == '>' ? item + 1 : item;
}

// The item of that name in the pop-up or its submenus; a submenu is found by its own name too.
QAction* FindIn(QMenu& menu, const std::string& name)
{
  const QString n = QString::fromStdString(name);
  // An action of that name wins over a submenu of the same name.
  if (auto* item = menu.findChild<QAction*>(n)) return item;
  auto* sub = menu.findChild<QMenu*>(n);
  return sub ? sub->menuAction() : nullptr;
}

bool IsLibraryTileEntry(const TMenuRegistryEntry& e, bool partsBin)
{
  // Compares the entry's name and not its menu, which is LibraryItemMenu for both library entries.
  return std::strcmp(e.Name, partsBin ? "PartsBinPopup" : "LibItemPopup") == 0;
}

// The live copies of the entry's pop-up.
std::vector<QMenu*> LiveMenus(const TMenuRegistryEntry& e)
{
  // A search by object name would mix the two library pop-ups, so their live copies come from
  // LibraryTileMenus, giving one menu or none.
  if (IsLibraryTileEntry(e, true) || IsLibraryTileEntry(e, false)) {
    QMenu* menu = IsLibraryTileEntry(e, true) ? LibraryTileMenus().partsBin.data()
                                              : LibraryTileMenus().libraryWindow.data();
    if (menu) return {menu};
    return {};
  }
  // Each window may carry its own copy, so the result can hold several menus of the same name, or
  // none.
  std::vector<QMenu*> menus;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->objectName() == e.Menu)
      menus.push_back(menu);
  return menus;
}

// A copy of the pop-up to register from: a live one, else a model.
QMenu* RegistrationMenu(const TMenuRegistryEntry& e, QMainWindow& window)
{
  // The shared pop-ups are asked for directly, then live copies are tried, and a model is built as
  // the last resort, so that the dialog has rows for a pop-up whose window has not been opened
  // yet.
  TRegistryState& s = State();
  if (std::strcmp(e.Menu, "ItemPopupMenu") == 0) return ItemPopupMenu();
  if (std::strcmp(e.Menu, "ViewPopupMenu") == 0) return ViewPopupMenu();
  if (std::strcmp(e.Menu, "ArtworkPopup") == 0) {
    QAction* popup = FindMenuItem("ArtworkPopup");
    return popup ? popup->menu() : nullptr;
  }
  const std::vector<QMenu*> live = LiveMenus(e);
  for (QMenu* menu : live)
    if (menu->window() == &window || menu->parentWidget() == nullptr) return menu;
  // A live copy is preferred to a model even when it belongs elsewhere.
  if (!live.empty()) return live.front();
  if (std::strcmp(e.Menu, "BillPopupMenu") == 0) {
    // Built once and reused until ForgetMenuOptions drops it.
    if (!s.modelGrid) {
      s.modelView = std::make_unique<TAfxDocumentView>();
      auto grid = std::make_unique<TBoMGrid>();
      SetUpBoMGridColumns(*grid, *s.modelView);
      s.modelGrid = std::move(grid);
    }
    return s.modelGrid->findChild<QMenu*>("BillPopupMenu");
  }
  if (std::strcmp(e.Menu, "LibraryItemMenu") == 0) {
    // Both library entries share this model when neither has a live menu.
    if (!s.modelLibraryMenu) s.modelLibraryMenu.reset(CreateLibraryItemPopup(nullptr));
    return s.modelLibraryMenu.get();
  }
  // The entry is registered all the same, with its items listed as missing.
  return nullptr;
}

void Add(TRegistered& r, QAction* item, const char* name, bool sub)
{
  const size_t before = r.record->Items.size();
  if (sub)
    r.record->AddSubItem(item);
  else
    r.record->AddItem(item);
  // The framework may decline an item, so the name is kept only when Items has grown. A name
  // without its item would shift every later one, and Bind would put the wrong actions into the
  // record.
  if (r.record->Items.size() > before) r.names.emplace_back(name);
}

// Makes one record for the entry and adds its items in table order. An item that is not found is
// noted and skipped, so one absent command does not cost the entry its remaining ones.
void RegisterEntry(const TMenuRegistryEntry& e, QMainWindow& window)
{
  TRegistryState& s = State();
  TRegistered r;
  r.entry = &e;
  QMenu* menu = nullptr;
  if (e.Popup) {
    menu = RegistrationMenu(e, window);
    // Remembered as the copy BindHome falls back to when no live one fits.
    r.registeredFrom = menu;
    r.record = TAfxOptionsMenuDetails::CreateForPopup(menu, e.Caption, e.Name, false, e.Hideable,
                                                      e.Count);
  } else {
    // An entry of the main menu is found by its top item, which may be absent; its items then all
    // count as missing.
    QAction* top = FindMenuItem(e.Menu);
    menu = top ? top->menu() : nullptr;
    r.record = TAfxOptionsMenuDetails::Create(top, e.Caption, e.Name, false, e.Hideable);
  }
  for (const char* item : e.Items) {
    const char* name = ItemName(item);
    QAction* action = nullptr;
    // A pop-up's items are looked for inside its own menu, since other copies hold the same names;
    // main menu items are looked up by name alone.
    if (menu) action = e.Popup ? FindIn(*menu, name) : FindMenuItem(name);
    if (!action) {
      // Noted as entry and item, for example "View: ZoomIn", without the submenu mark.
      s.missing.push_back(std::string(e.Name) + ": " + name);
      continue;
    }
    Add(r, action, name, item[0] == '>');
  }
  // Kept even with no items at all, so that the entry can still be found by name.
  s.registered.push_back(std::move(r));
}

TRegistered* Registered(const std::string& name)
{
  // The framework's list may have been emptied behind the registry's back.
  const std::vector<TAfxOptionsMenuDetails*>& live = MenuDetailsList();
  // The pointer is looked up in the live list before its Name is read; a record already cleared
  // there must not be touched.
  for (TRegistered& r : State().registered)
    if (std::find(live.begin(), live.end(), r.record) != live.end() && r.record->Name == name)
      return &r;
  return nullptr;
}

// The record now speaks of that copy of its pop-up; an item the copy lacks is nil.
void Bind(TRegistered& r, QMenu& menu)
{
  r.record->PopupMenu = &menu;
  // Bounded by both lengths, in case the record's items were changed elsewhere.
  for (size_t i = 0; i < r.names.size() && i < r.record->Items.size(); ++i)
    r.record->Items[i] = FindIn(menu, r.names[i]);
}

// Tells, after a Bind, whether the menu was one of the entry's at all. Items are guarded pointers,
// so destroyed actions count as absent.
bool HoldsAnItem(const TRegistered& r)
{
  for (const QPointer<QAction>& item : r.record->Items)
    if (item) return true;
  return false;
}

// The record speaks of a live copy of its pop-up that holds its items, else of the copy it was
// registered from: the framework switches that copy's right-click opening with the record.
void BindHome(TRegistered& r)
{
  for (QMenu* menu : LiveMenus(*r.entry)) {
    // Bound before the test, because HoldsAnItem looks at the record and not at the menu.
    Bind(r, *menu);
    if (HoldsAnItem(r)) return;
  }
  // When the original copy is gone too, the record stays bound to the last menu tried, or as it
  // was if there was none.
  if (r.registeredFrom) Bind(r, *r.registeredFrom);
}

// Turns the record to this copy and applies its availability there. The record stays bound to the
// copy afterwards, so a caller that walks over several must bind it home again.
void ApplyTo(TRegistered& r, QMenu& menu)
{
  Bind(r, menu);
  // A menu of that name that holds none of the entry's items is another pop-up: left alone.
  if (!HoldsAnItem(r)) return;
  // The first item is never one of the entry's own unless registered: it goes with the others
  // that the entry does not list.
  const QList<QAction*> all = menu.actions();
  if (!all.isEmpty() && r.record->PopupItemCount > 0) {
    bool registered = false;
    for (const QPointer<QAction>& item : r.record->Items)
      registered = registered || item == all.front();
    // If the menu begins with ItemPopupEditNodes, that item is hidden for LinePopup, which does
    // not list it, and left to the record for TrackPopup, which does.
    if (!registered) all.front()->setVisible(false);
  }
  // Works on whichever menu the record is bound to, hence the Bind at the start.
  TAfxOptionsMenuDetails::ApplyToPopup(*r.record);
}

} // namespace

std::span<const TMenuRegistryEntry> MenuRegistryTable()
{
  // Built at the first call and kept for the whole run, as the registered entries hold pointers
  // into it.
  static const std::vector<TMenuRegistryEntry> table = MakeTable();
  return table;
}

void RegisterMenuOptions(QMainWindow& window)
{
  // Starts from nothing, so that a second registration does not double the records or keep those
  // of an earlier window.
  ForgetMenuOptions();
  // The order of the table becomes the order of the records; the menus dialog counts on File being
  // first.
  for (const TMenuRegistryEntry& e : MenuRegistryTable())
    RegisterEntry(e, window);
  // The pop-ups that open without asking the registry themselves.
  FollowPopupAvailability(*ItemPopupMenu(), nullptr);
  // Serves one entry and so has a fixed name, whereas the object pop-up above passes none, because
  // it stands for a different entry from one opening to the next.
  FollowPopupAvailability(*ViewPopupMenu(), "ViewPopup");
  if (QAction* artwork = FindMenuItem("ArtworkPopup"); artwork && artwork->menu())
    FollowPopupAvailability(*artwork->menu(), "ArtworkPopup");
  if (auto* category = window.findChild<QMenu*>("LibGrpP"))
    FollowPopupAvailability(*category, "CategoryPopup");
  // A tile menu that does not exist yet is passed over here.
  if (QMenu* tiles = LibraryTileMenus().libraryWindow) FollowPopupAvailability(*tiles, "LibItemPopup");
  if (QMenu* tiles = LibraryTileMenus().partsBin) FollowPopupAvailability(*tiles, "PartsBinPopup");
}

const std::vector<std::string>& UnregisteredMenuItems()
{
  return State().missing;
}

// Takes things down in order of dependence: first the entries that point at records, then the
// records that point at menus, then the models, with the grid going before the view it was set up
// with.
void ForgetMenuOptions()
{
  TRegistryState& s = State();
  s.registered.clear();
  s.missing.clear();
  ClearMenuDetails();
  s.modelLibraryMenu.reset();
  s.modelGrid.reset();
  s.modelView.reset();
}

// Searches the framework's own list, so it also finds records that were made without the table.
// Null when there is none.
TAfxOptionsMenuDetails* FindMenuOptions(const std::string& name)
{
  for (TAfxOptionsMenuDetails* record : MenuDetailsList())
    if (record->Name == name) return record;
  return nullptr;
}

// Applies one entry to every live copy of its pop-up at once, for menus that do not ask as they
// open.
void ApplyPopupAvailability(const std::string& name)
{
  TRegistered* r = Registered(name);
  if (!r) {
    // A record made without the registry's table speaks of its one menu.
    if (TAfxOptionsMenuDetails* record = FindMenuOptions(name); record && record->IsPopup)
      TAfxOptionsMenuDetails::ApplyToPopup(*record);
    return;
  }
  // An entry of the main menu is no pop-up and is left to ApplyMenuAvailability.
  if (!r->record->IsPopup) return;
  for (QMenu* menu : LiveMenus(*r->entry))
    ApplyTo(*r, *menu);
  // The loop leaves the record on the last copy visited, which may hold none of its items.
  BindHome(*r);
}

// Changes what the records point at and applies nothing; ApplyMenuOptions calls it before
// applying.
void BindPopupRecordsToLiveMenus()
{
  for (const TMenuRegistryEntry& e : MenuRegistryTable())
    if (TRegistered* r = Registered(e.Name); r && r->record->IsPopup) BindHome(*r);
}

// Serves the one copy that is about to open and leaves the other copies alone; the record stays
// bound to it until the next binding.
void ApplyPopupAvailability(const std::string& name, QMenu& menu)
{
  if (TRegistered* r = Registered(name)) {
    if (r->record->IsPopup) ApplyTo(*r, menu);
    return;
  }
  // A record without a table entry cannot be bound to another copy, so it is applied only when
  // this is its own menu.
  if (TAfxOptionsMenuDetails* record = FindMenuOptions(name);
      record && record->IsPopup && record->PopupMenu == &menu)
    TAfxOptionsMenuDetails::ApplyToPopup(*record);
}

// A name without a record counts as available, so an unregistered pop-up opens as usual.
bool PopupEntryOpens(const std::string& name)
{
  const TAfxOptionsMenuDetails* record = FindMenuOptions(name);
  return !record || record->MenuAvailable;
}

// Makes the menu bring itself up to date at each opening. A null entry means that the name is read
// from the menu's own property at that moment.
void FollowPopupAvailability(QMenu& menu, const char* entry)
{
  constexpr const char* Following = "tsxFollowsAvailability";
  // Registration can run again over menus that outlive it; without this mark each run would add
  // one more handler.
  if (menu.property(Following).toBool()) return;
  menu.setProperty(Following, true);
  // Copied, so that the handler does not depend on the caller's text staying alive.
  const std::string fixed = entry ? entry : "";
  QMenu* m = &menu;
  // The menu is also the context object, so the connection ends with it and the captured pointer
  // is not used after that.
  QObject::connect(m, &QMenu::aboutToShow, m, [m, fixed] {
    const std::string name =
        fixed.empty() ? m->property(PopupEntryProperty).toString().toStdString() : fixed;
    // Without a name there is no entry to follow, and the menu opens untouched.
    if (name.empty()) return;
    if (PopupEntryOpens(name)) {
      ApplyPopupAvailability(name, *m);
      return;
    }
    // Too late to refuse the opening: the menu shows nothing and goes at once, and its items come
    // back as it closes.
    std::vector<QPointer<QAction>> hidden;
    for (QAction* a : m->actions())
      if (a->isVisible()) {
        a->setVisible(false);
        hidden.emplace_back(a);
      }
    // The handler must end its own connection, whose handle exists only once connect has returned;
    // the shared holder is filled then. Without the disconnect, each refused opening would leave
    // one more handler behind.
    auto restore = std::make_shared<QMetaObject::Connection>();
    *restore = QObject::connect(m, &QMenu::aboutToHide, m, [hidden, restore] {
      for (const QPointer<QAction>& a : hidden)
        if (a) a->setVisible(true);
      QObject::disconnect(*restore);
    });
    // Queued, because the menu is not on screen yet while aboutToShow is handled; the close runs
    // when the event loop next gets its turn, and aboutToHide then brings the items back.
    QMetaObject::invokeMethod(m, &QMenu::close, Qt::QueuedConnection);
  });
}

} // namespace tsx
