/*
 * Draws a net as a rubber band from press to release. MouseDown creates it with both ends on the
 * snapped point, MouseMove lets one corner of its bounds follow the pointer, and MouseUp hands it
 * to the document. Drawing, Net and view_ are set together on the press, and moves or releases
 * from another view are ignored. The outline is erased by drawing it again with the same bounds,
 * so each change of bounds sits between two outline calls.
 */
#include "pcb/copper/net_tool.h"

#include "framework/app/afx_hook.h"
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/copper/net_display_service.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_tool_marks.h"

namespace tsx {

TNetTool& NetTool()
{
  static TNetTool tool;
  return tool;
}

TNetTool::TNetTool() : TAfxTool(NetToolId) {}
TNetTool::~TNetTool() = default;

void TNetTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  SetToolHint(NetStartHint);
  MarkPcbTool(*this, true);
}

void TNetTool::Deactivate()
{
  // The outline has to be erased before Reset drops the net and the view it was drawn with.
  if (Drawing && view_ && Net) Net->DrawDragOutline(view_->GetCanvas(), view_, Net->Bounds);
  Reset();
  TAfxTool::Deactivate();
  MarkPcbTool(*this, false);
}

void TNetTool::Reset()
{
  Net.reset();
  Drawing = false;
  view_ = nullptr;
}

void TNetTool::Cancel(TAfxDocumentView*)
{
  if (!Drawing) ApplicationHook().RestoreDefaultTool();
}

void TNetTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState, int x, int y)
{
  if (!view || Drawing) return;
  if (button == mbRight) {
    ApplicationHook().RestoreDefaultTool();
    return;
  }
  if (button != mbLeft) return;
  const TPoint p = SnapToolPoint(*view, {x, y});
  Net = CreateNetBetween(p, p);
  view_ = view;
  Net->DrawDragOutline(view->GetCanvas(), view, Net->Bounds);
  view->SurfaceChanged();
  SetToolHint(NetEndHint);
  Drawing = true;
}

void TNetTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!Drawing || !Net || view != view_) return;
  const TPoint p = SnapToolPoint(*view, {x, y});
  const TRect r{Net->Bounds.left, Net->Bounds.top, p.x, p.y};
  if (r == Net->Bounds) return;
  Net->DrawDragOutline(view->GetCanvas(), view, Net->Bounds);
  Net->Bounds = ClampRect(r); // not normalised while drawing
  Net->DrawDragOutline(view->GetCanvas(), view, Net->Bounds);
  view->SurfaceChanged();
}

void TNetTool::MouseUp(TAfxDocumentView* view, TMouseButton, TShiftState, int, int)
{
  if (!Drawing || !Net || view != view_) return;
  SetToolHint(NetStartHint);
  Drawing = false;
  Net->DrawDragOutline(view->GetCanvas(), view, Net->Bounds);
  view->SurfaceChanged();
  std::unique_ptr<TNetObj> net = std::move(Net);
  view_ = nullptr;
  const TRect r = net->Bounds;
  // A click without a drag leaves both corners equal; the net is dropped here, before any undo
  // step is stored.
  if (r.TopLeft() == r.BottomRight()) return;
  TAfxDocument* doc = view->GetDocument();
  StoreUndo(doc, "Net");
  // The direction moves from the bounds into the flips. A drag from (100,100) to (40,160) sets
  // FlipX only, and normalising then gives {40,100,100,160}.
  net->FlipX = r.right < r.left;
  net->FlipY = r.bottom < r.top;
  net->NormaliseBounds();
  TNetObj* added = static_cast<TNetObj*>(doc->AddObjectToPage(view->GetPage(), std::move(net)));
  if (!NetDisplayService().ShowsNets(*view) &&
      ShowMessageBox(NetsHiddenQuestion, mkQuestion, mbYes | mbNo) == mrYes) {
    NetDisplayService().SetShowsNets(*view, true);
    view->ClearSelection();
    view->RepaintForm();
    view->SaveDocumentSettings();
  }
  if (PcbDefaults().NetsLocked &&
      ShowMessageBox(NetsLockedQuestion, mkQuestion, mbYes | mbNo) == mrYes) {
    // The handles are taken off under the old lock state and drawn again under the new one.
    view->DrawSelectionHandles();
    PcbDefaults().NetsLocked = false;
    view->DrawSelectionHandles();
  }
  view->ClearSelection();
  view->Select(added, false);
  view->NotifySelectionChanged();
}

} // namespace tsx
