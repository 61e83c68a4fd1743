/*
 * Makes a TNodePath behave as a document object: storing, drawing, hit testing, node dragging and
 * turning. The nodes normally rest as offsets in the path's extent, and Bounds places them on the
 * page. A drag switches them to document points in BeginNodeDrag, moves one in DragNode, and
 * returns to offsets in EndNodeDrag through RecalcBounds, which also sets the new Bounds. Code
 * that reads positions therefore has to work in both states, and code that writes them must know
 * which one holds.
 */
#include "pcb/copper/node_path_obj.h"

#include "drawing/shapes/relative_frame.h"
#include "framework/app/geometry_utils.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "pcb/copper/track_node_commands.h"
#include "platform/canvas.h"
#include "platform/canvas_metafile.h"
#include "platform/muldiv.h"

#include <cstdlib>
#include <vector>

namespace tsx {

namespace {

// The polygon tool shows every node handle hollow while it is current.
constexpr int16_t PolygonToolId = -296;

// Without a view the zoom counts as 100 percent, so divisions by it still work.
int ZoomOf(const TAfxDocumentView* view)
{
  return view ? view->Zoom : 100;
}

uint8_t DrawModeOf(const TAfxDocumentView* view)
{
  return view ? view->DrawMode : dmNormal;
}

TRect SegmentBox(TPoint a, TPoint b)
{
  return NormalizeRect({a, b});
}

// Swaps in the stored form of a line: the reader takes the bounds (at least 1 x 1) as the nodes'
// extent. A line caught with document-point nodes (a save in the middle of an edit) has the
// rubber-band node left out and its nodes fitted, so that no file ever holds absolute nodes; one
// stretched or flattened since its nodes were fitted (a group's resize) has them scaled into its
// bounds, where they are drawn. Everything is put back afterwards.
class TStoredForm
{
public:
  explicit TStoredForm(TNodePathObj& t) : object_(t), path_(t.Path), bounds_(t.Bounds)
  {
    if (t.Path.NodesAbsolute) {
      active_ = true;
      // The rubber-band node goes first, because FitToNodes clears the flag and would otherwise
      // count the node in the box.
      if (t.Path.PendingLastNode && t.Path.NodeCount > 0) --t.Path.NodeCount;
      t.Bounds = t.Path.FitToNodes();
      return;
    }
    // Bounds and extent must agree in the record. With an extent of 100 x 50 and bounds of 200 x
    // 50, a node at (50,25) is written as (100,25).
    const TRect fitted = TNodePath::AtLeastOneUnit(t.Bounds);
    const TSize size{fitted.Width(), fitted.Height()};
    if (fitted == t.Bounds && size == t.Path.Extent) return;
    active_ = true;
    t.Bounds = fitted;
    t.Path.ScaleToExtent(size);
  }
  ~TStoredForm()
  {
    // The copies go back only if something was swapped. As this is a destructor, it also happens
    // when writing throws.
    if (!active_) return;
    object_.Path = path_;
    object_.Bounds = bounds_;
  }

private:
  TNodePathObj& object_;
  TNodePath path_;
  TRect bounds_;
  bool active_ = false;
};

} // namespace

void TNodePathObj::Load(TStream& s)
{
  TAfxDocumentObj::Load(s);
  // The base part is read first, since Path.Read checks Bounds and takes its size as the extent.
  Path.Read(s, Bounds, DrawingWidth, Width);
}

void TNodePathObj::Store(TStream& s)
{
  // Must stay alive until both writes are done: the base part and the nodes have to come from the
  // same swapped form.
  TStoredForm form(*this);
  TAfxDocumentObj::Store(s);
  Path.Write(s, DrawingWidth, Width);
}

void TNodePathObj::SetBounds(const TRect& r, TAfxDocumentView* view)
{
  // However far a group shrinks or stretches the line, it stays as the reader takes it.
  TAfxDocumentObj::SetBounds(TNodePath::AtLeastOneUnit(LimitFrame(r, Bounds)), view);
}

void TNodePathObj::StoreCopy(TStream& s)
{
  TStoredForm form(*this);
  TAfxDocumentObj::StoreCopy(s);
  Path.Write(s, DrawingWidth, Width);
}

void TNodePathObj::LoadCopy(TStream& s)
{
  TAfxDocumentObj::LoadCopy(s);
  Path.Read(s, Bounds, DrawingWidth, Width);
  NodesChanged();
}

void TNodePathObj::SetDrawingPen(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, int layer)
{
  // A layer outside the table, or no view, gives colour 0 instead of an index past the end.
  const TColor colour =
      view && layer >= 0 && layer < LayerCount ? view->LayerColours[size_t(layer)] : 0;
  SetPenColor(colour, canvas, view, mode);
  SetPenWidth(DrawingWidth, canvas, view, mode);
  SetPenStyle(psInsideFrame, canvas, view, mode);
  SetBrushStyle(bsSolid, canvas, view, mode);
  SetBrushColor(clNone, canvas, view, mode);
}

void TNodePathObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                        int layer)
{
  const int n = Path.PendingLastNode ? Path.NodeCount - 1 : Path.NodeCount;
  if (n <= 0) return;
  const auto& ds = DrawingState();
  const bool metafile = dynamic_cast<TMetafileCanvas*>(&canvas) != nullptr;
  // Scaled straight into the screen rectangle when printing, into a picture, or when the view
  // draws the track somewhere else than its bounds (a drag outline); otherwise through the view
  // so that nodes sit on the fine grid.
  const bool scaled = !view || ds.Printing || metafile || ds.ClipRect != Bounds;
  std::vector<TPoint> points(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const TPoint node = Path.Nodes[size_t(i)];
    if (Path.NodesAbsolute && view) {
      points[size_t(i)] = view->DocToScreen(SnapPointToFineGrid(node, *view));
    } else if (scaled || Path.NodesAbsolute) {
      // An offset of 50 in an extent 100 wide, drawn into a rectangle 200 wide whose left is 10,
      // lands at 110.
      points[size_t(i)] = {MulDiv(node.x, r.Width(), Path.Extent.cx) + r.left,
                           MulDiv(node.y, r.Height(), Path.Extent.cy) + r.top};
    } else {
      const TPoint doc = ds.ClipRect.TopLeft() + node;
      // Snapping is done in document units, before the conversion to pixels.
      points[size_t(i)] = view->DocToScreen(SnapPointToFineGrid(doc, *view));
    }
  }
  // Works on the local screen points, so drawing never alters the stored nodes. Each segment's end
  // is the next one's start, so the order along the path matters.
  for (int i = 0; i + 1 < n; ++i)
    StraightenSegment(points[size_t(i)], points[size_t(i + 1)], false, view);
  SetDrawingPen(canvas, view, mode, layer);
  DrawPolyline(points.data(), n, canvas);
  // A polyline leaves out its end pixel; a thin track shows it.
  const TPen& pen = canvas.Pen();
  if (!ds.Printing && (mode == dmNormal || mode == dmQuick) && pen.width <= 1 &&
      (pen.style == psSolid || pen.style == psInsideFrame))
    canvas.SetPixel(points.back().x, points.back().y, pen.color);
}

THandleCode TNodePathObj::HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                                  int layer)
{
  if (handles) return TAfxDocumentObj::HitTest(p, r, view, handles, layer);
  const int zoom = ZoomOf(view);
  const bool normal = DrawModeOf(view) == dmNormal;
  int ta;
  // The reach for level and upright segments. Width 0 gives 16 at 100 percent zoom and 11 at 200
  // percent; width 4 gives 21 at any zoom.
  if (normal)
    ta = (DrawingWidth == 0 ? MulDiv(10, 100, zoom) + 5 : MulDiv(DrawingWidth, 10, 2)) + 1;
  else
    ta = MulDiv(10, 100, zoom) + AxisHitSlack();
  const int td = GetHitWidth(view);
  const int tl = normal ? (DrawingWidth == 0 ? 1 : DrawingWidth) : 1;
  for (int i = 0; i + 1 < Path.NodeCount; ++i) {
    TPoint a = Path.NodeIn(r, i), b = Path.NodeIn(r, i + 1);
    StraightenSegment(a, b, false, view);
    const TRect box = SegmentBox(a, b);
    // Boxes include their far edges: a point on the end of a segment hits it.
    auto inside = [&](int grow) {
      return p.x >= box.left - grow && p.x <= box.right + grow && p.y >= box.top - grow &&
             p.y <= box.bottom + grow;
    };
    // The box of a level or upright segment is the segment itself, so growing it is test enough. A
    // slanted one has a box that covers much empty space, so there the box is only a quick
    // rejection and the distance to the line decides.
    if (a.x == b.x || a.y == b.y) {
      if (inside(ta)) return HitInside;
    } else if (inside(td) && PointNearSegment(p, a, b, tl)) {
      return HitInside;
    }
  }
  return HitOutside;
}

bool TNodePathObj::IntersectsSelectRect(const TRect& r, const TRect& other)
{
  // Compares boxes, not lines: a slanted segment counts as met when the rectangle touches only an
  // empty corner of its box.
  for (int i = 0; i + 1 < Path.NodeCount; ++i)
    if (IntersectsRect(SegmentBox(Path.NodeIn(r, i), Path.NodeIn(r, i + 1)), other)) return true;
  return false;
}

THandleSet TNodePathObj::GetHandles()
{
  THandleSet set;
  // The handle code is the node's index, which the drag methods rely on when they use it to
  // address Path.Nodes.
  for (int i = 0; i < Path.NodeCount; ++i)
    set.push_back(THandleCode(i));
  return set;
}

TPoint TNodePathObj::GetHandlePoint(THandleCode code)
{
  if (code < Path.NodeCount) return NodePosition(code);
  return TAfxDocumentObj::GetHandlePoint(code);
}

TPoint TNodePathObj::GetHandleDirection(THandleCode code)
{
  const TPoint d = TAfxDocumentObj::GetHandleDirection(code);
  return {d.x * -4, d.y * -4};
}

int TNodePathObj::GetHandleCursor(THandleCode code)
{
  return code < Path.NodeCount ? PathNodeCursor : TAfxDocumentObj::GetHandleCursor(code);
}

bool TNodePathObj::IsHandleHollow(THandleCode)
{
  return CurrentToolId == PolygonToolId;
}

void TNodePathObj::BeginNodeDrag(THandleCode code, TAfxDocumentView* view)
{
  // The undo step comes before the nodes are made absolute, so it is taken from the path as it was
  // before the drag.
  StoreUndo(Document, "Edit " + GetKindName());
  if (view) view->DrawSelectionHandles(); // erases them (XOR)
  // With document points one node can move without the rest being rescaled. The first outline is
  // drawn after this, in the form that DragNode erases.
  MakeNodesAbsolute();
  if (view) DrawDragOutline(view->GetCanvas(), view, Bounds);
  Path.ActiveNode = code;
}

void TNodePathObj::DragNode(THandleCode code, TPoint p, TAfxDocumentView* view)
{
  // The range check protects the array access after it; an unmoved node skips the erase and
  // redraw.
  if (code >= Path.NodeCount || Path.Nodes[code] == p) return;
  if (view) DrawDragOutline(view->GetCanvas(), view, Bounds);
  // Bounds is left as it was during the drag; only EndNodeDrag fits it to the nodes again.
  Path.Nodes[code] = p;
  if (view) {
    DrawDragOutline(view->GetCanvas(), view, Bounds);
    view->SurfaceChanged();
  }
}

void TNodePathObj::EndNodeDrag(THandleCode, TAfxDocumentView* view)
{
  // The marker, 216, lies above the highest node index, 199, so it matches no node in
  // SnapToNearPoint.
  Path.ActiveNode = NoActiveNode;
  // Erases the last outline while nodes and bounds are still those it was drawn with.
  if (view) DrawDragOutline(view->GetCanvas(), view, Bounds);
  RecalcBounds(view, true, 0);
  // RecalcBounds returns before its own SetModified when the object has no page, so the document
  // is marked here as well.
  if (Document) Document->SetModified();
  if (view) view->DrawSelectionHandles();
}

int TNodePathObj::GetLineWidth(TAfxDocumentView* view)
{
  // Width 4 gives (4 / 2 + 1) * 10 = 30, and 16 in a view at 50 percent zoom. Width 0 still gives
  // 10, so a hairline keeps some margin.
  const int w = (DrawingWidth / 2 + 1) * 10;
  return view ? MulDiv(w, view->Zoom, 100) + 1 : w;
}

bool TNodePathObj::SnapToNearPoint(TAfxDocumentView* view, TPoint& p, int, std::string&, int)
{
  if (!view) return false;
  // The reach shrinks as the zoom grows, but not below 40: width 9 gives 50 at 100 percent and 45
  // at 200 percent.
  const int tolerance = MulDiv(DrawingWidth + 1, 100, view->Zoom) + 40;
  for (int i = 0; i < Path.NodeCount; ++i) {
    // The node being dragged must not attract itself.
    if (i == Path.ActiveNode) continue;
    const TPoint n =
        SnapsNodesToFineGrid() ? SnapPointToFineGrid(NodePosition(i), *view) : NodePosition(i);
    // The first node within reach in path order wins, even if a later one is nearer; p stays
    // unchanged when none is.
    if (std::abs(n.x - p.x) <= tolerance && std::abs(n.y - p.y) <= tolerance) {
      p = n;
      return true;
    }
  }
  return false;
}

void TNodePathObj::RotateLeft()
{
  // The path turns inside its own extent and the base class handles the object. In an extent of
  // 100 x 40, a node at (10,5) goes to (5,90) and the extent becomes 40 x 100. NodesChanged
  // follows once both are done.
  Path.TurnLeft();
  TAfxDocumentObj::RotateLeft();
  NodesChanged();
}

void TNodePathObj::RotateRight()
{
  Path.TurnRight();
  TAfxDocumentObj::RotateRight();
  NodesChanged();
}

void TNodePathObj::Rotate180()
{
  Path.TurnHalf();
  TAfxDocumentObj::Rotate180();
  NodesChanged();
}

void TNodePathObj::Flip(bool flipX, bool flipY)
{
  Path.Mirror(flipX, flipY);
  TAfxDocumentObj::Flip(flipX, flipY);
  NodesChanged();
}

void TNodePathObj::SetReferenceRect(const TRect& r)
{
  TAfxDocumentObj::SetReferenceRect(r);
  Path.CacheIn(r);
  NodesChanged();
}

void TNodePathObj::EditItem()
{
  AddNodeAtPointer(*this);
}

// Needs absolute nodes, because FitToNodes reads them as document points: (100,100) and (140,120)
// give those corners as Bounds and the offsets (0,0) and (40,20). When whole is false, only the
// segments beside the given node are repainted.
void TNodePathObj::RecalcBounds(TAfxDocumentView* view, bool whole, int node)
{
  for (int i = 0; i + 1 < Path.NodeCount; ++i)
    StraightenSegment(Path.Nodes[size_t(i)], Path.Nodes[size_t(i + 1)], true, view);
  const bool inDocument = Document && Page;
  if (inDocument) {
    // Invalidated before the fit and again after it, so that the old and the new area are both
    // repainted.
    if (whole)
      Invalidate();
    else
      InvalidateSegments(node);
  }
  const TRect box = Path.FitToNodes();
  Bounds = box;
  // An object outside a document or page is still fitted, but nothing is notified or repainted.
  if (!inDocument) return;
  BoundsChanged();
  Document->SetModified();
  // Fitting keeps every node's document position, so the same segments are invalid again.
  if (whole)
    Invalidate();
  else
    InvalidateSegments(node);
  NodesChanged();
}

void TNodePathObj::InvalidateSegments(int k)
{
  if (!Document || GroupMember) return;
  const int n = Path.NodeCount;
  // Covers the segments on either side of node k. With five nodes, k = 2 gives segments 1 and 2, k
  // = 0 only segment 0 and k = 4 only segment 3; a single node gives none.
  const int first = k > 0 ? k - 1 : k, last = k < n - 1 ? k + 1 : k;
  const int grow = DocState().HandleSize / 2 + 1 + 2;
  Document->ForEachView([&](TAfxDocumentView* view) {
    if (!view || !view->ViewPort) return;
    for (int i = first; i < last; ++i) {
      const int w = GetLineWidth(view);
      const TRect box = InflateRect(SegmentBox(NodePosition(i), NodePosition(i + 1)), w, w);
      // The line width is added in document units before the conversion, the room for the handles
      // in pixels after it.
      view->InvalidateScreenRect(InflateRect(NormalizeRect(view->DocToScreen(box)), grow, grow));
    }
  });
}

// Finds the segment under p by a box test followed by the distance to the line; the first match in
// path order wins. A result of 0 means the first segment or no match at all, so it does not prove
// a hit.
int TNodePathObj::SegmentAt(TPoint p, TAfxDocumentView* view)
{
  const int tolerance = DrawModeOf(view) == dmNormal ? (DrawingWidth == 0 ? 1 : DrawingWidth) : 1;
  for (int i = 0; i + 1 < Path.NodeCount; ++i) {
    const TPoint a = NodePosition(i), b = NodePosition(i + 1);
    const int w = GetLineWidth(view);
    const TRect box = InflateRect(SegmentBox(a, b), w, w);
    if (p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom &&
        PointNearSegment(p, a, b, tolerance))
      return i;
  }
  return 0;
}

} // namespace tsx
