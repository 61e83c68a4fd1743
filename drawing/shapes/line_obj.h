#pragma once
// A straight line: one diagonal of its bounds, the flips and quarter turns choosing which
// diagonal and which end comes first, so that every box transform works on lines unchanged.
#include "drawing/shapes/drawing_obj.h"

namespace tsx {

// The stream class of lines.
constexpr uint16_t LineObjClassId = 61536;

class TAfxLineObj : public TAfxDrawingObj
{
  TSX_PERSISTENT(TAfxLineObj, TAfxDrawingObj)

public:
  TAfxLineObj() = default;
  // Constructor operation: the default pen; runs from the top-left to the bottom-right corner of
  // the normalised box until its flips are set.
  void CreateLine(TPoint p1, TPoint p2) { CreateShape(p1, p2); }

  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override
  {
    Draw(canvas, view, mode, r, layer);
  }
  THandleCode HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                      int layer) override;
  THandleSet GetHandles() override { return {0, 1}; }
  TPoint GetHandlePoint(THandleCode code) override;
  std::string GetHandleName(THandleCode code) override { return "line end"; }
  int GetHandleCursor(THandleCode code) override;
  bool IsNodeHandle(THandleCode code) override { return code == 0 || code == 1; }
  void BeginNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  void DragNode(THandleCode code, TPoint p, TAfxDocumentView* view) override;
  void EndNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  int GetLineWidth(TAfxDocumentView* view) override;
  std::string GetKindName() override { return "Line"; }
  bool SnapToNearPoint(TAfxDocumentView*, TPoint&, int, std::string&, int) override
  {
    return false;
  }
  void FlipContents(bool, bool) override {}

  // Whether the line starts at the right of the rectangle, with the extra flips.
  bool StartsOnRight(bool fx, bool fy) const;
};

// The ends of the line in the rectangle (its bounds, or the bounds in screen units), with extra
// flips on top of the line's own.
TPoint LineStartPoint(const TAfxLineObj& line, const TRect& r, bool fx, bool fy);
TPoint LineEndPoint(const TAfxLineObj& line, const TRect& r, bool fx, bool fy);
// Each coordinate of the point within 1 of the reference's becomes equal to it.
void SnapNearlyEqualPoint(TPoint reference, TPoint& point);

} // namespace tsx
