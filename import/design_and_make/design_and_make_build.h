#pragma once
// One build of the Design-and-Make import: the blocks of the exchange file placed in a row as the
// ready-made parts of one part library, joined by their links (wires and supply rails in the
// circuit diagram, drawn curves in the PCB layout), numbered, framed, arranged on the page and
// given their values, heading and construction notes.
namespace tsx {

struct TDesignAndMakeState;

// The circuit-diagram part (circuit) or the PCB part, from state.Current into state.Document
// (made by the first build). A refusal is reported through state.ReportError and sets
// state.Failed; an exception passes through the build's clean-up to the caller.
void BuildDesignAndMakeDocument(TDesignAndMakeState& state, bool circuit);

} // namespace tsx
