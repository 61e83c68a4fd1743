/*
 * Identifies where a drag started and whether a screen point hits a view's viewport.
 */
#include "framework/forms/view_drag.h"

#include "framework/forms/document_form.h"

#include <QApplication>
#include <QDropEvent>

namespace tsx {

TAfxDragData::TAfxDragData(QObject* source) : source_(source)
{
  // The entry is empty but makes the format appear in the data, so hasFormat finds it.
  setData(ViewDragMimeType, QByteArray());
}

QObject* DragSourceOf(const QDropEvent& e)
{
  if (const auto* data = qobject_cast<const TAfxDragData*>(e.mimeData())) return data->Source();
  return e.source();
}

bool IsPointOverView(const TAfxDocumentView* view, QPoint screenPoint)
{
  const auto* form = view ? dynamic_cast<const TAfxDocumentForm*>(view->Form) : nullptr;
  if (!form || !form->ViewPort || form->Closing) return false;
  const QWidget* client = form->ViewPort->viewport();
  // The widgetAt test fails when another window covers the viewport at that point.
  return QApplication::widgetAt(screenPoint) == client &&
         client->rect().contains(client->mapFromGlobal(screenPoint));
}

} // namespace tsx
