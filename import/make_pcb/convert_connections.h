#pragma once
// Make PCB's connections: each connection of the circuit's net list becomes a straight net
// connection or a straight track between the two pads of the PCB symbols.
namespace tsx {

struct TMakePcbState;

// A connection whose pad is missing, or that fails, is reported and marked removed, so that the
// net list's optimisation drops it with the rest.
void ConvertConnections(TMakePcbState& state);

} // namespace tsx
