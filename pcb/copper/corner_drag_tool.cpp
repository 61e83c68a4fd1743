/*
 * Runs one drag from press to release for the tools derived from it. MouseDown gets an object from
 * Begin, MouseMove changes its bounds, and MouseUp hands it to Finish. Drawing, dragged_ and view_
 * are set and cleared together and tie the drag to the view it began in. The outline is drawn in
 * pairs, the second call erasing the first, so the bounds must not change between them.
 */
#include "pcb/copper/corner_drag_tool.h"

#include "framework/app/afx_hook.h"
#include "framework/document/document_obj.h"
#include "pcb/copper/pcb_tool_marks.h"
#include "pcb/copper/placing_outline.h"

namespace tsx {

TCornerDragTool::TCornerDragTool(int16_t id, int16_t toolbarButton, const char* idleHint,
                                 const char* dragHint)
    : TAfxTool(id), idleHint_(idleHint), dragHint_(dragHint)
{
  ToolbarCommand = toolbarButton;
}
TCornerDragTool::~TCornerDragTool() = default;

void TCornerDragTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  SetToolHint(idleHint_);
  MarkPcbTool(*this, true);
}

void TCornerDragTool::Deactivate()
{
  // An object still being dragged goes with the tool; it was never in a document.
  if (Drawing && dragged_ && view_) DrawPlacingOutline(*dragged_, *view_);
  Reset();
  TAfxTool::Deactivate();
  MarkPcbTool(*this, false);
}

void TCornerDragTool::Reset()
{
  dragged_.reset();
  Drawing = false;
  view_ = nullptr;
}

void TCornerDragTool::Cancel(TAfxDocumentView*)
{
  // During a drag this does nothing, and the drag goes on.
  if (!Drawing) ApplicationHook().RestoreDefaultTool();
}

TRect TCornerDragTool::DraggedRect(TPoint corner, TPoint p) const
{
  return ClampRect({corner.x, corner.y, p.x, p.y});
}

void TCornerDragTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift,
                                int x, int y)
{
  // A second button pressed during a drag is ignored, so it cannot replace the object being
  // dragged.
  if (!view || Drawing) return;
  if (button == mbRight) {
    ApplicationHook().RestoreDefaultTool();
    return;
  }
  if (button != mbLeft) return;
  dragged_ = Begin(SnapToolPoint(*view, {x, y}), shift);
  view_ = view;
  DrawPlacingOutline(*dragged_, *view);
  SetToolHint(dragHint_);
  Drawing = true;
}

void TCornerDragTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!Drawing || !dragged_ || view != view_) return;
  // The top left of the bounds is the press point only because the bounds stay unordered: dragging
  // from (50,50) to (20,20) keeps left at 50, while ordering them would move the anchor to
  // (20,20).
  const TRect r = DraggedRect(dragged_->Bounds.TopLeft(), SnapToolPoint(*view, {x, y}));
  if (r == dragged_->Bounds) return;
  DrawPlacingOutline(*dragged_, *view);
  dragged_->Bounds = r; // not normalised while dragging
  DrawPlacingOutline(*dragged_, *view);
}

void TCornerDragTool::MouseUp(TAfxDocumentView* view, TMouseButton, TShiftState, int, int)
{
  if (!Drawing || !dragged_ || view != view_) return;
  SetToolHint(idleHint_);
  Drawing = false;
  DrawPlacingOutline(*dragged_, *view);
  std::unique_ptr<TAfxDocumentObj> obj = std::move(dragged_);
  // All drag state is cleared before Finish runs, so a Deactivate or a new press arising from it
  // finds no drag in progress.
  view_ = nullptr;
  Finish(*view, std::move(obj));
}

} // namespace tsx
