#pragma once
// Where Make PCB puts each PCB symbol, and how it moves them apart and together again. All in
// document units on a placement grid of 91.40 units (a tenth of an inch), in 32-bit arithmetic:
// no position wraps, and a symbol that would land outside what a layout can hold is reported and
// left out instead of folded onto a wrong place.
#include "platform/types.h"

#include <vector>

namespace tsx {

class TAfxSymbolObj;
class TMakePcbComponent;
struct TMakePcbState;

// The distance kept between neighbours for compact levels 0..4: 182 .. 546 units.
int PlacementPitch(int compactLevel);

// The circuit bounds over every listed component's circuit rectangle, and the offset that puts
// their top-left at (1371, 1371).
void CircuitComponentBounds(TMakePcbState& state);
void CircuitPlacementOffset(TMakePcbState& state);

// The insertion point of the component's PCB symbol, before snapping: the circuit's own layout
// with auto place, else the next place of the row layout (which this advances); n is the index
// of the first symbol on the loaded library item's page.
TPoint InitialComponentPosition(TMakePcbState& state, const TMakePcbComponent& component, int n);

// Rounds each co-ordinate to the nearest multiple of 91.40, halves away from zero, truncated to
// a whole unit.
void SnapToPlacementGrid(TPoint& p);

// The two placement stages, run after every component has been converted.
void InitializeComponentPlacement(TMakePcbState& state);
void OptimizeComponentPlacement(TMakePcbState& state);

// Of the layout's page: every symbol's bounds, every object's bounds, and whether no symbol
// meets the rectangle (touching edges do not meet).
TRect SymbolsBounds(const TMakePcbState& state);
TRect AllObjectsBounds(const TMakePcbState& state);
bool IsPlacementStripFree(const TMakePcbState& state, const TRect& r);

// The co-ordinates a layout can hold: what its records store.
bool PlacementFits(const TRect& r);

} // namespace tsx
