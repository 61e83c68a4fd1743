#pragma once
// Builds a circuit and writes it as a whole circuit archive: the circuit record with its version
// record and its part lists, the components with their terminals and nested objects, and the
// wires, at a chosen archive version. Parts are joined as the import joins them, by the end
// points of wires and terminals: a wire drawn from one part's Pin to another's joins the two.
#include "platform/types.h"
#include "support/croc_clip/archive_writer.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace tsx {

// What a kind's record holds besides the component header, as the kind's class reads it.
struct TCircuitKind
{
  enum TNested : uint8_t {
    nsNone,       // H
    nsValue,      // O(CValue) H: the part's value text
    nsToggle,     // O(CToggle) H: a switch's lever
    nsGainFromV4, // from version 4 O(CDummyValue) H, before it H [v >= 3: S4]
  };
  std::string ClassName;
  int Terminals = 0;
  TNested Nested = nsNone;
  int WordsAfter = 0; // words after the header
};

// The classic kinds the builder names.
namespace circuit_kinds {
inline const TCircuitKind Resistor{"CResistor", 2, TCircuitKind::nsValue, 0};
inline const TCircuitKind Capacitor{"CCapacitor", 2, TCircuitKind::nsValue, 4};
inline const TCircuitKind ElectrolyticCapacitor{"CECapacitorD", 2, TCircuitKind::nsValue, 4};
inline const TCircuitKind Diode{"CDiodeD", 2, TCircuitKind::nsNone, 0};
inline const TCircuitKind Led{"CLED", 2, TCircuitKind::nsNone, 0};
inline const TCircuitKind Battery{"CBattery", 2, TCircuitKind::nsValue, 0};
inline const TCircuitKind Switch{"CSPST", 2, TCircuitKind::nsToggle, 0};
inline const TCircuitKind Npn{"CNPN", 3, TCircuitKind::nsGainFromV4, 0};
inline const TCircuitKind AndGate{"CAND", 3, TCircuitKind::nsNone, 0};
inline const TCircuitKind Timer555{"C555", 8, TCircuitKind::nsNone, 0};
inline const TCircuitKind Bulb{"CBulb", 2, TCircuitKind::nsNone, 0};
inline const TCircuitKind Earth{"CEarth", 1, TCircuitKind::nsNone, 0};
} // namespace circuit_kinds

// One component of the circuit, in circuit units.
struct TCircuitPart
{
  const TCircuitKind* Kind = nullptr;
  TRect Bounds;
  // Each terminal's two end points: (left, top) at the body, (right, bottom) where wires join.
  std::vector<TRect> Terminals;
  uint8_t Rotation = 0; // the quarter turns its header stores; read from version 4 on
  std::string Value;    // the text of its value object

  // Where a wire joins terminal `terminal`.
  TPoint Pin(int terminal) const;
};

struct TCircuitWire
{
  TPoint From, To;
  std::vector<int> CrossOvers; // indexes into the circuit's crossovers, in list order
};

struct TCircuitCrossOver
{
  TRect Bounds;
};

// Where the written objects stand in the load table the reader fills.
struct TWrittenPart
{
  int Object = 0;
  int Nested = 0; // the value, lever or gain object; 0 when the record holds none
  std::vector<int> Terminals;
};

struct TWrittenCircuit
{
  std::vector<uint8_t> Bytes;
  int Count = 0; // the load table's count after the read, nil included
  int Circuit = 0, SerializeHack = 0, Others = 0, Components = 0, Wires = 0, Probes = 0;
  std::vector<TWrittenPart> Parts;
  std::vector<int> WireObjects;
  std::vector<int> CrossOverObjects;
  std::map<std::string, int> ClassEntries; // by class name
};

class TCrocClipCircuit
{
public:
  // Versions 2, 3, 4, 400 and 401 keep their lists in a fixed order, 0x2000 and later in named
  // sections; version 2 has no version record at all.
  explicit TCrocClipCircuit(uint16_t version = ArchiveV2000) : Version(version) {}

  uint16_t Version;
  // The version record's word for versions 0x2000 and later: as it is, or 0x1000 lower (the
  // reader adds it back).
  bool ShiftedVersionWord = false;
  uint16_t CircuitSchema = 2;
  // Sectioned circuits: the probes section is written (empty), or the list ends with a nil one.
  bool ProbesSection = true;

  // A part of `kind` whose body stands at (x, y): one terminal above it, or the terminals in two
  // columns, the first half (rounded up) on its left from the top, the rest on its right.
  TCircuitPart& Part(const TCircuitKind& kind, int x, int y, std::string value = {});
  TCircuitPart& Resistor(int x, int y, std::string value);
  TCircuitPart& Capacitor(int x, int y, std::string value);
  TCircuitPart& ElectrolyticCapacitor(int x, int y, std::string value);
  TCircuitPart& Diode(int x, int y);
  TCircuitPart& Led(int x, int y);
  TCircuitPart& Battery(int x, int y, std::string value);
  TCircuitPart& Switch(int x, int y);
  TCircuitPart& Npn(int x, int y, std::string gain = {});
  TCircuitPart& AndGate(int x, int y);
  TCircuitPart& Timer555(int x, int y);
  TCircuitPart& Bulb(int x, int y);
  TCircuitPart& Earth(int x, int y);

  // Answers the wire's index.
  int Wire(TPoint from, TPoint to);
  // A crossover where wires `a` and `b` cross: written with the first of them, referred back to
  // by the other.
  int CrossOver(int a, int b, TPoint at);

  // In the order added; a part stays where it is while more are added.
  const std::deque<TCircuitPart>& Parts() const { return parts_; }
  const std::vector<TCircuitWire>& Wires() const { return wires_; }
  const std::vector<TCircuitCrossOver>& CrossOvers() const { return crossOvers_; }

  TWrittenCircuit Write() const;

private:
  std::deque<TCircuitPart> parts_;
  std::vector<TCircuitWire> wires_;
  std::vector<TCircuitCrossOver> crossOvers_;
};

// Writes the bytes to `path` through a safe file, which replaces the file only once all were
// written; raises EStreamWriteError otherwise, the old file then as it was.
void WriteCircuitFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace tsx
