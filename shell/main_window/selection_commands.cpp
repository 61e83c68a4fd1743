/*
 * Carries out the commands that act on the active view's selection. A command finds the view,
 * mostly through SelectionView, and gives up when there is none; it then edits the selected
 * objects and tells the document, the hook or the view about the change. Turns, Flip Y and
 * clearing go through TransformSelection, while Flip X, grid snapping, layer changes and net
 * conversion run loops of their own. Where objects are changed here, the loop runs over a copy of
 * the selection, so calls that select or delete objects cannot upset the iteration.
 */
#include "shell/main_window/selection_commands.h"

#include "drawing/groups/convert_text.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/move_broadcasts.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/track_obj.h"
#include "pcb/copper/ui/track_width_dialog.h"
#include "shell/main_window/main_menu.h"
#include "shell/options/general_options.h"

#include <QAction>

#include <algorithm>
#include <functional>
#include <vector>

namespace tsx {

// The bound of nine is repeated in the header's extern declaration, so a new entry means changing
// both. With fewer entries than the bound, the rest would have null names.
const TSendToLayerItem SendToLayerItems[9] = {
    {"SendToLayerBackdrop", "Graphic Backdrop", BackdropLayer},
    {"SendToLayerSilkBack", "Silk Screen (Back)", BackSilkLayer},
    {"SendToLayerSolder", "Solder Side", SolderLayer},
    {"SendToLayerComponent", "Component Side", ComponentLayer},
    {"SendToLayerThrough", "Through Both", ThroughLayer},
    {"SendToLayerSilkFront", "Silk Screen (Front)", FrontSilkLayer},
    {"SendToLayerRealComponents", "Real Components", RealWorldLayer},
    {"SendToLayerDesign", "Graphic Design", DesignLayer},
    {"SendToLayerSchematic", "Circuit Diagram", CircuitLayer},
};

namespace {

// The active view once RequireSelection agreed, else nil.
TAfxDocumentView* SelectionView()
{
  // RequireSelection has already shown any warning, so callers just return on a null view.
  if (!RequireSelection()) return nullptr;
  TAfxDocumentView* view = ActiveDocumentView();
  return view && view->Document ? view : nullptr;
}

// Shows the layer in the view and brings the controls and the parts bin up to date.
void ShowLayer(TAfxDocumentView& view, int16_t layer)
{
  view.SetLayerVisible(layer, true);
  view.UpdateLayerControls();
  RefreshPartsBin();
  view.RepaintForm();
}

// The class's layer for the layer asked for.
int16_t ClassLayerFor(TAfxDocumentObj& obj, int16_t layer)
{
  // The answer depends on the object's own class as well as the layer, so it is asked for each
  // object and not once per selection.
  return ApplicationHook().GetDefaultLayer(&obj.ClassType(), layer);
}

using TObjectTest = std::function<bool(TAfxDocumentObj&)>;

// False for an empty selection; the search stops at the first object that passes.
bool AnySelected(const TAfxDocumentView& view, const TObjectTest& test)
{
  const std::vector<TAfxDocumentObj*> list = view.Selection;
  return std::any_of(list.begin(), list.end(), [&test](TAfxDocumentObj* o) { return test(*o); });
}

// The fold tries the casts from left to right and stops at the first that fits. An object of a
// class derived from a listed one matches too.
template <class... T> bool IsOneOf(TAfxDocumentObj& o)
{
  return (dynamic_cast<T*>(&o) || ...);
}

// For relative changes such as a quarter turn, which alter an object whatever its present state.
bool Always(TAfxDocumentObj&)
{
  return true;
}

// The transform steps shared by the turns and flips: the bounds remembered, each selected object
// changed, the document marked and the moved objects told, then nets and junctions brought up to
// date. The handles go while the objects turn when hideHandles is set. A selection that the
// command would leave as it is (changes holds for none) is left without an undo step.
void TransformSelection(const char* caption, bool hideHandles, const TObjectTest& changes,
                        const std::function<void(TAfxDocumentObj&)>& change)
{
  TAfxDocumentView* view = SelectionView();
  if (!view || !AnySelected(*view, changes)) return;
  {
    TWaitCursorScope wait;
    StoreUndo(view->Document, caption);
    if (hideHandles) view->DrawSelectionHandles();
    // Has to come before the first change, because the old bounds are gone once an object has
    // turned.
    RememberObjectBounds();
    const std::vector<TAfxDocumentObj*> list = view->Selection;
    for (TAfxDocumentObj* o : list)
      change(*o);
    view->Document->SetModified();
    NotifySelectionMoved(false);
    if (hideHandles) view->DrawSelectionHandles();
    ApplicationHook().OptimizeNets();
  }
  // Called after the inner scope has closed, so this command's wait cursor has ended by then.
  ApplicationHook().ObjectsMoved();
}

// The outlines that Flip X made of text: flipped and put on the solder side, the question about
// a hidden solder layer asked once.
void FlipOutlinesOntoSolderSide(TAfxDocumentView& view)
{
  TWaitCursorScope wait;
  bool asked = false;
  const std::vector<TAfxDocumentObj*> list = view.Selection;
  for (TAfxDocumentObj* o : list) {
    // The flip comes before the layer test, so an outline that must stay on its layer is still
    // mirrored. No undo step is stored here; the one from the text conversion precedes these
    // changes.
    o->Flip(true, false);
    if (!o->CanChangeLayer()) continue;
    o->SetLayer(ClassLayerFor(*o, SolderLayer));
    if (asked || view.IsLayerVisible(SolderLayer)) continue;
    // Set before the answer is known, so No also silences the question for the remaining outlines.
    // With three outlines and a hidden layer, the first one asks and the other two skip the box.
    asked = true;
    // The wait cursor is lifted while the box is open, and the count returned here goes back to
    // ResumeWaitCursor to restore it.
    const int16_t count = SuspendWaitCursor();
    const bool show =
        ShowMessageBox("The mirrored text has been automatically placed on the solder side "
                       "layer. This layer is currently hidden. Do you wish to show this layer now?",
                       mkQuestion, mbYes | mbNo) == mrYes;
    ResumeWaitCursor(count);
    if (show) ShowLayer(view, SolderLayer);
  }
}

} // namespace

// An open window without an active view gets the same warning as an empty selection.
bool RequireSelection()
{
  if (DocumentWindowCount() <= 0) return false;
  TAfxDocumentView* view = ActiveDocumentView();
  if (view && !view->Selection.empty()) return true;
  ShowMessageBox("Command unavailable: Select one or more objects on the circuit first", mkWarning,
                 mbCancel);
  return false;
}

void SetOrientationCommand(int orientation)
{
  // With orientation 1 and objects at 0 and 1 quarter turns, the first passes the test, so a step
  // is stored and both get SetRotation(1). If both were at 1 already, nothing would happen.
  TransformSelection(
      "Rotate", true, [orientation](TAfxDocumentObj& o) { return o.QuarterTurns != orientation; },
      [orientation](TAfxDocumentObj& o) { o.SetRotation(orientation); });
}

void RotateAntiClockwiseCommand()
{
  TransformSelection("Rotate", true, Always, [](TAfxDocumentObj& o) { o.RotateLeft(); });
}

void RotateClockwiseCommand()
{
  TransformSelection("Rotate", true, Always, [](TAfxDocumentObj& o) { o.RotateRight(); });
}

void FlipYCommand()
{
  TransformSelection("Mirror", false, Always, [](TAfxDocumentObj& o) { o.Flip(false, true); });
}

void ClearTransformationsCommand()
{
  // A flip alone counts even at zero turns. Only when each selected object is unflipped and
  // upright does the command end without an undo step.
  const auto transformed = [](TAfxDocumentObj& o) {
    return o.FlipX || o.FlipY || o.QuarterTurns != 0;
  };
  TransformSelection("Clear Transformations", true, transformed, [](TAfxDocumentObj& o) {
    o.RemoveFlips();
    o.SetRotation(0);
  });
}

void ConvertTextToShapeCommand()
{
  if (RequireSelection()) ConvertTextToOutlines();
}

// Works in two passes: other objects are flipped in place at once, while text is only noted and
// then converted to outlines, which are flipped afterwards.
void FlipXCommand()
{
  TAfxDocumentView* view = SelectionView();
  if (!view) return;
  const std::vector<TAfxDocumentObj*> list = view->Selection;
  bool anyText = false;
  {
    TWaitCursorScope wait;
    bool stored = false;
    RememberObjectBounds();
    for (TAfxDocumentObj* o : list) {
      if (dynamic_cast<TAfxTextObj*>(o)) {
        anyText = true;
        continue;
      }
      // Stored at the first object that is not text, so a selection of text alone leaves no
      // "Mirror" step.
      if (!stored) StoreUndo(view->Document, "Mirror");
      stored = true;
      o->Flip(true, false);
    }
    if (stored) {
      view->Document->SetModified();
      NotifySelectionMoved(false);
      ApplicationHook().OptimizeNets();
    }
  }
  ApplicationHook().ObjectsMoved();
  if (!anyText) return;
  // The conversion stores its own step and leaves exactly the outlines selected.
  const std::vector<TAfxDocumentObj*> before = view->Selection;
  ConvertTextToOutlines();
  // An unchanged selection means that no outlines replaced it. Flipping it then would turn the
  // objects from the first pass back again, so the second pass runs only on a new selection.
  if (view->Selection != before) FlipOutlinesOntoSolderSide(*view);
}

void PullOntoGridCommand()
{
  TAfxDocumentView* view = SelectionView();
  if (!view) return;
  // How far the object moves to put its anchor on the grid.
  const auto shift = [view](TAfxDocumentObj& o) {
    // The anchor is the top left corner of the bounds plus the rotated offset. With a corner at
    // (100, 50) and an offset of (7, 3) it is (107, 53); if the view snaps that to (110, 50), the
    // object moves by (3, -3).
    const TPoint offset = o.GetRotatedAnchorOffset();
    const TPoint anchor{o.Bounds.left + offset.x, o.Bounds.top + offset.y};
    TPoint snapped = anchor;
    view->SnapPointToGrid(snapped);
    return TPoint{snapped.x - anchor.x, snapped.y - anchor.y};
  };
  // If each anchor is on the grid already, the command ends before an undo step is stored.
  if (!AnySelected(*view, [&shift](TAfxDocumentObj& o) { return shift(o) != TPoint{0, 0}; }))
    return;
  StoreUndo(view->Document, "Pull onto Grid");
  TWaitCursorScope wait;
  view->DrawSelectionHandles();
  RememberObjectBounds();
  const std::vector<TAfxDocumentObj*> list = view->Selection;
  for (TAfxDocumentObj* o : list) {
    // Worked out afresh for each object, so objects move by different amounts and the spacing
    // between them can change.
    const TPoint by = shift(*o);
    o->SetBounds(OffsetRect(o->Bounds, by.x, by.y), view);
  }
  NotifySelectionMoved(false);
  view->DrawSelectionHandles();
}

void SendSelectionToLayer(int16_t layer)
{
  TAfxDocumentView* view = SelectionView();
  if (!view) return;
  bool moved = false;
  bool refused = false;
  {
    TWaitCursorScope wait;
    const std::vector<TAfxDocumentObj*> list = view->Selection;
    for (TAfxDocumentObj* o : list) {
      if (!o->CanChangeLayer()) {
        refused = true;
        continue;
      }
      // Waits for the first object that may move, so a selection refused as a whole stores no
      // step.
      if (!moved) StoreUndo(view->Document, "Layer");
      moved = true;
      o->SetLayer(ClassLayerFor(*o, layer));
    }
  }
  // The messages come after the loop's scope, when its wait cursor has ended. If one of three
  // objects is refused, the other two have still moved and the plural wording appears.
  if (refused)
    ShowInformationMessage(
        view->Selection.size() == 1
            ? "This object cannot be placed on a different layer"
            : "One or more of the selected objects cannot be placed on a different layer");
  if (moved && !view->IsLayerVisible(layer)) {
    if (ShowMessageBox("The selection has been sent to a layer that is not currently visible. Do "
                       "you wish to show this layer now?",
                       mkQuestion, mbYes | mbNo) == mrYes) {
      ShowLayer(*view, layer);
    } else {
      // On No the moved objects stay on the hidden layer, so they are deselected rather than left
      // as an invisible target for the next command.
      view->ClearSelection();
      view->NotifySelectionChanged();
    }
  }
  view->RepaintForm();
}

// Returns silently when nothing is selected, unlike the commands that use RequireSelection.
// Selected objects that are not nets are passed over.
void ConvertToTrackCommand()
{
  if (DocumentWindowCount() <= 0) return;
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || !view->Document || view->Selection.empty()) return;
  TWaitCursorScope wait;
  const std::vector<TAfxDocumentObj*> list = view->Selection;
  bool stored = false;
  PcbDefaults().PlacementView = view;
  for (TAfxDocumentObj* o : list) {
    auto* net = dynamic_cast<TNetObj*>(o);
    if (!net) continue;
    if (!stored) StoreUndo(view->Document, "Convert Net to Track");
    stored = true;
    // Both ends are read from the net while it still exists; it is deleted only after the track
    // has been added and selected.
    auto track = CreateTrackBetween(NetStartPoint(net->Bounds, false, false, *net),
                                    NetEndPoint(net->Bounds, false, false, *net));
    track->RecalcBounds(view, true, 0);
    // The move hands the track over to the document, so only the returned pointer is used from
    // here on.
    TAfxDocumentObj* added = view->Document->AddObjectToPage(view->Page, std::move(track));
    added->Select(view, true);
    net->Delete();
  }
  if (!stored) return;
  view->NotifySelectionChanged();
  view->RepaintForm();
}

void LockCommand()
{
  if (RequireSelection()) ApplicationHook().LockSelection();
}

void UnlockCommand()
{
  if (RequireSelection()) ApplicationHook().UnlockSelection();
}

void EditSelectedObjectCommand()
{
  TAfxDocumentView* view = SelectionView();
  if (!view) return;
  if (view->Selection.size() > 1) {
    ShowInformationMessage("You can only edit one object at a time");
    return;
  }
  // SelectionView ensures at least one object and the test above at most one, so front() is the
  // whole selection.
  TAfxDocumentObj& o = *view->Selection.front();
  // A track's own edit adds a node where the pointer is; here the track dialog answers.
  if (dynamic_cast<TPCBTrackObj*>(&o))
    ShowTrackDialog();
  else if (IsOneOf<TAfxTextObj, TAfxPolygonObj, TPCBPadObj, TPinObj, TAfxSymbolObj, TNetObj,
                   TBoardObj>(o))
    o.EditItem();
  else
    ShowInformationMessage("This object cannot be edited");
}

// Makes its own check because RequireSelection would accept a single object. With two or more
// selected but the menu item disabled, the click does nothing.
void GroupButtonClick()
{
  if (DocumentWindowCount() <= 0) return;
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || view->Selection.size() < 2) {
    ShowMessageBox("Command unavailable: Select two or more objects on the circuit first",
                   mkWarning, mbCancel);
    return;
  }
  if (QAction* item = FindMenuItem("EditGroup"); item && item->isEnabled()) item->trigger();
}

void UngroupButtonClick()
{
  if (!RequireSelection()) return;
  // The menu item's enabled state decides whether there is a group to break up; a missing or
  // disabled item leads to the warning.
  if (QAction* item = FindMenuItem("EditUngroup"); item && item->isEnabled())
    item->trigger();
  else
    ShowMessageBox("Command unavailable: No groups selected", mkWarning, mbCancel);
}

} // namespace tsx
