#pragma once
// The VazarAdiro tool: a drag from one corner to the other places a board outline (Ctrl held at
// the press makes it square) under one undo step, and the document's bill of materials is rebuilt.
#include "framework/view/afx_tool.h"

#include <functional>
#include <memory>

namespace tsx {

class TAfxDocument;
class TBoardObj;

constexpr int16_t BoardToolId = 4;
constexpr int16_t BoardToolButton = 202;
inline constexpr const char* BoardIdleHint =
    "Click where the one corner of the board should start. Hold down Ctrl to draw a square board.";
inline constexpr const char* BoardSizingHint =
    "Now move the mouse to adjust its size and release the mouse button.";

class TBoardTool : public TAfxTool
{
public:
  TBoardTool();
  ~TBoardTool() override;

  std::unique_ptr<TBoardObj> Board; // the outline being drawn, not yet in a document
  bool Drawing = false;
  bool Square = false;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  void Reset() override;

  // The rectangle from the fixed corner to p, made square when asked.
  static TRect DraggedRect(TPoint corner, TPoint p, bool square);

private:
  TAfxDocumentView* view_ = nullptr;
};

TBoardTool& BoardTool();

// The document's bill of materials is rebuilt after a board is placed; the program above
// installs how. The setter answers the handler it replaces.
using TBillRefreshHandler = std::function<void(TAfxDocument&)>;
TBillRefreshHandler SetBillRefreshHandler(TBillRefreshHandler handler);

} // namespace tsx
