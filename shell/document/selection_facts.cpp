/*
 * Boils a list of objects down to one count and a set of flags in a single pass, and separately
 * looks through the active view's selection for a symbol with pads.
 */
#include "shell/document/selection_facts.h"

#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "shell/document/object_kinds.h"
#include "shell/services/circuit_services.h"

namespace tsx {

TSelectionFacts SelectionFactsOf(const std::vector<TAfxDocumentObj*>& selection)
{
  TSelectionFacts f;
  for (const TAfxDocumentObj* o : selection) {
    if (!o) continue;
    // Null entries are skipped, so Count can be smaller than the list. A mixed selection sets both
    // AnyLocked and AnyUnlocked.
    ++f.Count;
    (o->Locked ? f.AnyLocked : f.AnyUnlocked) = true;
    switch (ObjectKindOf(*o)) {
    case TObjectKind::Group:
      f.AnyGroup = true;
      break;
    case TObjectKind::Symbol:
      f.AnySymbol = true;
      break;
    case TObjectKind::Text:
      f.AnyText = true;
      break;
    default:
      break;
    }
  }
  return f;
}

bool SymbolSelectionHasPads()
{
  const TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return false;
  for (TAfxDocumentObj* o : view->Selection)
    if (o && ObjectKindOf(*o) == TObjectKind::Symbol && CircuitServices().SymbolHasPads(*o))
      return true;
  return false;
}

} // namespace tsx
