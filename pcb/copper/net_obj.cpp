/*
 * Keeps a net connection as a rectangle plus two flips and quarter turns, from which IsRising
 * tells which diagonal the line follows. Drawing, handles, hit tests and node drags all get their
 * end points from that one answer, so a change to it affects them together. A node drag works on
 * DragRect and leaves Bounds alone until EndNodeDrag. Changes of bounds are reported to the net
 * display service when the net has a document.
 */
#include "pcb/copper/net_obj.h"

#include "framework/app/geometry_utils.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "pcb/copper/net_display_service.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <cstdlib>

namespace tsx {

namespace {
constexpr TColor White = 0x00FFFFFF;

void ReadBody(TStream& s, TNetObj& net)
{
  net.Routed = ReadStreamByte(s) != 0;
  net.Priority = int16_t(ReadStreamWord(s));
  net.ZeroByte = ReadStreamByte(s);
}
} // namespace

// The flips record which way b lies from a, as an ordered rectangle cannot. From (10,50) to
// (40,20) only FlipY is set, so the net is rising and runs between the top right (40,20) and the
// bottom left (10,50).
std::unique_ptr<TNetObj> CreateNetBetween(TPoint a, TPoint b)
{
  auto net = std::make_unique<TNetObj>();
  net->CreateRect({a.x, a.y, b.x, b.y});
  net->FlipX = b.x < a.x;
  net->FlipY = b.y < a.y;
  net->Layer = NetLayer;
  net->RouteAutomatically = true;
  return net;
}

// With no flip or both, the line falls from top left to bottom right; a single flip makes it rise.
// An odd number of quarter turns swaps the two cases, and the extra flips count as if added to the
// stored ones.
bool TNetObj::IsRising(bool extraFlipX, bool extraFlipY) const
{
  const bool d = (extraFlipX != FlipX) == (extraFlipY != FlipY);
  const bool odd = (QuarterTurns & 1) != 0;
  return d ? odd : !odd;
}

// The start is the upper end of the ordered rectangle, whichever end the net was created from.
TPoint NetStartPoint(const TRect& r, bool extraFlipX, bool extraFlipY, const TNetObj& net)
{
  return {net.IsRising(extraFlipX, extraFlipY) ? r.right : r.left, r.top};
}

TPoint NetEndPoint(const TRect& r, bool extraFlipX, bool extraFlipY, const TNetObj& net)
{
  return {net.IsRising(extraFlipX, extraFlipY) ? r.left : r.right, r.bottom};
}

// Removes a skew of one unit, so ends at x = 100 and x = 101 give a straight vertical line.
void AlignNetEnds(TPoint a, TPoint& b)
{
  if (std::abs(b.x - a.x) <= 1) b.x = a.x;
  if (std::abs(b.y - a.y) <= 1) b.y = a.y;
}

void PaintNetInColour(TAfxDocumentView& view, TColor colour, TNetObj& net)
{
  struct TRestore
  {
    TAfxDocumentView& view;
    TColor saved;
    // Restoring in a destructor puts the layer colour back even if Redraw throws; otherwise every
    // net in the view would keep the temporary colour.
    ~TRestore() { view.LayerColours[size_t(NetLayer)] = saved; }
  } restore{view, view.LayerColours[size_t(NetLayer)]};
  view.LayerColours[size_t(NetLayer)] = colour;
  net.Redraw();
}

void TNetObj::Load(TStream& s)
{
  TAfxDocumentObj::Load(s);
  ReadBody(s, *this);
  const uint16_t version = ReadStreamWord(s);
  // A record newer than this code knows is refused, since its length cannot be known. A version 0
  // record has no flag byte, so reading one would eat into the next object's data.
  if (version > NetRecordVersion) throw EAbort();
  RouteAutomatically = version == 1 ? ReadStreamByte(s) != 0 : false;
}

void TNetObj::Store(TStream& s)
{
  TAfxDocumentObj::Store(s);
  WriteStreamByte(s, Routed);
  WriteStreamWord(s, uint16_t(Priority));
  WriteStreamByte(s, ZeroByte);
  // The version goes before the flag because Load uses it to decide whether the flag is there.
  WriteStreamWord(s, NetRecordVersion);
  WriteStreamByte(s, RouteAutomatically);
}

void TNetObj::StoreCopy(TStream& s)
{
  TAfxDocumentObj::StoreCopy(s);
  WriteStreamByte(s, Routed);
  WriteStreamWord(s, uint16_t(Priority));
  WriteStreamByte(s, ZeroByte);
  // Here the flag comes before the closing word, the reverse of Store, so the two formats cannot
  // be read by each other's loader. LoadCopy demands that the closing word is zero.
  WriteStreamByte(s, RouteAutomatically);
  WriteStreamWord(s, 0);
}

void TNetObj::LoadCopy(TStream& s)
{
  TAfxDocumentObj::LoadCopy(s);
  ReadBody(s, *this);
  RouteAutomatically = ReadStreamByte(s) != 0;
  if (ReadStreamWord(s) != 0) throw EAbort();
}

void TNetObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r, int)
{
  SetPenColor(view ? view->LayerColours[size_t(NetLayer)] : 0, canvas, view, mode);
  SetPenWidth(0, canvas, view, mode);
  SetPenStyle(psSolid, canvas, view, mode);
  SetBrushColor(White, canvas, view, mode);
  const TPoint start = NetStartPoint(r, false, false, *this);
  TPoint end = NetEndPoint(r, false, false, *this);
  // HitTest aligns the ends in the same way, so the line tested is the line drawn.
  AlignNetEnds(start, end);
  canvas.MoveTo(start.x, start.y);
  canvas.LineTo(end.x, end.y);
}

void TNetObj::SetBounds(const TRect& r, TAfxDocumentView* view)
{
  TAfxDocumentObj::SetBounds(r, view);
  // A net not yet in a document has nothing to mark as changed.
  if (Document) NetDisplayService().NetsChanged(*Document);
}

TPoint TNetObj::GetHandlePoint(THandleCode code)
{
  if (code == 0) return NetStartPoint(Bounds, false, false, *this);
  if (code == 1) return NetEndPoint(Bounds, false, false, *this);
  return TAfxDocumentObj::GetHandlePoint(code);
}

int TNetObj::GetLineWidth(TAfxDocumentView* view)
{
  // The width grows with the zoom: 11 at 100, 21 at 200 and 6 at 50.
  return (view ? MulDiv(10, view->Zoom, 100) : 10) + 1;
}

THandleCode TNetObj::HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                             int layer)
{
  // Without a view there is no way to ask whether routed nets are shown, so a routed net cannot be
  // hit.
  if (Routed && !(view && NetDisplayService().ShowsRoutedNets(*view))) return HitOutside;
  if (handles) return TAfxDocumentObj::HitTest(p, r, view, handles, layer);
  const int zoom = view ? view->Zoom : 100;
  auto within = [&p](const TRect& box, int grow) {
    return p.x >= box.left - grow && p.x <= box.right + grow && p.y >= box.top - grow &&
           p.y <= box.bottom + grow;
  };
  // A flat net has no area, so its box is widened instead. The margin shrinks as the zoom grows:
  // 25 at 50, 15 at 100 and 10 at 200.
  if (Bounds.Width() == 0 || Bounds.Height() == 0)
    return within(NormalizeRect(Bounds), MulDiv(10, 100, zoom) + 5) ? HitInside : HitOutside;
  const TPoint start = NetStartPoint(Bounds, false, false, *this);
  TPoint end = NetEndPoint(Bounds, false, false, *this);
  AlignNetEnds(start, end);
  return within(NormalizeRect({start, end}), GetLineWidth(view)) &&
                 PointNearSegment(p, start, end, 1)
             ? HitInside
             : HitOutside;
}

void TNetObj::BeginNodeDrag(THandleCode, TAfxDocumentView* view)
{
  // Stored before anything changes, so that undo brings back the old ends and flips.
  StoreUndo(Document, "Edit Net");
  DragRect = Bounds;
  if (!view) return;
  view->DrawSelectionHandles(); // erases them (XOR)
  DrawDragOutline(view->GetCanvas(), view, DragRect);
  view->SurfaceChanged();
}

void TNetObj::DragNode(THandleCode code, TPoint p, TAfxDocumentView* view)
{
  // Tells which x belongs to which end. The flips stay unchanged until the drag ends, so the
  // answer holds even while the rectangle is crossed.
  const bool rising = IsRising(false, false);
  TRect r = DragRect;
  if (code == 0) {
    (rising ? r.right : r.left) = p.x;
    r.top = p.y;
  } else {
    (rising ? r.left : r.right) = p.x;
    r.bottom = p.y;
  }
  if (r == DragRect) return;
  // Erases the outline at its old place, so it must come before DragRect takes the new value.
  if (view) DrawDragOutline(view->GetCanvas(), view, DragRect);
  DragRect = r;
  if (view) {
    DrawDragOutline(view->GetCanvas(), view, DragRect);
    view->SurfaceChanged();
  }
}

void TNetObj::EndNodeDrag(THandleCode, TAfxDocumentView* view)
{
  if (view) DrawDragOutline(view->GetCanvas(), view, DragRect);
  // An end dragged past the other crosses the rectangle, and ordering it alone would switch the
  // diagonal. For a net from (0,0) to (30,30) with its end moved to (-20,30), right is below left,
  // so FlipX toggles and the net now runs from the top right (0,0) to the bottom left (-20,30).
  if (DragRect.right < DragRect.left) FlipX = !FlipX;
  if (DragRect.bottom < DragRect.top) FlipY = !FlipY;
  DragRect = NormalizeRect(DragRect);
  if (Document && Page) {
    // Called before and after the bounds change, so that both the old and the new area are
    // repainted.
    Invalidate();
    Bounds = ClampRect(DragRect);
    BoundsChanged();
    Document->SetModified();
    Invalidate();
    NetDisplayService().NetsChanged(*Document);
  }
  if (view) view->DrawSelectionHandles();
}

void TNetObj::EditItem()
{
  NetDisplayService().ShowNetDialog();
}

bool TNetObj::IsHandleHollow(THandleCode code)
{
  return PcbDefaults().NetsLocked || TAfxDocumentObj::IsHandleHollow(code);
}

bool TNetObj::CanModify()
{
  return !PcbDefaults().NetsLocked;
}

void TNetObj::SetReferenceRect(const TRect& r)
{
  ReferenceStart = NetStartPoint(r, false, false, *this);
  ReferenceEnd = NetEndPoint(r, false, false, *this);
  // Copied before the alignment below, so the current ends keep the exact corners while the
  // reference ends lose a skew of one unit.
  CurrentStart = ReferenceStart;
  CurrentEnd = ReferenceEnd;
  AlignNetEnds(ReferenceStart, ReferenceEnd);
}

} // namespace tsx
