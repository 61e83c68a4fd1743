/*
 * Carries a shape from the press that creates it, through the drag that sizes it, to the release
 * that adds it to the document and selects it. Derived tools supply the shape, the texts and the
 * final adjustment. Until the release the tool is the sole owner, so a reset simply destroys the
 * shape.
 */
#include "drawing/shapes/shape_tool.h"

#include "drawing/shapes/drawing_tool_display.h"
#include "framework/app/afx_hook.h"
#include "framework/app/geometry_utils.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"

#include <cstdlib>

namespace tsx {

TAfxShapeTool::TAfxShapeTool(int16_t id, int16_t toolbarCommand) : TAfxTool(id)
{
  ToolbarCommand = toolbarCommand;
}

// The longer distance sets the side and the signs pick the quadrant: from (10,10), the point
// (30,5) has dx 20, dy -5 and s -1, so y becomes 10 - 20 = -10.
TPoint ConstrainedPoint(TPoint first, TPoint p)
{
  const int dx = p.x - first.x, dy = p.y - first.y;
  const int s = ((p.x < first.x) != (p.y < first.y)) ? -1 : 1;
  if (std::abs(dy) < std::abs(dx))
    p.y = first.y + dx * s;
  else
    p.x = first.x + dy * s;
  return p;
}

void TAfxShapeTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  SetToolHint(FirstHint());
  ShowDrawingToolCurrent(*this, true);
}

void TAfxShapeTool::Deactivate()
{
  // A shape still being dragged open belongs to no document: it goes with the tool's turn.
  Reset();
  TAfxTool::Deactivate();
  ShowDrawingToolCurrent(*this, false);
}

void TAfxShapeTool::Reset()
{
  Dragging = false;
  Shape.reset();
}

bool TAfxShapeTool::IsDegenerate(const TAfxDrawingObj& shape) const
{
  const TRect& b = shape.Bounds;
  return b.left == b.right || b.top == b.bottom;
}

void TAfxShapeTool::DrawOutline(TAfxDocumentView& view)
{
  Shape->DrawDragOutline(view.GetCanvas(), &view, Shape->Bounds);
  view.SurfaceChanged();
}

void TAfxShapeTool::Cancel(TAfxDocumentView*)
{
  if (!Dragging) ApplicationHook().RestoreDefaultTool();
}

void TAfxShapeTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                              int y)
{
  if (!view || Dragging) return;
  if (button == mbRight) {
    ApplicationHook().RestoreDefaultTool();
    return;
  }
  if (button != mbLeft) return;
  const TPoint p = SnapToolPoint(*view, {x, y});
  Shape = NewShape(p);
  DrawOutline(*view);
  Constrained = CanConstrain() && (shift & ssCtrl);
  SetToolHint(SecondHint());
  Dragging = true;
}

void TAfxShapeTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!view || !Dragging || !Shape) return;
  // Bounds stay unnormalised during the drag, so the top-left is still the pressed point even when
  // the pointer is above or left of it: (50,50) dragged to (20,30) gives {50,50,20,30}.
  const TPoint first = Shape->Bounds.TopLeft();
  TPoint p = SnapToolPoint(*view, {x, y});
  if (Constrained) p = ConstrainedPoint(first, p);
  const TRect r{first.x, first.y, p.x, p.y};
  if (!RectsDiffer(r, Shape->Bounds)) return;
  DrawOutline(*view);
  Shape->Bounds = r;
  DrawOutline(*view);
}

void TAfxShapeTool::MouseUp(TAfxDocumentView* view, TMouseButton, TShiftState, int, int)
{
  if (!view || !Dragging || !Shape) return;
  SetToolHint(FirstHint());
  Dragging = false;
  DrawOutline(*view);
  std::unique_ptr<TAfxDrawingObj> shape = std::move(Shape);
  // The local owner destroys a discarded shape on return, before any undo step is stored.
  if (IsDegenerate(*shape) || !view->Document) return;
  StoreUndo(view->Document, UndoCaption());
  AdjustShape(*shape);
  shape->NormaliseBounds();
  // The plain pointer is taken before the move empties the owner, as the selection still needs it.
  TAfxDrawingObj* added = shape.get();
  view->Document->AddObject(std::move(shape));
  view->Select(added, false);
  view->NotifySelectionChanged();
}

} // namespace tsx
