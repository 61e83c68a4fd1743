#include "pcb/copper/board_tool.h"

#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/pcb_tool_marks.h"
#include "pcb/copper/placing_outline.h"

#include <cstdlib>
#include <utility>

namespace tsx {

namespace {
TBillRefreshHandler& BillRefresh()
{
  static TBillRefreshHandler handler;
  return handler;
}
} // namespace

TBillRefreshHandler SetBillRefreshHandler(TBillRefreshHandler handler)
{
  return std::exchange(BillRefresh(), std::move(handler));
}

TBoardTool& BoardTool()
{
  static TBoardTool tool;
  return tool;
}

TBoardTool::TBoardTool() : TAfxTool(BoardToolId)
{
  ToolbarCommand = BoardToolButton;
}
TBoardTool::~TBoardTool() = default;

void TBoardTool::Activate()
{
  TAfxTool::Activate();
  SetToolCursor(0);
  SetToolHint(BoardIdleHint);
  MarkPcbTool(*this, true);
}

void TBoardTool::Deactivate()
{
  // An outline still being dragged goes with the tool; it was never in a document.
  if (Drawing && Board && view_) DrawPlacingOutline(*Board, *view_);
  Reset();
  TAfxTool::Deactivate();
  MarkPcbTool(*this, false);
}

void TBoardTool::Reset()
{
  Board.reset();
  Drawing = false;
  view_ = nullptr;
}

void TBoardTool::Cancel(TAfxDocumentView*)
{
  if (!Drawing) ApplicationHook().RestoreDefaultTool();
}

TRect TBoardTool::DraggedRect(TPoint c, TPoint p, bool square)
{
  if (!square) return ClampRect({c.x, c.y, p.x, p.y});
  const int s = ((p.x < c.x) != (p.y < c.y)) ? -1 : 1;
  if (std::abs(p.y - c.y) < std::abs(p.x - c.x))
    return ClampRect({c.x, c.y, p.x, c.y + (p.x - c.x) * s});
  return ClampRect({c.x, c.y, c.x + (p.y - c.y) * s, p.y});
}

void TBoardTool::MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                           int y)
{
  if (!view || Drawing) return;
  if (button == mbRight) {
    ApplicationHook().RestoreDefaultTool();
    return;
  }
  if (button != mbLeft) return;
  const TPoint p = SnapToolPoint(*view, {x, y});
  Board = CreateVazarAdiro({p.x, p.y, p.x, p.y});
  view_ = view;
  DrawPlacingOutline(*Board, *view);
  Square = (shift & ssCtrl) != 0;
  SetToolHint(BoardSizingHint);
  Drawing = true;
}

void TBoardTool::MouseMove(TAfxDocumentView* view, TShiftState, int x, int y)
{
  if (!Drawing || !Board || view != view_) return;
  const TRect r = DraggedRect(Board->Bounds.TopLeft(), SnapToolPoint(*view, {x, y}), Square);
  if (r == Board->Bounds) return;
  DrawPlacingOutline(*Board, *view);
  Board->Bounds = r;
  DrawPlacingOutline(*Board, *view);
}

void TBoardTool::MouseUp(TAfxDocumentView* view, TMouseButton, TShiftState, int, int)
{
  if (!Drawing || !Board || view != view_) return;
  SetToolHint(BoardIdleHint);
  Drawing = false;
  DrawPlacingOutline(*Board, *view);
  std::unique_ptr<TBoardObj> board = std::move(Board);
  view_ = nullptr;
  TAfxDocument* doc = view->GetDocument();
  if (board->Bounds.Width() == 0 || board->Bounds.Height() == 0 || !doc) return;
  StoreUndo(doc, "VazarAdiro");
  board->NormaliseBounds();
  TAfxDocumentObj* added = doc->AddObjectToPage(view->GetPage(), std::move(board));
  view->Select(added, false);
  view->NotifySelectionChanged();
  if (BillRefresh()) BillRefresh()(*doc);
}

} // namespace tsx
