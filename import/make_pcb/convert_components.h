#pragma once
// The first stage of Make PCB: each listed circuit component becomes the PCB symbol its library
// names, pasted where the placement puts it, with the value and orientation carried over. Parts
// of one multi-part component share the PCB symbol the first of them got.
#include "platform/types.h"

namespace tsx {

class TMakePcbComponent;
struct TMakePcbState;

void ConvertComponents(TMakePcbState& state);

// When the component is one part of several and a sibling part has its PCB symbol already, the
// component takes that symbol and answers true.
bool FindConvertedSiblingPart(TMakePcbState& state, TMakePcbComponent& component);
// The offset of the loaded item's symbol n from its origin; an item whose object n is no symbol
// takes the component out of the run and answers false.
bool ComponentSymbolOffset(TMakePcbState& state, TMakePcbComponent& component, int n,
                           TPoint& offset);
// The circuit symbol's value goes into the item's symbol n and its value label, so that the copy
// carries it.
void CopyValueToItemSymbol(TMakePcbState& state, const TMakePcbComponent& component, int n);

} // namespace tsx
