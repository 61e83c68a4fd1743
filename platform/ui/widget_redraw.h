#pragma once
// Painting now what is waiting to be painted, and switching a widget's drawing off and on, for
// long operations that must show their progress or must not flicker.
class QWidget;

namespace tsx {

// Paints every widget that has an update pending, without handling any input.
void PaintPendingUpdates();
// Drawing off or on; on with repaint redraws the widget and its children at once.
void SetWidgetRedraw(QWidget* widget, bool on, bool repaint);
// Redraws the widget at once, as progress and status texts must; while a widget's paint event
// runs (see TWidgetPaintScope) it is redrawn as soon as that paint is done, because a
// synchronous repaint then flushes the whole window from inside the paint and the widget being
// painted, painted again inside itself, loses its painter.
void RepaintWidgetNow(QWidget* widget);

// Marks a paint event in progress for as long as it lives.
class TWidgetPaintScope
{
public:
  TWidgetPaintScope();
  ~TWidgetPaintScope();
  TWidgetPaintScope(const TWidgetPaintScope&) = delete;
  TWidgetPaintScope& operator=(const TWidgetPaintScope&) = delete;
};

} // namespace tsx
