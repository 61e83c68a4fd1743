#include "framework/document/move_broadcasts.h"

#include "framework/document/document.h"
#include "framework/view/document_view.h"

#include <vector>

namespace tsx {

void RememberObjectBounds()
{
  TAfxDocumentView* view = TAfxDocumentView::GetActiveView();
  if (!view || !view->Page) return;
  for (auto& o : view->Page->Objects)
    if (o) o->SetReferenceRect(o->Bounds);
}

void NotifySelectionMoved(bool onlyUnlocked)
{
  TAfxDocumentView* view = TAfxDocumentView::GetActiveView();
  if (!view) return;
  // A copy: an object that follows may change the selection while it is told.
  const std::vector<TAfxDocumentObj*> moved = view->Selection;
  for (TAfxDocumentObj* o : moved) {
    if (onlyUnlocked && o->Locked) continue;
    o->NotifyMoved(o->ReferenceRect, o->Bounds, view);
  }
}

} // namespace tsx
