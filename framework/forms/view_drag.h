#pragma once
// Dragging onto document views: the data a drag inside the program carries, which names the
// control the drag started from, and the test whether a screen point lies over a view's viewport.
#include <QMimeData>
#include <QPoint>
#include <QPointer>

class QDropEvent;

namespace tsx {

class TAfxDocumentView;

// The MIME type of the program's own drags; it carries no bytes, only its source.
constexpr const char* ViewDragMimeType = "application/x-tessarix-view-drag";

// Qt names a drag's source only while its own drag loop runs; this data names it too, so a drop
// that arrives without that loop (a replayed drag) still says where it came from.
class TAfxDragData : public QMimeData
{
  Q_OBJECT
public:
  explicit TAfxDragData(QObject* source);
  QObject* Source() const { return source_; }

private:
  QPointer<QObject> source_;
};

// The control a drag came from: the one the program's drag data names, else Qt's source; nil for
// a drag from another program or a source that has gone.
QObject* DragSourceOf(const QDropEvent& e);

// True when the widget under the screen point is the view's viewport and the point lies in its
// client area (the scroll bars are not part of it). False for a view without a window.
bool IsPointOverView(const TAfxDocumentView* view, QPoint screenPoint);

} // namespace tsx
