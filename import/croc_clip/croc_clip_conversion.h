#pragma once
// The conversion of an analysed circuit into a new PCB layout: the components as PCB symbols
// from the libraries, placed inside a board outline, joined by nets or tracks, routed when asked.
namespace tsx {

// Reads the circuit tables and the working conversion options; every result is the new
// document, its view and the messages shown. Never raises.
void ImportCrocClipCircuit();

} // namespace tsx
