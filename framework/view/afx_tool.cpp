/*
 * Keeps the list of live tools and the id of the current one, and switches between them while
 * keeping the cursor, hint and position mark in step across the document's screen views. A tool
 * registers itself on construction and is found again by id, so other code asks for the current
 * tool instead of holding it. Marks are drawn by XOR straight onto a view's canvas: the same
 * drawing shows and removes them. A mark must therefore come off while the tool, position and
 * mapping that drew it still hold, which fixes the order of calls in a tool switch or a move.
 */
#include "framework/view/afx_tool.h"

#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "framework/view/zoom_tools.h"
#include "platform/canvas.h"

#include <algorithm>

namespace tsx {

int16_t CurrentToolId = DefaultToolId;
int ToolCursorId = 0;
std::string ToolHintText;

namespace {
// A function-local list exists before the first tool registers, even when tools are globals of
// other source files built in an unknown order. It does not own the tools.
std::vector<TAfxTool*>& Tools()
{
  static std::vector<TAfxTool*> tools;
  return tools;
}
TToolWindowServices& Pointer()
{
  static TToolWindowServices p;
  return p;
}
void ForEveryView(const std::function<void(TAfxDocumentView*)>& f)
{
  for (TAfxDocument* d : DocState().DocumentList)
    for (TAfxDocumentView* v : d->Views)
      if (v && !v->PrintMode) f(v);
}
} // namespace

TAfxTool::TAfxTool(int16_t id) : Id(id)
{
  Tools().push_back(this);
}
TAfxTool::~TAfxTool()
{
  // Without this, the lookup by id would read a destroyed tool.
  std::erase(Tools(), this);
}

const std::vector<TAfxTool*>& ToolList()
{
  return Tools();
}

TAfxTool& DefaultTool()
{
  // Built, and so registered, on the first call, which lets FindCurrent fall back on it even
  // before InitToolsUnit has run.
  static TAfxTool tool(DefaultToolId);
  return tool;
}

void InitToolsUnit()
{
  DefaultTool();
  CreateFrameworkTools();
  CurrentToolId = DefaultToolId;
}

TAfxTool* TAfxTool::FindCurrent()
{
  // The first registered tool wins if two share an id. An id that matches none gives the default
  // tool, so the result is never null.
  for (TAfxTool* t : Tools())
    if (t->Id == CurrentToolId) return t;
  return &DefaultTool();
}

TAfxTool* CurrentTool()
{
  return TAfxTool::FindCurrent();
}

void TAfxTool::Activate()
{
  RestoreToolCursors();
}

void TAfxTool::Deactivate()
{
  // The menu item is unchecked and the toolbar button released by the layer that shows them.
  if (Pointer().deactivated && (MenuItem || ToolbarCommand != -1)) Pointer().deactivated(*this);
  SetToolCursor(0);
  // Erasing draws with the current tool's shape, so this has to happen before CurrentToolId
  // changes.
  HideToolCursors();
}

void TAfxTool::MakeCurrent(TAfxTool* tool)
{
  if (!tool) return;
  FindCurrent()->Deactivate();
  CurrentToolId = tool->Id;
  TAfxTool* current = FindCurrent();
  current->Activate();
  if (!Pointer().positionOver) return;
  TAfxDocumentView* found = nullptr;
  TPoint at;
  ForEveryView([&](TAfxDocumentView* v) {
    if (found) return;
    if (auto p = Pointer().positionOver(v)) {
      found = v;
      at = *p;
    }
  });
  if (!found) return;
  const TPoint doc = found->ScreenToDoc(at);
  // Passing the stored position twice makes the choice between raw and snapped irrelevant, and
  // force gets past the equality test, so the new tool's mark appears without a move.
  MoveToolMark(found, found->ToolMarkPosition, found->ToolMarkPosition, true);
  // A made-up move with no buttons or keys lets the new tool react to a pointer that is at rest.
  current->MouseMove(found, 0, doc.x, doc.y);
}

void SetToolCursor(int cursorId)
{
  ToolCursorId = cursorId;
  // ToolCursorId keeps the requested cursor even when the views get NoCursorId, and a view opened
  // later starts from it.
  const int shown = CurrentTool()->UseWindowsCursor ? cursorId : NoCursorId;
  ForEveryView([&](TAfxDocumentView* v) { v->SetCursor(shown); });
}

void SetToolHint(const std::string& text)
{
  ToolHintText = text.substr(0, 255);
  ForEveryView([&](TAfxDocumentView* v) { v->SetHint("|" + ToolHintText); });
}

void ShowToolCursor(TAfxDocumentView* view)
{
  // The flag stops a second XOR drawing, which would erase the mark instead of showing it.
  if (!view || view->ToolMarkShown) return;
  DrawToolCursorMark(*CurrentTool(), view->ToolMarkPosition, view->GetCanvas(), view);
  view->ToolMarkShown = true;
  view->SurfaceChanged();
}

void HideToolCursor(TAfxDocumentView* view)
{
  if (!view || !view->ToolMarkShown) return;
  DrawToolCursorMark(*CurrentTool(), view->ToolMarkPosition, view->GetCanvas(), view);
  view->ToolMarkShown = false;
  view->SurfaceChanged();
}

void MoveToolMark(TAfxDocumentView* view, TPoint raw, TPoint snapped, bool force)
{
  const TPoint p = CurrentTool()->MarkFollowsSnap ? snapped : raw;
  if (!force && p == view->ToolMarkPosition) return;
  // The old mark is erased before the position changes, because erasing redraws at
  // ToolMarkPosition.
  HideToolCursor(view);
  view->ToolMarkPosition = p;
  ShowToolCursor(view);
}

void HideToolCursors()
{
  ForEveryView([](TAfxDocumentView* v) {
    // Records which views had a mark, so that RestoreToolCursors brings back those and no others.
    v->ToolMarkHidden = v->ToolMarkShown;
    HideToolCursor(v);
  });
}

void RestoreToolCursors()
{
  ForEveryView([](TAfxDocumentView* v) {
    if (!v->ToolMarkHidden) return;
    ShowToolCursor(v);
    v->ToolMarkHidden = false;
  });
}

namespace {
// Keeps the pen, brush and raster operation of a canvas across an XOR drawing.
struct TCanvasStateGuard
{
  TCanvas& c;
  int level;
  explicit TCanvasStateGuard(TCanvas& canvas) : c(canvas), level(canvas.SaveDC()) {}
  ~TCanvasStateGuard() { c.RestoreDC(level); }
};
} // namespace

void DrawToolCursorMark(TAfxTool& tool, TPoint q, TCanvas& canvas, TAfxDocumentView* view)
{
  TCanvasStateGuard guard(canvas);
  canvas.SetPenStyle(psSolid);
  canvas.SetPenColor(0x00FFFFFF);
  canvas.SetPenWidth(1);
  canvas.SetPenMode(pmXor);
  canvas.SetBrushStyle(bsClear);
  // Only the centre is converted from document units; the arm lengths below are pixels and stay
  // the same at any zoom.
  const TPoint p = view->DocToScreen(q);
  auto line = [&](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  switch (tool.CursorMarkShape) {
  case 1: {
    const TPoint corner[] = {{p.x, p.y + 15}, {p.x, p.y}, {p.x + 15, p.y}};
    canvas.Polyline(corner);
    line(p.x, p.y, p.x + 20, p.y + 20);
    break;
  }
  case 2:
  case 3: {
    const int r = tool.CursorMarkShape == 2 ? 10 : 30;
    line(p.x - r, p.y, p.x + r, p.y);
    line(p.x, p.y - r, p.x, p.y + r);
    break;
  }
  case 4:
    // Runs from the window's edge to pixel 5000, so the cross hair spans the view wherever the
    // point lies.
    line(p.x, 0, p.x, 5000);
    line(0, p.y, 5000, p.y);
    break;
  case 5:
    line(p.x - 20, p.y, p.x + 20, p.y);
    line(p.x, p.y - 20, p.x, p.y + 20);
    canvas.Ellipse(p.x - 10, p.y - 10, p.x + 10, p.y + 10);
    break;
  default:
    break;
  }
  // Still under the XOR pen, so an override has to draw the same thing on both calls or it leaves
  // traces.
  tool.DrawCursorExtra(canvas, view, p);
}

void DrawRubberBandRect(TCanvas& canvas, const TRect& r)
{
  TCanvasStateGuard guard(canvas);
  canvas.SetBrushStyle(bsClear);
  canvas.SetBkMode(bkTransparent);
  canvas.SetBkColor(0);
  canvas.SetPenStyle(psSolid);
  canvas.SetPenColor(0x00FFFFFF);
  canvas.SetPenWidth(0);
  canvas.SetPenMode(pmXor);
  // A rectangle dragged up or to the left has its sides swapped, hence the normalising. Drawing
  // the same rectangle again removes it.
  canvas.DrawFocusRect(NormalizeRect(r));
}

TPoint SnapToolPoint(TAfxDocumentView& view, TPoint p)
{
  std::string hint;
  // A connection point takes precedence, and a point pulled onto one is not moved to the grid
  // afterwards.
  if (SnapToConnectionPoint(p, hint, 255, view)) {
    ApplicationHook().ShowSnapIndicator(true, hint);
  } else {
    SnapPointToGridIfEnabled(p, view);
    ApplicationHook().ShowSnapIndicator(false, "");
  }
  return p;
}

TAfxDocumentObj* ObjectUnderPointer(TAfxDocumentView* view, TPoint p)
{
  return view && view->Page ? view->Page->ObjectAt(view, p, AllLayers) : nullptr;
}

// Kind "Line" on layer "Base" with action "click to select" gives "Line (on Base): click to
// select".
std::string OverObjectHint(TAfxDocumentObj& obj, const std::string& action)
{
  std::string text = obj.GetKindName();
  const std::string layer = ApplicationHook().GetLayerName(int16_t(obj.GetLayer()));
  if (!layer.empty()) text += " (on " + layer + ")";
  return text + ": " + action;
}

void TAfxTool::NudgePointer(TAfxDocumentView* view, bool left, bool right, bool up, bool down)
{
  if (!view || !Pointer().positionOver || !Pointer().moveTo) return;
  auto at = Pointer().positionOver(view);
  if (!at) return;
  // A grid without divisions has no step to move by.
  if (view->GridDivisionsX <= 0) return;
  // Spacing 100 with 4 divisions gives 25 document units, used for vertical moves as well. Integer
  // division can give 0, which ends the nudge.
  const int step = view->GridSpacingX / view->GridDivisionsX;
  if (step <= 0) return;
  const int dx = left ? -1 : right ? 1 : 0;
  const int dy = up ? -1 : down ? 1 : 0;
  TPoint target = *at;
  // Snapping and pixel rounding can bring a short step back to the starting pixel, so up to four
  // multiples are tried until the pixel changes. At zoom 25 a pixel covers 40 units, and a step of
  // 10 is just a quarter of one.
  for (int n = 1; n <= 4; ++n) {
    const TPoint doc = view->ScreenToDoc(*at);
    TPoint t{dx * step * n + doc.x, dy * step * n + doc.y};
    view->SnapPointToGrid(t);
    target = view->DocToScreen(t);
    if (target != *at) break;
  }
  if (!view->ViewPort) return;
  // A target outside the client area leaves the pointer where it is.
  if (!PtInRect({0, 0, view->ViewPort->ClientWidth(), view->ViewPort->ClientHeight()}, target))
    return;
  const bool shown = view->ToolMarkShown;
  HideToolCursor(view);
  Pointer().moveTo(view, target);
  if (shown) ShowToolCursor(view);
}

void SetToolWindowServices(TToolWindowServices services)
{
  Pointer() = std::move(services);
}
const TToolWindowServices& ToolWindowServices()
{
  return Pointer();
}

} // namespace tsx
