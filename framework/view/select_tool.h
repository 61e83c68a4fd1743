#pragma once
// The select tool: selects objects by click, Shift-click and lasso, moves the selection by drag,
// resizes a single object by its box handles, drags its node handles, edits it on double click
// and asks for its context menu on right click. Every change is one undo step.
#include "framework/document/document_obj.h"
#include "framework/view/afx_tool.h"

#include <cstdint>

namespace tsx {

// Status-line texts of the select tool.
inline constexpr const char* SelectIdleHint =
    "Click on an object to select it. Hold down the mouse button to use a lasso to select a group "
    "of objects.";
inline constexpr const char* SelectOverObjectAction =
    "Click to select this object. Hold down Shift as well to select multiple objects.";
inline constexpr const char* SelectLockedHint =
    "$$$Locked: You cannot adjust the size or position of this object.";
inline constexpr const char* SelectMovingHint =
    "Move the mouse to move the selected object(s). Release the mouse button when finished.";
inline constexpr const char* SelectLassoHint =
    "Move the mouse to adjust the size of the lasso. Release the mouse button when finished.";
// Cursors of the select tool.
constexpr int OverObjectCursor = 1004, LockedCursor = 1015;

class TAfxSelectTool : public TAfxTool
{
public:
  enum TState : uint8_t { Idle = 0, Lasso = 1, Moving = 2, Resizing = 3 };

  TAfxSelectTool() : TAfxTool(SelectToolId) {}

  TRect LassoRect;
  THandleCode HandleCode = HitNoHandle;
  bool NodeDrag = false;
  uint8_t State = Idle;
  bool Dragging = false;
  bool EditPending = false;

  void Activate() override;
  void Deactivate() override;
  void DblClick(TAfxDocumentView* view) override;
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override;
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override;
  // The page is about to change under a drag (undo, delete): a node drag is completed, any other
  // drag or lasso dropped, so that no later move or release reaches the objects it held.
  void Reset() override;

private:
  bool HandleHeld() const { return HandleCode < 215; }
  bool NodeDragHeld() const { return State == Resizing && NodeDrag && HandleHeld(); }
  void AbandonDrag(TAfxDocumentView* view);
  void ShowHover(TAfxDocumentView* view, int x, int y);
  void DrawOutlines(TAfxDocumentView* view, int x, int y);
  void ApplyDrag(TAfxDocumentView* view, int x, int y);
};

// The program's one select tool.
TAfxSelectTool& SelectTool();

// The handle of the single selected object under the document point, or nothing (a value of
// 215 or more) when not exactly one object is selected or no handle is there.
THandleCode SelectedHandleAt(TAfxDocumentView& view, TPoint p);
// Where a dragged handle goes for the pointer at p: the handle's own offset from the pointer
// taken off, then snapped as the pointer is, and kept inside the range a document can store.
TPoint DraggedHandlePoint(TAfxDocumentView& view, TAfxDocumentObj& obj, THandleCode code, TPoint p);

} // namespace tsx
