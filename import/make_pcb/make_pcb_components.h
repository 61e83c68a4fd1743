#pragma once
// The list of circuit symbols Make PCB converts, and how a component is left out of the run.
#include <cstdint>
#include <optional>
#include <string>

namespace tsx {

class TAfxSymbolObj;
class TMakePcbComponent;
struct TMakePcbState;

// Every symbol of the circuit's page (inside groups too, in place) that names a PCB symbol, in
// page order; each symbol's conversion mark and PCB link are cleared first. Each entry's circuit
// rectangle is the symbol's rectangle in document co-ordinates, its top-left moved out by a third
// of itself so that the layout spreads by four thirds while each symbol keeps its size. An empty
// list shows "No circuit diagram found..." and answers false. A symbol with circuit pins but no
// PCB symbol is named in state.LeftOut, which the list starts afresh.
bool BuildComponentList(TMakePcbState& state);
// The components taken out of the run are named in state.LeftOut first.
void FreeComponentList(TMakePcbState& state);

// The component's name for messages, ampersands doubled so that they show as written.
std::string ComponentMessageText(const TMakePcbComponent& component);
// Shows the message (without the hour-glass) and takes the component out of the run.
void RemoveComponent(TMakePcbState& state, TMakePcbComponent& component, const std::string& text);

// The first circuit pin of the symbol with no pad of its number on the PCB symbol; none when
// every pin has its pad.
std::optional<int16_t> FirstPinWithoutPad(const TAfxSymbolObj& circuit, const TAfxSymbolObj& pcb);

} // namespace tsx
