#pragma once
// Where the circuit import puts its parts: the circuit's own layout scaled by ten, its top-left
// component corner 1140 units in (further by the board margin), or the row layout. The spreading,
// compaction and board outline are every conversion's (import/make_pcb/component_placement.h).
#include "platform/types.h"

namespace tsx {

class TCrocClipBaseObj;
struct TCrocClipConversion;

// Circuit units to layout units.
constexpr int CrocClipCircuitScale = 10;
// Where the circuit's top-left lands, in circuit units: 1250 thousandths of an inch.
constexpr int CrocClipCircuitOrigin = 114;

// The bounds over every component read from the circuit, imported or not, and the offset that
// puts their top-left at the origin.
void CrocClipLayoutBounds(TCrocClipConversion& state);
void CrocClipLayoutOffset(TCrocClipConversion& state);

// The insertion point of a part, before snapping; n is the index of the first symbol of the
// loaded library item. The row layout advances.
TPoint CrocClipPartPosition(TCrocClipConversion& state, const TCrocClipBaseObj& component, int n);

} // namespace tsx
