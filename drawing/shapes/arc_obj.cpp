/*
 * Draws, stores, turns and node-edits a curve kept as two points relative to the bounds. Drawing
 * scales the points into the target rectangle, lets the derived class fill its figure and strokes
 * the curve on top. A node drag runs through BeginNodeDrag, DragNode and EndNodeDrag in that
 * order: it works on DragPoint, with feedback drawn and erased by the same inverting routine, and
 * writes StartPoint or EndPoint only at the end.
 */
#include "drawing/shapes/arc_obj.h"

#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <algorithm>
#include <utility>

namespace tsx {

namespace {
constexpr TRect Everywhere{-32768, -32768, 32767, 32767};

// Works in whatever units the rectangle has: with left 100 and right 300, x = 5000 gives 100 + 200
// * 5000 / 20000 = 150.
TPoint ToPixels(TPoint relative, const TRect& n)
{
  return {n.left + MulDiv(relative.x, n.right - n.left, ArcScale),
          n.top + MulDiv(relative.y, n.bottom - n.top, ArcScale)};
}

// A thin inverting pen: drawn twice, the lines are gone.
class TInvertingPen
{
public:
  explicit TInvertingPen(TCanvas& canvas) : canvas_(canvas), saved_(canvas.Pen())
  {
    canvas.SetPen(TPen{0, 0, psSolid, pmNot});
  }
  ~TInvertingPen() { canvas_.SetPen(saved_); }

private:
  TCanvas& canvas_;
  TPen saved_;
};
} // namespace

void MirrorArcPoints(TPoint& start, TPoint& end, bool mirrorX, bool mirrorY)
{
  for (TPoint* p : {&start, &end}) {
    if (mirrorX) p->x = ArcScale - p->x;
    if (mirrorY) p->y = ArcScale - p->y;
  }
  // Two mirrors make a half turn, which keeps the direction of travel, so nothing is exchanged
  // then. A mirror in x alone takes (5000, 5000) and (15000, 15000) to (15000, 5000) and (5000,
  // 15000), and the exchange makes (5000, 15000) the start.
  if (mirrorX != mirrorY) std::swap(start, end);
}

void TAfxArcShape::CreateArcShape(TPoint p1, TPoint p2)
{
  CreateShape(p1, p2);
  // Both points lie on the diagonal through the centre (10000, 10000). They give directions from
  // it and need not touch the ellipse.
  StartPoint = {5000, 5000};
  EndPoint = {15000, 15000};
  DragPoint = {};
}

void TAfxArcShape::Load(TStream& s)
{
  // The points follow the base record, start first; Store, StoreCopy and LoadCopy keep the same
  // order and must change together with this.
  TAfxDrawingObj::Load(s);
  StartPoint = ReadStreamPoint(s);
  EndPoint = ReadStreamPoint(s);
}

void TAfxArcShape::Store(TStream& s)
{
  TAfxDrawingObj::Store(s);
  WriteStreamPoint(s, StartPoint);
  WriteStreamPoint(s, EndPoint);
}

void TAfxArcShape::StoreCopy(TStream& s)
{
  TAfxDrawingObj::StoreCopy(s);
  WriteStreamPoint(s, StartPoint);
  WriteStreamPoint(s, EndPoint);
}

void TAfxArcShape::LoadCopy(TStream& s)
{
  TAfxDrawingObj::LoadCopy(s);
  StartPoint = ReadStreamPoint(s);
  EndPoint = ReadStreamPoint(s);
}

void TAfxArcShape::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r, int)
{
  // The rectangle is unnormalised while the tool drags the shape open to the left or the top.
  const TRect n = NormalizeRect(r);
  TPoint a = StartPoint, b = EndPoint;
  // Mirrors the local copies only: the stored points stay as they are while the rectangle is
  // turned over.
  MirrorArcPoints(a, b, r.right < r.left, r.bottom < r.top);
  a = ToPixels(a, n);
  b = ToPixels(b, n);
  const TRect box{n.left, n.top, n.right + 1, n.bottom + 1};
  const bool filled = BrushColour != clNone;
  if (filled) {
    // Filled without a pen, so in normal drawing the pie's radii or the chord's edge get no line;
    // the arc below strokes the curve alone.
    SetPenStyle(spsNone, canvas, view, mode);
    SetBrushStyle(BrushStyle, canvas, view, mode);
    SetBrushColor(BrushColour, canvas, view, mode);
    DrawFilled(canvas, box, a, b);
    // In outline drawing the filled figure is the outline.
    if (mode != dmNormal) return;
  }
  SetBrushColor(clNone, canvas, view, mode);
  SetShapePen(canvas, view, mode);
  canvas.Arc(box.left, box.top, box.right, box.bottom, a.x, a.y, b.x, b.y);
}

void TAfxArcObj::DrawFilled(TCanvas& canvas, const TRect& r, TPoint a, TPoint b)
{
  canvas.Pie(r.left, r.top, r.right, r.bottom, a.x, a.y, b.x, b.y);
}

void TAfxChordObj::DrawFilled(TCanvas& canvas, const TRect& r, TPoint a, TPoint b)
{
  canvas.Chord(r.left, r.top, r.right, r.bottom, a.x, a.y, b.x, b.y);
}

void TAfxArcShape::DrawSelection(TCanvas& canvas, TAfxDocumentView* view, TPoint offset)
{
  TAfxDrawingObj::DrawSelection(canvas, view, offset);
  if (!view) return;
  const TPoint centre{Bounds.left + (Bounds.right - Bounds.left) / 2,
                      Bounds.top + (Bounds.bottom - Bounds.top) / 2};
  auto screen = [&](TPoint p) {
    const TPoint s = view->DocToScreen(p);
    return TPoint{s.x + offset.x, s.y + offset.y};
  };
  const TPoint c = screen(centre);
  TInvertingPen pen(canvas);
  for (THandleCode h : {THandleCode(0), THandleCode(1)}) {
    const TPoint e = screen(GetHandlePoint(h));
    canvas.MoveTo(c.x, c.y);
    canvas.LineTo(e.x, e.y);
  }
}

THandleSet TAfxArcShape::GetHandles()
{
  THandleSet set{0, 1};
  const THandleSet box = BoxHandles();
  set.insert(set.end(), box.begin(), box.end());
  return set;
}

TPoint TAfxArcShape::RelativeToDocument(TPoint relative) const
{
  return ToPixels(relative, Bounds);
}

// Reverses RelativeToDocument: with left 100 and right 300, x = 150 gives 50 * 20000 / 200 = 5000,
// while 350 gives 25000 and is clamped to 20000.
TPoint TAfxArcShape::DocumentToRelative(TPoint p) const
{
  const int w = Bounds.right - Bounds.left, h = Bounds.bottom - Bounds.top;
  // A shape without width or height has no direction to offer: its middle stands in.
  const int x = w == 0 ? ArcScale / 2 : MulDiv(p.x - Bounds.left, ArcScale, w);
  const int y = h == 0 ? ArcScale / 2 : MulDiv(p.y - Bounds.top, ArcScale, h);
  return {std::clamp(x, 0, ArcScale), std::clamp(y, 0, ArcScale)};
}

TPoint TAfxArcShape::GetHandlePoint(THandleCode code)
{
  if (code == 0) return RelativeToDocument(StartPoint);
  if (code == 1) return RelativeToDocument(EndPoint);
  return TAfxDrawingObj::GetHandlePoint(code);
}

std::string TAfxArcShape::GetHandleName(THandleCode code)
{
  if (code == 0) return std::string(ShapeWord()) + " start";
  if (code == 1) return std::string(ShapeWord()) + " end";
  return TAfxDrawingObj::GetHandleName(code);
}

int TAfxArcShape::GetHandleCursor(THandleCode code)
{
  return IsNodeHandle(code) ? NodeHandleCursor : TAfxDrawingObj::GetHandleCursor(code);
}

// Takes the dragged end from DragPoint and the other from its field. The pen inverts, so a second
// call with the same code and an unchanged DragPoint erases the first.
void TAfxArcShape::DrawNodeFeedback(THandleCode code, TAfxDocumentView& view)
{
  TCanvas& canvas = view.GetCanvas();
  const TPoint a = code == 0 ? DragPoint : StartPoint;
  const TPoint b = code == 1 ? DragPoint : EndPoint;
  const TRect screen = view.DocToScreen(Bounds);
  const TPoint c = view.DocToScreen(TPoint{Bounds.left + (Bounds.right - Bounds.left) / 2,
                                           Bounds.top + (Bounds.bottom - Bounds.top) / 2});
  const TPoint pa = view.DocToScreen(RelativeToDocument(a));
  const TPoint pb = view.DocToScreen(RelativeToDocument(b));
  TInvertingPen pen(canvas);
  canvas.MoveTo(c.x, c.y);
  canvas.LineTo(pa.x, pa.y);
  canvas.MoveTo(c.x, c.y);
  canvas.LineTo(pb.x, pb.y);
  canvas.Arc(screen.left, screen.top, screen.right + 1, screen.bottom + 1, pa.x, pa.y, pb.x, pb.y);
  view.SurfaceChanged();
}

void TAfxArcShape::BeginNodeDrag(THandleCode code, TAfxDocumentView* view)
{
  if (!view) return;
  // Stored before either point changes, so that the undo step can hold the old ones.
  StoreUndo(Document, "Edit " + GetKindName());
  view->PaintSelection(view->GetCanvas(), Everywhere, {0, 0});
  // The press was on the handle: the drag starts from the handle's own point.
  DragPoint = code == 0 ? StartPoint : EndPoint;
  DrawNodeFeedback(code, *view);
}

void TAfxArcShape::DragNode(THandleCode code, TPoint p, TAfxDocumentView* view)
{
  if (!view) return;
  const TPoint next = DocumentToRelative(p);
  if (next == DragPoint) return;
  // Erase at the old DragPoint, then move it, then draw: moving it first would leave the old lines
  // on the canvas.
  DrawNodeFeedback(code, *view);
  DragPoint = next;
  DrawNodeFeedback(code, *view);
}

void TAfxArcShape::EndNodeDrag(THandleCode code, TAfxDocumentView* view)
{
  if (view) DrawNodeFeedback(code, *view);
  (code == 0 ? StartPoint : EndPoint) = DragPoint;
  if (Document) Document->SetModified();
  Invalidate();
  if (view) {
    view->PaintSelection(view->GetCanvas(), Everywhere, {0, 0});
    view->SurfaceChanged();
  }
}

void TAfxArcShape::RotateLeft()
{
  // A quarter turn keeps the direction of travel, so start and end keep their roles. The middle of
  // the right side, (20000, 10000), goes to the top at (10000, 0).
  for (TPoint* p : {&StartPoint, &EndPoint})
    *p = {p->y, ArcScale - p->x};
  TAfxDrawingObj::RotateLeft();
}

void TAfxArcShape::RotateRight()
{
  // The opposite turn: (20000, 10000) goes to the bottom at (10000, 20000).
  for (TPoint* p : {&StartPoint, &EndPoint})
    *p = {ArcScale - p->y, p->x};
  TAfxDrawingObj::RotateRight();
}

void TAfxArcShape::Rotate180()
{
  for (TPoint* p : {&StartPoint, &EndPoint})
    *p = {ArcScale - p->x, ArcScale - p->y};
  TAfxDrawingObj::Rotate180();
}

void TAfxArcShape::Flip(bool flipX, bool flipY)
{
  // Unlike in Draw, the stored points themselves are changed.
  MirrorArcPoints(StartPoint, EndPoint, flipX, flipY);
  TAfxDrawingObj::Flip(flipX, flipY);
}

} // namespace tsx
