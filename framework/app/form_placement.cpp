/*
 * Places forms relative to a control and keeps them within the work area. Widget bounds are read
 * and set through handlers that must be installed first; until then the placing calls do nothing.
 * The centring and near-control calls all end in PlaceForm, which leaves the arithmetic to
 * PlacedFormPosition, a function of plain numbers that needs no widget.
 */
#include "framework/app/form_placement.h"

#include "framework/app/shell_look.h"
#include "platform/muldiv.h"

#include <QGuiApplication>
#include <QScreen>
#include <utility>

namespace tsx {

namespace {
// Logical pixels per inch are fixed; the platform's own scaling does the rest.
constexpr int ScreenPixelsPerInch = 96;

TFormGeometryHandlers& Handlers()
{
  static TFormGeometryHandlers h;
  return h;
}

TRect FromQRect(const QRect& r)
{
  // Adds the width and height because QRect::right() and bottom() lie one pixel short of the edge:
  // x 0 and width 100 give 99 there, but 100 here.
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

void PlaceForm(QWidget* form, QWidget* control, int dx, int dy, bool centre)
{
  const TFormGeometryHandlers& h = Handlers();
  if (!form || !control || !h.GetBounds || !h.SetBounds) return;
  const TRect bounds = h.GetBounds(form);
  const TPoint at = PlacedFormPosition(h.GetBounds(control), bounds.Width(), bounds.Height(), dx,
                                       dy, centre, GetWorkArea());
  h.SetBounds(form, {at.x, at.y, at.x + bounds.Width(), at.y + bounds.Height()});
}

// With size 300 and farEdge 1000, a wanted 800 becomes 700 and a wanted -20 becomes 0.
int KeptInside(int wanted, int size, int farEdge)
{
  if (wanted < 0) return 0;
  if (wanted + size > farEdge) return farEdge - size;
  return wanted;
}
} // namespace

TFormGeometryHandlers SetFormGeometryHandlers(TFormGeometryHandlers handlers)
{
  std::swap(Handlers(), handlers);
  return handlers;
}

QWidget* MainFormWidget()
{
  return Handlers().MainForm ? Handlers().MainForm() : nullptr;
}

TRect GetWorkArea()
{
  // primaryScreen needs a QGuiApplication. With only a QCoreApplication, or no application object,
  // the cast gives null and the caller gets a default rectangle.
  const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::primaryScreen()
                              : nullptr;
  if (!screen) return {};
  return FromQRect(HasGetVersionEx ? screen->availableGeometry() : screen->geometry());
}

TPoint WorkAreaBottomRight()
{
  return GetWorkArea().BottomRight();
}

TPoint PlacedFormPosition(const TRect& control, int formWidth, int formHeight, int dx, int dy,
                          bool centre, const TRect& workArea)
{
  dx = MulDiv(dx, ScreenPixelsPerInch, 96);
  dy = MulDiv(dy, ScreenPixelsPerInch, 96);
  int left = control.left + dx;
  int top = control.top + dy;
  // A control at left 100, 400 wide, puts a form 200 wide at 200. A form 600 wide gets a negative
  // shift and lands at 0, still centred. Offsets are added before the limits apply.
  if (centre) {
    left += (control.Width() - formWidth) / 2;
    top += (control.Height() - formHeight) / 2;
  }
  return {KeptInside(left, formWidth, workArea.right),
          KeptInside(top, formHeight, workArea.bottom)};
}

void CentreOverMainForm(QWidget* form)
{
  if (Handlers().MainForm) CentreOverControl(form, Handlers().MainForm());
}

void CentreOverControl(QWidget* form, QWidget* control)
{
  CentreOverControlWithOffset(form, control, 0, 0);
}

void CentreOverControlWithOffset(QWidget* form, QWidget* control, int dx, int dy)
{
  PlaceForm(form, control, dx, dy, true);
}

void PlaceNearControl(QWidget* form, QWidget* control, int dx, int dy)
{
  PlaceForm(form, control, dx, dy, false);
}

TFramedRects CentreFramedRects(const TRect& control, int width, int height)
{
  const int cx = control.left + control.Width() / 2;
  const int cy = control.top + control.Height() / 2;
  // The given size is that of the frame, which is 2 pixels wider on each side. For width 104 about
  // centre 200 the control spans 150 to 250 and the frame 148 to 252. Taking the right edge as
  // left plus w keeps an odd w exact.
  const int w = width - 4, h = height - 4;
  const TRect inner{cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h};
  return {inner, InflateRect(inner, 2, 2)};
}

void CentreFramedControl(QWidget* control, QWidget* frame, int width, int height)
{
  const TFormGeometryHandlers& h = Handlers();
  if (!control || !frame || !h.GetBounds || !h.SetBounds) return;
  const TFramedRects placed = CentreFramedRects(h.GetBounds(control), width, height);
  h.SetBounds(control, placed.control);
  h.SetBounds(frame, placed.frame);
}

} // namespace tsx
