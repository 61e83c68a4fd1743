/*
 * Tiles the visible, unminimised document windows into full-width or full-height strips, the
 * topmost window first, and leaves cascading to Qt.
 */
#include "shell/main_window/mdi_arrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace tsx {

namespace {
QList<QMdiSubWindow*> ArrangedWindows(QMdiArea* area)
{
  QList<QMdiSubWindow*> windows;
  // Stacking order runs from bottom to top, so prepending reverses it.
  for (QMdiSubWindow* w : area->subWindowList(QMdiArea::StackingOrder))
    if (w->isVisible() && !w->isMinimized()) windows.prepend(w); // the active one first
  return windows;
}
} // namespace

void TileMdiWindows(QMdiArea* area, bool horizontally)
{
  if (!area) return;
  const QList<QMdiSubWindow*> windows = ArrangedWindows(area);
  if (windows.isEmpty()) return;
  const QRect client = area->viewport()->rect();
  const int n = int(windows.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* w = windows[i];
    if (w->isMaximized()) w->showNormal();
    if (horizontally) {
      // Each edge is computed from the whole height, so rounding leaves no gaps: height 100 with
      // three windows gives edges 0, 33, 66 and 100.
      const int top = client.height() * i / n, bottom = client.height() * (i + 1) / n;
      w->setGeometry(0, top, client.width(), bottom - top);
    } else {
      const int left = client.width() * i / n, right = client.width() * (i + 1) / n;
      w->setGeometry(left, 0, right - left, client.height());
    }
  }
}

void CascadeMdiWindows(QMdiArea* area)
{
  // Qt's cascade already steps each window down and right from the top-left corner.
  if (area) area->cascadeSubWindows();
}

} // namespace tsx
