#pragma once
// A net connection still to be routed: a straight line on the net layer between two net ends
// (typically pad centres) across its bounds; which diagonal follows from its flips and quarter
// turns. Its ends follow moved pads; while the nets are locked the user can neither edit nor move
// it.
#include "framework/document/document_obj.h"

#include <cstdint>
#include <memory>

namespace tsx {

constexpr uint16_t NetClassId = 1006;
constexpr uint16_t NetRecordVersion = 1;

class TNetObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TNetObj, TAfxDocumentObj)

public:
  int16_t NetNumber = 0; // from net optimisation; not stored
  bool Routed = false;
  uint8_t ZeroByte = 0; // always 0; written and read back unchanged
  int16_t Priority = 0; // 1 when the net has routing priority
  bool RouteAutomatically = false;
  // The ends at the last SetReferenceRect, and as the pad follow rule moved them.
  TPoint ReferenceStart, ReferenceEnd;
  TPoint CurrentStart, CurrentEnd;

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override
  {
    Draw(canvas, view, mode, r, layer);
  }
  void SetBounds(const TRect& r, TAfxDocumentView* view) override;
  THandleCode HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                      int layer) override;
  THandleSet GetHandles() override { return {0, 1}; }
  TPoint GetHandlePoint(THandleCode code) override;
  std::string GetHandleName(THandleCode) override { return "net end"; }
  int GetHandleCursor(THandleCode) override { return 1005; }
  bool IsNodeHandle(THandleCode code) override { return code < 2; }
  void BeginNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  void DragNode(THandleCode code, TPoint p, TAfxDocumentView* view) override;
  void EndNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;
  void EditItem() override;
  int GetLineWidth(TAfxDocumentView* view) override;
  std::string GetKindName() override { return "Net"; }
  bool IsHandleHollow(THandleCode code) override;
  void FlipContents(bool, bool) override {}
  void SetReferenceRect(const TRect& r) override;
  bool CanChangeLayer() override { return false; }
  bool CanModify() override;

  // Whether the line across r rises from left to right, with extra flips on top of the net's.
  bool IsRising(bool extraFlipX, bool extraFlipY) const;
};

// Not yet in a document.
std::unique_ptr<TNetObj> CreateNetBetween(TPoint a, TPoint b);
TPoint NetStartPoint(const TRect& r, bool extraFlipX, bool extraFlipY, const TNetObj& net);
TPoint NetEndPoint(const TRect& r, bool extraFlipX, bool extraFlipY, const TNetObj& net);
// Ends within one unit of each other on an axis are made equal on it.
void AlignNetEnds(TPoint a, TPoint& b);
// Redraws the net at once in every view in the colour; the views' net colour is restored even
// when drawing fails.
void PaintNetInColour(TAfxDocumentView& view, TColor colour, TNetObj& net);

} // namespace tsx
