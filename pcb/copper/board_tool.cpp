/*
 * Turns a corner drag into a board on the current page. The base tool calls Begin at the press,
 * DraggedRect on each move and Finish at the release. Square is set once in Begin, so pressing or
 * releasing Ctrl during the drag changes nothing. The document is touched only in Finish.
 */
#include "pcb/copper/board_tool.h"

#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/copper/board_outline.h"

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

void RefreshDocumentBill(TAfxDocument& document)
{
  if (BillRefresh()) BillRefresh()(document);
}

TBoardTool& BoardTool()
{
  static TBoardTool tool;
  return tool;
}

TBoardTool::TBoardTool()
    : TCornerDragTool(BoardToolId, BoardToolButton, BoardIdleHint, BoardSizingHint)
{
}

// The longer extent sets both sides, and s keeps the shorter axis in its own direction. From (0,0)
// to (30,-10) the axes run opposite ways, so s is -1 and the far corner becomes (30,-30).
TRect TBoardTool::SquaredRect(TPoint c, TPoint p, bool square)
{
  if (!square) return ClampRect({c.x, c.y, p.x, p.y});
  const int s = ((p.x < c.x) != (p.y < c.y)) ? -1 : 1;
  if (std::abs(p.y - c.y) < std::abs(p.x - c.x))
    return ClampRect({c.x, c.y, p.x, c.y + (p.x - c.x) * s});
  return ClampRect({c.x, c.y, c.x + (p.y - c.y) * s, p.y});
}

std::unique_ptr<TAfxDocumentObj> TBoardTool::Begin(TPoint p, TShiftState shift)
{
  Square = (shift & ssCtrl) != 0;
  return CreateVazarAdiro({p.x, p.y, p.x, p.y});
}

void TBoardTool::Finish(TAfxDocumentView& view, std::unique_ptr<TAfxDocumentObj> board)
{
  TAfxDocument* doc = view.GetDocument();
  // A click without a drag gives an empty board, which is dropped before an undo step is stored
  // for it.
  if (board->Bounds.Width() == 0 || board->Bounds.Height() == 0 || !doc) return;
  StoreUndo(doc, "VazarAdiro");
  board->NormaliseBounds();
  // Ownership passes to the document here, so the returned pointer is used from now on; board is
  // empty.
  TAfxDocumentObj* added = doc->AddObjectToPage(view.GetPage(), std::move(board));
  view.Select(added, false);
  view.NotifySelectionChanged();
  RefreshDocumentBill(*doc);
}

} // namespace tsx
