/*
 * Maps a class id to its display name by scanning a constant table of id ranges until one holds
 * the id. The table is the only data; nothing is cached or changed, so calls may come in any
 * order.
 */
#include "import/aliases/croc_clip_kind_name.h"

namespace tsx {

namespace {

// One run of neighbouring ids under one name. A name may stand in several rows when its ids are
// not neighbours: "Diode" covers 41 to 44 and also 148, so a name cannot be turned back into a
// single id.
struct TKindNameRange
{
  // Both ends belong to the range; a single id has first equal to last.
  int first, last;
  const char* name;
};

// Kinds that share a name (the variants of one part) are a range of ids.
constexpr TKindNameRange KindNames[] = {
    {21, 21, "555 Timer"},
    {22, 23, "741 Opamp"},
    {24, 25, "Ammeter"},
    {26, 26, "AND Gate"},
    {27, 30, "Battery"},
    {31, 32, "Signal Lamp"},
    {33, 33, "Buzzer"},
    {34, 35, "Capacitor"},
    {36, 36, "Clock"},
    {37, 37, "BCD Decade Counter"},
    {38, 38, "Decade Counter"},
    {39, 39, "4-Bit Binary Counter"},
    {40, 40, "Decoder (4:10)"},
    {41, 44, "Diode"},
    {45, 45, "DPDT Switch"},
    {46, 46, "DPST Switch"},
    {47, 47, "D-type Flip-Flop"},
    {48, 48, "Earth"},
    {49, 52, "Electrolytic Capacitor"},
    {53, 53, "Fuse"},
    {54, 55, "Inductor"},
    {56, 56, "Inverter"},
    {57, 57, "JK Flip-Flop"},
    {58, 59, "LDR"},
    {60, 60, "LED (Red)"},
    {61, 61, "LED (Green)"},
    {62, 62, "LED (Yellow)"},
    {63, 63, "LED (Red)"},
    {64, 64, "LED (Green)"},
    {65, 65, "LED (Yellow)"},
    {66, 66, "Logic Input"},
    {67, 67, "Logic Output"},
    {68, 69, "Motor"},
    {70, 70, "NAND Gate (2-Input)"},
    {71, 71, "NAND Gate (3-Input)"},
    {72, 72, "NAND Gate (4-Input)"},
    {73, 73, "NOR Gate"},
    {74, 75, "NPN Transistor"},
    {76, 76, "OR Gate"},
    {77, 78, "PNP Transistor"},
    {79, 79, "Potentiometer"},
    {81, 82, "Push-to-Break Switch"},
    {83, 84, "Push-to-Make Switch"},
    {85, 86, "Rail End"},
    {87, 87, "DPDT Relay"},
    {88, 88, "SPDT Relay"},
    {89, 90, "Resistor"},
    {91, 91, "RS Flip-Flop"},
    {92, 92, "Schmitt Inverter"},
    {93, 94, "SPDT Switch"},
    {95, 96, "SPST Switch"},
    {97, 97, "Transformer"},
    {98, 98, "Thermistor"},
    {99, 99, "Thyristor"},
    {100, 100, "Negative Voltage Rail"},
    {101, 102, "Voltmeter"},
    {103, 103, "Positive Voltage Rail"},
    {104, 104, "Voltage Generator (Pulse)"},
    {105, 105, "Variable Resistor"},
    {106, 106, "Voltage Generator (Sine)"},
    {107, 107, "Variable Voltage Supply"},
    {108, 108, "Zero Voltage Rail"},
    {109, 109, "XOR Gate"},
    {110, 110, "Zener Diode"},
    {115, 115, "BCD to 7-Segment Decoder"},
    {117, 117, "Constant Current Source"},
    {118, 119, "Filament Lamp"},
    {120, 120, "Float Switch"},
    {124, 124, "Opto-Isolator"},
    {125, 125, "Loudspeaker"},
    {130, 130, "Photo-Transistor"},
    {132, 132, "8 Resistors"},
    {133, 133, "7-Segment Display"},
    {139, 139, "Voltage Generator (Triangle)"},
    {148, 148, "Diode"},
    {149, 149, "Electrolytic Capacitor"},
    {152, 152, "Voltage Rail"},
    {172, 172, "7-Segment Display (System)"},
    {183, 183, "MOSFET (N Channel)"},
    {184, 184, "MOSFET (P Channel)"},
};

} // namespace

// The answer is a fresh string copied from the table's literal, so the caller may change it
// freely.
std::string CrocClipKindName(int classId)
{
  // The rows ascend and do not overlap, so at most one can match and stopping at the first is
  // enough. Id 29 fails every row up to 26..26 and matches 27..30, "Battery". A new row must keep
  // clear of the others, or the earlier one hides it for the shared ids.
  for (const TKindNameRange& r : KindNames)
    if (classId >= r.first && classId <= r.last) return r.name;
  // Ids below 21, above 184 or in a gap end here: 80 lies between 79..79 and 81..82.
  return {};
}

} // namespace tsx
