#pragma once
// The protocol every drag-to-size shape tool shares: a left press creates the shape at the
// current point, dragging sizes it with an XOR outline, the release adds it to the document as
// one undo step (or discards it when degenerate); right press or Escape with no drag restores the
// default tool. The tool owns the shape until the release hands it to the document.
#include "drawing/shapes/drawing_obj.h"
#include "framework/view/afx_tool.h"

#include <memory>
#include <string>

namespace tsx {

class TAfxShapeTool : public TAfxTool
{
public:
  TAfxShapeTool(int16_t id, int16_t toolbarCommand);

  bool Dragging = false;
  // Ctrl at the press squares the box for the whole drag.
  bool Constrained = false;
  std::unique_ptr<TAfxDrawingObj> Shape;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  // Drops a drag in progress (its outline goes with the view's next repaint).
  void Reset() override;

protected:
  virtual std::string FirstHint() const = 0;
  virtual std::string SecondHint() const = 0;
  virtual std::string UndoCaption() const = 0;
  // The new shape with both corners at the point.
  virtual std::unique_ptr<TAfxDrawingObj> NewShape(TPoint p) = 0;
  // Tools with a constrained (square) mode answer true.
  virtual bool CanConstrain() const { return true; }
  // Degenerate shapes are discarded at the release: by default those of zero width or height.
  virtual bool IsDegenerate(const TAfxDrawingObj& shape) const;
  // The tool's own change to the shape before its bounds are normalised and it is added.
  virtual void AdjustShape(TAfxDrawingObj& shape) {}

private:
  void DrawOutline(TAfxDocumentView& view);
};

// The point squared against the first corner: a square box whose side is the larger of the two
// distances, in the quadrant of the pointer.
TPoint ConstrainedPoint(TPoint first, TPoint p);

} // namespace tsx
