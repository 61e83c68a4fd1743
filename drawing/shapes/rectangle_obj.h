#pragma once
// Axis-parallel rectangles (optionally with rounded corners) and the ellipses inscribed in their
// bounds, with the pen and brush of every shape.
#include "drawing/shapes/drawing_obj.h"

namespace tsx {

constexpr uint16_t RectangleObjClassId = 61537;
constexpr uint16_t EllipseObjClassId = 61538;

class TAfxRectangleObj : public TAfxDrawingObj
{
  TSX_PERSISTENT(TAfxRectangleObj, TAfxDrawingObj)

public:
  TAfxRectangleObj() = default;
  bool Rounded = false;

  // Constructor operation: the default pen and brush, rounded as new rectangles are.
  void CreateRectangle(TPoint p1, TPoint p2);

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
  int GetLineWidth(TAfxDocumentView*) override { return 1; }
  std::string GetKindName() override { return Rounded ? "Rounded Rectangle" : "Rectangle"; }
};

// The width and height of the corner ellipses of a rounded rectangle drawn in the screen
// rectangle: a quarter of its shorter side.
int RoundedCornerSize(const TRect& screen);

class TAfxEllipseObj : public TAfxDrawingObj
{
  TSX_PERSISTENT(TAfxEllipseObj, TAfxDrawingObj)

public:
  TAfxEllipseObj() = default;
  void CreateEllipse(TPoint p1, TPoint p2) { CreateShape(p1, p2); }

  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override
  {
    Draw(canvas, view, mode, r, layer);
  }
  THandleSet GetHandles() override { return BoxHandles(); }
  int GetLineWidth(TAfxDocumentView*) override { return 1; }
  std::string GetKindName() override { return "Ellipse"; }
};

} // namespace tsx
