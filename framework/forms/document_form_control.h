#pragma once
// The dispatcher of a document form: lays the form out and hands its keys and its viewport's
// mouse events to the current tool, converted to document units and snapped once, then tells
// the application hook. The application may replace it with its own class.
#include "framework/view/afx_tool.h"

#include <cstdint>

namespace tsx {

class TAfxDocumentForm;
class TAfxDocumentView;

// The snapped position of the last mouse event in any view, document units.
extern TPoint SnappedMousePoint;

class TAfxDocumentFormControl
{
public:
  explicit TAfxDocumentFormControl(TAfxDocumentForm* form) : Form(form) {}
  virtual ~TAfxDocumentFormControl() = default;

  TAfxDocumentForm* Form;
  bool FirstResize = true;

  TAfxDocumentForm* GetForm() const { return Form; }
  TAfxDocumentView* View() const;

  virtual void FormClose();
  virtual bool FormCloseQuery();
  virtual void FormCreate() {}
  virtual void FormDeactivate() {}
  virtual void FormDestroy() {}
  virtual void FormHide() {}
  virtual void FormKeyDown(uint16_t& key, TShiftState shift);
  virtual void FormKeyPress(char& key);
  virtual void FormKeyUp(uint16_t& key, TShiftState shift);
  virtual void FormResize();
  virtual void FormShow();
  // A dialog key (Tab, Shift+Tab) on the form; setting key to 0 keeps it from moving the focus.
  virtual void DialogKey(uint16_t& key, TShiftState shift) {}
  virtual void ViewClick();
  virtual void ViewDblClick();
  // Drags over the viewport, in viewport pixels: the current tool sees them first, then the hook
  // (where a library item dragged from the parts bin is placed). Both get the same source.
  virtual void ViewDragDrop(QObject* source, int x, int y);
  virtual void ViewDragOver(QObject* source, int x, int y, int state, bool& accept);
  // A drag that started from the viewport ended over target (nil: nowhere that takes drops).
  virtual void ViewEndDrag(QObject* target, int x, int y);
  virtual void ViewMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void ViewMouseMove(TShiftState shift, int x, int y);
  virtual void ViewMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void Paint();
  virtual void ViewMouseEnter() {}
  virtual void ViewMouseLeave() {}

  void ActivateView();
  // Viewport pixels in, unsnapped document units out; SnappedMousePoint takes the snapped ones.
  void SnapMousePoint(int& x, int& y);
};

} // namespace tsx
