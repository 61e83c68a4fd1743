/*
 * Narrows a component's Symbol link to a circuit symbol, null for any other kind of object.
 */
#include "import/make_pcb/make_pcb_state.h"

#include "framework/document/document.h"
#include "pcb/circuit/symbol_obj.h"

namespace tsx {

TAfxSymbolObj* TMakePcbComponent::CircuitSymbol() const
{
  return dynamic_cast<TAfxSymbolObj*>(Symbol);
}

TMakePcbState::TMakePcbState() = default;
TMakePcbState::~TMakePcbState() = default;

} // namespace tsx
