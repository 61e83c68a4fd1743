/*
 * Brings the main window's menus up to date at the moment they open: a table pairs a menu's name
 * with a function that enables and ticks its items from the program's current state.
 * InstallMenuOpeningRules ties each function to its menu's aboutToShow signal, so the menus must
 * already exist when it runs. The functions read the active view, its page, MainForm and the tools
 * afresh at each opening and keep nothing in between. They also run with no active view, so a view
 * pointer is tested before it is read.
 */
#include "shell/main_window/menu_opening.h"

#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/wire_tool.h"
#include "pcb/copper/node_path_tool.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/track_tool.h"
#include "router/document/route_session.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_table.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/main_toolbars.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/main_window/selection_commands.h"
#include "shell/options/toolbar_registry.h"
#include "shell/services/bom_columns.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include <cstring>
#include <iterator>

namespace tsx {

namespace {

bool HasDocumentWindow()
{
  return DocumentWindowCount() > 0;
}

// Null both when no view is active and when the active one is not a TDocumentView, so callers need
// a single test before they read its display flags.
const TDocumentView* ActiveView()
{
  return dynamic_cast<const TDocumentView*>(ActiveDocumentView());
}

bool ActivePageHasObjects()
{
  const TAfxDocumentView* view = ActiveDocumentView();
  return view && view->Page && !view->Page->Objects.empty();
}

bool ActiveSelectionNotEmpty()
{
  const TAfxDocumentView* view = ActiveDocumentView();
  return view && !view->Selection.empty();
}

// The tick is set even on a disabled item, so one left from an earlier view goes away when no view
// is active. Callers may pass a pointer as enabled; it counts as true when it is not null.
void SetItem(const char* name, bool enabled, bool checked)
{
  EnableMenuItem(name, enabled);
  CheckMenuItem(name, checked);
}

void OpenEdit(QMenu&)
{
  // Without a document window this call leaves Paste as it was, while EditProperties below is
  // switched off.
  EnablePasteAsTheHookAllows();
  EnableMenuItem("EditSelectAll", ActivePageHasObjects());
  EnableMenuItem("EditProperties", HasDocumentWindow());
}

void OpenView(QMenu&)
{
  if (MainForm) {
    CheckMenuItem("ViewPartsBin", MainForm->LibrarySplit->IsOpen());
    CheckMenuItem("ViewCoords", MainForm->CoordsBar->isVisible());
  }
  EnableMenuItem("Zoom", HasDocumentWindow());
  EnableMenuItem("ViewBoM", HasDocumentWindow());
}

void OpenBillOfMaterials(QMenu&)
{
  const TDocumentView* view = ActiveView();
  EnableMenuItem("ViewBoMColumns", view && view->Mode == BillOfMaterialsMode);
}

void OpenBoMColumns(QMenu& menu)
{
  TickBoMColumnItems(menu);
}

// The toolbar registry's indices: its own order, not the table's.
constexpr const char* RegistryToolbarOrder[] = {"ControlBar", "ItemBar", "LayersBar", "ToolsBar",
                                                "StyleBar"};

// Gives the position in RegistryToolbarOrder, so "LayersBar" gives 2. A name not in the list gives
// -1, which OpenToolbars passes on unchanged.
int RegistryToolbarIndex(const char* name)
{
  for (int i = 0; i < int(std::size(RegistryToolbarOrder)); ++i)
    if (std::strcmp(RegistryToolbarOrder[i], name) == 0) return i;
  return -1;
}

void OpenToolbars(QMenu&)
{
  for (const TToolbarLine& line : ToolbarLines()) {
    const QToolBar* bar = MainForm ? MainToolbar(*MainForm, line) : nullptr;
    // The two states have different sources: the item is enabled by whether the registry has an
    // available button for the bar, and ticked by whether the bar is visible now.
    SetItem(line.ViewItem, ToolbarHasAvailableButton(RegistryToolbarIndex(line.Name)),
            bar && bar->isVisible());
  }
}

void OpenCoordinates(QMenu&)
{
  const TAfxDocumentView* view = ActiveDocumentView();
  SetItem("ViewCoordsShowOrigin", view, view && view->ShowOrigin);
  // Offered only while there is something to reset: an origin of {0, 0} disables it, one of {100,
  // 0} enables it.
  EnableMenuItem("ViewCoordsResetOrigin", view && view->Page && view->Page->Origin != TPoint{0, 0});
  EnableMenuItem("ToolOrigin", view);
  // Without a main form this is false, so inches are ticked; exactly one of the two unit items is
  // ticked either way.
  const bool metric = MainForm && MainForm->CoordsBar->Metric();
  CheckMenuItem("ViewCoordsIN", !metric);
  CheckMenuItem("ViewCoordsMM", metric);
}

// The pad and pin items are a chain: each is offered only while the one it depends on is ticked.
void OpenDisplay(QMenu&)
{
  const TDocumentView* v = ActiveView();
  SetItem("ViewDisplayNetsShow", v, v && v->ShowNets);
  SetItem("ViewDisplayPrintMargin", v, v && v->ShowPrintArea);
  SetItem("ViewDisplayDrillHoles", v, v && v->IsLayerVisible(HoleLayer));
  const bool pads = v && v->ShowPads;
  SetItem("ViewDisplayPadsShow", v, pads);
  // ShowPadsOnly counts only while pads are shown. With both flags set, padsOnly is true, so
  // pinsOffered and insideOffered become false and the pin items that use them are disabled,
  // though they keep their ticks.
  const bool padsOnly = pads && v->ShowPadsOnly;
  SetItem("ViewDisplayPadsOnly", pads, padsOnly);
  const bool pinsOffered = v && !padsOnly;
  const bool pins = v && v->ShowPins;
  SetItem("ViewDisplayPinsShow", pinsOffered, pins);
  const bool insideOffered = pinsOffered && pins;
  SetItem("ViewDisplayPinsInside", insideOffered, v && v->ShowPinsInsideSymbols);
  SetItem("ViewDisplayPinNumbers", insideOffered, v && v->ShowPinNumbers);
  const bool inside = v && v->ShowPinsInsideSymbols;
  SetItem("ViewDisplayPinsCircuit", inside, v && v->ShowCircuitPinsInside);
  SetItem("ViewDisplayPinsPcb", inside, v && v->ShowPcbPinsInside);
  SetItem("ViewDisplayPinsOrigin", inside, v && v->ShowOriginPinsInside);
  SetItem("ViewQuality", v, v && v->DrawMode == dmQuick);
}

void OpenZoom(QMenu&)
{
  const TAfxDocumentView* view = ActiveDocumentView();
  const struct
  {
    const char* item;
    int percent;
  } fixed[] = {{"Zoom50", 50}, {"Zoom100", 100}, {"Zoom200", 200}};
  // The match is exact: a zoom of 100 ticks Zoom100, and one of 75 ticks none of the three.
  for (const auto& f : fixed)
    CheckMenuItem(f.item, view && view->Zoom == f.percent);
  // Strict comparisons, so at MaxZoom only zooming out is left and at MinZoom only zooming in.
  EnableMenuItem("ZoomIn", view && view->Zoom < MaxZoom);
  EnableMenuItem("ZoomOut", view && view->Zoom > MinZoom);
  EnableMenuItem("ZoomToSelection", ActiveSelectionNotEmpty());
  EnableMenuItem("ZoomToDesign", ActivePageHasObjects());
}

// The Mode items of a tool that bends in steps: any angle, 45 and 90 degrees.
void TickAngleMode(const char* const (&items)[3], const TNodePathTool& tool)
{
  // The position in items is the AngleMode value, so callers must list their names in the order
  // any, 45, 90. With AngleMode 1 the second item is ticked and the other two are cleared.
  for (int mode = 0; mode < 3; ++mode)
    CheckMenuItem(items[mode], tool.AngleMode == mode);
}

void OpenCircuitMode(QMenu&)
{
  TickAngleMode({"CircAngleAny", "CircAngle45", "CircAngle90"}, WireTool());
}

void OpenLayoutMode(QMenu&)
{
  TickAngleMode({"LayoutModeAnyAngle", "LayoutMode45", "LayoutMode90"}, TrackTool());
}

void OpenTools(QMenu&)
{
  const TAfxDocument* document = ActiveDocument();
  // De-routing needs a snapshot in the active document's buffer. The ticks below come from
  // program-wide settings and are set with or without a document.
  EnableMenuItem("DesignToolsDeRoute", document && HasSnapshot(document->SnapshotBuffer));
  CheckMenuItem("ToolsNetsAutoOptimize", AutoOptimizeNets);
  CheckMenuItem("ToolsNetsLock", PcbDefaults().NetsLocked);
  CheckMenuItem("DesignToolsAutoNum", NumberingSwitches().AutoNumberComponents);
  EnableMenuItem("ToolsNetsConvertToTrack", SelectionHoldsNet());
  EnableMenuItem("DesignToolsAutoID", ActivePageHasObjects());
}

void OpenInsert(QMenu&)
{
  EnableMenuItem("InsertBitmapCopy", ActiveSelectionNotEmpty());
  EnableMenuItem("InsertMetafileCopy", ActiveSelectionNotEmpty());
}

void OpenOptions(QMenu&)
{
  EnableMenuItem("OptionsDefaultCircuit", HasDocumentWindow());
}

void OpenLibrary(QMenu&)
{
  EnableMenuItem("LibraryBrowse", HasListedLibraries());
  EnableMenuItem("LibraryAddCircuit", CanAddToLibrary());
}

// Library > Libraries > Category ticks the current category where its items are made, as the
// parts bin's category pop-up does.
constexpr TMenuOpeningRule Rules[] = {
    {"EditMenu", OpenEdit},
    {"ViewMenu", OpenView},
    {"ViewBoM", OpenBillOfMaterials},
    {"ViewBoMColumns", OpenBoMColumns},
    {"ViewToolbars", OpenToolbars},
    {"ViewCoordinates", OpenCoordinates},
    {"ViewDisplay", OpenDisplay},
    {"Zoom", OpenZoom},
    {"CircMode", OpenCircuitMode},
    {"DesignLayoutMode", OpenLayoutMode},
    {"DesignTools", OpenTools},
    {"DesignInsert", OpenInsert},
    {"OptionsMenu", OpenOptions},
    {"LibraryMenu", OpenLibrary},
};

} // namespace

// The span refers to the constant table itself, which lasts as long as the program, so a caller
// may keep it.
std::span<const TMenuOpeningRule> MenuOpeningRules()
{
  return Rules;
}

void InstallMenuOpeningRules(QMainWindow& window)
{
  for (const TMenuOpeningRule& rule : Rules) {
    QAction* item = FindMenuItem(rule.Menu);
    QMenu* menu = item ? item->menu() : nullptr;
    if (!menu) continue;
    // The window is the connection's context, so the rule stops running once the window or the
    // menu is destroyed. Installing twice on the same menus would run each rule twice per opening.
    QObject::connect(menu, &QMenu::aboutToShow, &window, [menu, apply = rule.Apply] { apply(*menu); });
  }
}

void EnablePasteAsTheHookAllows()
{
  if (HasDocumentWindow()) EnableMenuItem("EditPaste", ApplicationHook().CanPaste());
}

} // namespace tsx
