// The circuit writer's archives read back through the archive reader at every version whose
// layout differs: class entries and back references where the writer put them, the object
// count, every part's terminals and nested objects, the wires and crossovers; and the bytes of
// one small circuit checked by hand.
#include "written_circuit_fixture.h"

#include "platform/exceptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace tsx {
namespace {

using K = TArchiveFailureKind;

// One part of each kind the builder names, wired in a row, with two wires that cross.
TCrocClipCircuit EveryKindCircuit(uint16_t version)
{
  TCrocClipCircuit c(version);
  c.Resistor(60, 60, "10k").Rotation = 1;
  c.Capacitor(150, 60, "100n").Rotation = 2;
  c.ElectrolyticCapacitor(240, 60, "47u").Rotation = 3;
  c.Diode(330, 60);
  c.Led(420, 60);
  c.Battery(510, 60, "9V").Rotation = 2;
  c.Switch(600, 60);
  c.Npn(690, 60, "hFE 100");
  c.AndGate(780, 60);
  c.Timer555(870, 60).Rotation = 1;
  c.Bulb(960, 60);
  c.Earth(1050, 60);
  const auto& parts = c.Parts();
  for (size_t i = 1; i < parts.size(); ++i)
    c.Wire(parts[i - 1].Pin(int(parts[i - 1].Terminals.size()) - 1), parts[i].Pin(0));
  const int across = c.Wire({100, 200}, {300, 200});
  const int down = c.Wire({200, 150}, {200, 250});
  c.CrossOver(across, down, {200, 200});
  return c;
}

// The kinds whose records turn the rotation their header stored.
bool TurnsItsRotation(const std::string& className)
{
  return className == "CResistor" || className == "CCapacitor" || className == "CLED" ||
         className == "CBulb";
}

const uint16_t EveryLayout[] = {ArchiveV2,    ArchiveV3,    ArchiveV4,    ArchiveV400, ArchiveV401,
                                ArchiveV2000, ArchiveV2082, ArchiveV20B0, 0x2FFF};

TEST(CrocClipCircuitWriterTest, AWrittenCircuitReadsBackWholeAtEveryVersion)
{
  for (const uint16_t v : EveryLayout) {
    SCOPED_TRACE(v);
    const TCrocClipCircuit circuit = EveryKindCircuit(v);
    const TWrittenCircuit written = circuit.Write();
    TWrittenRead read(written.Bytes);
    ASSERT_EQ(read.Kind(), K::None);
    EXPECT_EQ(read.stream.Remaining(), 0) << "every record is read to its last byte";
    EXPECT_EQ(read.table.Count(), written.Count);
    EXPECT_EQ(read.result.ArchiveVersion, v);

    auto* root = read.At<TCrocClipCircuitObj>(written.Circuit);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(read.result.Root, root);
    EXPECT_EQ(root->SerializeHack, read.table.Get(written.SerializeHack))
        << "version 2 has no version record: both nil";
    EXPECT_EQ(root->Others, read.table.Get(written.Others));
    auto* components = read.At<TCrocClipPartObj>(written.Components);
    auto* wires = read.At<TCrocClipPartObj>(written.Wires);
    ASSERT_NE(components, nullptr);
    ASSERT_NE(wires, nullptr);
    EXPECT_EQ(root->Components, components);
    EXPECT_EQ(root->Wires, wires);
    EXPECT_EQ(root->Probes, read.table.Get(written.Probes)) << "only sectioned circuits have one";

    ASSERT_EQ(components->Parts.size(), circuit.Parts().size());
    for (size_t i = 0; i < circuit.Parts().size(); ++i) {
      const TCircuitPart& part = circuit.Parts()[i];
      const TWrittenPart& at = written.Parts[i];
      SCOPED_TRACE(part.Kind->ClassName);
      auto* object = dynamic_cast<TCrocClipBaseComponentObj*>(components->Parts[i]);
      ASSERT_NE(object, nullptr);
      EXPECT_EQ(object, read.table.Get(at.Object));
      EXPECT_EQ(CrocClipClassName(object->KindId), part.Kind->ClassName);
      EXPECT_EQ(object->Bounds, part.Bounds);
      if (!TurnsItsRotation(part.Kind->ClassName)) {
        EXPECT_EQ(object->Rotation, v >= ArchiveV4 ? part.Rotation : 0)
            << "the header keeps a rotation from version 4 on";
      }
      ASSERT_EQ(object->Terminals.size(), part.Terminals.size());
      for (size_t t = 0; t < part.Terminals.size(); ++t) {
        ASSERT_NE(object->Terminals[t], nullptr);
        EXPECT_EQ(object->Terminals[t], read.table.Get(at.Terminals[t]));
        EXPECT_EQ(object->Terminals[t]->Bounds, part.Terminals[t]);
        EXPECT_EQ(object->Terminals[t]->EndPoint(1), part.Pin(int(t)));
      }
      // The nested object stands in the table where the writer put it, before the terminals.
      const TCrocClipBaseObj* nested = read.table.Get(at.Nested);
      switch (part.Kind->Nested) {
      case TCircuitKind::nsValue:
        EXPECT_NE(dynamic_cast<const TCrocClipValueObj*>(nested), nullptr);
        EXPECT_EQ(ValueTextOf(nested), part.Value);
        EXPECT_EQ(object->ValueText, part.Value) << "a valued part shows its value's text";
        break;
      case TCircuitKind::nsToggle:
        EXPECT_NE(dynamic_cast<const TCrocClipToggleObj*>(nested), nullptr);
        break;
      case TCircuitKind::nsGainFromV4:
        if (v >= ArchiveV4) {
          auto* gain = dynamic_cast<const TCrocClipDummyValueObj*>(nested);
          ASSERT_NE(gain, nullptr);
          EXPECT_EQ(gain->Text, part.Value);
        } else {
          EXPECT_EQ(at.Nested, 0) << "before version 4 a transistor nests nothing";
        }
        break;
      case TCircuitKind::nsNone:
        EXPECT_EQ(at.Nested, 0);
        break;
      }
      if (at.Nested != 0) {
        EXPECT_LT(at.Nested, at.Terminals.front());
      }
    }

    ASSERT_EQ(wires->Parts.size(), circuit.Wires().size());
    for (size_t i = 0; i < circuit.Wires().size(); ++i) {
      auto* wire = dynamic_cast<TCrocClipWireObj*>(wires->Parts[i]);
      ASSERT_NE(wire, nullptr);
      EXPECT_EQ(wire, read.table.Get(written.WireObjects[i]));
      EXPECT_EQ(wire->EndPoint(0), circuit.Wires()[i].From);
      EXPECT_EQ(wire->EndPoint(1), circuit.Wires()[i].To);
      EXPECT_EQ(wire->Links.size(), circuit.Wires()[i].CrossOvers.size());
    }
    // The crossover is written inside the first wire and referred back to by the second.
    auto* crossOver = read.At<TCrocClipCrossOverObj>(written.CrossOverObjects[0]);
    ASSERT_NE(crossOver, nullptr);
    EXPECT_EQ(crossOver->Bounds, circuit.CrossOvers()[0].Bounds);
    const auto* across = dynamic_cast<TCrocClipWireObj*>(wires->Parts[wires->Parts.size() - 2]);
    const auto* down = dynamic_cast<TCrocClipWireObj*>(wires->Parts.back());
    ASSERT_EQ(across->Links.size(), 1u);
    ASSERT_EQ(down->Links.size(), 1u);
    EXPECT_EQ(across->Links[0], crossOver);
    EXPECT_EQ(down->Links[0], crossOver) << "a back reference answers the object, not a copy";
  }
}

// The later component kinds are the program's own already: each reads its record to the last
// byte, keeps its terminals where the writer put them and takes its value's text.
TEST(CrocClipCircuitWriterTest, TheProgramsOwnComponentKindsReadWhatTheWriterWrites)
{
  using N = TCircuitKind;
  static const TCircuitKind kinds[] = {
      {"C4511", 14, N::nsNone, 0},    {"CCurrent", 2, N::nsValue, 0},
      {"CIsolator", 4, N::nsNone, 0}, {"CResistors", 16, N::nsValue, 0},
      {"CRailThru", 2, N::nsNone, 0}, {"CSevenSegmentDisplay", 9, N::nsNone, 8},
      {"CMOSFETn", 3, N::nsNone, 0},  {"CSystem7SLED", 4, N::nsNone, 2},
  };
  for (const uint16_t v : EveryLayout) {
    SCOPED_TRACE(v);
    TCrocClipCircuit circuit(v);
    int x = 60;
    for (const TCircuitKind& kind : kinds) {
      circuit.Part(kind, x, 60, kind.Nested == N::nsValue ? "2mA" : "");
      x += 90;
    }
    const TWrittenCircuit written = circuit.Write();
    TWrittenRead read(written.Bytes);
    ASSERT_EQ(read.Kind(), K::None);
    EXPECT_EQ(read.stream.Remaining(), 0);
    EXPECT_EQ(read.table.Count(), written.Count);
    for (size_t i = 0; i < circuit.Parts().size(); ++i) {
      const TCircuitPart& part = circuit.Parts()[i];
      SCOPED_TRACE(part.Kind->ClassName);
      auto* object = read.At<TCrocClipBaseComponentObj>(written.Parts[i].Object);
      ASSERT_NE(object, nullptr);
      EXPECT_EQ(object->Bounds, part.Bounds);
      ASSERT_EQ(object->Terminals.size(), part.Terminals.size());
      for (size_t t = 0; t < part.Terminals.size(); ++t) {
        ASSERT_NE(object->Terminals[t], nullptr);
        EXPECT_EQ(object->Terminals[t]->Bounds, part.Terminals[t]);
      }
      EXPECT_EQ(object->ValueText, part.Value);
    }
  }
}

TEST(CrocClipCircuitWriterTest, EachClassHasOneEntryWhereTheWriterPutItAndItsObjectsReferToIt)
{
  for (const uint16_t v : {ArchiveV2, ArchiveV401, ArchiveV2082}) {
    SCOPED_TRACE(v);
    const TWrittenCircuit written = EveryKindCircuit(v).Write();
    TWrittenRead read(written.Bytes);
    ASSERT_EQ(read.Kind(), K::None);
    std::map<int, int> entries; // kind id -> index
    for (int i = 1; i < read.table.Count(); ++i)
      if (read.table.Get(i)->IsClassEntry) {
        EXPECT_FALSE(entries.count(read.table.Get(i)->KindId)) << "one class record per class";
        entries[read.table.Get(i)->KindId] = i;
      }
    ASSERT_EQ(entries.size(), written.ClassEntries.size());
    for (const auto& [name, index] : written.ClassEntries) {
      SCOPED_TRACE(name);
      EXPECT_EQ(entries[FindCrocClipClassId(name)], index);
    }
    // Every object stands after its class's entry: the first one right after it.
    for (int i = 1; i < read.table.Count(); ++i) {
      const TCrocClipBaseObj* object = read.table.Get(i);
      if (object->IsClassEntry) continue;
      EXPECT_LT(entries[object->KindId], i);
      if (entries[object->KindId] == i - 1) continue;
      EXPECT_EQ(object->Schema, read.table.Get(entries[object->KindId])->Schema)
          << "a class reference lends the entry's schema";
    }
    EXPECT_EQ(read.table.Get(written.ClassEntries.at("CCircuit"))->Schema, 2);
  }
}

TEST(CrocClipCircuitWriterTest, TheVersionRecordAndTheSectionListTakeEitherForm)
{
  TCrocClipCircuit shifted(0x2800);
  shifted.ShiftedVersionWord = true;
  shifted.ProbesSection = false;
  shifted.Resistor(60, 60, "1k");
  const TWrittenCircuit written = shifted.Write();
  // The version word 0x1800 stands after the five reserved words of the record.
  const std::vector<uint8_t> versionWord = {0x00, 0x18};
  EXPECT_NE(std::search(written.Bytes.begin(), written.Bytes.end(), versionWord.begin(),
                        versionWord.end()),
            written.Bytes.end());
  TWrittenRead read(written.Bytes);
  ASSERT_EQ(read.Kind(), K::None);
  EXPECT_EQ(read.result.ArchiveVersion, 0x2800);
  EXPECT_EQ(read.stream.Remaining(), 0) << "an unnamed nil section ends the list";
  auto* root = read.At<TCrocClipCircuitObj>(written.Circuit);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Probes, nullptr);
  EXPECT_EQ(written.Probes, 0);
}

TEST(CrocClipCircuitWriterTest, WhatTheReaderRefusesIsRefusedAsItsKind)
{
  static const TCircuitKind foo{"CFoo", 2};
  static const TCircuitKind mass{"CMassComp", 2};
  const struct
  {
    const char* name;
    std::function<void(TCrocClipCircuit&)> change;
    K kind;
  } cases[] = {
      {"a circuit class of schema 3", [](TCrocClipCircuit& c) { c.CircuitSchema = 3; },
       K::LaterVersion},
      {"version word 5", [](TCrocClipCircuit& c) { c.Version = 5; }, K::LaterVersion},
      {"version word 0x3000", [](TCrocClipCircuit& c) { c.Version = 0x3000; }, K::LaterVersion},
      {"a class the table does not name", [](TCrocClipCircuit& c) { c.Part(foo, 60, 60); },
       K::UnknownClass},
      {"an electro-mechanical part", [](TCrocClipCircuit& c) { c.Part(mass, 60, 60); },
       K::ElectroMechanical},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCrocClipCircuit circuit(ArchiveV401);
    circuit.Resistor(300, 300, "1k");
    c.change(circuit);
    TWrittenRead read(circuit.Write().Bytes);
    EXPECT_EQ(read.Kind(), c.kind);
    if (c.kind == K::UnknownClass) {
      EXPECT_EQ(read.result.Failure.UnknownClassName, "CFoo");
    }
  }
}

// An earth and one wire from its terminal, at version 2: every byte as the reader takes it.
TEST(CrocClipCircuitWriterTest, ASmallCircuitIsWrittenByteForByte)
{
  TCrocClipCircuit circuit(ArchiveV2);
  const TCircuitPart& earth = circuit.Earth(200, 100);
  circuit.Wire(earth.Pin(0), {200, 40});
  const TWrittenCircuit written = circuit.Write();

  const auto skipped = [](std::vector<uint8_t>& b, int words) {
    b.insert(b.end(), 2 * words, 0x5A);
  };
  std::vector<uint8_t> expected = {
      0xFF, 0xFF, 0x02, 0x00, 0x08, 0x00, 'C', 'C', 'i', 'r', 'c', 'u', 'i',
      't', // entry 1, circuit 2
      // Version 2 has no version record: the other parts' list comes first.
      0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'P', 'a', 'r', 't', // entry 3, list 4
      0x00, 0x00,                                                  // no parts
  };
  skipped(expected, 4); // the list's four closing words
  const std::vector<uint8_t> components = {
      0x03, 0x80,                                                         // list 5 of entry 3
      0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00, 'C',  'E',  'a', 'r', 't', 'h', // entry 6, earth 7
      0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'C',  'T',  'e', 'r', 'm', 'i', 'n', 'a', 'l', // 8, 9
      0x5A, 0x5A,                                     // the terminal's word
      0xC8, 0x00, 0x64, 0x00, 0xC8, 0x00, 0x50, 0x00, // its ends (200, 100) and (200, 80)
  };
  expected.insert(expected.end(), components.begin(), components.end());
  skipped(expected, 2 + 9); // two words, then nine
  skipped(expected, 1);     // the header's first word
  const std::vector<uint8_t> earthBounds = {0xBE, 0x00, 0x64, 0x00, 0xD2, 0x00, 0x78, 0x00};
  expected.insert(expected.end(), earthBounds.begin(), earthBounds.end()); // (190, 100, 210, 120)
  skipped(expected, 4);                                                    // the header's last four
  expected.insert(expected.end(), {0x00, 0x00});                           // end of the components
  skipped(expected, 4);
  const std::vector<uint8_t> wires = {
      0x03, 0x80,                                                    // list 10 of entry 3
      0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C',  'W',  'i', 'r', 'e', // entry 11, wire 12
      0x00, 0x00,                                                    // no crossovers
      0xC8, 0x00, 0x50, 0x00, 0xC8, 0x00, 0x28, 0x00,                // (200, 80) to (200, 40)
      0x5A, 0x5A,                                                    // the wire's word
      0x00, 0x00,                                                    // end of the wires
  };
  expected.insert(expected.end(), wires.begin(), wires.end());
  skipped(expected, 4);

  EXPECT_EQ(written.Bytes, expected);
  EXPECT_EQ(written.Count, 13);
  EXPECT_EQ(written.Circuit, 2);
  EXPECT_EQ(written.Others, 4);
  EXPECT_EQ(written.Components, 5);
  EXPECT_EQ(written.Wires, 10);
  ASSERT_EQ(written.Parts.size(), 1u);
  EXPECT_EQ(written.Parts[0].Object, 7);
  EXPECT_EQ(written.Parts[0].Terminals, std::vector<int>{9});
  EXPECT_EQ(written.WireObjects, std::vector<int>{12});
}

// An empty circuit at version 0x2000: the version record, the circuit's header and its four
// named sections, every byte as the reader takes it.
TEST(CrocClipCircuitWriterTest, AnEmptySectionedCircuitIsWrittenByteForByte)
{
  const TWrittenCircuit written = TCrocClipCircuit(ArchiveV2000).Write();

  const auto skipped = [](std::vector<uint8_t>& b, int bytes) { b.insert(b.end(), bytes, 0x5A); };
  const auto chars = [](std::vector<uint8_t>& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
  };
  // A part list's trailer: four words, one more word each from versions 3, 4 and 400, and
  // eight bytes more from version 0x2000.
  constexpr int ListTrailer = 8 + 2 + 2 + 2 + 8;
  std::vector<uint8_t> expected = {0xFF, 0xFF, 0x02, 0x00, 0x08, 0x00}; // entry 1, circuit 2
  chars(expected, "CCircuit");
  expected.insert(expected.end(), {0xFF, 0xFF, 0x01, 0x00, 0x0E, 0x00}); // entry 3, record 4
  chars(expected, "CSerializeHack");
  expected.insert(expected.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); // five reserved words
  expected.insert(expected.end(), {0x00, 0x20});                   // the version word
  skipped(expected, 32);                                           // the circuit's header
  expected.push_back(6);
  chars(expected, "OTHERS");
  expected.insert(expected.end(), {0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00}); // entry 5, list 6
  chars(expected, "CPart");
  expected.insert(expected.end(), {0x00, 0x00}); // no parts
  skipped(expected, ListTrailer);
  for (const std::string section : {"COMPONENTS", "WIRES", "PROBES"}) {
    expected.push_back(uint8_t(section.size()));
    chars(expected, section);
    expected.insert(expected.end(), {0x05, 0x80, 0x00, 0x00}); // lists 7, 8, 9 of entry 5
    skipped(expected, ListTrailer);
  }

  EXPECT_EQ(written.Bytes, expected);
  EXPECT_EQ(written.Count, 10);
  EXPECT_EQ(written.SerializeHack, 4);
  EXPECT_EQ(written.Others, 6);
  EXPECT_EQ(written.Components, 7);
  EXPECT_EQ(written.Wires, 8);
  EXPECT_EQ(written.Probes, 9);
}

TEST(CrocClipCircuitWriterTest, ACircuitFileHoldsTheWrittenBytesOrIsNotWrittenAtAll)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const TWrittenCircuit written = EveryKindCircuit(ArchiveV2000).Write();
  const std::string path = dir.filePath("circuit.ckt").toStdString();
  WriteCircuitFile(path, written.Bytes);
  EXPECT_EQ(ReadFileBytes(path), written.Bytes);

  const std::string missing = dir.filePath("no such folder/circuit.ckt").toStdString();
  EXPECT_THROW(WriteCircuitFile(missing, written.Bytes), EStreamWriteError);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
}

} // namespace
} // namespace tsx
