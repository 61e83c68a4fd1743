#pragma once
// Where a conversion puts each PCB symbol, and how it moves them apart and together again: Make
// PCB and the circuit import place alike. All in document units on a placement grid of 91.40
// units (a tenth of an inch), in 32-bit arithmetic: no position wraps, and a symbol that would
// land outside what a layout can hold is reported and left out instead of folded onto a wrong
// place.
#include "platform/types.h"

#include <string>
#include <vector>

namespace tsx {

class TAfxDocumentObj;
class TAfxSymbolObj;
class TMakePcbComponent;
struct TConversionLayout;
struct TMakePcbState;

// The distance kept between neighbours for compact levels 0..4: 182 .. 546 units.
int PlacementPitch(int compactLevel);

// The circuit bounds over every listed component's circuit rectangle, and the offset that puts
// their top-left at (1371, 1371).
void CircuitComponentBounds(TMakePcbState& state);
void CircuitPlacementOffset(TMakePcbState& state);
// The offset that puts the circuit bounds' top-left at (origin, origin) in circuit units.
void SetCircuitOrigin(TConversionLayout& layout, int origin);
// The smallest rectangle holding every rectangle given, empty ones too; (0,0,0,0) for none.
TRect EnclosingRect(const std::vector<TRect>& rects);

// The insertion point of the component's PCB symbol, before snapping: the circuit's own layout
// with auto place, else the next place of the row layout (which this advances); n is the index
// of the first symbol on the loaded library item's page.
TPoint InitialComponentPosition(TMakePcbState& state, const TMakePcbComponent& component, int n);
// The same for a part whose circuit rectangle is given: with auto place (its top-left + offset)
// x scale, moved in by the board margin when a board is added.
TPoint InitialPartPosition(TConversionLayout& layout, const TRect& circuitRect, int n);

// Rounds v to the nearest multiple of a grid given in hundredths of a unit, halves away from zero,
// truncated to a whole unit.
int SnapToGridHundredths(int v, int gridHundredths);
// Rounds each co-ordinate to the nearest multiple of 91.40, halves away from zero, truncated to
// a whole unit.
void SnapToPlacementGrid(TPoint& p);
int SnapToPlacementGrid(int v);
// Puts a moved rectangle of the symbol back on the grid through the symbol's rotated anchor, so
// that the anchor, not the corner, lies on the grid; the size stays.
void SnapThroughAnchor(TAfxDocumentObj& symbol, TRect& r);

// The two placement stages, run after every component has been converted.
// A symbol spread beyond what the layout holds goes through the layout's LeaveOutSymbol.
void InitializeComponentPlacement(TConversionLayout& layout);
void OptimizeComponentPlacement(TConversionLayout& layout);

// Of the layout's page: every symbol's bounds, every object's bounds, and whether no symbol
// meets the rectangle (touching edges do not meet).
TRect SymbolsBounds(const TConversionLayout& layout);
TRect AllObjectsBounds(const TConversionLayout& layout);
bool IsPlacementStripFree(const TConversionLayout& layout, const TRect& r);

// The co-ordinates a layout can hold: what its records store.
bool PlacementFits(const TRect& r);

// Whether every object of the loaded library item still fits when pasted at the offset; a
// component whose item does not is reported with ReportComponentDoesNotFit and left out.
bool PastedItemFits(const TConversionLayout& layout, TPoint pasteOffset);
// "The component ... does not fit on the PCB layout. The component has been removed."
std::string ComponentDoesNotFitMessage(const TMakePcbComponent& component);
// The same for a part named as given (its ampersands are doubled here).
std::string PartDoesNotFitMessage(const std::string& name);

void ReportComponentDoesNotFit(const TMakePcbComponent& component);

// A symbol of the layout and where the spreading puts it. The rectangle is kept apart from the
// symbol's stored bounds so that a place beyond what the layout holds is seen, not clamped.
struct TPlacedSymbol
{
  TAfxSymbolObj* Symbol = nullptr;
  TRect Rect;
};
using TPlacedSymbols = std::vector<TPlacedSymbol>;
// The layout's symbols in page order, each at its stored bounds.
TPlacedSymbols ListPlacedSymbols(const TConversionLayout& layout);
// The spreading passes: every symbol that lies too close to one before it (by left edge, or by
// top edge) pushes it and all symbols after it right (or down) by the missing distance.
void SpreadComponentsHorizontally(TPlacedSymbols& symbols, int pitch);
void SpreadComponentsVertically(TPlacedSymbols& symbols, int pitch);
// The compaction passes: each symbol in turn moves up (or left) in steps of 91 while the strip it
// moves into is free, and stores where it stops.
void CompactComponentsUp(TConversionLayout& layout);
void CompactComponentsLeft(TConversionLayout& layout);

} // namespace tsx
