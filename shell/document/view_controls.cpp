// The view's notifications that bring the main window's controls up to date. They show the
// active view: another view's changes leave the controls alone.
#include "shell/document/view_controls.h"

#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "shell/document/selection_facts.h"
#include "shell/document/tdocument_view.h"
#include "shell/document/view_popups.h"
#include "shell/main_window/layer_controls.h"
#include "shell/main_window/main_menu.h"

namespace tsx {

// Turns a view's notifications into the state of the main window's menu items, toolbar buttons and
// layer box. Before touching a control, the code asks whether this view may speak for the main
// window. A selection change is condensed into facts about the selected objects, a table pairs
// each menu item with a rule on those facts, and the same rules then serve the object pop-up. The
// entry kept here belongs to the program and not to a view, so it carries over when another view
// becomes active.
int ActiveLayerBoxEntry = -1;

namespace {

struct TSelectionItem
{
  // Points to a string literal from the table, so the item states built from it may be kept
  // without copying the text.
  const char* name;
  TEnableRule rule;
  bool designOnly = false; // disabled in bill-of-materials mode
};

using R = TEnableRule;
// A row here is all a main-menu item needs to follow the selection. EditCopy has no design-only
// mark because its rule itself holds in bill-of-materials mode, even with nothing selected.
const TSelectionItem SelectionItems[] = {
    {"EditCut", R::NotEmpty, true},
    {"EditCopy", R::NotEmptyOrBillOfMaterials},
    {"EditDelete", R::NotEmpty, true},
    {"EditSelectAll", R::Always},
    {"EditClearSelection", R::NotEmpty},
    {"EditItem", R::NotEmpty},
    {"EditArrange", R::NotEmpty},
    {"ItemPullOntoGrid", R::NotEmpty},
    {"EditSendToBack", R::NotEmpty, true},
    {"EditBringToFront", R::NotEmpty, true},
    {"EditGroup", R::MoreThanOne},
    {"EditUngroup", R::AnyGroup},
    {"ItemProtectionLock", R::AnyUnlocked},
    {"ItemProtectionUnlock", R::AnyLocked},
    {"SendToLayerBackdrop", R::NotEmpty},
    {"SendToLayerSilkBack", R::NotEmpty},
    {"SendToLayerSolder", R::NotEmpty},
    {"SendToLayerComponent", R::NotEmpty},
    {"SendToLayerThrough", R::NotEmpty},
    {"SendToLayerSilkFront", R::NotEmpty},
    {"SendToLayerRealComponents", R::NotEmpty},
    {"SendToLayerDesign", R::NotEmpty},
    {"SendToLayerSchematic", R::NotEmpty},
    {"EditTransform", R::NotEmpty},
    {"SetOrientation0", R::NotEmpty, true},
    {"SetOrientation90", R::NotEmpty, true},
    {"SetOrientation180", R::NotEmpty, true},
    {"SetOrientation270", R::NotEmpty, true},
    {"ItemOrientationRight", R::NotEmpty, true},
    {"ItemOrientationLeft", R::NotEmpty, true},
    {"ItemMirrorX", R::NotEmpty},
    {"ItemMirrorY", R::NotEmpty},
    {"ItemMirrorRestore", R::NotEmpty},
    {"ItemConvertText", R::AnyText},
    {"LibraryMakeSymbol", R::NotEmpty},
    {"LibraryBreakSymbol", R::AnySymbol},
    {"LibrarySymbolProperties", R::AnySymbol},
};

// The layer buttons and the layer each shows.
struct TLayerButton
{
  int16_t command;
  int layer;
};
// Layer 13 appears twice, so the buttons of commands 419 and 116 go down and up together.
constexpr TLayerButton LayerButtons[] = {{410, 1},  {411, 2},  {412, 4},  {413, 8},  {414, 9},
                                         {415, 11}, {419, 13}, {116, 13}, {416, 14}, {454, 15}};

// The main window shows this view's state.
bool ShowsInMainWindow(const TAfxDocumentView& view)
{
  return !MainWindowControlsFrozen() && view.IsActive();
}

} // namespace

// Plain rules look at notEmpty, the others at the facts, so both must describe the same selection.
// MoreThanOne fails for a count of 1 and holds from 2. The final return is reached only by a value
// outside the enumeration.
bool EnableRuleHolds(TEnableRule rule, const TSelectionFacts& f, bool notEmpty, uint8_t mode)
{
  switch (rule) {
  case R::NotEmpty:
    return notEmpty;
  case R::NotEmptyOrBillOfMaterials:
    return notEmpty || mode == BillOfMaterialsMode;
  case R::Always:
    return true;
  case R::MoreThanOne:
    return f.Count > 1;
  case R::AnyGroup:
    return f.AnyGroup;
  case R::AnyText:
    return f.AnyText;
  case R::AnyUnlocked:
    return f.AnyUnlocked;
  case R::AnyLocked:
    return f.AnyLocked;
  case R::AnySymbol:
    return f.AnySymbol;
  }
  return false;
}

std::vector<TItemState> SelectionItemStates(const TSelectionFacts& facts, bool notEmpty,
                                            uint8_t mode)
{
  std::vector<TItemState> states;
  states.reserve(std::size(SelectionItems));
  for (const TSelectionItem& item : SelectionItems) {
    // The mode overrides the rule: with one object selected in mode 1, EditCut comes out disabled
    // although NotEmpty holds, while EditClearSelection stays enabled.
    const bool off = item.designOnly && mode == BillOfMaterialsMode;
    states.push_back({item.name, !off && EnableRuleHolds(item.rule, facts, notEmpty, mode)});
  }
  return states;
}

void TDocumentView::SelectionChanged(bool notEmpty, const std::vector<TAfxDocumentObj*>& list)
{
  TAfxDocumentView::SelectionChanged(notEmpty, list);
  if (!ShowsInMainWindow(*this)) return;
  // Gathered once and used for both the main menu and the pop-up, so the two cannot disagree about
  // one selection.
  const TSelectionFacts facts = SelectionFactsOf(list);
  for (const TItemState& s : SelectionItemStates(facts, notEmpty, Mode))
    EnableMenuItem(s.Name, s.Enabled);
  EnableItemPopup(facts, notEmpty, Mode);
}

void TDocumentView::UpdateLayerControls()
{
  // Stands before the active-view check, so it also runs for a view in the background.
  LinkLayerVisibility();
  if (!ShowsInMainWindow(*this)) return;
  for (const TLayerButton& b : LayerButtons)
    SetButtonDown(FindToolbarItem(b.command), IsLayerVisible(b.layer));
  // Any other layer leaves the box as it is.
  for (int entry = 0; entry < int(std::size(ActiveLayerBoxLayers)); ++entry)
    if (ActiveLayerBoxLayers[entry] == CurrentLayer) ActiveLayerBoxEntry = entry;
  // Shows the kept entry even if the current layer matched none. Layer 9, for example, is entry 4;
  // a layer missing from the list leaves the previous entry, or -1 if there was none.
  ShowActiveLayerBoxEntry();
}

void TDocumentView::UpdateDrawModeControls()
{
  if (ShowsInMainWindow(*this)) CheckMenuItem(QuickDrawItem, DrawMode == dmQuick);
}

// The zoom items are ticked as the Zoom menu opens; nothing else shows the zoom.
void TDocumentView::UpdateZoomControls() {}

// No other control shows the view's state.
void TDocumentView::UpdateMiscControls() {}

void TDocumentView::UpdateGridControls()
{
  if (!ShowsInMainWindow(*this)) return;
  SetButtonDown(FindToolbarItem(SnapToGridButton), GridSnap);
  SetButtonDown(FindToolbarItem(ViewGridButton), GridVisible);
}

void TDocumentView::UpdateUndoControls()
{
  // A view may have no document, and the undo buffer is reached through it, so this test must come
  // first.
  if (!Document || !ShowsInMainWindow(*this)) return;
  const TAfxUndoBuffer& undo = Document->UndoBuffer;
  SetMenuItemCaption(UndoItem, GetUndoCaption(undo));
  EnableMenuItem(UndoItem, CanUndo(undo));
}

} // namespace tsx
