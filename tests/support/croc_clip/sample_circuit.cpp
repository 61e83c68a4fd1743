#include "support/croc_clip/sample_circuit.h"

#include <iterator>
#include <stdexcept>

namespace tsx {

namespace {
constexpr int Origin = 60;      // circuit units from the page's corner to the first body
constexpr int ColumnPitch = 90; // a part spans 80 with its terminals: 10 are left for a wire
constexpr int RowPitch = 120;   // the tallest part (the 555) spans 90 with its terminal above
} // namespace

TCrocClipCircuit SampleCircuit(int components, uint16_t version)
{
  if (components < 1 || components > SampleCircuitMaxComponents)
    throw std::out_of_range("sample circuit size out of range");
  namespace k = circuit_kinds;
  static const struct
  {
    const TCircuitKind* kind;
    const char* value;
  } turns[] = {{&k::Resistor, nullptr}, {&k::Capacitor, "100n"}, {&k::ElectrolyticCapacitor, "10u"},
               {&k::Diode, ""},         {&k::Led, ""},           {&k::Battery, "9V"},
               {&k::Switch, ""},        {&k::Npn, "100"},        {&k::AndGate, ""},
               {&k::Timer555, ""},      {&k::Bulb, ""},          {&k::Earth, ""}};
  static const char* const resistances[] = {"1k", "4k7", "10k", "47k", "100k"};
  constexpr int Kinds = int(std::size(turns));
  TCrocClipCircuit circuit(version);
  const TCircuitPart* previous = nullptr;
  for (int i = 0; i < components; ++i) {
    const int column = i % SampleCircuitColumns;
    const auto& turn = turns[i % Kinds];
    const TCircuitPart& part = circuit.Part(
        *turn.kind, Origin + column * ColumnPitch, Origin + (i / SampleCircuitColumns) * RowPitch,
        turn.value ? turn.value : resistances[(i / Kinds) % std::size(resistances)]);
    if (previous && column > 0)
      circuit.Wire(previous->Pin(int(previous->Terminals.size()) - 1), part.Pin(0));
    previous = &part;
  }
  return circuit;
}

} // namespace tsx
