/*
 * Immediate and deferred widget painting, joined by a depth counter: while a TWidgetPaintScope
 * lives, RepaintWidgetNow only schedules an update.
 */
#include "platform/ui/widget_redraw.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace tsx {

namespace {

// A count and not a flag, so that an inner scope's end does not clear the outer one.
int PaintDepth = 0;

} // namespace

void PaintPendingUpdates()
{
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void SetWidgetRedraw(QWidget* widget, bool on, bool repaint)
{
  if (!widget) return;
  widget->setUpdatesEnabled(on);
  if (on && repaint) RepaintWidgetNow(widget);
}

void RepaintWidgetNow(QWidget* widget)
{
  if (!widget) return;
  if (PaintDepth > 0)
    widget->update();
  else
    widget->repaint();
}

TWidgetPaintScope::TWidgetPaintScope()
{
  ++PaintDepth;
}

TWidgetPaintScope::~TWidgetPaintScope()
{
  --PaintDepth;
}

} // namespace tsx
