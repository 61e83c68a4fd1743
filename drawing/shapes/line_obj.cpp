/*
 * Keeps a line as its bounds, two flips and quarter turns, with no end points of its own.
 * StartsOnRight reduces the flips and turns to one choice of diagonal, and drawing, hit testing,
 * handles and dragging take the ends or the moving edges from it. A node drag runs BeginNodeDrag,
 * DragNode, EndNodeDrag on DragRect, whose edges may cross while the pointer moves. The last step
 * folds a crossing into the flips and writes normalised bounds back; until then Bounds keeps its
 * old value.
 */
#include "drawing/shapes/line_obj.h"

#include "framework/app/geometry_utils.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <cstdlib>

namespace tsx {

namespace {
constexpr TRect Everywhere{-32768, -32768, 32767, 32767};

void HideHandles(TAfxDocumentView& view)
{
  view.PaintSelection(view.GetCanvas(), Everywhere, {0, 0});
  view.SurfaceChanged();
}
} // namespace

// The start is taken at the top edge, so only its side has to be found. One flip changes the
// diagonal, two flips cancel, and an odd number of quarter turns changes it once more. FlipX alone
// with no turns gives right; FlipX with one quarter turn gives left again.
bool TAfxLineObj::StartsOnRight(bool fx, bool fy) const
{
  const bool oddTurns = (QuarterTurns & 1) != 0;
  return ((fx != FlipX) == (fy != FlipY)) ? oddTurns : !oddTurns;
}

TPoint LineStartPoint(const TAfxLineObj& line, const TRect& r, bool fx, bool fy)
{
  return line.StartsOnRight(fx, fy) ? TPoint{r.right, r.top} : TPoint{r.left, r.top};
}

TPoint LineEndPoint(const TAfxLineObj& line, const TRect& r, bool fx, bool fy)
{
  return line.StartsOnRight(fx, fy) ? TPoint{r.left, r.bottom} : TPoint{r.right, r.bottom};
}

void SnapNearlyEqualPoint(TPoint reference, TPoint& point)
{
  if (std::abs(point.x - reference.x) <= 1) point.x = reference.x;
  if (std::abs(point.y - reference.y) <= 1) point.y = reference.y;
}

void TAfxLineObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r, int)
{
  SetShapePen(canvas, view, mode);
  SetBrushStyle(bsSolid, canvas, view, mode);
  SetBrushColor(clNone, canvas, view, mode);
  const auto& ds = DrawingState();
  TRect screen = r;
  // Only a line drawn on screen at its own bounds is converted afresh from document units. When
  // printing, without a view, or under another clip rectangle, the caller's rectangle is used as
  // given.
  if (!ds.Printing && view && ds.ClipRect == Bounds) {
    // Corners a unit off the fine grid are pulled onto it, and a nearly vertical or horizontal
    // line is made exact, so that it does not show a one-pixel step.
    bool x1Kept = false, y1Kept = false, x2Kept = false, y2Kept = false;
    TPoint a = SnapPointToFineGridFlagged(Bounds.TopLeft(), x1Kept, y1Kept, *view);
    TPoint b = SnapPointToFineGridFlagged(Bounds.BottomRight(), x2Kept, y2Kept, *view);
    // The end whose flag is set gives its coordinate to the other, the first end winning when both
    // are set. With neither set, each end keeps its own snapped value.
    if (std::abs(Bounds.right - Bounds.left) <= 1) {
      if (x1Kept)
        b.x = a.x;
      else if (x2Kept)
        a.x = b.x;
    }
    if (std::abs(Bounds.bottom - Bounds.top) <= 1) {
      if (y1Kept)
        b.y = a.y;
      else if (y2Kept)
        a.y = b.y;
    }
    screen = view->DocToScreen(TRect{a.x, a.y, b.x, b.y});
  }
  TPoint start = LineStartPoint(*this, screen, false, false);
  TPoint end = LineEndPoint(*this, screen, false, false);
  if (view) {
    start = view->AdjustDrawPoint(start);
    end = view->AdjustDrawPoint(end);
  }
  // Conversion to the screen can leave the ends one unit apart again. The start stays put and the
  // end moves: x of 50 and 51 becomes a vertical line at 50.
  SnapNearlyEqualPoint(start, end);
  canvas.MoveTo(start.x, start.y);
  canvas.LineTo(end.x, end.y);
  // LineTo leaves out its end point; a thin solid line gets it back.
  const TPen& pen = canvas.Pen();
  if (!ds.Printing && (mode == dmNormal || mode == dmQuick) && pen.width <= 1 &&
      (pen.style == psSolid || pen.style == psInsideFrame))
    canvas.SetPixel(end.x, end.y, pen.color);
}

THandleCode TAfxLineObj::HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                                 int layer)
{
  if (handles) return TAfxDocumentObj::HitTest(p, r, view, handles, layer);
  const int zoom = view ? view->Zoom : 100;
  // Reach for a flat line. A zero pen gets 15 at zoom 100 and 10 at zoom 200, so it stays easy to
  // hit when zoomed out; a pen of width 4 gets 20.
  const int t = PenWidth == 0 ? MulDiv(10, 100, zoom) + 5 : MulDiv(PenWidth, 10, 2);
  const int m = GetLineWidth(view);
  // A rectangle without width or height has no diagonal to choose, so the grown box alone decides.
  if (r.left == r.right || r.top == r.bottom) {
    const bool hit =
        p.x >= r.left - t && p.x <= r.right + t && p.y >= r.top - t && p.y <= r.bottom + t;
    return hit ? HitInside : HitOutside;
  }
  const TPoint start = LineStartPoint(*this, r, false, false);
  TPoint end = LineEndPoint(*this, r, false, false);
  SnapNearlyEqualPoint(start, end);
  // The start may lie right of the end, so the box is normalised before it grows. It rejects far
  // points before the distance to the segment is worked out.
  const TRect box = InflateRect(NormalizeRect(TRect{start.x, start.y, end.x, end.y}), m, m);
  if (p.x < box.left || p.x > box.right || p.y < box.top || p.y > box.bottom) return HitOutside;
  const int tolerance = (view ? view->DrawMode : 0) == 0 ? PenWidth : 1;
  return PointNearSegment(p, start, end, tolerance) ? HitInside : HitOutside;
}

TPoint TAfxLineObj::GetHandlePoint(THandleCode code)
{
  if (code == 0) return LineStartPoint(*this, Bounds, false, false);
  if (code == 1) return LineEndPoint(*this, Bounds, false, false);
  return {0, 0};
}

int TAfxLineObj::GetHandleCursor(THandleCode)
{
  return NodeHandleCursor;
}

// Never zero for a zero pen: width 0 gives 11 without a view. Width 7 gives (4 + 1) * 10 + 1 = 51,
// or 101 at zoom 200. HitTest uses the result as the margin of its box.
int TAfxLineObj::GetLineWidth(TAfxDocumentView* view)
{
  int w = (MulDiv(PenWidth, 4, 7) + 1) * 10;
  if (view) w = MulDiv(w, view->Zoom, 100);
  return w + 1;
}

// Undo is stored before anything changes. The outline drawn here is drawn again over the same
// rectangle to take it away, so DragRect must not change between the two drawings.
void TAfxLineObj::BeginNodeDrag(THandleCode, TAfxDocumentView* view)
{
  if (!view) return;
  StoreUndo(Document, "Edit Line");
  HideHandles(*view);
  DragRect = Bounds;
  DrawDragOutline(view->GetCanvas(), view, DragRect);
  view->SurfaceChanged();
}

void TAfxLineObj::DragNode(THandleCode code, TPoint p, TAfxDocumentView* view)
{
  if (!view) return;
  // The flips stay as they are during the drag, so each end keeps its own edges even after they
  // cross. With 10,10 to 50,40 starting at the left, moving end 1 to 5,60 leaves left at 10 and
  // right at 5.
  const bool right = StartsOnRight(false, false);
  TRect next = DragRect;
  if (code == 0) {
    (right ? next.right : next.left) = p.x;
    next.top = p.y;
  } else {
    (right ? next.left : next.right) = p.x;
    next.bottom = p.y;
  }
  if (!RectsDiffer(next, DragRect)) return;
  DrawDragOutline(view->GetCanvas(), view, DragRect);
  DragRect = next;
  DrawDragOutline(view->GetCanvas(), view, DragRect);
  view->SurfaceChanged();
}

void TAfxLineObj::EndNodeDrag(THandleCode, TAfxDocumentView* view)
{
  if (view) {
    DrawDragOutline(view->GetCanvas(), view, DragRect);
    view->SurfaceChanged();
  }
  // Crossing must be read before NormalizeRect removes it. In the example of DragNode, FlipX is
  // toggled and the bounds become 5,10 to 10,60, with the line now starting at the right.
  if (DragRect.right < DragRect.left) FlipX = !FlipX;
  if (DragRect.bottom < DragRect.top) FlipY = !FlipY;
  DragRect = NormalizeRect(DragRect);
  if (!Document) return;
  // Invalidated on both sides of the change, so that the old place and the new one are both
  // repainted.
  Invalidate();
  Bounds = DragRect;
  BoundsChanged();
  Document->SetModified();
  Invalidate();
}

} // namespace tsx
