/*
 * Turns mouse presses, moves and releases into selecting, moving, resizing, node dragging and
 * in-place editing. MouseDown chooses a state, MouseMove shows feedback for it, and MouseUp
 * carries the result out and returns to idle. Box drags show only outlines until release, with
 * each object's DragRect remembering the outline now on the window, whereas node drags go to the
 * object on every move. Outlines are drawn in XOR mode, so each must be drawn a second time,
 * unchanged, to remove it.
 */
#include "framework/view/select_tool.h"

#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/document/move_broadcasts.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <QCursor>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace tsx {

namespace {

// Prepares the view's canvas for XOR drag outlines: white on black, dotted unless the program
// asks for solid outlines.
TCanvas& DragCanvas(TAfxDocumentView& view)
{
  TCanvas& c = view.GetCanvas();
  view.SetDefaultPens(c);
  c.SetPenColor(0x00FFFFFF);
  c.SetPenWidth(1);
  c.SetPenStyle(DrawingState().SolidDragOutline ? psSolid : psDot);
  c.SetPenMode(pmXor);
  c.SetBrushColor(0);
  c.SetBrushStyle(bsSolid);
  return c;
}

// Tells the objects that the canvas is prepared for their outlines, for as long as it lives,
// also when an outline throws.
struct TOutlinePens
{
  TOutlinePens() { DrawingState().OutlinePensReady = true; }
  ~TOutlinePens() { DrawingState().OutlinePensReady = false; }
  TOutlinePens(const TOutlinePens&) = delete;
  TOutlinePens& operator=(const TOutlinePens&) = delete;
};

// The offset, limited so that none of the moved rectangles leaves the signed 16-bit range a
// document stores: the selection stops at the edge of that range as one piece.
TPoint ClampOffset(TPoint o, const std::vector<TAfxDocumentObj*>& objects)
{
  long long minX = LLONG_MAX, minY = LLONG_MAX, maxX = LLONG_MIN, maxY = LLONG_MIN;
  for (TAfxDocumentObj* obj : objects) {
    if (obj->Locked) continue;
    const TRect b = NormalizeRect(obj->Bounds);
    minX = std::min<long long>(minX, b.left);
    minY = std::min<long long>(minY, b.top);
    maxX = std::max<long long>(maxX, b.right);
    maxY = std::max<long long>(maxY, b.bottom);
  }
  // The extremes keep their starting values when the list is empty or everything in it is locked;
  // there is then nothing to limit.
  if (minX > maxX) return o;
  auto limit = [](long long d, long long lo, long long hi) {
    // Zero always stays within the limits, which keeps the lower limit at or below the upper one
    // even for a rectangle already outside the range. Such a rectangle can still move back
    // inwards. With a right edge at 32700, an offset of 100 becomes 67.
    return int(std::clamp(d, std::min(0LL, INT16_MIN - lo), std::max(0LL, INT16_MAX - hi)));
  };
  return {limit(o.x, minX, maxX), limit(o.y, minY, maxY)};
}

void RedrawHandles(TAfxDocumentView& view)
{
  // The rectangle spans the whole signed 16-bit range, so the handles are painted without regard
  // to any damaged area.
  view.PaintSelection(view.GetCanvas(), {-32768, -32768, 32767, 32767}, {0, 0});
  view.SurfaceChanged();
}

} // namespace

TAfxSelectTool& SelectTool()
{
  static TAfxSelectTool tool;
  return tool;
}

THandleCode SelectedHandleAt(TAfxDocumentView& view, TPoint p)
{
  if (view.Selection.size() != 1) return HitNoHandle;
  TAfxDocumentObj* obj = view.Selection.front();
  const THandleCode code =
      obj->HitTest(view.DocToScreen(p), view.DocToScreen(obj->Bounds), &view, true, AllLayers);
  // Results of 215 and above are folded into one value, so callers need only test for a code below
  // 215.
  return code < 215 ? code : HitNoHandle;
}

TPoint DraggedHandlePoint(TAfxDocumentView& view, TAfxDocumentObj& obj, THandleCode code, TPoint p)
{
  const TPoint d = obj.GetHandleDirection(code);
  const int zoom = std::max<int>(view.Zoom, 1);
  // The direction counts screen pixels and is converted to document units here: one pixel is 10
  // units at zoom 100 and 5 at zoom 200. The handle's distance from the pointer thus looks the
  // same at every zoom, and the lower limit of 1 on the zoom prevents a division by zero.
  const TPoint q{p.x - MulDiv(d.x * 10, 100, zoom), p.y - MulDiv(d.y * 10, 100, zoom)};
  return ClampPoint(SnapToolPoint(view, q));
}

void TAfxSelectTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  EditPending = false;
  ApplicationHook().CheckSelectTool(true);
  SetToolHint(SelectIdleHint);
}

void TAfxSelectTool::Deactivate()
{
  TAfxTool::Deactivate();
  ApplicationHook().CheckSelectTool(false);
}

void TAfxSelectTool::Reset()
{
  // The drag is in the active view: the press that began it activated it.
  TAfxDocumentView* view = ActiveDocumentView();
  if (view && State != Idle) {
    // A held node drag whose selection has become empty has no object to finish on, so neither
    // branch runs and only the fields below are cleared.
    if (NodeDragHeld() && !view->Selection.empty())
      view->GetFirstSelected()->EndNodeDrag(HandleCode, view);
    else if (!NodeDragHeld())
      AbandonDrag(view); // the lasso or outlines are taken off the window
  }
  State = Idle;
  Dragging = false;
  NodeDrag = false;
  EditPending = false;
  HandleCode = HitNoHandle;
}

// Only notes that an edit is wanted. MouseUp opens the editor once the button is released, and a
// mouse move before that cancels it. Going back to idle keeps the release from being taken for the
// end of a drag.
void TAfxSelectTool::DblClick(TAfxDocumentView* view)
{
  if (!view || Dragging || view->Selection.size() != 1) return;
  State = Idle;
  Dragging = false;
  EditPending = true;
}

// Takes the lasso or outlines off the window without changing State or Dragging; callers reset
// those afterwards, because this method needs them to know what is showing.
void TAfxSelectTool::AbandonDrag(TAfxDocumentView* view)
{
  if (State == Lasso) {
    DrawRubberBandRect(view->GetCanvas(), LassoRect);
    view->SurfaceChanged();
    return;
  }
  if ((State != Moving && State != Resizing) || !Dragging) return;
  TCanvas& canvas = DragCanvas(*view);
  if (NodeDragHeld()) {
    // A node drag is completed rather than thrown away.
    view->GetFirstSelected()->EndNodeDrag(HandleCode, view);
    return;
  }
  {
    TOutlinePens pens;
    for (TAfxDocumentObj* o : view->Selection)
      if (!o->Locked) o->DrawDragOutline(canvas, view, o->DragRect);
  }
  RedrawHandles(*view);
}

void TAfxSelectTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift,
                               int x, int y)
{
  if (!view) return;
  TAfxDocumentObj* hit = ObjectUnderPointer(view, {x, y});
  if (button != mbLeft) {
    // This must be read before AbandonDrag and the resets below, which end the state it tests. A
    // press that completed a node drag opens no menu.
    const bool completedNodeDrag = NodeDragHeld() && Dragging;
    AbandonDrag(view);
    State = Idle;
    Dragging = false;
    if (completedNodeDrag) return;
    if (button == mbRight) {
      // A handle can be hit where the object itself is not, so a handle under the pointer makes
      // its selected object the subject of the menu.
      if (SelectedHandleAt(*view, {x, y}) < 215) hit = view->Selection.front();
      const QPoint at = QCursor::pos();
      view->ShowObjectMenu(hit, at.x(), at.y());
    }
    State = Idle;
    return;
  }

  // Idle now means that nothing has claimed the press yet. A usable handle is tried first, then
  // the object under the pointer, and the lasso takes what is left.
  State = Idle;
  const THandleCode code = SelectedHandleAt(*view, {x, y});
  HandleCode = code;
  if (code < 215) {
    TAfxDocumentObj* obj = view->Selection.front();
    // A hollow handle or a locked object does not start a resize; the press falls through to the
    // object test below.
    if (!obj->IsHandleHollow(code) && !obj->Locked) {
      State = Resizing;
      SetToolHint(obj->GetDragHint(code));
      NodeDrag = obj->IsNodeHandle(code);
      if (NodeDrag) obj->BeginNodeDrag(code, view);
    }
  }
  if (State == Idle && hit) {
    State = Moving;
    NodeDrag = false;
    SetToolHint(SelectMovingHint);
    // A plain press on an object already selected leaves the selection alone, so a whole group can
    // be dragged by one member. Shift takes that object out instead, and a drag that follows moves
    // the remaining ones.
    if (!view->IsSelected(hit))
      hit->Select(view, (shift & ssShift) != 0);
    else if (shift & ssShift)
      hit->Deselect(view);
    view->NotifySelectionChanged();
  }
  if (State == Idle) {
    NodeDrag = false;
    if (!(shift & ssShift)) view->ClearSelection();
    State = Lasso;
    const TPoint p = view->DocToScreen(TPoint{x, y});
    // The lasso starts with no size and is drawn at once, so that the first move or release has a
    // rectangle to take off.
    LassoRect = {p.x, p.y, p.x, p.y};
    DrawRubberBandRect(view->GetCanvas(), LassoRect);
    view->SurfaceChanged();
    SetToolHint(SelectLassoHint);
  }
}

void TAfxSelectTool::ShowHover(TAfxDocumentView* view, int x, int y)
{
  // Handles are tested before objects, in the same order as MouseDown, so the hint and cursor
  // announce what a press would do.
  const THandleCode code = SelectedHandleAt(*view, {x, y});
  if (code < 215) {
    TAfxDocumentObj* obj = view->Selection.front();
    if (obj->IsHandleHollow(code) || obj->Locked) {
      SetToolHint(SelectLockedHint);
      SetToolCursor(LockedCursor);
    } else {
      SetToolHint(obj->GetHandleHint(code));
      SetToolCursor(obj->GetHandleCursor(code));
    }
    return;
  }
  TAfxDocumentObj* o = ObjectUnderPointer(view, {x, y});
  if (!o) {
    SetToolHint(SelectIdleHint);
    SetToolCursor(0);
  } else if (o->Locked) {
    SetToolHint(SelectLockedHint);
    SetToolCursor(LockedCursor);
  } else {
    SetToolHint(OverObjectHint(*o, SelectOverObjectAction));
    SetToolCursor(OverObjectCursor);
  }
}

void TAfxSelectTool::DrawOutlines(TAfxDocumentView* view, int x, int y)
{
  // The object itself follows the pointer in a node drag, so there are no outlines to keep and the
  // rest is skipped.
  if (NodeDragHeld()) {
    view->GetFirstSelected()->DragNode(HandleCode, ClampPoint({x, y}), view);
    Dragging = true;
    return;
  }
  TPoint offset{x - MouseDownPoint.x, y - MouseDownPoint.y};
  // With the view's grid snap the selection moves in whole grid steps.
  SnapPointToGridIfEnabled(offset, *view);
  // Limiting comes after snapping, since rounding to the grid could push the offset back over the
  // edge. At the edge the offset may therefore be no whole number of grid steps.
  if (State == Moving) offset = ClampOffset(offset, view->Selection);
  TPoint handlePoint;
  if (State == Resizing)
    handlePoint = DraggedHandlePoint(*view, *view->GetFirstSelected(), HandleCode, {x, y});
  // Dragging is still false only on the first move of a drag, so this runs once per drag.
  if (!Dragging) view->DrawSelectionHandles();
  TCanvas& canvas = DragCanvas(*view);
  {
    TOutlinePens pens;
    for (TAfxDocumentObj* o : view->Selection) {
      if (o->Locked) continue;
      TRect r;
      if (State == Moving)
        r = o->CanModify() ? o->GetOffsetBounds(offset) : o->Bounds;
      else
        r = o->GetDraggedBounds(HandleCode, handlePoint);
      // With snapping, many pointer moves give the same rectangle; skipping them avoids needless
      // erasing and redrawing.
      if (Dragging && r == o->DragRect) continue;
      if (Dragging) {
        o->DrawDragOutline(canvas, view, o->DragRect);
        AfterMouseMove(view, x, y);
      }
      // DragRect must always equal the outline on the window: the next move, AbandonDrag and
      // ApplyDrag all erase by drawing it again.
      o->DragRect = r;
      o->DrawDragOutline(canvas, view, r);
    }
  }
  view->SurfaceChanged();
  Dragging = true;
}

void TAfxSelectTool::MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y)
{
  if (!view) return;
  if (!NodeDrag && EditPending) {
    // Moving after a double click gives up both the edit and the drag.
    EditPending = false;
    Dragging = false;
    State = Idle;
    return;
  }
  if (!Dragging && State == Idle) {
    ShowHover(view, x, y);
    return;
  }
  if (State == Lasso) {
    TCanvas& canvas = view->GetCanvas();
    DrawRubberBandRect(canvas, LassoRect);
    // The lasso is kept in screen co-ordinates and put in order, so dragging up or to the left
    // also gives a proper rectangle.
    LassoRect = NormalizeRect(view->DocToScreen(TRect{MouseDownPoint.x, MouseDownPoint.y, x, y}));
    DrawRubberBandRect(canvas, LassoRect);
    view->SurfaceChanged();
    return;
  }
  if (State == Moving || State == Resizing) DrawOutlines(view, x, y);
  (void)shift;
}

// Carries out a finished move or resize. The outline comes off each object before its DragRect or
// bounds change, and undo is stored once, before the first change, so the whole selection goes
// back in one step.
void TAfxSelectTool::ApplyDrag(TAfxDocumentView* view, int x, int y)
{
  TAfxDocument* doc = ActiveDocument();
  if (!doc) doc = view->Document;
  RememberObjectBounds();
  bool stored = false;
  const bool snap = GetSnapToGrid();
  // The selection may change while objects move (an object that follows): work on a copy.
  const std::vector<TAfxDocumentObj*> selection = view->Selection;
  TCanvas& canvas = DragCanvas(*view);
  {
    TOutlinePens pens;
    for (TAfxDocumentObj* o : selection) {
      if (o->Locked) continue;
      o->DrawDragOutline(canvas, view, o->DragRect);
      if (State == Moving) {
        if (snap) {
          const TPoint a = o->GetRotatedAnchorOffset();
          const TPoint anchor{o->Bounds.left + a.x, o->Bounds.top + a.y};
          TPoint onGrid = anchor;
          view->SnapPointToGrid(onGrid);
          // Only objects already within 1 unit of the grid are corrected; others keep their
          // distance from it. With steps of 91.4 units, an anchor at 92 counts as on the grid
          // point 91. Moved by 91 it would reach 183, and it is put on 182 instead.
          if (std::abs(onGrid.x - anchor.x) <= 1 && std::abs(onGrid.y - anchor.y) <= 1) {
            // An object whose anchor lay on the grid ends with its anchor on the grid.
            TPoint moved{o->DragRect.left + a.x, o->DragRect.top + a.y};
            view->SnapPointToGrid(moved);
            const TPoint topLeft = ClampPoint({moved.x - a.x, moved.y - a.y});
            o->DragRect = {topLeft.x, topLeft.y, topLeft.x + o->Bounds.Width(),
                           topLeft.y + o->Bounds.Height()};
          }
        }
        // A selection dragged back to where it began leaves no undo entry.
        if (!stored && o->DragRect != o->Bounds) {
          StoreUndo(doc, "Move");
          stored = true;
        }
        o->SetBounds(o->DragRect, view);
      } else {
        if (!stored) {
          StoreUndo(doc, "Resize");
          stored = true;
        }
        const TPoint q = DraggedHandlePoint(*view, *o, HandleCode, {x, y});
        // The new rectangle is worked out before DragHandle acts on the object, and is left
        // unordered to show a crossing: a right edge dragged to 60 past a left edge at 100 asks
        // for a horizontal flip.
        const TRect r = o->GetDraggedBounds(HandleCode, q);
        o->DragHandle(HandleCode, q, view);
        if (r.right < r.left || r.bottom < r.top)
          o->FlipContents(r.right < r.left, r.bottom < r.top);
      }
    }
  }
  RedrawHandles(*view);
  Dragging = false;
  NotifySelectionMoved(true);
  RequestOptimizeNets();
  ApplicationHook().SelectToolFinished();
}

void TAfxSelectTool::MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                             int y)
{
  if (!view) return;
  // This test precedes the one for the left button, so releasing any button ends a node drag.
  // DragNode has already made the changes, and ApplyDrag is not needed.
  if (NodeDragHeld()) {
    view->GetFirstSelected()->EndNodeDrag(HandleCode, view);
    Dragging = false;
    State = Idle;
    RequestOptimizeNets();
    ApplicationHook().SelectToolFinished();
    return;
  }
  if (button != mbLeft) return;
  if (State == Lasso) {
    DrawRubberBandRect(view->GetCanvas(), LassoRect);
    view->SurfaceChanged();
    view->SelectInRect(view->ScreenToDoc(LassoRect), true);
  } else if ((State == Moving || State == Resizing) && Dragging) {
    ApplyDrag(view, x, y);
  }
  // The state is cleared before the hook and the editor are called, so neither finds a drag still
  // in progress.
  State = Idle;
  ApplicationHook().ObjectsMoved();
  if (EditPending) {
    EditPending = false;
    if (TAfxDocumentObj* o = ObjectUnderPointer(view, {x, y})) o->EditItem();
  }
  (void)shift;
}

} // namespace tsx
