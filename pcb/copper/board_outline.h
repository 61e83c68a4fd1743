#pragma once
// The board outline, shown to the user as the "VazarAdiro": a rectangle filled in the backdrop
// pass with a thick edge on each side the user switches on, and tick marks on the first visible
// copper or silk-screen layer while the backdrop is hidden. It lies on every layer and never
// changes layer.
#include "framework/document/document_obj.h"

#include <functional>
#include <string>

namespace tsx {

constexpr uint16_t BoardClassId = 1005;

class TBoardObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TBoardObj, TAfxDocumentObj)

public:
  // The four edges as stored, before any quarter turn.
  bool LeftBorder = false;
  bool TopBorder = false;
  bool RightBorder = false;
  bool BottomBorder = false;

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override
  {
    Draw(canvas, view, mode, r, layer);
  }
  bool IsOnLayer(TAfxDocumentView* view, int layer) override;
  THandleCode HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                      int layer) override;
  THandleSet GetHandles() override { return BoxHandles(); }
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;
  void EditItem() override;
  int GetLineWidth(TAfxDocumentView*) override { return 10; }
  std::string GetKindName() override { return "VazarAdiro"; }
  std::string GetDescription() override { return "Board"; }
  void SetLayer(int) override {}
  bool IsHandleHollow(THandleCode) override { return false; }
  void SetReferenceRect(const TRect& r) override;
  void NotifyMoved(const TRect& oldRect, const TRect& newRect, TAfxDocumentView* view) override;
  bool CanChangeLayer() override { return false; }

  // The edges as drawn, after the quarter turns: left, top, right, bottom.
  struct TDrawnSides
  {
    bool left, top, right, bottom;
  };
  TDrawnSides DrawnSides() const;
};

// A new outline over the rectangle, on every layer, with all four edges; not yet in a document.
std::unique_ptr<TBoardObj> CreateVazarAdiro(const TRect& r);

// "Board (100.0mm by 80.0mm)" or "Board (3.94" by 3.15")", in the main window's co-ordinate
// unit, cut to maxLength characters. Always answers true.
bool BoardSizeCaption(const TBoardObj& board, std::string& text, size_t maxLength);

// The first visible of the layers that carry the tick marks while the backdrop is hidden, or -1
// when none of them is visible.
int BoardMarkLayer(const TAfxDocumentView& view);

// What the outline asks of the program above it: the co-ordinate unit of the main window
// (millimetres when true), the print option that lightens the outline's fill while printing,
// and the Edit VazarAdiro dialog. Each setter answers the handler it replaces; without handlers
// the unit is inches, printing lightens the fill and editing does nothing.
using TCoordMetricQuery = std::function<bool()>;
TCoordMetricQuery SetCoordMetricQuery(TCoordMetricQuery query);
using TPrintSoftenQuery = std::function<bool()>;
TPrintSoftenQuery SetPrintSoftenQuery(TPrintSoftenQuery query);
using TBoardDialogHandler = std::function<void()>;
TBoardDialogHandler SetBoardDialogHandler(TBoardDialogHandler handler);

} // namespace tsx
