/*
 * Nodes have two forms, told apart by UnderConstruction: absolute document points while the
 * polygon is built or dragged, and offsets from the top-left of a reference frame otherwise.
 * UpdateBoundsFromNodes goes from the first to the second, MakeNodesAbsolute goes back. When
 * Bounds has another size than the frame, PlaceNode scales on the way out, and FitNodesToBounds
 * rewrites the nodes until both agree. Records carry no frame size, so storing needs that
 * agreement first. Turns and flips change the nodes before the base class changes the box.
 */
#include "drawing/shapes/polygon_obj.h"

#include "drawing/shapes/relative_frame.h"
#include "framework/app/afx_hook.h"
#include "framework/app/geometry_utils.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/document/undo_buffer.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tsx {

namespace {

TPoint SizeOf(const TRect& r)
{
  return {r.right - r.left, r.bottom - r.top};
}

// Nearly vertical and nearly horizontal edges are drawn straight.
void StraightenEdges(std::vector<TPoint>& points)
{
  // Neighbouring edges share a node, so one moved for an edge enters the next with its new value:
  // x of 10, 11, 12 becomes 10, 10, 12.
  for (size_t i = 1; i < points.size(); ++i) {
    TPoint& a = points[i - 1];
    TPoint& b = points[i];
    if (std::abs(a.x - b.x) <= 1) a.x = b.x = std::min(a.x, b.x);
    if (std::abs(a.y - b.y) <= 1) a.y = b.y = std::min(a.y, b.y);
  }
}

} // namespace

// For nodes in relative form only. A node at x 50 in a frame 100 wide lands at 300 when r runs
// from 200 to 400.
TPoint TAfxPolygonObj::PlaceNode(int i, const TRect& r) const
{
  return PlaceInFrame(Nodes[size_t(i)], r, ReferenceSize());
}

// The first two nodes are absolute, hence UnderConstruction. The 1 by 1 reference only holds the
// place until UpdateBoundsFromNodes measures the nodes, and it is never zero.
void TAfxPolygonObj::CreatePolygon(TPoint p1, TPoint p2)
{
  CreateShape(p1, p2);
  EditNodes = 1;
  Closed = 0;
  NodeCount = 0;
  UnderConstruction = 1;
  ReferenceWidth = ReferenceHeight = 1;
  AddNode(p1);
  AddNode(p2);
}

// Once the array is full a further node is dropped and the caller is not told.
void TAfxPolygonObj::AddNode(TPoint p)
{
  if (NodeCount < MaxPolygonNodes) Nodes[size_t(NodeCount++)] = ClampPoint(p);
}

// Expects absolute nodes; offsets would put the bounds near the document's origin. Nodes 100,200
// and 300,250 give bounds from 100,200 to 300,250, a reference of 200 by 50, and nodes 0,0 and
// 200,50.
void TAfxPolygonObj::UpdateBoundsFromNodes()
{
  // With no nodes there is nothing to measure, so Bounds keeps its value.
  if (NodeCount <= 0) {
    UnderConstruction = 0;
    return;
  }
  TRect box{Nodes[0], Nodes[0]};
  for (int i = 1; i < NodeCount; ++i) {
    const TPoint& p = Nodes[size_t(i)];
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
           std::max(box.bottom, p.y)};
  }
  // A flat polygon would have a reference side of zero, which scaling could not divide by. The box
  // grows only right or down, so the nodes stay where they are.
  if (box.right == box.left) box.right += FlatPolygonExtent;
  if (box.bottom == box.top) box.bottom += FlatPolygonExtent;
  // Nodes beyond the largest frame from the top-left corner are pulled in to its edge.
  box = LimitFrame(box, box);
  for (int i = 0; i < NodeCount; ++i) {
    TPoint& p = Nodes[size_t(i)];
    p = {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
  }
  // The sizes are kept in 16 bits, so the frame has to be limited before this point.
  ReferenceWidth = int16_t(box.Width());
  ReferenceHeight = int16_t(box.Height());
  for (int i = 0; i < NodeCount; ++i) {
    TPoint& p = Nodes[size_t(i)];
    p = {p.x - box.left, p.y - box.top};
  }
  UnderConstruction = 0;
  // A polygon on a page repaints both its old and its new place. A group member, or one not yet in
  // a document, only takes the new box.
  if (Document && Page && !GroupMember) {
    Invalidate();
    Bounds = box;
    Document->SetModified();
    Invalidate();
  } else {
    Bounds = box;
  }
}

void TAfxPolygonObj::MakeNodesAbsolute()
{
  // Nodes that are already absolute must not be placed a second time, which would shift and scale
  // them again.
  if (UnderConstruction) return;
  for (int i = 0; i < NodeCount; ++i)
    Nodes[size_t(i)] = PlaceNode(i, Bounds);
  UnderConstruction = 1;
}

void TAfxPolygonObj::SetClosed(bool closed)
{
  Closed = closed ? 1 : 0;
  if (Document && !GroupMember) Document->SetModified();
  Invalidate();
}

// Makes the reference equal to the size of Bounds. From 100 by 100 to 200 by 50, a node at 50,50
// becomes 100,25. A second call finds the sizes equal and returns, so calling it before each store
// costs nothing.
void TAfxPolygonObj::FitNodesToBounds()
{
  if (UnderConstruction) UpdateBoundsFromNodes();
  const TPoint size = SizeOf(Bounds);
  if (size == ReferenceSize()) return;
  ScaleToFrame(std::span<TPoint>(Nodes.data(), size_t(NodeCount)), ReferenceSize(), size);
  ReferenceWidth = int16_t(size.x);
  ReferenceHeight = int16_t(size.y);
}

void TAfxPolygonObj::SetBounds(const TRect& r, TAfxDocumentView* view)
{
  // The rectangle is limited before the base class takes it, so the new size still fits the 16-bit
  // reference. Absolute nodes do not follow the box and are left alone.
  TAfxDrawingObj::SetBounds(LimitFrame(r, Bounds), view);
  if (!UnderConstruction) FitNodesToBounds();
}

// --- Records ---

void TAfxPolygonObj::ReadNodes(TStream& s)
{
  EditNodes = ReadStreamByte(s) != 0;
  Closed = ReadStreamByte(s) != 0;
  // Read as a signed value, so a stored 0xFFFF becomes -1 and is refused by the check below.
  const int count = int16_t(ReadStreamWord(s));
  // The node array holds 200: a record that counts more (or fewer than none) is damaged.
  if (count < 0 || count > MaxPolygonNodes) throw EAfxFileLoadFailed();
  NodeCount = int16_t(count);
  for (int i = 0; i < count; ++i)
    Nodes[size_t(i)] = ReadStreamPoint(s);
  // The nodes of a wider frame cannot have been held: they were written wrapped.
  if (!FitsFrame(Bounds)) throw EAfxFileLoadFailed();
  // The frame comes from Bounds, so the base class must have read its part of the record before
  // ReadNodes runs.
  ReferenceWidth = int16_t(Bounds.Width());
  ReferenceHeight = int16_t(Bounds.Height());
  UnderConstruction = 0;
}

// The order and widths must match ReadNodes. Only the nodes in use are written, not the whole
// array.
void TAfxPolygonObj::WriteNodes(TStream& s)
{
  WriteStreamByte(s, EditNodes);
  WriteStreamByte(s, Closed);
  WriteStreamWord(s, uint16_t(NodeCount));
  for (int i = 0; i < NodeCount; ++i)
    WriteStreamPoint(s, Nodes[size_t(i)]);
}

void TAfxPolygonObj::Load(TStream& s)
{
  TAfxDrawingObj::Load(s);
  ReadNodes(s);
}

void TAfxPolygonObj::Store(TStream& s)
{
  // The reader takes the bounds as the nodes' frame.
  FitNodesToBounds();
  TAfxDrawingObj::Store(s);
  WriteNodes(s);
}

void TAfxPolygonObj::StoreCopy(TStream& s)
{
  // Copies are read back by ReadNodes too, so the nodes must fit the bounds here as in Store.
  FitNodesToBounds();
  TAfxDrawingObj::StoreCopy(s);
  WriteNodes(s);
}

void TAfxPolygonObj::LoadCopy(TStream& s)
{
  TAfxDrawingObj::LoadCopy(s);
  ReadNodes(s);
}

// --- Drawing ---

void TAfxPolygonObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                          int)
{
  if (NodeCount <= 0) return;
  const auto& ds = DrawingState();
  std::vector<TPoint> points;
  // One place more than the nodes, for the first point repeated when the polygon is closed.
  points.reserve(size_t(NodeCount) + 1);
  // True when the polygon is not drawn on screen at its own bounds and size; its nodes are then
  // scaled into r. Otherwise they are added to the clip rectangle's corner and snapped in document
  // units. A missing view makes this true, so the last branch below can use the view unchecked.
  const bool placed = ds.Printing || !view || view->PrintMode || ds.ClipRect != Bounds ||
                      SizeOf(Bounds) != ReferenceSize();
  for (int i = 0; i < NodeCount; ++i) {
    const TPoint& n = Nodes[size_t(i)];
    TPoint p;
    if (UnderConstruction)
      p = view ? view->AdjustDrawPoint(view->DocToScreen(n)) : n;
    else if (placed)
      p = view ? view->AdjustDrawPoint(PlaceNode(i, r)) : PlaceNode(i, r);
    else
      p = view->DocToScreen(
          SnapPointToFineGrid({ds.ClipRect.left + n.x, ds.ClipRect.top + n.y}, *view));
    points.push_back(p);
  }
  StraightenEdges(points);
  SetShapePen(canvas, view, mode);
  SetShapeBrush(canvas, view, mode);
  const int count = NodeCount;
  if (Closed) {
    // In normal mode the fill is drawn without a pen, and the style must be back before the
    // polyline draws the edges. A drag outline gets its edges from Polygon alone.
    const TPenStyle style = canvas.Pen().style;
    if (mode == dmNormal) canvas.SetPenStyle(psClear);
    // Repeated after straightening, so the closing edge ends exactly on the adjusted first point.
    points.push_back(points.front());
    canvas.Polygon(points);
    if (mode == dmNormal) canvas.SetPenStyle(style);
    // One polyline rather than a line per edge: the same pixels, drawn as one figure.
    if (mode != dmDragOutline)
      canvas.Polyline(std::span<const TPoint>(points.data(), size_t(count) + 1));
    return;
  }
  canvas.Polyline(std::span<const TPoint>(points.data(), size_t(count)));
  const TPen& pen = canvas.Pen();
  // LineTo leaves the end point out; a thin line gets it back.
  if (!ds.Printing && (mode == dmNormal || mode == dmQuick) && pen.width <= 1 &&
      (pen.style == psSolid || pen.style == psInsideFrame))
    canvas.SetPixel(points.back().x, points.back().y, pen.color);
}

// --- Hit testing and handles ---

THandleCode TAfxPolygonObj::HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                                    int layer)
{
  // Handles and filled closed polygons are left to the base class; from here on only the edges can
  // be hit.
  if (handles || (Closed && BrushColour != clNone))
    return TAfxDrawingObj::HitTest(p, r, view, handles, layer);
  if (NodeCount <= 0) return HitOutside;
  // At least 1, as the zoom is a divisor below.
  const int zoom = view ? std::max<int>(view->Zoom, 1) : 100;
  // Reach for vertical and horizontal edges: 10 + 5 + 1 = 16 for a zero pen at zoom 100, and 20 +
  // 1 = 21 for a pen of width 4.
  const int straight = (PenWidth == 0 ? MulDiv(10, 100, zoom) + 5 : MulDiv(PenWidth, 10, 2)) + 1;
  const int margin = GetHitWidth(view);
  const int tolerance = view && view->DrawMode != 0 ? 1 : std::max<int>(PenWidth, 1);
  std::vector<TPoint> nodes;
  nodes.reserve(size_t(NodeCount));
  for (int i = 0; i < NodeCount; ++i)
    nodes.push_back(view ? view->AdjustHitPoint(PlaceNode(i, r)) : PlaceNode(i, r));
  // Four nodes make four edges when closed, the modulo joining node 3 to node 0, and three when
  // open. A single open node has no edge and cannot be hit.
  const int edges = Closed ? NodeCount : NodeCount - 1;
  for (int i = 0; i < edges; ++i) {
    const TPoint a = nodes[size_t(i)];
    const TPoint b = nodes[size_t((i + 1) % NodeCount)];
    const TRect box = NormalizeRect(TRect{a, b});
    // For a straight edge the grown box is already the right shape. A sloping edge leaves most of
    // its box empty, so the distance to the segment is tested as well.
    if (a.x == b.x || a.y == b.y) {
      if (PtInRect(InflateRect(box, straight, straight), p)) return HitInside;
    } else if (PtInRect(InflateRect(box, margin, margin), p) &&
               PointNearSegment(p, a, b, tolerance)) {
      return HitInside;
    }
  }
  return HitOutside;
}

// Edges are tested by their boxes, from one node to the next, so a sloping edge counts when the
// selection touches only a corner of its box. The nodes are read in whichever form they have at
// the moment.
bool TAfxPolygonObj::IntersectsSelectRect(const TRect&, const TRect& other)
{
  if (NodeCount < 2) return false;
  auto at = [this](int i) { return UnderConstruction ? Nodes[size_t(i)] : PlaceNode(i, Bounds); };
  for (int i = 0; i + 1 < NodeCount; ++i)
    if (IntersectsRect(NormalizeRect(TRect{at(i), at(i + 1)}), other)) return true;
  return false;
}

THandleSet TAfxPolygonObj::GetHandles()
{
  THandleSet set;
  // A box no more than one unit wide or high gets no box handles, only those of its nodes. Node
  // handles use the node's index as their code.
  if (std::abs(Bounds.Width()) > 1 && std::abs(Bounds.Height()) > 1) set = BoxHandles();
  if (EditNodes)
    for (int i = 0; i < NodeCount; ++i)
      set.push_back(THandleCode(i));
  return set;
}

TPoint TAfxPolygonObj::GetHandlePoint(THandleCode code)
{
  // A code below NodeCount is taken as a node, whether or not EditNodes is set; the rest belong to
  // the base class.
  if (code < NodeCount) return UnderConstruction ? Nodes[code] : PlaceNode(code, Bounds);
  return TAfxDrawingObj::GetHandlePoint(code);
}

std::string TAfxPolygonObj::GetHandleName(THandleCode code)
{
  return code < NodeCount ? "polygon node" : TAfxDrawingObj::GetHandleName(code);
}

TPoint TAfxPolygonObj::GetHandleDirection(THandleCode code)
{
  const TPoint d = TAfxDrawingObj::GetHandleDirection(code);
  return {d.x * -8, d.y * -8};
}

int TAfxPolygonObj::GetHandleCursor(THandleCode code)
{
  return code < NodeCount ? NodeHandleCursor : TAfxDrawingObj::GetHandleCursor(code);
}

void TAfxPolygonObj::DrawNodeOutline(TAfxDocumentView& view)
{
  DrawDragOutline(view.GetCanvas(), &view, Bounds);
  view.SurfaceChanged();
}

void TAfxPolygonObj::BeginNodeDrag(THandleCode, TAfxDocumentView* view)
{
  if (!view) return;
  // Undo is stored while the nodes are still relative, since StoreCopy would turn absolute nodes
  // back and end the construction state.
  StoreUndo(Document, "Edit Polygon");
  view->DrawSelectionHandles();
  MakeNodesAbsolute();
  DrawNodeOutline(*view);
}

void TAfxPolygonObj::DragNode(THandleCode code, TPoint p, TAfxDocumentView* view)
{
  // Needs the absolute nodes made by BeginNodeDrag, as p is a document point. Bounds is not
  // updated while dragging.
  if (!view || code >= NodeCount || !UnderConstruction) return;
  const TPoint q = ClampPoint(p);
  if (q == Nodes[code]) return;
  // The old outline is drawn over before the node moves, because afterwards its shape could no
  // longer be repeated to remove it.
  DrawNodeOutline(*view);
  Nodes[code] = q;
  DrawNodeOutline(*view);
}

void TAfxPolygonObj::EndNodeDrag(THandleCode, TAfxDocumentView* view)
{
  // The last outline goes while the nodes are still absolute; the next call turns them into
  // offsets and sets the new bounds.
  if (view) DrawNodeOutline(*view);
  UpdateBoundsFromNodes();
  if (Document) Document->SetModified();
  Invalidate();
  if (view) view->DrawSelectionHandles();
}

void TAfxPolygonObj::EditItem()
{
  ApplicationHook().EditTextObject(this);
}

// Halved in whole numbers before scaling: a pen of 3 gives 10, or 20 at zoom 200, and a pen of 1
// gives 0.
int TAfxPolygonObj::GetLineWidth(TAfxDocumentView* view)
{
  const int w = (PenWidth / 2) * 10;
  return view ? MulDiv(w, view->Zoom, 100) : w;
}

// --- Transforms ---

void TAfxPolygonObj::TurnNodes(TFrameTurn turn)
{
  TurnInFrame(std::span<TPoint>(Nodes.data(), size_t(NodeCount)), ReferenceSize(), turn);
  // A half turn keeps width and height, so the reference stands.
  if (turn == TFrameTurn::Half) return;
  // Bounds must still have its size from before the turn, so this runs ahead of the base class.
  // Bounds of 200 by 50 give a reference of 50 by 200.
  const TPoint size = SizeOf(Bounds);
  ReferenceWidth = int16_t(size.y);
  ReferenceHeight = int16_t(size.x);
}

void TAfxPolygonObj::RotateLeft()
{
  // Nodes and reference turn first. Once the base class has turned the box, its size equals the
  // reference, and FitNodesToBounds has no reason to stretch the nodes.
  TurnNodes(TFrameTurn::Left);
  TAfxDrawingObj::RotateLeft();
}

void TAfxPolygonObj::RotateRight()
{
  TurnNodes(TFrameTurn::Right);
  TAfxDrawingObj::RotateRight();
}

void TAfxPolygonObj::Rotate180()
{
  TurnNodes(TFrameTurn::Half);
  TAfxDrawingObj::Rotate180();
}

void TAfxPolygonObj::Flip(bool flipX, bool flipY)
{
  // Mirroring happens inside the frame and leaves its size alone, so the reference needs no
  // change.
  MirrorInFrame(std::span<TPoint>(Nodes.data(), size_t(NodeCount)), ReferenceSize(), flipX, flipY);
  TAfxDrawingObj::Flip(flipX, flipY);
}

} // namespace tsx
