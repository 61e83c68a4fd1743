#pragma once
// A conversion's connections: each connection of a net list becomes a straight net connection or
// a straight track between the two pads of the PCB symbols. Make PCB and the circuit import
// share it.
#include "platform/types.h"

#include <functional>
#include <string>

namespace tsx {

class TAfxDocumentObj;
class TAfxSymbolObj;
class TCircuitNetList;
class TSchematicComponentObj;
struct TConversionLayout;
struct TMakePcbState;

// The PCB symbol a net list's component became; nil when it has none.
using TPlacedSymbolOf = std::function<TAfxSymbolObj*(const TSchematicComponentObj*)>;

// A connection whose pad is missing, or that fails, is reported and marked removed, so that the
// net list's optimisation drops it with the rest.
void ConvertNetListConnections(TConversionLayout& layout, TCircuitNetList& list,
                               const TPlacedSymbolOf& placedSymbolOf);
// Make PCB's: the circuit net list's connections between the components' PCB symbols.
void ConvertConnections(TMakePcbState& state);

// A straight net connection (routing priority 1 with priority) or a straight track of the
// options' width from a to b, added to the layout; answers it.
TAfxDocumentObj* AddStraightConnection(TConversionLayout& layout, TPoint a, TPoint b,
                                       bool priority);
// "net" or "track", as the messages name what the options make.
std::string ConnectionKindText(const TConversionLayout& layout);

} // namespace tsx
