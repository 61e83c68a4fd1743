#pragma once
// The VazarAdiro tool: a drag from one corner to the other places a board outline (Ctrl held at
// the press makes it square) under one undo step, and the document's bill of materials is rebuilt.
#include "pcb/copper/corner_drag_tool.h"

#include <functional>

namespace tsx {

class TAfxDocument;

constexpr int16_t BoardToolId = 4;
constexpr int16_t BoardToolButton = 202;
inline constexpr const char* BoardIdleHint =
    "Click where the one corner of the board should start. Hold down Ctrl to draw a square board.";
inline constexpr const char* BoardSizingHint =
    "Now move the mouse to adjust its size and release the mouse button.";

class TBoardTool : public TCornerDragTool
{
public:
  TBoardTool();

  bool Square = false;

  // The rectangle from the fixed corner to p, made square when asked.
  static TRect SquaredRect(TPoint corner, TPoint p, bool square);

protected:
  std::unique_ptr<TAfxDocumentObj> Begin(TPoint p, TShiftState shift) override;
  TRect DraggedRect(TPoint corner, TPoint p) const override
  {
    return SquaredRect(corner, p, Square);
  }
  void Finish(TAfxDocumentView& view, std::unique_ptr<TAfxDocumentObj> obj) override;
};

TBoardTool& BoardTool();

// The document's bill of materials is rebuilt after a board is placed; the program above
// installs how. The setter answers the handler it replaces.
using TBillRefreshHandler = std::function<void(TAfxDocument&)>;
TBillRefreshHandler SetBillRefreshHandler(TBillRefreshHandler handler);
// Rebuilds the document's bill of materials through the installed handler (none: nothing).
void RefreshDocumentBill(TAfxDocument& document);

} // namespace tsx
