/*
 * Pushes or pops a single wait cursor on Qt's override stack; Pushed records which came last,
 * keeping the stack balanced.
 */
#include "platform/ui/override_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tsx {

namespace {
bool Pushed = false;
}

void ShowOverrideWaitCursor(bool hourGlass)
{
  if (hourGlass == Pushed || !QGuiApplication::instance()) return;
  if (hourGlass)
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else
    QGuiApplication::restoreOverrideCursor();
  Pushed = hourGlass;
}

} // namespace tsx
