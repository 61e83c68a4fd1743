/*
 * Lays out circuit parts on a grid of circuit units and turns the collected circuit into archive
 * bytes. The named builders all go through Part, which fixes body and terminal coordinates; Wire
 * then takes plain points, usually from Pin, and CrossOver takes the indexes Wire returned, so the
 * wires must come first. Write changes none of this: it runs nested write steps over one archive
 * writer, whose version decides which fields go out, and notes each object's number as it is
 * written.
 */
#include "support/croc_clip/circuit_writer.h"
#include "platform/byte_stream.h"
#include "support/croc_clip/circuit_records.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace tsx {

namespace {
constexpr int TerminalLength = 20; // circuit units from the body to a terminal's free end
constexpr int TerminalPitch = 20;  // between terminals of one side
constexpr int BodyHalfWidth = 20;
constexpr int BodyMargin = 10; // above the first terminal and below the last
constexpr int SectionHeaderBytes = 32;
// Version 0x2000 stored this way becomes the word 0x1000.
constexpr uint16_t ShiftedWordOffset = 0x1000;

using TWriteStep = std::function<void()>;
} // namespace

// Terminals count from 0; a number past the last throws std::out_of_range.
TPoint TCircuitPart::Pin(int terminal) const
{
  const TRect& ends = Terminals.at(size_t(terminal));
  return {ends.right, ends.bottom};
}

// Only the address of `kind` is kept, so it must outlive the circuit. The returned reference stays
// valid while parts are added, because a deque does not move its elements when it grows at the
// end.
TCircuitPart& TCrocClipCircuit::Part(const TCircuitKind& kind, int x, int y, std::string value)
{
  TCircuitPart part;
  part.Kind = &kind;
  part.Value = std::move(value);
  if (kind.Terminals == 1) {
    // At (60, 60) the body covers (50, 60) to (70, 80), and wires join at (60, 40).
    part.Bounds = {x - BodyHalfWidth / 2, y, x + BodyHalfWidth / 2, y + TerminalLength};
    part.Terminals.push_back({x, y, x, y - TerminalLength});
  } else {
    // Three terminals give left = 2: terminals 0 and 1 stand on the left, terminal 2 on the right,
    // level with terminal 0.
    const int left = (kind.Terminals + 1) / 2;
    for (int k = 0; k < kind.Terminals; ++k) {
      const bool onLeft = k < left;
      const int row = onLeft ? k : k - left;
      const int side = onLeft ? -1 : 1;
      const int at = y + row * TerminalPitch;
      // With x = 60 a left terminal runs from 40 to 20 and a right one from 80 to 100, so the free
      // end always lies outward.
      part.Terminals.push_back(
          {x + side * BodyHalfWidth, at, x + side * (BodyHalfWidth + TerminalLength), at});
    }
    // The left column is never the shorter one, so it sets the height: eight terminals give four
    // rows, from y - 10 to y + 70.
    part.Bounds = {x - BodyHalfWidth, y - BodyMargin, x + BodyHalfWidth,
                   y + (left - 1) * TerminalPitch + BodyMargin};
  }
  parts_.push_back(std::move(part));
  return parts_.back();
}

TCircuitPart& TCrocClipCircuit::Resistor(int x, int y, std::string value)
{
  return Part(circuit_kinds::Resistor, x, y, std::move(value));
}
TCircuitPart& TCrocClipCircuit::Capacitor(int x, int y, std::string value)
{
  return Part(circuit_kinds::Capacitor, x, y, std::move(value));
}
TCircuitPart& TCrocClipCircuit::ElectrolyticCapacitor(int x, int y, std::string value)
{
  return Part(circuit_kinds::ElectrolyticCapacitor, x, y, std::move(value));
}
TCircuitPart& TCrocClipCircuit::Diode(int x, int y)
{
  return Part(circuit_kinds::Diode, x, y);
}
TCircuitPart& TCrocClipCircuit::Led(int x, int y)
{
  return Part(circuit_kinds::Led, x, y);
}
TCircuitPart& TCrocClipCircuit::Battery(int x, int y, std::string value)
{
  return Part(circuit_kinds::Battery, x, y, std::move(value));
}
TCircuitPart& TCrocClipCircuit::Switch(int x, int y)
{
  return Part(circuit_kinds::Switch, x, y);
}
TCircuitPart& TCrocClipCircuit::Npn(int x, int y, std::string gain)
{
  return Part(circuit_kinds::Npn, x, y, std::move(gain));
}
TCircuitPart& TCrocClipCircuit::AndGate(int x, int y)
{
  return Part(circuit_kinds::AndGate, x, y);
}
TCircuitPart& TCrocClipCircuit::Timer555(int x, int y)
{
  return Part(circuit_kinds::Timer555, x, y);
}
TCircuitPart& TCrocClipCircuit::Bulb(int x, int y)
{
  return Part(circuit_kinds::Bulb, x, y);
}
TCircuitPart& TCrocClipCircuit::Earth(int x, int y)
{
  return Part(circuit_kinds::Earth, x, y);
}

int TCrocClipCircuit::Wire(TPoint from, TPoint to)
{
  wires_.push_back({from, to, {}});
  return int(wires_.size()) - 1;
}

// The crossover is a 10 by 10 square centred on `at`. Both wires get the same index, which lets
// Write recognise the second mention.
int TCrocClipCircuit::CrossOver(int a, int b, TPoint at)
{
  const int index = int(crossOvers_.size());
  crossOvers_.push_back({{at.x - 5, at.y - 5, at.x + 5, at.y + 5}});
  wires_.at(size_t(a)).CrossOvers.push_back(index);
  wires_.at(size_t(b)).CrossOvers.push_back(index);
  return index;
}

TWrittenCircuit TCrocClipCircuit::Write() const
{
  TWrittenCircuit out;
  // The reader starts every circuit at version 2 and takes the version record's from there on.
  TCrocClipArchiveWriter w(ArchiveV2);
  out.Circuit = w.NewObject("CCircuit", CircuitSchema);
  if (Version != ArchiveV2) {
    // The flag matters only from 0x2000 on; version 401 is stored unchanged even when it is set.
    const bool shifted = ShiftedVersionWord && Version >= ArchiveV2000;
    out.SerializeHack =
        WriteSerializeHack(w, uint16_t(shifted ? Version - ShiftedWordOffset : Version));
  }
  w.Version = Version;

  const TWriteStep others = [&] { out.Others = WritePartList(w, {}); };
  const TWriteStep components = [&] {
    std::vector<TWriteStep> items;
    // The steps run later, inside WritePartList; `part` still refers to the element in parts_
    // then, not to a loop variable that has gone.
    for (const TCircuitPart& part : parts_)
      items.push_back([&] {
        const TCircuitKind& kind = *part.Kind;
        TWrittenPart written;
        written.Object = w.NewObject(kind.ClassName);
        switch (kind.Nested) {
        case TCircuitKind::nsNone:
          break;
        case TCircuitKind::nsValue:
          written.Nested = WriteValue(w, part.Bounds, part.Value);
          break;
        case TCircuitKind::nsToggle:
          written.Nested = WriteToggle(w, part.Bounds);
          break;
        case TCircuitKind::nsGainFromV4:
          // Before version 4 the gain text is not written and Nested stays 0.
          if (w.From(ArchiveV4)) written.Nested = WriteDummyValue(w, part.Bounds, part.Value);
          break;
        }
        written.Terminals = WriteComponentHeader(w, part.Terminals, part.Bounds, part.Rotation);
        // The older transistor record has its extra words after the component header, so this
        // cannot move into the switch above.
        if (kind.Nested == TCircuitKind::nsGainFromV4 && !w.From(ArchiveV4))
          w.WordsFrom(ArchiveV3, 4);
        w.Words(kind.WordsAfter);
        out.Parts.push_back(std::move(written));
      });
    out.Components = WritePartList(w, items);
  };
  const TWriteStep wires = [&] {
    std::vector<int> crossOverAt(crossOvers_.size(), 0); // 0 until written
    // Filled by index, since crossovers are written in the order the wires mention them, which may
    // differ from the order they were added.
    out.CrossOverObjects.assign(crossOvers_.size(), 0);
    std::vector<TWriteStep> items;
    for (const TCircuitWire& wire : wires_)
      items.push_back([&] {
        std::vector<TWriteStep> links;
        // `c` is captured by value because the loop variable no longer exists when the link step
        // runs.
        for (const int c : wire.CrossOvers)
          links.push_back([&, c] {
            // If wires 0 and 1 share crossover 0, wire 0 writes the object and stores its number
            // here; wire 1 finds it nonzero and writes only a reference.
            if (crossOverAt[size_t(c)] != 0) {
              w.ObjectRef(crossOverAt[size_t(c)]);
              return;
            }
            crossOverAt[size_t(c)] = WriteCrossOver(w, crossOvers_[size_t(c)].Bounds);
            out.CrossOverObjects[size_t(c)] = crossOverAt[size_t(c)];
          });
        out.WireObjects.push_back(WriteWire(w, links, wire.From, wire.To));
      });
    out.Wires = WritePartList(w, items);
  };

  if (w.From(ArchiveV2000)) {
    w.Bytes(SectionHeaderBytes);
    // Pointers to the steps avoid copying the std::function objects.
    const std::pair<const char*, const TWriteStep*> sections[] = {
        {"OTHERS", &others}, {"COMPONENTS", &components}, {"WIRES", &wires}};
    for (const auto& [name, write] : sections) {
      w.String(name);
      (*write)();
    }
    if (ProbesSection) {
      // The fourth known section ends the list.
      w.String("PROBES");
      out.Probes = WritePartList(w, {});
    } else {
      // An empty name followed by nil takes the place of the fourth section, and out.Probes stays
      // 0.
      w.String("");
      w.Nil();
    }
  } else {
    // Without a version record the first object is the other parts' list itself.
    others();
    components();
    wires();
  }

  out.ClassEntries = w.ClassEntries();
  out.Count = w.Count();
  out.Bytes = std::move(w.Out.bytes);
  return out;
}

void WriteCircuitFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
  TSafeFileStream file(path, false);
  // An exception here skips Commit, which must therefore stay the last step.
  file.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  file.Commit();
}

} // namespace tsx
