/*
 * Turns mouse input and zoom commands into zoom, scroll, origin and delete actions on a view.
 * Activating a tool sets its cursor and hint and checks its button; in the zoom, pan and origin
 * tools a press then starts a drag, moves follow it and the release ends it. The drag state lives
 * in the tool, not in the view, and the one instance of each tool serves whichever view is passed
 * in. Mouse coordinates arrive in document units and are converted to window pixels where drawing
 * or scrolling needs them. Drag outlines are erased by drawing them a second time at the same
 * place.
 */
#include "framework/view/zoom_tools.h"

#include "framework/app/afx_hook.h"
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "framework/view/select_tool.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <algorithm>

namespace tsx {

TAfxZoomTool& ZoomTool()
{
  static TAfxZoomTool tool;
  return tool;
}
TAfxPanTool& PanTool()
{
  static TAfxPanTool tool;
  return tool;
}
TAfxOriginTool& OriginTool()
{
  static TAfxOriginTool tool;
  return tool;
}
TAfxDeleteTool& DeleteTool()
{
  static TAfxDeleteTool tool;
  return tool;
}

// Each call constructs its tool on first use, so the calls matter for that effect and the returned
// references are dropped.
void CreateFrameworkTools()
{
  SelectTool();
  ZoomTool();
  PanTool();
  OriginTool();
  DeleteTool();
}

// ---- Zoom ----------------------------------------------------------------------------------

void TAfxZoomTool::ZoomAtPoint(TAfxDocumentView* view, int delta, TPoint p)
{
  if (!view || !view->ViewPort) return;
  const TSize e = view->ViewPort->ViewPortExtent();
  // A window with no room has no place to keep the point at.
  if (e.cx <= 0 || e.cy <= 0) return;
  const TPoint s = view->DocToScreen(p);
  // The point's place in the window, in thousandths of the extent: pixel 156 of 624 gives 250.
  const TPoint f{MulDiv(s.x, 1000, e.cx), MulDiv(s.y, 1000, e.cy)};
  // A step past a limit is cut short: 380 plus 50 gives 400. At the limit SetZoom() is skipped,
  // but the scroll below still runs.
  const int z = std::clamp<int>(view->Zoom + delta, MinZoom, MaxZoom);
  // The zoom and the scroll positions change first; the window repaints once, afterwards.
  if (z != view->Zoom) view->SetZoom(z);
  // PageOffset is read after SetZoom(), so an offset changed by the new zoom is the one used. With
  // p.x 2000, zoom 150 and offset 20, a.x is 300 + 20 = 320.
  const TPoint a{MulDiv(p.x, z, 1000) + view->PageOffset.x,
                 MulDiv(p.y, z, 1000) + view->PageOffset.y};
  // Scrolls so that the point lands on its old pixel: 320 less 250 thousandths of 624, which is
  // 156, gives 164.
  view->ScrollTo(a.x - MulDiv(e.cx, f.x, 1000), a.y - MulDiv(e.cy, f.y, 1000));
}

void TAfxZoomTool::ZoomBy(TAfxDocumentView* view, int delta)
{
  if (!view || !view->ViewPort) return;
  const TSize e = view->ViewPort->ViewPortExtent();
  // The fixed point is the middle of the extent, not of the client area: 312, 232 in a 640 x 480
  // window.
  ZoomAtPoint(view, delta, view->ScreenToDoc(TPoint{MulDiv(e.cx, 1, 2), MulDiv(e.cy, 1, 2)}));
}

void TAfxZoomTool::ZoomTo(TAfxDocumentView* view, int percent)
{
  // ZoomAtPoint() limits the result, so asking for 1000 at zoom 100 passes a delta of 900 and ends
  // at 400.
  if (view) ZoomBy(view, percent - view->Zoom);
}

void TAfxZoomTool::ZoomToPage(TAfxDocumentView* view)
{
  if (!view || !view->Document) return;
  view->ZoomToRect({0, 0, view->Document->PageSize.x, view->Document->PageSize.y});
}

void TAfxZoomTool::ZoomToObjects(TAfxDocumentView* view, const std::vector<TAfxDocumentObj*>& list,
                                 int margin)
{
  if (!view || list.empty()) return;
  // The union starts from the first object; starting from an empty rectangle would pull the point
  // 0, 0 into it. Bounds are normalised because min and max need left and top to be the smaller
  // values.
  TRect r = NormalizeRect(list.front()->Bounds);
  for (TAfxDocumentObj* o : list) {
    const TRect b = NormalizeRect(o->Bounds);
    r = {std::min(r.left, b.left), std::min(r.top, b.top), std::max(r.right, b.right),
         std::max(r.bottom, b.bottom)};
  }
  // The margin is a share of each dimension: a union 200 wide with margin 5 is inflated by 10
  // horizontally.
  view->ZoomToRect(InflateRect(r, MulDiv(r.Width(), margin, 100), MulDiv(r.Height(), margin, 100)));
}

void TAfxZoomTool::ZoomToDesign(TAfxDocumentView* view)
{
  // Takes the document's first page, whichever page the view shows.
  if (!view || !view->Document || !view->Document->FirstPage()) return;
  std::vector<TAfxDocumentObj*> list;
  for (auto& o : view->Document->FirstPage()->Objects)
    if (o) list.push_back(o.get());
  ZoomToObjects(view, list, 0);
}

void TAfxZoomTool::ZoomToSelection(TAfxDocumentView* view)
{
  if (!view) return;
  // Works on a copy, so the list stays intact should the selection change during the zoom.
  const std::vector<TAfxDocumentObj*> list = view->Selection;
  ZoomToObjects(view, list, 5);
}

void TAfxZoomTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(ZoomCursor);
  SetToolHint(ZoomIdleHint);
  ApplicationHook().CheckZoomTool(true);
}

void TAfxZoomTool::Deactivate()
{
  TAfxTool::Deactivate();
  ApplicationHook().CheckZoomTool(false);
}

void TAfxZoomTool::Cancel(TAfxDocumentView*)
{
  // Ignored during a drag, which has to end in MouseUp() so that the rubber band is erased.
  if (!AreaDrag) ApplicationHook().RestoreDefaultTool();
}

void TAfxZoomTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState, int x, int y)
{
  if (!view) return;
  AreaDrag = false;
  if (button == mbRight) {
    ZoomAtPoint(view, -ZoomStep, {x, y});
    return;
  }
  if (button != mbLeft) return;
  SetToolHint(ZoomAreaHint);
  AreaDrag = true;
  const TPoint p = view->DocToScreen(TPoint{x, y});
  // The empty band is drawn at once, so that the first move has a matching outline to erase.
  AreaRect = {p.x, p.y, p.x, p.y};
  DrawRubberBandRect(view->GetCanvas(), AreaRect);
  view->SurfaceChanged();
}

void TAfxZoomTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!view || !AreaDrag) return;
  TCanvas& canvas = view->GetCanvas();
  DrawRubberBandRect(canvas, AreaRect);
  // The fixed corner is kept in document units and converted on each move. Normalising lets the
  // user drag left or up.
  AreaRect = NormalizeRect(view->DocToScreen(TRect{MouseDownPoint.x, MouseDownPoint.y, x, y}));
  DrawRubberBandRect(canvas, AreaRect);
  view->SurfaceChanged();
}

void TAfxZoomTool::MouseUp(TAfxDocumentView* view, TMouseButton, TShiftState, int x, int y)
{
  if (!view) return;
  if (AreaDrag) {
    // Erased before the zoom, while AreaRect still matches what is on the surface.
    DrawRubberBandRect(view->GetCanvas(), AreaRect);
    view->SurfaceChanged();
    // An area smaller than 2 x 2 pixels is a click.
    if (AreaRect.Width() < 2 || AreaRect.Height() < 2)
      ZoomAtPoint(view, ZoomStep, {x, y});
    else
      view->ZoomToRect(view->ScreenToDoc(AreaRect));
  }
  SetToolHint(ZoomIdleHint);
  AreaDrag = false;
}

// ---- Pan -----------------------------------------------------------------------------------

void TAfxPanTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(PanCursor);
  SetToolHint(PanIdleHint);
  ApplicationHook().CheckPanTool(true);
}

void TAfxPanTool::Deactivate()
{
  TAfxTool::Deactivate();
  ApplicationHook().CheckPanTool(false);
}

void TAfxPanTool::Cancel(TAfxDocumentView*)
{
  if (!Panning) ApplicationHook().RestoreDefaultTool();
}

void TAfxPanTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState, int x, int y)
{
  if (!view) return;
  // Further presses during a pan are ignored; a right press returns to the default tool only when
  // no pan is under way.
  if (Panning || button != mbLeft) {
    if (button == mbRight && !Panning) ApplicationHook().RestoreDefaultTool();
    return;
  }
  SetToolHint(PanningHint);
  // Window pixels stand for screen positions: the window does not move while the page pans, so
  // the differences are the same.
  LastPointer = view->DocToScreen(TPoint{x, y});
  Panning = true;
}

void TAfxPanTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!view || !Panning) return;
  const TPoint q = view->DocToScreen(TPoint{x, y});
  // Keeps the divisor below from being 0. At zoom 150 a move of 7 pixels becomes 47 document units
  // and comes back as 7 pixels.
  const int zoom = std::max<int>(view->Zoom, 1);
  // The distance goes through document units and back, so it is rounded as a document length.
  const TPoint d{MulDiv(MulDiv(LastPointer.x - q.x, 1000, zoom), zoom, 1000),
                 MulDiv(MulDiv(LastPointer.y - q.y, 1000, zoom), zoom, 1000)};
  // Updated even when the distance is zero, so the next difference starts from this position.
  LastPointer = q;
  if (d.x == 0 && d.y == 0) return;
  // The distance is last minus current: dragging 10 pixels right lowers the scroll position by 10,
  // and the page follows the pointer.
  view->ScrollTo(view->HorzScroll() + d.x, view->VertScroll() + d.y);
  view->UpdateNow();
}

void TAfxPanTool::MouseUp(TAfxDocumentView*, TMouseButton, TShiftState, int, int)
{
  Panning = false;
  SetToolHint(PanIdleHint);
}

// ---- Origin --------------------------------------------------------------------------------

void TAfxOriginTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  SetToolHint(OriginIdleHint);
  ApplicationHook().CheckOriginTool(true);
}

void TAfxOriginTool::Deactivate()
{
  TAfxTool::Deactivate();
  ApplicationHook().CheckOriginTool(false);
}

void TAfxOriginTool::Cancel(TAfxDocumentView*)
{
  if (!Placing) ApplicationHook().RestoreDefaultTool();
}

// White in XOR mode inverts the pixels, so a second call with the same point restores them. The
// callers must therefore pair each drawing with an erasing call. The pen and brush are set after
// SetDefaultPens(), which would otherwise override them.
void TAfxOriginTool::DrawMarker(TAfxDocumentView* view, TPoint p)
{
  TCanvas& c = view->GetCanvas();
  view->SetDefaultPens(c);
  c.SetPenColor(0x00FFFFFF);
  c.SetPenWidth(1);
  c.SetPenStyle(psSolid);
  c.SetPenMode(pmXor);
  c.SetBrushColor(0);
  c.SetBrushStyle(bsClear);
  view->DrawOriginMarker(c, view->DocToScreen(p), dmDragOutline);
  view->SurfaceChanged();
}

void TAfxOriginTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState, int x,
                               int y)
{
  if (!view) return;
  if (Placing || button != mbLeft) {
    if (button == mbRight && !Placing) ApplicationHook().RestoreDefaultTool();
    return;
  }
  SetToolHint(OriginPlacingHint);
  Placing = true;
  // The clamp comes after the snap, so a grid point beyond the limits is pulled back.
  NewOrigin = ClampPoint(SnapToolPoint(*view, {x, y}));
  DrawMarker(view, NewOrigin);
}

void TAfxOriginTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!view || !Placing) return;
  const TPoint p = ClampPoint(SnapToolPoint(*view, {x, y}));
  // Skips erasing and redrawing while the pointer stays within the same snapped position.
  if (p == NewOrigin) return;
  DrawMarker(view, NewOrigin);
  NewOrigin = p;
  DrawMarker(view, NewOrigin);
}

void TAfxOriginTool::MouseUp(TAfxDocumentView* view, TMouseButton, TShiftState, int, int)
{
  if (!view) return;
  if (Placing) {
    // The marker is erased and the window painted before the question opens, so it does not stay
    // behind the box.
    DrawMarker(view, NewOrigin);
    view->UpdateNow();
    // Asked only while the origin is hidden. Placing is still set here, so Cancel() does not
    // switch tools while the box is open. The origin moves whatever the answer is.
    if (!view->ShowOrigin &&
        ShowMessageBox(ShowOriginQuestion, mkQuestion, mbYes | mbNo, 0) == mrYes) {
      view->ShowOrigin = true;
      view->SaveDocumentSettings();
    }
    if (view->Page) view->Page->SetOrigin(NewOrigin);
    Placing = false;
    ApplicationHook().OriginChanged(view, NewOrigin);
  }
  SetToolHint(OriginIdleHint);
  // The origin tool places one origin and hands back to the default tool.
  ApplicationHook().RestoreDefaultTool();
}

// ---- Delete --------------------------------------------------------------------------------

void TAfxDeleteTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(DeleteCursor);
  SetToolHint(DeleteIdleHint);
  ApplicationHook().CheckDeleteTool(true);
}

void TAfxDeleteTool::Deactivate()
{
  TAfxTool::Deactivate();
  ApplicationHook().CheckDeleteTool(false);
}

void TAfxDeleteTool::Cancel(TAfxDocumentView*)
{
  // Unlike the other tools this one has no drag to protect, so it returns at once.
  ApplicationHook().RestoreDefaultTool();
}

void TAfxDeleteTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState, int x,
                               int y)
{
  if (!view) return;
  if (button == mbRight) {
    ApplicationHook().RestoreDefaultTool();
    return;
  }
  if (button != mbLeft) return;
  if (TAfxDocumentObj* o = ObjectUnderPointer(view, {x, y})) {
    // The active document takes precedence; the clicked view's own document serves when none is
    // active.
    TAfxDocument* doc = ActiveDocument() ? ActiveDocument() : view->Document;
    // Undo is stored before the deletion, while the document still contains the object. After
    // Delete() the pointer is not used again.
    StoreUndo(doc, "Delete");
    o->Delete();
    if (TAfxDocumentView* active = ActiveDocumentView()) {
      active->NotifySelectionChanged();
      active->ContentsChanged();
    }
  }
  // The object under the pointer may be gone, so the idle hint and cursor return until the next
  // move tests again.
  SetToolHint(DeleteIdleHint);
  SetToolCursor(DeleteCursor);
}

void TAfxDeleteTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!view) return;
  if (TAfxDocumentObj* o = ObjectUnderPointer(view, {x, y})) {
    SetToolHint(OverObjectHint(*o, DeleteOverObjectAction));
    SetToolCursor(DeleteOverCursor);
  } else {
    SetToolHint(DeleteIdleHint);
    SetToolCursor(DeleteCursor);
  }
}

} // namespace tsx
