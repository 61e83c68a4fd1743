#pragma once
// Which pins of the circuit's components are joined: a flood from each terminal through the
// circuit's wires gives every wire and terminal its net, each joined pair of imported pins becomes
// a connection between the PCB pads, and the net list's optimisation thins them out (repeats go,
// and the longest of every loop of three to six).
#include "platform/types.h"

#include <cstdint>

namespace tsx {

struct TCrocClipConversion;

// True when the x values and the y values each differ by at most 1.
bool TerminalPointsTouch(TPoint a, TPoint b);

// Both passes over the importable components, in list order: the first gives every terminal
// and wire its net, the second lists the connections. Every component takes part in the flood,
// imported or not; only imported ones get connections, and a pin that maps to no PCB pin gets
// none.
void GenerateCrocClipNetList(TCrocClipConversion& state);
// The connections between the placed symbols' pads.
void ConvertCrocClipConnections(TCrocClipConversion& state);
void OptimizeCrocClipNetList(TCrocClipConversion& state);

} // namespace tsx
