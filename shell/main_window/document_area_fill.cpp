#include "shell/main_window/document_area_fill.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace tsx {

namespace {

constexpr const char* FilledProperty = "tsxDocumentAreaFilled";

bool Filled(const QMdiArea& area)
{
  return area.property(FilledProperty).toBool();
}

void SetFilled(QMdiArea& area, bool filled)
{
  area.setProperty(FilledProperty, filled);
}

void Watch(QMdiArea& area, QMdiSubWindow& window)
{
  QPointer<QMdiArea> guard(&area);
  QObject::connect(&window, &QMdiSubWindow::windowStateChanged, &area,
                   [guard, w = &window](Qt::WindowStates, Qt::WindowStates now) {
                     // Only the active window's own changes say whether the area is filled; a
                     // window being closed says nothing.
                     if (guard && guard->activeSubWindow() == w && w->isVisible())
                       SetFilled(*guard, now.testFlag(Qt::WindowMaximized));
                   });
}

} // namespace

void KeepDocumentAreaFilled(QMdiArea& area)
{
  QObject::connect(&area, &QMdiArea::subWindowActivated, &area, [a = &area](QMdiSubWindow* sub) {
    // The main window losing the focus activates no window: that changes nothing here.
    if (!sub) return;
    if (Filled(*a) && !sub->isMaximized() && !sub->isMinimized()) sub->showMaximized();
    SetFilled(*a, sub->isMaximized());
  });
}

void ShowDocumentWindow(QMdiArea& area, QMdiSubWindow& window)
{
  QMdiSubWindow* active = area.activeSubWindow();
  const bool fill = area.subWindowList().size() == 1 || (active && active->isMaximized());
  Watch(area, window);
  if (fill) {
    SetFilled(area, true);
    window.showMaximized();
  } else {
    window.show();
  }
  area.setActiveSubWindow(&window);
}

} // namespace tsx
