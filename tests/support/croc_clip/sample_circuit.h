#pragma once
// A sample circuit of many parts for benchmarks and for trying the import by hand.
#include "support/croc_clip/circuit_writer.h"

namespace tsx {

constexpr int SampleCircuitColumns = 20;
// Rows of the most parts still fit the circuit's 16-bit coordinates.
constexpr int SampleCircuitMaxComponents = 5000;

// `components` parts (1..SampleCircuitMaxComponents) of the builder's twelve kinds in turn, in
// rows of SampleCircuitColumns, each part's last terminal wired to the next part's first along
// its row; resistors, capacitors, batteries and transistors carry values.
TCrocClipCircuit SampleCircuit(int components, uint16_t version = ArchiveV20B0);

} // namespace tsx
