// Handles, hit testing and the transforms of drawable objects: the box handles with their names,
// cursors and drag rules, quarter turns about a pivot, and mirroring.
#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/document_obj.h"
#include "framework/document/drawing_state.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <algorithm>

namespace tsx {

namespace {
// The direction is a step from the handle's point towards the inside of the box, added after
// conversion to the screen.
struct THandleInfo
{
  const char* name;
  int cursor;
  TPoint direction;
};
// Codes 203 to 214.
constexpr THandleInfo Handles[12] = {
    {"", 0, {0, 0}},
    {"", 0, {0, 0}},
    {"", 0, {0, 0}},
    {"", 0, {0, 0}},
    {"bottom-right", 1008, {-1, -1}},
    {"bottom", 1006, {0, -1}},
    {"bottom-left", 1009, {1, -1}},
    {"right", 1007, {-1, 0}},
    {"left", 1007, {1, 0}},
    {"top-right", 1009, {-1, 1}},
    {"top", 1006, {0, 1}},
    {"top-left", 1008, {1, 1}},
};
const THandleInfo* Info(THandleCode code)
{
  // Code 207 is entry 4. Codes outside the table give null, which the callers turn into an empty
  // name, a zero direction or cursor 0.
  return code >= 203 && code <= 214 ? &Handles[code - 203] : nullptr;
}

// Turns a point given in 20,000ths of the box clockwise, with y pointing down: after one turn
// (5000, 0) on the top edge becomes (20000, 5000) on the right edge.
TPoint Turn(TPoint f, int quarterTurns)
{
  switch (quarterTurns & 3) {
  case 1:
    return {20000 - f.y, f.x};
  case 2:
    return {20000 - f.x, 20000 - f.y};
  case 3:
    return {f.y, 20000 - f.x};
  default:
    return f;
  }
}
} // namespace

THandleSet BoxHandles()
{
  return {207, 208, 209, 210, 211, 212, 213, 214};
}

TPoint TAfxDocumentObj::GetHandlePoint(THandleCode code)
{
  const TRect& b = Bounds;
  const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  switch (code) {
  case 203:
    return {b.right, b.bottom};
  case 204:
    return {b.left, b.bottom};
  case 205:
    return {b.right, b.top};
  case 206:
    return {b.left, b.top};
  case 207:
    // Right and bottom handles lie one unit beyond the edge; their direction of -1 steps back from
    // there. Codes 203 to 206 are the plain corners.
    return {b.right + 1, b.bottom + 1};
  case 208:
    return {cx, b.bottom + 1};
  case 209:
    return {b.left, b.bottom + 1};
  case 210:
    return {b.right + 1, cy};
  case 211:
    return {b.left, cy};
  case 212:
    return {b.right + 1, b.top};
  case 213:
    return {cx, b.top};
  case 214:
    return {b.left, b.top};
  default:
    return b.TopLeft();
  }
}

std::string TAfxDocumentObj::GetHandleName(THandleCode code)
{
  const auto* i = Info(code);
  return i ? i->name : std::string();
}

TPoint TAfxDocumentObj::GetHandleDirection(THandleCode code)
{
  const auto* i = Info(code);
  return i ? i->direction : TPoint();
}

int TAfxDocumentObj::GetHandleCursor(THandleCode code)
{
  const auto* i = Info(code);
  return i ? i->cursor : 0;
}

TRect TAfxDocumentObj::GetHandleRect(THandleCode code, TAfxDocumentView* view)
{
  const TPoint p = view ? view->DocToScreen(GetHandlePoint(code)) : GetHandlePoint(code);
  const TPoint d = GetHandleDirection(code);
  // HandleSize is half the side: with 3, the rectangle reaches 3 to each side of its centre.
  // Without a view it is in document coordinates.
  const int h = DocState().HandleSize;
  return {p.x + d.x - h, p.y + d.y - h, p.x + d.x + h, p.y + d.y + h};
}

void TAfxDocumentObj::DrawHandle(THandleCode code, TCanvas& canvas, TAfxDocumentView* view,
                                 TPoint offset)
{
  TRect r = OffsetRect(GetHandleRect(code, view), offset.x, offset.y);
  canvas.InvertRect(r);
  // Inverting the inside a second time restores it, leaving a hollow frame.
  if (Locked || IsHandleHollow(code)) canvas.InvertRect(InflateRect(r, -1, -1));
}

void TAfxDocumentObj::DrawSelection(TCanvas& canvas, TAfxDocumentView* view, TPoint offset)
{
  const auto& ds = DrawingState();
  if (ds.RotatingObjects) return;
  THandleSet set = GetHandles();
  std::sort(set.begin(), set.end());
  // Duplicates must go: a handle inverted twice would disappear.
  set.erase(std::unique(set.begin(), set.end()), set.end());
  for (THandleCode code : set)
    if (code <= 214) DrawHandle(code, canvas, view, offset);
  if (ds.SelectionBorder && view) {
    // The border keeps clear of thick lines: a line width of 20 gives 8 + 2 = 10.
    const int grow = 8 + GetLineWidth(view) / 10;
    const TRect r = InflateRect(
        OffsetRect(NormalizeRect(view->DocToScreen(Bounds)), offset.x, offset.y), grow, grow);
    const int level = canvas.SaveDC();
    if (const QImage* pattern = ApplicationHook().GetPatternPicture())
      canvas.SetBrushPattern(*pattern);
    else
      canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(0x00FFFF00);
    const TPoint zero = view->DocToScreen(TPoint{0, 0});
    canvas.SetBrushOrigin(zero);
    // With XOR, drawing the same border again removes it.
    canvas.SetPenMode(pmXor);
    canvas.FrameRegion(r, 3, 3);
    canvas.RestoreDC(level);
  }
}

THandleCode TAfxDocumentObj::HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                                     int)
{
  if (handles) {
    THandleSet set = GetHandles();
    // Where handles overlap on a small box, the lowest code wins.
    std::sort(set.begin(), set.end());
    for (THandleCode code : set) {
      if (code > 214) continue;
      const TRect h = GetHandleRect(code, view);
      // Handle rectangles include all four edges.
      if (p.x >= h.left && p.x <= h.right && p.y >= h.top && p.y <= h.bottom) return code;
    }
    // A handle query never reports inside or outside, even when the point lies in the box.
    return HitNoHandle;
  }
  const int w = GetHitWidth(view);
  return PtInRect(InflateRect(r, w, w), p) ? HitInside : HitOutside;
}

// Moves only the edges that belong to the handle. The result is not normalised: dragging the right
// edge past the left one gives left greater than right.
TRect TAfxDocumentObj::GetDraggedBounds(THandleCode code, TPoint p)
{
  const TRect& b = Bounds;
  TRect r;
  switch (code) {
  case 207:
    r = {b.left, b.top, p.x, p.y};
    break;
  case 208:
    r = {b.left, b.top, b.right, p.y};
    break;
  case 209:
    r = {p.x, b.top, b.right, p.y};
    break;
  case 210:
    r = {b.left, b.top, p.x, b.bottom};
    break;
  case 211:
    r = {p.x, b.top, b.right, b.bottom};
    break;
  case 212:
    r = {b.left, p.y, p.x, b.bottom};
    break;
  case 213:
    r = {b.left, p.y, b.right, b.bottom};
    break;
  case 214:
    r = {p.x, p.y, b.right, b.bottom};
    break;
  default:
    r = b;
    break;
  }
  // A box dragged flat keeps a width and height of at least one unit.
  if (r.left == r.right) r.right += 1;
  if (r.top == r.bottom) r.bottom += 1;
  return r;
}

TPoint TAfxDocumentObj::MapToBounds(TPoint f, int xDenominator, int yDenominator)
{
  // A fraction of 10000 over 20000 in a box from 50 to 350 gives 50 + 150 = 200.
  return {Bounds.left + MulDiv(f.x, Bounds.Width(), xDenominator),
          Bounds.top + MulDiv(f.y, Bounds.Height(), yDenominator)};
}

TPoint TAfxDocumentObj::GetRotatedPivot()
{
  return Turn(GetPivot(), QuarterTurns);
}

TPoint TAfxDocumentObj::GetRotatedAnchorOffset()
{
  const TPoint a = Turn(GetAnchor(), QuarterTurns);
  // Bounds already has its turned size, so the turned fractions apply to it directly. The result
  // is relative to the top left corner.
  return {MulDiv(a.x, Bounds.Width(), 20000), MulDiv(a.y, Bounds.Height(), 20000)};
}

namespace {
// Turns the object by the quarter turns about its pivot, keeping the pivot in place.
void TurnBy(TAfxDocumentObj& o, int turns)
{
  const TRect old = o.Bounds;
  const int w = old.Width(), h = old.Height();
  const TPoint r = o.GetRotatedPivot();
  // The pivot must be worked out before QuarterTurns changes. A box 100 by 40 at (0, 0) with a
  // central pivot has it at (50, 20); one turn makes it 40 by 100, from (30, -30) to (70, 70).
  const TPoint pivot{old.left + MulDiv(r.x, w, 20000), old.top + MulDiv(r.y, h, 20000)};
  o.QuarterTurns = uint8_t((o.QuarterTurns + turns) & 3);
  const bool quarter = (turns & 1) != 0;
  const int nw = quarter ? h : w, nh = quarter ? w : h;
  const TPoint s = o.GetRotatedPivot();
  const TPoint off{MulDiv(s.x, nw, 20000), MulDiv(s.y, nh, 20000)};
  const TRect next = ClampRect(NormalizeRect(
      {pivot.x - off.x, pivot.y - off.y, pivot.x - off.x + nw, pivot.y - off.y + nh}));
  // A quarter turn exchanges the axes, so a horizontal flip becomes a vertical one; a half turn
  // leaves them.
  if (quarter) o.SwapFlips();
  if (!o.Document || !o.Page) {
    o.Bounds = next;
    return;
  }
  auto& ds = DrawingState();
  if (ds.HideHandlesWhileRotating) ds.RotatingObjects = true;
  try {
    // Invalidates the old place while Bounds still holds it. RotatingObjects is set only for this
    // call and cleared even when it throws.
    o.Invalidate();
  } catch (...) {
    ds.RotatingObjects = false;
    throw;
  }
  ds.RotatingObjects = false;
  o.Bounds = next;
  o.BoundsChanged();
  // For a group member, neither the modified mark nor the second invalidation happens here.
  if (!o.GroupMember) {
    o.Document->SetModified();
    o.Invalidate();
  }
}
} // namespace

void TAfxDocumentObj::RotateRight()
{
  TurnBy(*this, 1);
}
void TAfxDocumentObj::RotateLeft()
{
  TurnBy(*this, 3);
}
void TAfxDocumentObj::Rotate180()
{
  TurnBy(*this, 2);
}

void TAfxDocumentObj::SetRotation(int target)
{
  // Brings the difference into 0 to 3, since % keeps the sign: from 3 to 0 gives -3, then 1, a
  // single turn right.
  switch (((target - QuarterTurns) % 4 + 4) % 4) {
  case 1:
    RotateRight();
    break;
  case 2:
    Rotate180();
    break;
  case 3:
    RotateLeft();
    break;
  default:
    break;
  }
}

void TAfxDocumentObj::SwapFlips()
{
  std::swap(FlipX, FlipY);
}

void TAfxDocumentObj::Flip(bool flipX, bool flipY)
{
  if (flipX) FlipX = !FlipX;
  if (flipY) FlipY = !FlipY;
  // A group member only has its flags toggled.
  if (GroupMember) return;
  if (Document) Document->SetModified();
  Invalidate();
  // The bounds are unchanged, but objects tied to this one still hear of the flip.
  NotifyMoved(Bounds, Bounds, ActiveDocumentView());
}

void TAfxDocumentObj::RemoveFlips()
{
  // Flip toggles, so passing the flags that are set clears exactly those.
  if (FlipX || FlipY) Flip(FlipX, FlipY);
}

} // namespace tsx
