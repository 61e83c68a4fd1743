#pragma once
// The protocol of the tools that make one object at the press, drag its far corner to the
// pointer and place it at the release (the VazarAdiro and RuvirIruvi tools): the outline follows
// the pointer in XOR, a right press or Escape while idle hands back to the default tool, and an
// object still being dragged when the tool goes is dropped.
#include "framework/view/afx_tool.h"

#include <memory>

namespace tsx {

class TCornerDragTool : public TAfxTool
{
public:
  TCornerDragTool(int16_t id, int16_t toolbarButton, const char* idleHint, const char* dragHint);
  ~TCornerDragTool() override;

  bool Drawing = false;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  void Reset() override;

protected:
  // The new object at the press point, not yet in a document.
  virtual std::unique_ptr<TAfxDocumentObj> Begin(TPoint p, TShiftState shift) = 0;
  // The bounds from the fixed corner to the pointer, not normalised.
  virtual TRect DraggedRect(TPoint corner, TPoint p) const;
  // The released object, its outline erased and the idle hint shown; it is the tool's to place
  // or drop.
  virtual void Finish(TAfxDocumentView& view, std::unique_ptr<TAfxDocumentObj> obj) = 0;

  const char* idleHint_;
  const char* dragHint_;

private:
  std::unique_ptr<TAfxDocumentObj> dragged_;
  TAfxDocumentView* view_ = nullptr;
};

} // namespace tsx
