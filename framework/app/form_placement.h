#pragma once
// Placing dialogs over the main window or beside a control, kept inside the screen's work area.
// The arithmetic is model code; reading and setting a window's bounds is the user-interface
// layer's, installed as handlers. Without them the placement operations do nothing.
#include "platform/types.h"

#include <functional>

class QWidget;

namespace tsx {

struct TFormGeometryHandlers
{
  // Bounds in screen coordinates for a top-level form, parent coordinates for a child control.
  std::function<TRect(QWidget*)> GetBounds;
  std::function<void(QWidget*, const TRect&)> SetBounds;
  std::function<QWidget*()> MainForm;
};
// Returns the previous handlers.
TFormGeometryHandlers SetFormGeometryHandlers(TFormGeometryHandlers handlers);

// The main form as the user-interface layer names it; nil without one.
QWidget* MainFormWidget();

// The desktop's work area (without task bars), or the whole screen; empty without a screen.
TRect GetWorkArea();
TPoint WorkAreaBottomRight();

// Where a form of the given size goes: centred over the control or at its top-left, moved by the
// offset (given at 96 dots per inch), then pushed back inside the work area's right and bottom
// edges; a negative position becomes 0.
TPoint PlacedFormPosition(const TRect& control, int formWidth, int formHeight, int dx, int dy,
                          bool centre, const TRect& workArea);

void CentreOverMainForm(QWidget* form);
void CentreOverControl(QWidget* form, QWidget* control);
void CentreOverControlWithOffset(QWidget* form, QWidget* control, int dx, int dy);
void PlaceNearControl(QWidget* form, QWidget* control, int dx, int dy);

// A control keeps its centre and takes the size (width - 4) x (height - 4); its frame lies 2
// pixels outside it on every side.
struct TFramedRects
{
  TRect control;
  TRect frame;
};
TFramedRects CentreFramedRects(const TRect& control, int width, int height);
void CentreFramedControl(QWidget* control, QWidget* frame, int width, int height);

} // namespace tsx
