/*
 * Turns circuit rectangles into layout positions: the bounds are measured first, the origin and
 * scale are set next, and only then can a part's own bounds be converted.
 */
#include "import/croc_clip/part_placement.h"

#include "import/archive/croc_clip_base_obj.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/croc_clip_conversion_state.h"
#include "import/make_pcb/component_placement.h"

#include <vector>

namespace tsx {

void CrocClipLayoutBounds(TCrocClipConversion& state)
{
  std::vector<TRect> rects;
  const TCrocClipLoadTable& table = ArchiveLoadTable();
  for (int i = 1; i < table.Count(); ++i) {
    const TCrocClipBaseObj* object = table.Get(i);
    // The import flag is not tested, so leaving a component out does not shift the others.
    if (object && !object->IsClassEntry && object->IsComponent) rects.push_back(object->Bounds);
  }
  state.Placement.CircuitBounds = EnclosingRect(rects);
}

void CrocClipLayoutOffset(TCrocClipConversion& state)
{
  SetCircuitOrigin(state, CrocClipCircuitOrigin);
  state.Placement.CircuitScale = CrocClipCircuitScale;
}

TPoint CrocClipPartPosition(TCrocClipConversion& state, const TCrocClipBaseObj& component, int n)
{
  return InitialPartPosition(state, component.Bounds, n);
}

} // namespace tsx
