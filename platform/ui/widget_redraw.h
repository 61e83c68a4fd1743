#pragma once
// Painting now what is waiting to be painted, and switching a widget's drawing off and on, for
// long operations that must show their progress or must not flicker.
class QWidget;

namespace tsx {

// Paints every widget that has an update pending, without handling any input.
void PaintPendingUpdates();
// Drawing off or on; on with repaint redraws the widget and its children at once.
void SetWidgetRedraw(QWidget* widget, bool on, bool repaint);

} // namespace tsx
