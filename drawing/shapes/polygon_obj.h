#pragma once
// An open polyline or a closed, hollow or filled polygon of up to 200 nodes. The nodes are kept
// relative to the bounds' top-left in a reference frame, so the shape stretches with its bounds;
// while a tool builds it or a node is dragged they are absolute document points.
#include "drawing/shapes/drawing_obj.h"
#include "drawing/shapes/relative_frame.h"

#include <array>
#include <cstdint>

namespace tsx {

constexpr uint16_t PolygonObjClassId = 0xF064;
constexpr int MaxPolygonNodes = 200;
// A polygon whose nodes lie on one line gets bounds this wide (or high).
constexpr int FlatPolygonExtent = 10;

class TAfxPolygonObj : public TAfxDrawingObj
{
  TSX_PERSISTENT(TAfxPolygonObj, TAfxDrawingObj)

public:
  TAfxPolygonObj() = default;

  uint8_t Closed = 0;
  int16_t NodeCount = 0;
  std::array<TPoint, MaxPolygonNodes> Nodes{};
  uint8_t EditNodes = 0;
  uint8_t UnderConstruction = 0;
  int16_t ReferenceWidth = 1;
  int16_t ReferenceHeight = 1;

  TPoint ReferenceSize() const { return {ReferenceWidth, ReferenceHeight}; }
  // The node placed in r (relative nodes only).
  TPoint PlaceNode(int i, const TRect& r) const;

  // Constructor operation: a shape from the two points, reshapeable, open, under construction,
  // with the two points as its first two (absolute) nodes.
  void CreatePolygon(TPoint p1, TPoint p2);
  // Ignored beyond MaxPolygonNodes.
  void AddNode(TPoint p);
  // Bounds from the absolute nodes (a flat box grows to FlatPolygonExtent), nodes relative.
  void UpdateBoundsFromNodes();
  void MakeNodesAbsolute();
  void SetClosed(bool closed);

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;

  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override
  {
    Draw(canvas, view, mode, r, layer);
  }
  THandleCode HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                      int layer) override;
  bool IntersectsSelectRect(const TRect& r, const TRect& other) override;
  THandleSet GetHandles() override;
  TPoint GetHandlePoint(THandleCode code) override;
  std::string GetHandleName(THandleCode code) override;
  TPoint GetHandleDirection(THandleCode code) override;
  int GetHandleCursor(THandleCode code) override;
  bool IsNodeHandle(THandleCode code) override { return code < NodeCount; }
  void BeginNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  void DragNode(THandleCode code, TPoint p, TAfxDocumentView* view) override;
  void EndNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  // A new size rewrites the nodes in a frame of the new size (a handle resize, a group's).
  void SetBounds(const TRect& r, TAfxDocumentView* view) override;
  void EditItem() override;
  int GetLineWidth(TAfxDocumentView* view) override;
  int GetHitWidth(TAfxDocumentView* view) override { return GetLineWidth(view); }
  std::string GetKindName() override { return "Polygon"; }
  void RotateLeft() override;
  void RotateRight() override;
  void Rotate180() override;
  void Flip(bool flipX, bool flipY) override;

private:
  void TurnNodes(TFrameTurn turn);
  void ReadNodes(TStream& s);
  void WriteNodes(TStream& s);
  // Relative nodes in a frame equal to the bounds, as the reader expects them.
  void FitNodesToBounds();
  void DrawNodeOutline(TAfxDocumentView& view);
};

} // namespace tsx
