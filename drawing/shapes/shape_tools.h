#pragma once
// The five drag-to-size tools: line, rectangle, ellipse, arc and chord, each one instance for the
// program, with its hints, undo caption and its own check for a shape too small to keep.
#include "drawing/shapes/shape_tool.h"

namespace tsx {

constexpr int16_t LineToolId = -300, RectangleToolId = -299, EllipseToolId = -298, ArcToolId = -297,
                  ChordToolId = -294;
// The toolbar buttons the tools hold down while current.
constexpr int16_t LineToolButton = int16_t(64561), RectangleToolButton = int16_t(64562),
                  EllipseToolButton = int16_t(64563), ArcToolButton = int16_t(64564),
                  ChordToolButton = int16_t(64567);

class TAfxLineTool : public TAfxShapeTool
{
public:
  TAfxLineTool();

protected:
  std::string FirstHint() const override;
  std::string SecondHint() const override;
  std::string UndoCaption() const override { return "Line"; }
  std::unique_ptr<TAfxDrawingObj> NewShape(TPoint p) override;
  bool CanConstrain() const override { return false; }
  bool IsDegenerate(const TAfxDrawingObj& shape) const override;
  void AdjustShape(TAfxDrawingObj& shape) override;
};

class TAfxRectangleTool : public TAfxShapeTool
{
public:
  TAfxRectangleTool();

protected:
  std::string FirstHint() const override;
  std::string SecondHint() const override;
  std::string UndoCaption() const override { return "Rectangle"; }
  std::unique_ptr<TAfxDrawingObj> NewShape(TPoint p) override;
};

class TAfxEllipseTool : public TAfxShapeTool
{
public:
  TAfxEllipseTool();

protected:
  std::string FirstHint() const override;
  std::string SecondHint() const override;
  std::string UndoCaption() const override { return "Ellipse"; }
  std::unique_ptr<TAfxDrawingObj> NewShape(TPoint p) override;
};

// Arc and chord tools: the stored shape is mirrored as its outline was dragged open.
class TAfxArcTool : public TAfxShapeTool
{
public:
  TAfxArcTool();

protected:
  std::string FirstHint() const override;
  std::string SecondHint() const override;
  std::string UndoCaption() const override { return "Arc"; }
  std::unique_ptr<TAfxDrawingObj> NewShape(TPoint p) override;
  void AdjustShape(TAfxDrawingObj& shape) override;
};

class TAfxChordTool : public TAfxShapeTool
{
public:
  TAfxChordTool();

protected:
  std::string FirstHint() const override;
  std::string SecondHint() const override;
  std::string UndoCaption() const override { return "Chord"; }
  std::unique_ptr<TAfxDrawingObj> NewShape(TPoint p) override;
  void AdjustShape(TAfxDrawingObj& shape) override;
};

// The single instances, made on first use (the module's start-up makes them all).
TAfxLineTool& LineTool();
TAfxRectangleTool& RectangleTool();
TAfxEllipseTool& EllipseTool();
TAfxArcTool& ArcTool();
TAfxChordTool& ChordTool();

// The menu entries the tools check while current.
void SetLineToolMenuItem(void* item);
void SetRectangleToolMenuItem(void* item);
void SetEllipseToolMenuItem(void* item);
void SetArcToolMenuItem(void* item);
void SetChordToolMenuItem(void* item);

} // namespace tsx
