/*
 * Turns mouse presses, drags and releases into polygon objects, line by line or as one freehand
 * stroke. In the line tool a press adds a node, moves drag it and the release fixes it; the first
 * release hands the polygon to the page, and later presses extend that same object through a plain
 * pointer. The freehand tool keeps its polygon until the stroke ends and adds it whole. A second
 * identical draw erases the outline, so a move changes nodes between two draws. Nodes are absolute
 * during a drag and relative to the bounds after it.
 */
#include "drawing/shapes/polygon_tools.h"

#include "drawing/shapes/drawing_tool_display.h"
#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"

#include <cstdlib>

namespace tsx {

namespace {

constexpr const char* PolygonStartHint =
    "Click where the polygon line is to start then press and hold down the mouse button.";
constexpr const char* PolygonDragHint = "Move the mouse to adjust the position of the line.";
constexpr const char* PolygonCloseHint = "Release the mouse button here to close the polygon.";
constexpr const char* PolygonNextHint =
    "Click to start drawing another line.Press the right mouse button to finish drawing the "
    "polygon.";
constexpr const char* FreehandStartHint = "Click to start drawing a freehand line or shape.";
constexpr const char* FreehandDrawHint = "Release the mouse button to finish drawing.";
// Half the side of the box marking the first node while a line is dragged, in pixels.
constexpr int FirstNodeMark = 8;

// True for points at most one unit apart on each axis: (10,10) matches (11,9) but not (12,10).
bool Near(TPoint a, TPoint b)
{
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

bool OnPage(const TAfxDocumentView* view, const TAfxDocumentObj* o)
{
  return view && view->Page && view->Page->IndexOf(o) >= 0;
}

// The node's document point whether the nodes are absolute or relative.
TPoint NodeAt(TAfxPolygonObj& p, int i)
{
  return p.GetHandlePoint(THandleCode(i));
}

} // namespace

// --- Polygon tool ---

TAfxPolygonTool::TAfxPolygonTool() : TAfxTool(PolygonToolId)
{
  ToolbarCommand = PolygonToolCommand;
}

void TAfxPolygonTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  SetToolHint(PolygonStartHint);
  ShowDrawingToolCurrent(*this, true);
  Reset();
}

void TAfxPolygonTool::Deactivate()
{
  TAfxTool::Deactivate();
  ShowDrawingToolCurrent(*this, false);
  Reset();
}

void TAfxPolygonTool::Reset()
{
  // A polygon left mid-line gets its nodes back relative to its bounds, so that what the
  // document stores is what was drawn; one with fewer than two nodes goes.
  if (Polygon && !Pending && OnPage(View, Polygon)) {
    if (Polygon->UnderConstruction) Polygon->UpdateBoundsFromNodes();
    if (Polygon->NodeCount < 2) Polygon->Delete();
  }
  Pending.reset();
  Polygon = nullptr;
  View = nullptr;
  Ready = true;
  LineDragged = CloseOffered = DoubleClicked = false;
}

void TAfxPolygonTool::Abandon()
{
  Reset();
}

// Each mouse handler calls this before it touches Polygon. A first line still in Pending is
// exempt, as Ready stays true until it is added. Another view also forgets the polygon, which
// stays on its page, so a left press there starts a new one.
void TAfxPolygonTool::CheckPolygon(TAfxDocumentView& view)
{
  if (!Ready && !Pending && (&view != View || !OnPage(&view, Polygon))) {
    Polygon = nullptr;
    View = nullptr;
    Ready = true;
    LineDragged = CloseOffered = DoubleClicked = false;
  }
}

void TAfxPolygonTool::DrawFeedback(TAfxDocumentView& view)
{
  TCanvas& canvas = view.GetCanvas();
  Polygon->DrawDragOutline(canvas, &view, Polygon->Bounds);
  const TPoint first = view.DocToScreen(NodeAt(*Polygon, 0));
  const int level = canvas.SaveDC();
  // White in XOR mode inverts the pixels beneath. The box is 16 pixels on a side at every zoom.
  canvas.SetPenMode(pmXor);
  canvas.SetPenColor(0x00FFFFFF);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(psInsideFrame);
  canvas.SetBrushStyle(bsClear);
  canvas.Rectangle(first.x - FirstNodeMark, first.y - FirstNodeMark, first.x + FirstNodeMark,
                   first.y + FirstNodeMark);
  canvas.RestoreDC(level);
  view.SurfaceChanged();
}

void TAfxPolygonTool::ShowIdleHint()
{
  SetToolHint(LineDragged ? PolygonDragHint : Ready ? PolygonStartHint : PolygonNextHint);
}

void TAfxPolygonTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState, int x,
                                int y)
{
  if (!view) return;
  CheckPolygon(*view);
  if (button == mbRight) {
    if (LineDragged) return;
    if (!Ready)
      Finish();
    else
      ApplicationHook().RestoreDefaultTool();
    return;
  }
  if (button != mbLeft || LineDragged || (!Ready && view != View)) return;
  const TPoint p = SnapToolPoint(*view, {x, y});
  if (Ready) {
    Pending = std::make_unique<TAfxPolygonObj>();
    // Both nodes start at the press: the first stays and MouseMove drags the second. Ready stays
    // true until MouseUp has added the object.
    Pending->CreatePolygon(p, p);
    Polygon = Pending.get();
    View = view;
  } else {
    // The last release left the nodes relative, while p is a document point. One new node is
    // enough, as the line starts at the previous one.
    Polygon->MakeNodesAbsolute();
    Polygon->AddNode(p);
  }
  DrawFeedback(*view);
  SetToolHint(PolygonDragHint);
  LineDragged = true;
}

void TAfxPolygonTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!view) return;
  CheckPolygon(*view);
  if (!Polygon || view != View) return;
  const TPoint p = SnapToolPoint(*view, {x, y});
  if (LineDragged) {
    DrawFeedback(*view);
    AfterMouseMove(view, x, y);
    Polygon->Nodes[size_t(Polygon->NodeCount - 1)] = ClampPoint(p);
    DrawFeedback(*view);
  }
  // The moving end of a dragged line counts too: with A, B and C fixed and a fourth node under the
  // pointer, NodeCount is 4 and closing is offered.
  const bool atFirst = Polygon->NodeCount > 3 && Near(p, NodeAt(*Polygon, 0));
  if (atFirst && !CloseOffered) {
    SetToolHint(PolygonCloseHint);
    SetToolCursor(UseWindowsCursor ? CloseCursorId : NoCursorId);
    CloseOffered = true;
  } else if (!atFirst && CloseOffered) {
    ShowIdleHint();
    SetToolCursor(UseWindowsCursor ? 0 : NoCursorId);
    CloseOffered = false;
  }
}

void TAfxPolygonTool::MouseUp(TAfxDocumentView* view, TMouseButton, TShiftState, int, int)
{
  if (!view) return;
  CheckPolygon(*view);
  if (!LineDragged || view != View || !Polygon) return;
  SetToolCursor(0);
  DrawFeedback(*view);
  LineDragged = false;
  CloseOffered = false;
  TAfxPolygonObj& p = *Polygon;
  // A press at (100,100) released at (101,100) adds no line: a new polygon keeps one node, is
  // still added to the page, and the next press draws from there. Dropping the node first keeps it
  // out of the bounds.
  if (p.NodeCount > 1 && Near(p.Nodes[size_t(p.NodeCount - 1)], p.Nodes[size_t(p.NodeCount - 2)]))
    --p.NodeCount;
  p.UpdateBoundsFromNodes();
  if (Pending) {
    if (!view->Document || !view->Page) {
      // Pending still owns the polygon, so this destroys it and p must not be used afterwards.
      Abandon();
      return;
    }
    // Only the first line stores an undo step; later ones extend the object already on the page.
    // The move hands over ownership, so Polygon and p still refer to the same object.
    StoreUndo(view->Document, "Polygon");
    view->Document->AddObjectToPage(view->Page, std::move(Pending));
    Ready = false;
  }
  SetToolHint(PolygonNextHint);
  const bool closing = p.NodeCount > 2 && Near(NodeAt(p, p.NodeCount - 1), NodeAt(p, 0));
  if (p.NodeCount >= MaxPolygonNodes || closing) {
    Finish();
  } else if (DoubleClicked) {
    DoubleClicked = false;
    Finish();
  }
}

// Once the first line is added this keeps what was drawn. During the first line Ready is still
// true, so the tool is left instead.
void TAfxPolygonTool::Cancel(TAfxDocumentView*)
{
  if (!Ready)
    Finish();
  else
    ApplicationHook().RestoreDefaultTool();
}

void TAfxPolygonTool::Finish()
{
  if (Ready) return;
  // Ready is false only once the page has the polygon, so Pending is already empty here and
  // resetting it cannot destroy p. The fields are copied because they are cleared before the
  // polygon is completed.
  TAfxDocumentView* view = View;
  TAfxPolygonObj* p = Polygon;
  Ready = true;
  LineDragged = CloseOffered = DoubleClicked = false;
  Polygon = nullptr;
  View = nullptr;
  Pending.reset();
  if (p && OnPage(view, p)) {
    if (p->UnderConstruction) p->UpdateBoundsFromNodes();
    if (p->NodeCount < 2) {
      p->Delete();
    } else {
      view->ClearSelection();
      const bool closed = Near(NodeAt(*p, p->NodeCount - 1), NodeAt(*p, 0));
      // The last node repeats the first and goes, since SetClosed records the closing: A, B, C, A
      // becomes three nodes and closed.
      if (closed) --p->NodeCount;
      p->SetClosed(closed);
      p->Select(view, false);
      view->NotifySelectionChanged();
    }
  }
  SetToolCursor(0);
  SetToolHint(PolygonStartHint);
}

// --- Freehand tool ---

TAfxFreehandPolygonTool::TAfxFreehandPolygonTool() : TAfxTool(FreehandToolId)
{
  ToolbarCommand = FreehandToolCommand;
}

void TAfxFreehandPolygonTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  SetToolHint(FreehandStartHint);
  ShowDrawingToolCurrent(*this, true);
  Reset();
}

void TAfxFreehandPolygonTool::Deactivate()
{
  TAfxTool::Deactivate();
  ShowDrawingToolCurrent(*this, false);
  Reset();
}

void TAfxFreehandPolygonTool::Reset()
{
  Polygon.reset();
  View = nullptr;
  Ready = true;
  Drawing = false;
}

void TAfxFreehandPolygonTool::DrawOutline()
{
  if (!View || !Polygon) return;
  Polygon->DrawDragOutline(View->GetCanvas(), View, Polygon->Bounds);
  View->SurfaceChanged();
}

void TAfxFreehandPolygonTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState,
                                        int x, int y)
{
  if (!view) return;
  // A press of any button during a stroke ends it as a release would.
  if (Drawing) {
    DrawOutline();
    Finish();
    return;
  }
  if (button == mbRight) {
    ApplicationHook().RestoreDefaultTool();
    return;
  }
  if (button != mbLeft) return;
  const TPoint p = SnapToolPoint(*view, {x, y});
  Polygon = std::make_unique<TAfxPolygonObj>();
  Polygon->CreatePolygon(p, p);
  // CreatePolygon gives two nodes; only the first is kept, so that moves append from there.
  Polygon->NodeCount = 1;
  View = view;
  DrawOutline();
  SetToolHint(FreehandDrawHint);
  Drawing = true;
  Ready = false;
}

void TAfxFreehandPolygonTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!Drawing || view != View || !Polygon) return;
  const TPoint p = ClampPoint(SnapToolPoint(*view, {x, y}));
  // Snapping can map several moves to one point; skipping repeats keeps them from using up the 200
  // nodes. Clamping comes first so that the comparison matches what is stored.
  if (p == Polygon->Nodes[size_t(Polygon->NodeCount - 1)]) return;
  DrawOutline();
  AfterMouseMove(view, x, y);
  Polygon->AddNode(p);
  DrawOutline();
  // At the 200th node the stroke ends with the button still down; later moves and the release find
  // Drawing false and do nothing.
  if (Polygon->NodeCount >= MaxPolygonNodes) {
    DrawOutline();
    Finish();
  }
}

void TAfxFreehandPolygonTool::MouseUp(TAfxDocumentView* view, TMouseButton, TShiftState, int, int)
{
  if (!Drawing || view != View) return;
  SetToolHint(FreehandStartHint);
  DrawOutline();
  Finish();
}

void TAfxFreehandPolygonTool::Cancel(TAfxDocumentView*)
{
  if (!Drawing) ApplicationHook().RestoreDefaultTool();
}

void TAfxFreehandPolygonTool::Finish()
{
  Drawing = false;
  Ready = true;
  // Ownership moves to a local first, so the early return destroys the stroke and leaves no undo
  // step. A lone click, with one node, ends that way.
  std::unique_ptr<TAfxPolygonObj> made = std::move(Polygon);
  TAfxDocumentView* view = View;
  View = nullptr;
  if (!made || made->NodeCount <= 1 || !view || !view->Document || !view->Page) return;
  made->UpdateBoundsFromNodes();
  TAfxPolygonObj& p = *made;
  StoreUndo(view->Document, "Freehand");
  view->Document->AddObjectToPage(view->Page, std::move(made));
  view->ClearSelection();
  // Closing needs an exact match here, without the one-unit tolerance of the polygon tool.
  const bool closed = p.Nodes[size_t(p.NodeCount - 1)] == p.Nodes[0];
  if (closed) --p.NodeCount;
  p.SetClosed(closed);
  p.Select(view, false);
  view->NotifySelectionChanged();
  SetToolHint(FreehandStartHint);
}

// --- Instances ---

TAfxPolygonTool& PolygonTool()
{
  // The instance outlives each turn of the tool, so its state carries over unless Reset clears it.
  static TAfxPolygonTool tool;
  return tool;
}

TAfxFreehandPolygonTool& FreehandPolygonTool()
{
  static TAfxFreehandPolygonTool tool;
  return tool;
}

void SetPolygonToolMenuItem(void* item)
{
  PolygonTool().MenuItem = item;
}

void SetFreehandToolMenuItem(void* item)
{
  FreehandPolygonTool().MenuItem = item;
}

} // namespace tsx
