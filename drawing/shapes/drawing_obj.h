#pragma once
// The base of every general drawing shape: an outline pen and a fill brush on top of the drawable
// object, stored after the object record with an optional marked style-option byte.
#include "framework/document/document_obj.h"

#include <cstdint>

namespace tsx {

// Pen style codes of a shape's outline.
enum TShapePenStyle : uint8_t {
  spsSolid = 0,
  spsDash = 1,
  spsDot = 2,
  spsDashDot = 3,
  spsDashDotDot = 4,
  spsNone = 5,
  spsInsideFrame = 6,
};

// The pointer over a shape's node handle (a line end, an arc's start or end).
constexpr int NodeHandleCursor = 1005;

// Marks a record whose style option byte follows (stored as FF CD AB C7).
constexpr uint32_t StyleOptionMarker = 0xC7ABCDFFu;

class TAfxDrawingObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TAfxDrawingObj, TAfxDocumentObj)

public:
  TAfxDrawingObj() = default;

  TColor PenColour = 0;
  int16_t PenWidth = 0;
  uint8_t PenStyle = 0;
  TColor BrushColour = 0;
  uint8_t BrushStyle = 0;
  // Carried through storage and copying; nothing in the program sets it.
  uint8_t StyleOption = 0;

  // Constructor operation: bounds from two points (normalised), pen and brush from the module
  // defaults, the hook's drawing layer.
  void CreateShape(TPoint p1, TPoint p2);

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;

  bool HasStyleOption(int option) override { return true; }
  int GetStyleOption(int option) override { return StyleOption; }
  void SetStyleOption(int option, int value) override { StyleOption = uint8_t(value); }
  void ClearStyleOption(int option) override { StyleOption = 0; }

protected:
  // The canvas pen from PenColour, PenWidth and PenStyle, as the draw mode allows.
  void SetShapePen(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode);
  // The canvas brush from BrushStyle and BrushColour (-1 gives a clear brush).
  void SetShapeBrush(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode);

private:
  void WriteStyle(TStream& s) const;
  void ReadStyle(TStream& s);
};

// Set one field and invalidate the shape's area in its document's views.
void SetShapePenColour(TAfxDrawingObj& shape, TColor colour);
void SetShapePenWidth(TAfxDrawingObj& shape, int16_t width);
void SetShapePenStyle(TAfxDrawingObj& shape, uint8_t style);
void SetShapeBrushColour(TAfxDrawingObj& shape, TColor colour);
void SetShapeBrushStyle(TAfxDrawingObj& shape, uint8_t style);

} // namespace tsx
