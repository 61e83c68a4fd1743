/*
 * Places a pad or via with one press, drag and release. The press creates the object in Pad, owned
 * by the tool, moves shift its bounds, and the release hands it to the page and selects it. Until
 * then the user sees only an outline, which a second identical draw removes, so each change of
 * bounds is framed by two draws. Both tools share this path and differ in their TPadPlacing
 * record.
 */
#include "pcb/copper/pad_tool.h"

#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/copper/hidden_layer_question.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_tool_marks.h"
#include "pcb/copper/pcb_via.h"
#include "pcb/copper/placing_outline.h"

namespace tsx {

namespace {
const TPadPlacing PadPlacing{TPCBPadObj::StaticClass(), PadIdleHint, PadPlacingHint,
                             PadLayerHiddenQuestion, "Pad"};
const TPadPlacing ViaPlacing{TViaObj::StaticClass(), ViaIdleHint, ViaPlacingHint,
                             ViaLayerHiddenQuestion, "Via"};
} // namespace

TPadTool& PadTool()
{
  static TPadTool tool;
  return tool;
}
TViaTool& ViaTool()
{
  static TViaTool tool;
  return tool;
}

// Only a reference to the record is kept, so it must outlive the tool.
TPadPlacingTool::TPadPlacingTool(int16_t id, const TPadPlacing& placing)
    : TAfxTool(id), placing_(placing)
{
}
TPadPlacingTool::~TPadPlacingTool() = default;

void TPadPlacingTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  SetToolHint(placing_.idleHint);
}

void TPadPlacingTool::Deactivate()
{
  AbandonPlacing();
  TAfxTool::Deactivate();
}

void TPadPlacingTool::Reset()
{
  Pad.reset();
  Placing = false;
  view_ = nullptr;
}

void TPadPlacingTool::AbandonPlacing()
{
  // The outline is erased while the pad and view are still known, because Reset clears both. Reset
  // alone leaves the screen untouched.
  if (Placing && Pad && view_) DrawPlacingOutline(*Pad, *view_);
  Reset();
}

void TPadPlacingTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState, int x,
                                int y)
{
  // A second button pressed during a drag is ignored, so the pad in progress is not replaced.
  if (!view || Placing) return;
  if (button == mbRight) {
    ApplicationHook().RestoreDefaultTool();
    return;
  }
  if (button != mbLeft) return;
  TAfxDocumentView* active = ActiveDocumentView();
  const int16_t current = active ? active->CurrentLayer : view->CurrentLayer;
  // Vias get layer 9 whatever the current layer is. A pad stays on 8 or 4 and otherwise goes to 9,
  // so current layer 11 gives 9.
  const int16_t layer = DefaultLayerForClass(placing_.cls, current);
  if (!OfferToShowLayer(*view, layer, placing_.hiddenQuestion)) return;
  PcbDefaults().PlacementView = active ? active : view;
  const TPoint p = SnapToolPoint(*view, {x, y});
  // The cast holds because both placing records name the pad class or one derived from it.
  Pad.reset(static_cast<TPCBPadObj*>(placing_.cls.create()));
  Pad->CreatePadAt(p);
  view_ = view;
  DrawPlacingOutline(*Pad, *view);
  SetToolHint(placing_.placingHint);
  Placing = true;
}

void TPadPlacingTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!Placing || !Pad || view != view_) return;
  const TPoint p = SnapToolPoint(*view, {x, y});
  const TRect& b = Pad->Bounds;
  // Centres the pad on the pointer: with width 80 and the pointer at x = 500, left is 460.
  // Clamping can return the present bounds, and then nothing is redrawn.
  const int left = p.x - b.Width() / 2, top = p.y - b.Height() / 2;
  const TRect moved = ClampRect({left, top, left + b.Width(), top + b.Height()});
  if (moved == b) return;
  DrawPlacingOutline(*Pad, *view);
  Pad->Bounds = moved;
  DrawPlacingOutline(*Pad, *view);
}

void TPadPlacingTool::MouseUp(TAfxDocumentView* view, TMouseButton, TShiftState, int, int)
{
  // The release point is not used; the pad stays where the last move put it.
  if (!Placing || !Pad || view != view_) return;
  TAfxDocument* doc = view->GetDocument();
  if (doc) StoreUndo(doc, placing_.undoCaption);
  DrawPlacingOutline(*Pad, *view);
  // Ownership moves to a local and the tool returns to idle before the page is touched. Without a
  // document the pad is freed on return.
  std::unique_ptr<TPCBPadObj> pad = std::move(Pad);
  Placing = false;
  view_ = nullptr;
  SetToolHint(placing_.idleHint);
  if (!doc) return;
  pad->NormaliseBounds();
  TAfxDocumentObj* added = doc->AddObjectToPage(view->GetPage(), std::move(pad));
  view->Select(added, false);
  view->NotifySelectionChanged();
}

TPadTool::TPadTool() : TPadPlacingTool(PadToolId, PadPlacing)
{
  ToolbarCommand = PadToolButton;
}

void TPadTool::Activate()
{
  TPadPlacingTool::Activate();
  MarkPcbTool(*this, true);
}

void TPadTool::Deactivate()
{
  TPadPlacingTool::Deactivate();
  MarkPcbTool(*this, false);
}

void TPadTool::Cancel(TAfxDocumentView*)
{
  // Escape during a drag does nothing, and the release still places the pad.
  if (!Placing) ApplicationHook().RestoreDefaultTool();
}

TViaTool::TViaTool() : TPadPlacingTool(ViaToolId, ViaPlacing) {}

} // namespace tsx
