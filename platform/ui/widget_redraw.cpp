#include "platform/ui/widget_redraw.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace tsx {

void PaintPendingUpdates()
{
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void SetWidgetRedraw(QWidget* widget, bool on, bool repaint)
{
  if (!widget) return;
  widget->setUpdatesEnabled(on);
  if (on && repaint) widget->repaint();
}

} // namespace tsx
