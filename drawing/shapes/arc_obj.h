#pragma once
// Arcs and chords: a part of the ellipse inscribed in the bounds between a start and an end
// direction, running anticlockwise on screen; the arc fills as a pie, the chord as the segment
// cut off by its straight edge. The two classes are twins sharing this base, which the stream
// registry does not see: each is a direct drawing-object class there.
#include "drawing/shapes/drawing_obj.h"

#include <string>

namespace tsx {

constexpr uint16_t ArcObjClassId = 61539;
constexpr uint16_t ChordObjClassId = 61541;
// Relative points are in 1/20000 of the bounds' width and height.
constexpr int ArcScale = 20000;

// Mirrors relative points in x, in y or in both; with exactly one mirror the two are exchanged,
// so that the anticlockwise curve still covers the mirrored part.
void MirrorArcPoints(TPoint& start, TPoint& end, bool mirrorX, bool mirrorY);

class TAfxArcShape : public TAfxDrawingObj
{
public:
  TPoint StartPoint;
  TPoint EndPoint;
  TPoint DragPoint; // working value of a node drag; not stored

  // Constructor operation of both classes: the half below the top-left to bottom-right diagonal.
  void CreateArcShape(TPoint p1, TPoint p2);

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
  void DrawSelection(TCanvas& canvas, TAfxDocumentView* view, TPoint offset) override;
  THandleSet GetHandles() override;
  TPoint GetHandlePoint(THandleCode code) override;
  std::string GetHandleName(THandleCode code) override;
  int GetHandleCursor(THandleCode code) override;
  bool IsNodeHandle(THandleCode code) override { return code == 0 || code == 1; }
  void BeginNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  void DragNode(THandleCode code, TPoint p, TAfxDocumentView* view) override;
  void EndNodeDrag(THandleCode code, TAfxDocumentView* view) override;
  int GetLineWidth(TAfxDocumentView*) override { return 1; }
  void RotateLeft() override;
  void RotateRight() override;
  void Rotate180() override;
  void Flip(bool flipX, bool flipY) override;

  // A relative point in document units of the bounds.
  TPoint RelativeToDocument(TPoint relative) const;
  // A document point relative to the bounds, clamped onto them.
  TPoint DocumentToRelative(TPoint p) const;

protected:
  // The word in the texts ("arc" or "chord") and the filled figure.
  virtual const char* ShapeWord() const = 0;
  virtual void DrawFilled(TCanvas& canvas, const TRect& r, TPoint a, TPoint b) = 0;

private:
  void DrawNodeFeedback(THandleCode code, TAfxDocumentView& view);
};

class TAfxArcObj : public TAfxArcShape
{
  TSX_PERSISTENT(TAfxArcObj, TAfxDrawingObj)

public:
  TAfxArcObj() = default;
  void CreateArc(TPoint p1, TPoint p2) { CreateArcShape(p1, p2); }
  std::string GetKindName() override { return "Arc"; }

protected:
  const char* ShapeWord() const override { return "arc"; }
  void DrawFilled(TCanvas& canvas, const TRect& r, TPoint a, TPoint b) override;
};

class TAfxChordObj : public TAfxArcShape
{
  TSX_PERSISTENT(TAfxChordObj, TAfxDrawingObj)

public:
  TAfxChordObj() = default;
  void CreateChord(TPoint p1, TPoint p2) { CreateArcShape(p1, p2); }
  std::string GetKindName() override { return "Chord"; }

protected:
  const char* ShapeWord() const override { return "chord"; }
  void DrawFilled(TCanvas& canvas, const TRect& r, TPoint a, TPoint b) override;
};

} // namespace tsx
