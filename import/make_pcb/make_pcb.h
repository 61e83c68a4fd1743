#pragma once
// Make PCB: the circuit diagram of a document becomes a new PCB layout. Each circuit symbol that
// names a PCB symbol brings that symbol's library item into the layout; the symbols are placed,
// numbered and surrounded by a board outline; the circuit's nets become net connections or
// tracks, which the router may then route; a display style finishes the layout. Everything is
// reported in message boxes and on the progress displays.
namespace tsx {

class TAfxDocument;
struct TMakePcbState;

// The command: checks the numbering, lists the convertible symbols, asks for the options and
// converts. Nothing happens without a document.
void MakePcbFromCircuit(TAfxDocument* document);

// Every stage, for the circuit recorded in the state, with the working options in it. The new
// layout stays open as far as it was built when a stage fails.
void ConvertCircuitToPcb(TMakePcbState& state);

// The last stage, also after a failure: circuit analysis off, selection cleared, default tool.
void FinishCircuitConversion(TMakePcbState& state);

} // namespace tsx
