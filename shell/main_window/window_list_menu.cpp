/*
 * Lists the open MDI windows at the end of a menu, built afresh each time the menu is about to
 * show. Each action added here, the separator included, carries a marker property, by which the
 * next rebuild removes the old entries and leaves the menu's other commands alone.
 */
#include "shell/main_window/window_list_menu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace tsx {

namespace {

constexpr const char* ListProperty = "tsxWindowListItem";
constexpr int MaxListedWindows = 9;

void RebuildList(QMenu& menu, QMdiArea& area)
{
  for (QAction* a : menu.actions())
    if (a->property(ListProperty).toBool()) {
      menu.removeAction(a);
      // removeAction only takes the action off the menu, so it has to be deleted as well.
      a->deleteLater();
    }
  const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  menu.addSeparator()->setProperty(ListProperty, true);
  QMdiSubWindow* active = area.activeSubWindow();
  int number = 0;
  for (QMdiSubWindow* w : windows) {
    if (++number > MaxListedWindows) break;
    // A name's own ampersands show as written.
    QString title = w->windowTitle();
    title.replace('&', "&&");
    // A second window titled "R&D" is listed as "&2 R&&D", with 2 as its access key.
    QAction* item = menu.addAction(QString("&%1 %2").arg(number).arg(title));
    item->setProperty(ListProperty, true);
    item->setObjectName(QString("WindowListItem%1").arg(number));
    item->setCheckable(true);
    item->setChecked(w == active);
    // Guarded pointers, since the window can be closed while its item still exists.
    QPointer<QMdiSubWindow> target(w);
    QPointer<QMdiArea> owner(&area);
    QObject::connect(item, &QAction::triggered, &area, [target, owner] {
      if (!target || !owner) return;
      if (target->isMinimized()) target->showNormal();
      owner->setActiveSubWindow(target);
    });
  }
}

} // namespace

void AddWindowList(QMenu& windowMenu, QMdiArea& area)
{
  QPointer<QMdiArea> owner(&area);
  QObject::connect(&windowMenu, &QMenu::aboutToShow, &windowMenu, [m = &windowMenu, owner] {
    if (owner) RebuildList(*m, *owner);
  });
}

} // namespace tsx
