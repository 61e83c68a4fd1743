#include "shell/main_window/form_geometry.h"

#include "framework/app/form_placement.h"
#include "shell/main_window/main_form.h"

#include <QWidget>

namespace tsx {

namespace {

TRect BoundsOf(QWidget* w)
{
  // A window by its frame on the screen, a control within its parent.
  const QRect r = w->isWindow() ? w->frameGeometry() : w->geometry();
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

void SetBoundsOf(QWidget* w, const TRect& b)
{
  const TRect now = BoundsOf(w);
  // Moving keeps the size: a window's frame is not part of the size it is given.
  if (b.Width() == now.Width() && b.Height() == now.Height()) {
    w->move(b.left, b.top);
    return;
  }
  if (w->isWindow()) {
    const QRect inner = w->geometry(), outer = w->frameGeometry();
    w->move(b.left, b.top);
    w->resize(std::max(1, b.Width() - (outer.width() - inner.width())),
              std::max(1, b.Height() - (outer.height() - inner.height())));
  } else {
    w->setGeometry(b.left, b.top, b.Width(), b.Height());
  }
}

} // namespace

void InstallFormGeometryHandlers()
{
  SetFormGeometryHandlers({BoundsOf, SetBoundsOf, []() -> QWidget* { return MainForm; }});
}

} // namespace tsx
