#pragma once
// A text shape: several closed polygons filled together with the winding rule, so that the holes
// of letters stay open. Convert Text makes one per character; once made it is moved, resized,
// turned, styled and stored like any drawing shape. Its points are kept relative to its bounds
// in a reference frame.
#include "drawing/shapes/drawing_obj.h"
#include "drawing/shapes/relative_frame.h"

#include <array>
#include <cstdint>

namespace tsx {

constexpr uint16_t TextShapeObjClassId = 0xF066;
constexpr int MaxTextShapePoints = 500;
constexpr int MaxTextShapePolygons = 100;

class TAfxPolyPolygonObj : public TAfxDrawingObj
{
  TSX_PERSISTENT(TAfxPolyPolygonObj, TAfxDrawingObj)

public:
  TAfxPolyPolygonObj() = default;

  int16_t PointCount = 0;
  int16_t PolygonCount = 0;
  std::array<TPoint, MaxTextShapePoints> Points{};
  std::array<int16_t, MaxTextShapePolygons> PolygonSizes{};
  int16_t ReferenceWidth = 1;
  int16_t ReferenceHeight = 1;

  TPoint ReferenceSize() const { return {ReferenceWidth, ReferenceHeight}; }

  // Constructor operation: a shape from the two points, with no points or polygons yet.
  void CreateTextShape(TPoint p1, TPoint p2);
  // Each is ignored beyond its limit.
  void AddPoint(TPoint p);
  void AddPolygonSize(int count);
  // Bounds from the (absolute) points, which become relative. A flat box is 10 units across but
  // keeps a frame of 0 on that axis, along which the points are then taken one to one.
  void UpdateBoundsFromPoints();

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
  THandleSet GetHandles() override { return BoxHandles(); }
  TPoint GetHandleDirection(THandleCode code) override;
  // A new size rewrites the points in a frame of the new size.
  void SetBounds(const TRect& r, TAfxDocumentView* view) override;
  std::string GetKindName() override { return "Text Shape"; }
  void RotateLeft() override;
  void RotateRight() override;
  void Rotate180() override;
  void Flip(bool flipX, bool flipY) override;

private:
  void TurnPoints(TFrameTurn turn);
  void ReadShape(TStream& s);
  void WriteShape(TStream& s);
  void FitPointsToBounds();
};

} // namespace tsx
