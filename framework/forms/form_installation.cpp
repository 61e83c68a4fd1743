/*
 * Hooks document forms into the framework: a new screen view gets a form, shown by the caller's
 * function or by itself, and the tool services convert the pointer between screen and viewport
 * coordinates.
 */
#include "framework/forms/form_installation.h"

#include "framework/document/document.h"
#include "framework/forms/document_form.h"

#include <QCursor>

namespace tsx {

void InstallDocumentForms(std::function<void(TAfxDocumentForm*)> showForm)
{
  DocState().ScreenViewCreated = [showForm](TAfxDocumentView* view) {
    // Print views need no window, and a view that already has a form must not get a second one.
    if (!view || view->PrintMode || view->Form) return;
    auto* form = new TAfxDocumentForm(view);
    if (showForm)
      showForm(form);
    else
      form->show();
  };
  TToolWindowServices services;
  services.positionOver = [](TAfxDocumentView* view) -> std::optional<TPoint> {
    auto* form = view ? dynamic_cast<TAfxDocumentForm*>(view->Form) : nullptr;
    if (!form || form->IsClosing() || !form->isVisible()) return std::nullopt;
    QWidget* client = form->GetViewPort()->viewport();
    // Coordinates count from the viewport's top left corner, as moveTo expects them.
    const QPoint p = client->mapFromGlobal(QCursor::pos());
    if (!client->rect().contains(p)) return std::nullopt;
    return TPoint{p.x(), p.y()};
  };
  services.moveTo = [](TAfxDocumentView* view, TPoint p) {
    auto* form = view ? dynamic_cast<TAfxDocumentForm*>(view->Form) : nullptr;
    if (form) QCursor::setPos(form->GetViewPort()->viewport()->mapToGlobal(QPoint(p.x, p.y)));
  };
  SetToolWindowServices(std::move(services));
}

} // namespace tsx
