#include "pcb/circuit/pin_followers.h"

#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/wire_obj.h"

#include <cstdlib>

namespace tsx {

namespace {

bool Near(TPoint p, TPoint centre)
{
  return std::abs(p.x - centre.x) <= PinFollowDistance &&
         std::abs(p.y - centre.y) <= PinFollowDistance;
}

} // namespace

void FollowMovedPin(TPinObj& pin, TPoint oldCentre, TPoint newCentre, TAfxDocumentView* view)
{
  if (oldCentre == newCentre) return;
  TAfxDocumentObj* top = pin.GetTopParent();
  TAfxDocumentPage* page = top->GetPage();
  if (!page) return;
  for (const auto& o : page->Objects) {
    auto* wire = dynamic_cast<TWireObj*>(o.get());
    // A wire that moves with the selection makes its own move.
    if (!wire || (view && view->IsSelected(wire))) continue;
    bool moved = false;
    for (int i = 0; i < wire->NodeCount(); ++i) {
      // Where the node lay before the move, as the wire's reference rectangle placed it.
      if (!Near(wire->Path.CachedNodes[size_t(i)], oldCentre)) continue;
      if (!moved) {
        wire->MarkJunctionsOutOfDate();
        wire->MakeNodesAbsolute();
      }
      moved = true;
      wire->Path.Nodes[size_t(i)] = newCentre;
    }
    if (moved) wire->RecalcBounds(view, true, 0);
  }
}

} // namespace tsx
