// The records that frame a circuit: the circuit and its sections, the version record, the part
// lists with their version-dependent fields; and a damaged circuit cut off at every byte.
#include "archive_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

using K = TArchiveFailureKind;

// A version record whose version word is w (class entry and object follow the circuit's two).
TArchiveBytes HackRecord(uint16_t w)
{
  return TArchiveBytes().NewClass("CSerializeHack").Zeros(10).Word(w);
}

// A part list of one "CText" object (a new class record, or the entry at textClass).
TArchiveBytes OneTextList(uint16_t v, bool newPartClass, int partClass, int textClass)
{
  TArchiveBytes b;
  if (newPartClass)
    b.NewClass("CPart");
  else
    b.ClassRef(partClass);
  if (textClass == 0)
    b.NewClass("CText");
  else
    b.ClassRef(textClass);
  if (v >= ArchiveV2000) b.Zeros(8);
  return b.Nil().Zeros(PartTrailerBytes(v));
}

// A whole circuit at version v: without a version record at 2, else with one; the sections
// follow as the version has them; each section holds one text object.
// Table: 1 circuit class, 2 circuit, [3 hack class, 4 hack], then per section a list and a text.
TArchiveBytes CircuitAt(uint16_t v)
{
  TArchiveBytes b;
  b.NewClass("CCircuit", TCrocClipCircuitObj::CircuitSchema);
  if (v == ArchiveV2) {
    // Others is the first object itself: list class 3, list 4, text class 5, text 6.
    b.Append(OneTextList(v, true, 0, 0));
    b.Append(OneTextList(v, false, 3, 5)).Append(OneTextList(v, false, 3, 5));
    return b;
  }
  b.Append(HackRecord(v));
  // Lists: class 5, first list 6, text class 7, text 8.
  if (v >= ArchiveV2000) {
    b.Zeros(32);
    b.String("OTHERS").Append(OneTextList(v, true, 0, 0));
    b.String("COMPONENTS").Append(OneTextList(v, false, 5, 7));
    b.String("WIRES").Append(OneTextList(v, false, 5, 7));
    b.String("PROBES").Append(OneTextList(v, false, 5, 7));
    return b;
  }
  b.Append(OneTextList(v, true, 0, 0));
  b.Append(OneTextList(v, false, 5, 7)).Append(OneTextList(v, false, 5, 7));
  return b;
}

TEST(CrocClipFrameRecordsTest, EachVersionReadsItsOwnFieldsAndNoMore)
{
  for (uint16_t v : {ArchiveV2, ArchiveV3, ArchiveV4, ArchiveV400, ArchiveV401, ArchiveV2000,
                     uint16_t(0x2FFF)}) {
    SCOPED_TRACE(v);
    TArchiveBytes bytes = CircuitAt(v);
    bytes.Word(0xBEEF); // what follows the circuit stays unread
    TArchiveRead r(bytes.bytes);
    ASSERT_EQ(r.Kind(), K::None);
    EXPECT_EQ(r.result.ArchiveVersion, v);
    EXPECT_EQ(r.stream.Position(), int64_t(bytes.Size()) - 2)
        << "the records read exactly the fields of their version";
    const auto* circuit = dynamic_cast<TCrocClipCircuitObj*>(r.result.Root);
    ASSERT_NE(circuit, nullptr);
    EXPECT_EQ(circuit->SerializeHack != nullptr, v != ArchiveV2);
    for (const TCrocClipBaseObj* section : {circuit->Others, circuit->Components, circuit->Wires}) {
      const auto* list = dynamic_cast<const TCrocClipPartObj*>(section);
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->Parts.size(), 1u);
      EXPECT_NE(dynamic_cast<const TTestEmptyObj*>(list->Parts[0]), nullptr);
    }
    EXPECT_EQ(circuit->Probes != nullptr, v >= ArchiveV2000) << "only sectioned circuits name it";
    EXPECT_NE(circuit->Others, circuit->Components);
  }
}

TEST(CrocClipFrameRecordsTest, TheVersionWordDecidesTheArchiveVersion)
{
  const struct
  {
    uint16_t word;
    K kind;
    uint16_t version;
  } cases[] = {
      {3, K::None, 3},
      {4, K::None, 4},
      {400, K::None, 400},
      {401, K::None, 401},
      {0x1000, K::None, 0x2000},
      {0x1800, K::None, 0x2800},
      {0x1FFF, K::None, 0x2FFF},
      {0x2000, K::None, 0x2000},
      {0x2FFF, K::None, 0x2FFF},
      {0x3000, K::LaterVersion, 3},
      {5, K::LaterVersion, 3},
      {402, K::LaterVersion, 3},
      {2, K::LaterVersion, 3},
      {0, K::LaterVersion, 3},
      {0x0FFF, K::LaterVersion, 3},
      {0xFFFF, K::LaterVersion, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    TArchiveRead r(HackRecord(c.word).bytes);
    EXPECT_EQ(r.Kind(), c.kind);
    EXPECT_EQ(r.result.ArchiveVersion, c.version);
  }
}

TEST(CrocClipFrameRecordsTest, ANonZeroReservedWordOfTheVersionRecordIsMalformed)
{
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    TArchiveBytes b = HackRecord(4);
    b.bytes[b.Size() - 12 + size_t(2 * i)] = 1;
    EXPECT_EQ(TArchiveRead(b.bytes).Kind(), K::Malformed);
  }
}

TEST(CrocClipFrameRecordsTest, ACircuitClassOfAnotherSchemaIsALaterVersionBeforeAnythingElseIsRead)
{
  TArchiveBytes b;
  b.NewClass("CCircuit", 3).Append(HackRecord(4));
  TArchiveRead r(b.bytes);
  EXPECT_EQ(r.Kind(), K::LaterVersion);
  EXPECT_EQ(r.table.Count(), 3) << "the version record after the class record was not read";
}

TEST(CrocClipFrameRecordsTest, ACircuitWithoutAVersionRecordIsReadAtVersion2)
{
  TArchiveRead r(CircuitAt(ArchiveV2).bytes);
  ASSERT_EQ(r.Kind(), K::None);
  const auto* circuit = dynamic_cast<TCrocClipCircuitObj*>(r.result.Root);
  ASSERT_NE(circuit, nullptr);
  EXPECT_EQ(circuit->Others, r.table.Get(4)) << "the first object is the list of other parts";
  EXPECT_EQ(r.result.ArchiveVersion, ArchiveV2);
}

// A sectioned circuit (0x2000) whose sections are given by name and object.
TArchiveBytes Sectioned(const std::vector<std::pair<std::string, bool>>& sections)
{
  TArchiveBytes b;
  b.NewClass("CCircuit", TCrocClipCircuitObj::CircuitSchema).Append(HackRecord(0x2000)).Zeros(32);
  bool first = true;
  for (const auto& [name, present] : sections) {
    b.String(name);
    if (!present) {
      b.Nil();
      continue;
    }
    b.Append(OneTextList(ArchiveV2000, first, 5, first ? 0 : 7));
    first = false;
  }
  return b;
}

TEST(CrocClipFrameRecordsTest, TheSectionListEndsAtANilSectionAtAllFourOrAtTheEighth)
{
  const std::pair<std::string, bool> others{"OTHERS", true}, comps{"COMPONENTS", true},
      wires{"WIRES", true}, probes{"PROBES", true}, extra{"LABELS", true}, none{"WIRES", false};
  const struct
  {
    const char* name;
    std::vector<std::pair<std::string, bool>> sections;
    size_t read; // sections the reader takes
  } cases[] = {
      {"all four known ones", {others, comps, wires, probes, extra}, 4},
      {"unknown names in between", {extra, others, extra, comps, wires, probes, extra}, 6},
      {"a nil section ends the list", {others, none, comps}, 2},
      {"eight pairs at most", {others, extra, extra, extra, extra, extra, extra, extra, comps}, 8},
      {"the same name twice is not all four", {others, others, comps, wires, probes}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, bool>> taken(c.sections.begin(),
                                                    c.sections.begin() + ptrdiff_t(c.read));
    const TArchiveBytes whole = Sectioned(c.sections);
    const TArchiveBytes expected = Sectioned(taken);
    TArchiveRead r(whole.bytes);
    ASSERT_EQ(r.Kind(), K::None);
    EXPECT_EQ(r.stream.Position(), int64_t(expected.Size()))
        << "the reader stops right after the last section it takes";
  }
  TArchiveRead r(Sectioned({extra, comps, none}).bytes);
  const auto* circuit = dynamic_cast<TCrocClipCircuitObj*>(r.result.Root);
  ASSERT_NE(circuit, nullptr);
  EXPECT_EQ(circuit->Others, nullptr) << "an unknown name is no known section";
  EXPECT_EQ(circuit->Components, r.table.Get(9)) << "sections are kept by name";
}

TEST(CrocClipFrameRecordsTest, ACircuitCutOffAtAnyByteFailsAsMalformed)
{
  for (uint16_t v : {ArchiveV2, ArchiveV4, ArchiveV2000}) {
    const TArchiveBytes whole = CircuitAt(v);
    for (size_t n = 0; n < whole.Size(); ++n) {
      SCOPED_TRACE(testing::Message() << "version " << v << ", first " << n << " bytes");
      const std::vector<uint8_t> cut(whole.bytes.begin(), whole.bytes.begin() + ptrdiff_t(n));
      TArchiveRead r(cut);
      ASSERT_EQ(r.Kind(), K::Malformed);
      EXPECT_EQ(r.result.Root, nullptr);
    }
  }
}

} // namespace
} // namespace tsx
