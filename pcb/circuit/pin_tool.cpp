/*
 * Runs the placing of a pin as a small state machine: a press creates the pin and its outline,
 * moves shift both, and the release asks for kind and number and hands the pin to the document.
 * Pin, Placing and view_ are set and cleared together, and events from another view are ignored
 * while a pin is being placed. Drawing the outline a second time at the same bounds erases it, so
 * each change of bounds lies between two draws. The kind and number defaults carry over from one
 * placed pin to the next.
 */
#include "pcb/circuit/pin_tool.h"

#include "framework/app/afx_hook.h"
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/pin_dialogs.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/copper/pcb_tool_marks.h"
#include "pcb/copper/placing_outline.h"

namespace tsx {

namespace {
// The last number proposed before the proposals start again at 1.
constexpr int16_t LastProposedPinNumber = 98;
} // namespace

TPinTool& PinTool()
{
  static TPinTool tool;
  return tool;
}

// Works in int, so a number of 32767 cannot overflow before the range check. For a numbered kind
// 97 gives 98, while 98 gives 99, which is past the last proposal and starts again at
// MinPinNumber.
int16_t NextPinNumber(uint8_t kind, int16_t number, int16_t proposed)
{
  if (!IsNumberedPinKind(kind)) return proposed;
  const int next = number + 1;
  return next > LastProposedPinNumber || next < MinPinNumber ? MinPinNumber : int16_t(next);
}

TPinTool::TPinTool() : TAfxTool(PinToolId)
{
  ToolbarCommand = PinToolButton;
}
TPinTool::~TPinTool() = default;

void TPinTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  SetToolHint(PinIdleHint);
  MarkPcbTool(*this, true);
}

void TPinTool::Deactivate()
{
  AbandonPlacing();
  TAfxTool::Deactivate();
  MarkPcbTool(*this, false);
}

// While a pin is being placed this does nothing; the release and its dialog decide what becomes of
// the pin.
void TPinTool::Cancel(TAfxDocumentView*)
{
  if (!Placing) ApplicationHook().RestoreDefaultTool();
}

void TPinTool::Reset()
{
  Pin.reset();
  Placing = false;
  view_ = nullptr;
}

void TPinTool::AbandonPlacing()
{
  // The outline must be erased while the pin still exists, since its bounds tell where it was
  // drawn.
  if (Placing && Pin && view_) DrawPlacingOutline(*Pin, *view_);
  Reset();
}

void TPinTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState, int x, int y)
{
  if (!view || Placing) return;
  if (button == mbRight) {
    ApplicationHook().RestoreDefaultTool();
    return;
  }
  if (button != mbLeft) return;
  Pin = CreatePinAt(SnapToolPoint(*view, {x, y}));
  view_ = view;
  DrawPlacingOutline(*Pin, *view);
  SetToolHint(PinPlacingHint);
  Placing = true;
}

void TPinTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!Placing || !Pin || view != view_) return;
  const TPoint p = SnapToolPoint(*view, {x, y});
  const TRect& b = Pin->Bounds;
  // The pointer holds the pin's centre: at x = 100 a pin 20 wide gets its left side at 90.
  const int left = p.x - b.Width() / 2, top = p.y - b.Height() / 2;
  const TRect moved = ClampRect({left, top, left + b.Width(), top + b.Height()});
  if (moved == b) return;
  DrawPlacingOutline(*Pin, *view);
  Pin->Bounds = moved;
  DrawPlacingOutline(*Pin, *view);
}

void TPinTool::MouseUp(TAfxDocumentView* view, TMouseButton, TShiftState, int, int)
{
  if (!Placing || !Pin || view != view_) return;
  // Takes the outline off the view before the dialog opens.
  DrawPlacingOutline(*Pin, *view);
  // The tool lets go of the pin before the dialog runs: whatever the answer, it is either in the
  // document or freed when this ends.
  std::unique_ptr<TPinObj> pin = std::move(Pin);
  Placing = false;
  view_ = nullptr;
  pin->NormaliseBounds();
  uint8_t kind = DefaultPinKind();
  int16_t number = DefaultPinNumber();
  const bool ok = EditNewPin(kind, number);
  TAfxDocument* doc = view->GetDocument();
  if (ok && doc && view->GetPage()) {
    // The undo step is stored before the page changes, so that it holds the state without the pin.
    StoreUndo(doc, InsertPinCaption);
    pin->PinKind = kind;
    pin->PinNumber = number;
    // Ownership passes to the document here; from now on the pin is reached through the returned
    // pointer.
    TAfxDocumentObj* added = doc->AddObjectToPage(view->GetPage(), std::move(pin));
    view->Select(added, false);
    view->NotifySelectionChanged();
    // The defaults move on after a placed pin, so a cancelled dialog leaves the proposal as it
    // was.
    DefaultPinKind() = kind;
    DefaultPinNumber() = NextPinNumber(kind, number, DefaultPinNumber());
  }
  SetToolHint(PinIdleHint);
  if (!ok || !doc) return;
  if (!PinDisplayOf(view).ShowPins &&
      ShowMessageBox(PinsHiddenQuestion, mkQuestion, mbYes | mbNo) == mrYes) {
    view->ClearSelection();
    TurnOnShowPins(*view);
    view->NotifySelectionChanged();
  }
}

} // namespace tsx
