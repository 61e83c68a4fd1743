// The later component kinds with an alias of their own: each record from hand-made bytes, with
// its terminals, pin order, value text and orientation rule, and the kinds' class-level answers.
#include "import/kinds/croc_clip_data_kinds.h"
#include "import/kinds/croc_clip_further_components.h"
#include "kind_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

using K = TArchiveFailureKind;

// Tries the further component kinds first and passes an id that table does not hold to the data
// kinds. A record here can nest data objects such as a "CValue" or a "CTextCallsParent", so the
// reader needs one look-up that answers for both tables.
const TCrocClipClass* FindFurtherClass(int id)
{
  if (const TCrocClipClass* c = FurtherComponentCrocClipClass(id)) return c;
  return DataCrocClipClass(id);
}

// The look-up result is dereferenced unchecked, so the name must be one that the further component
// table itself holds. There is no fallback to the data kinds as in FindFurtherClass.
const TCrocClipClass& KindOf(const char* name)
{
  return *FurtherComponentCrocClipClass(FindCrocClipClassId(name));
}

// The version-4 header body for a rectangle: a word, the bounds, a word, the rotation word, then
// three, two and four words.
TArchiveBytes Body4(uint16_t rotationWord, TRect r = {10, 20, 30, 40})
{
  TArchiveBytes b;
  b.Word(0x5A58).Word(uint16_t(r.left)).Word(uint16_t(r.top)).Word(uint16_t(r.right));
  b.Word(uint16_t(r.bottom)).Word(0x5A58).Word(rotationWord);
  // The nine closing words bring the body to 1 + 4 + 1 + 1 + 9 = 16 words, the header length of
  // version 4. A change here shifts whatever a kind reads after its header.
  for (int i = 0; i < 9; ++i)
    b.Word(0x5A58);
  return b;
}

// The "CValue" record of version 4 that holds "4k7".
TArchiveBytes Value4()
{
  // The bounds start at word 1 of the seven words that precede the text, so the text can only come
  // out right if those seven are consumed exactly.
  TArchiveBytes b = TArchiveBytes().NewClass("CValue").Append(FillerRecord(7, 1));
  b.String("4k7").Append(FillerRecord(11, -1)).Byte(0).String("").Append(FillerRecord(1, -1));
  return b;
}

// One row per kind. The test lays the record out in the order Before, terminal links, header,
// After, so a row describes both the bytes to build and the answers to expect.
struct TComponentCase
{
  const char* ClassName;
  std::function<TArchiveBytes()> Before; // objects read before the terminal links
  int Terminals;
  int After;        // words after the header
  uint8_t Rotation; // from the stored rotation 2, by the kind's rule
  // Empty for a kind without a value object, but also for "CLoudSpeaker", which reads a "CValue"
  // and still leaves its value text empty.
  std::string Value;
};

// Stands in for "no objects". The test calls Before unconditionally, and an empty std::function
// would throw when called.
TArchiveBytes Nothing()
{
  return {};
}

// With a stored rotation of 2, most rows keep 2. "CFilament" and "CLoudSpeaker" give 3, one
// quarter turn on, and "CPhotoQ" gives 1.
const TComponentCase ComponentCases[] = {
    {"C4511", Nothing, 14, 0, 2, ""},
    {"CCurrent", Value4, 2, 0, 2, "4k7"},
    {"CFilament", Value4, 2, 0, 3, "4k7"},
    {"CFilamentH", Value4, 2, 0, 2, "4k7"},
    {"CFloatSwitch", [] { return TArchiveBytes().Nil(); }, 2, 0, 2, ""},
    {"CIsolator", Nothing, 4, 0, 2, ""},
    {"CLoudSpeaker", Value4, 2, 10, 3, ""},
    {"CPhotoQ", [] { return TArchiveBytes().Nil().Nil(); }, 2, 0, 1, ""},
    {"CResistors", Value4, 16, 0, 2, "4k7"},
    {"CSevenSegmentDisplay", Nothing, 9, 8, 2, ""},
    {"CVTriangle", [] { return TArchiveBytes().Nil(); }, 2, 0, 2, ""},
    {"CRailThru", Nothing, 2, 0, 2, ""},
    {"CSystem7SLED", Nothing, 4, 2, 2, ""},
    {"CMOSFETn", Nothing, 3, 0, 2, ""},
    {"CMOSFETp", Nothing, 3, 0, 2, ""},
};

TEST(CrocClipFurtherComponentsTest, EachRecordReadsItsTerminalsValueAndOrientation)
{
  for (const TComponentCase& c : ComponentCases) {
    SCOPED_TRACE(c.ClassName);
    TArchiveBytes record = TArchiveBytes().NewClass(c.ClassName).Append(c.Before());
    // Nil links are enough here: each one still takes its place in the terminal list, so the count
    // can be checked without building terminal records.
    for (int i = 0; i < c.Terminals; ++i)
      record.Nil();
    // The rotation word 0x0102 has a bit set above the low two. Only 0x0102 AND 3 = 2 may reach
    // the kind's rule, and the flips must come out as 0.
    record.Append(Body4(0x0102)).Append(FillerRecord(c.After, -1));
    // The end mark goes onto a copy, so that record itself still ends at its last byte for the
    // truncation check below. The two bytes left over are this mark.
    TKindRead r(TArchiveBytes(record).Word(EndMark).bytes, ArchiveV4, FindFurtherClass);
    ASSERT_EQ(r.failure, K::None);
    const auto* part = dynamic_cast<const TCrocClipBaseComponentObj*>(r.object);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(r.remaining, 2) << "the record ends where its layout says";
    EXPECT_EQ(part->IsComponent, 1);
    EXPECT_EQ(int(part->Terminals.size()), c.Terminals);
    EXPECT_EQ(part->Class->TerminalCount(), c.Terminals);
    EXPECT_EQ(part->Bounds, ExpectedRect);
    EXPECT_EQ(part->GetOrientation(), (TCrocClipOrientation{c.Rotation, 0, 0}));
    EXPECT_EQ(part->ValueText, c.Value);

    // One byte less leaves the last word of the layout incomplete, which shows that the reader
    // really consumes the record to its end.
    record.bytes.pop_back();
    EXPECT_EQ(TKindRead(record.bytes, ArchiveV4, FindFurtherClass).failure, K::Malformed);
  }
}

// Names are looked up by pin number from 1, while PinOfTerminal takes the terminal's place in the
// file's list from 0. Mixing the two shifts every connection by one.
TEST(CrocClipFurtherComponentsTest, TerminalNamesAndPinOrderFollowTheKindsTable)
{
  const TCrocClipClass& decoder = KindOf("C4511");
  EXPECT_EQ(decoder.GetTerminalName(1), "A");
  EXPECT_EQ(decoder.GetTerminalName(5), "~LT");
  EXPECT_EQ(decoder.GetTerminalName(14), "g");
  EXPECT_EQ(decoder.GetTerminalName(15), "");
  // The file does not list the terminals in pin order: place 7 is pin 11, and pins 8 to 10 come
  // last, at places 11 to 13.
  const std::vector<int> decoderPins = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 8, 9, 10};
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(decoder.PinOfTerminal(i), decoderPins[size_t(i)]) << i;
  EXPECT_EQ(decoder.MaxGateCount(), 1);

  const TCrocClipClass& display = KindOf("CSevenSegmentDisplay");
  // Place 4 is pin 9, "v-", and place 5 is pin 8, "Dot", so the names below belong to the pins and
  // not to the places.
  const std::vector<int> displayPins = {7, 6, 5, 4, 9, 8, 3, 2, 1};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(display.PinOfTerminal(i), displayPins[size_t(i)]) << i;
  EXPECT_EQ(display.GetTerminalName(8), "Dot");
  EXPECT_EQ(display.GetTerminalName(9), "v-");

  EXPECT_EQ(KindOf("CIsolator").GetTerminalName(4), "Collector");
  EXPECT_EQ(KindOf("CMOSFETp").GetTerminalName(2), "Gate");
  EXPECT_EQ(KindOf("CCurrent").GetTerminalName(1), "") << "a kind without names names no pin";
  // Without a pin table, a terminal's pin is its place plus one, so place 1 is pin 2.
  EXPECT_EQ(KindOf("CCurrent").PinOfTerminal(1), 2);
  EXPECT_EQ(KindOf("CCurrent").MaxGateCount(), 8);

  // The rail link joins its terminals without a symbol on the board, whereas an ordinary part such
  // as the MOSFET answers both questions the other way round.
  EXPECT_TRUE(KindOf("CRailThru").ConnectsTerminals());
  EXPECT_FALSE(KindOf("CRailThru").NeedsPcbSymbol());
  EXPECT_FALSE(KindOf("CMOSFETn").ConnectsTerminals());
  EXPECT_TRUE(KindOf("CMOSFETn").NeedsPcbSymbol());

  EXPECT_EQ(KindOf("CFilament").DefaultOrientation(), (TCrocClipOrientation{1, 0, 0}));
  EXPECT_EQ(KindOf("CLoudSpeaker").DefaultOrientation(), (TCrocClipOrientation{1, 0, 0}));
  EXPECT_EQ(KindOf("CPhotoQ").DefaultOrientation(), (TCrocClipOrientation{1, 0, 0}));
  EXPECT_EQ(KindOf("CFilamentH").DefaultOrientation(), TCrocClipOrientation{});
}

// The size decides before the stored rotation does. Exactly 96 wide by 106 high gives size variant
// 1 and rotation 0; any other size tried here turns the stored rotation one step on.
TEST(CrocClipFurtherComponentsTest, AFilamentOfTheUprightSizeStandsUnturned)
{
  const struct
  {
    TRect Bounds;
    uint16_t Stored;
    // In the third case the height is one short, and the stored 3 wraps round to 0, so only the
    // variant tells it from an upright lamp. The second case shows that position does not matter,
    // and the fourth, with the sides swapped, turns 1 into 2.
    uint8_t Rotation, Variant;
  } cases[] = {{{0, 0, 96, 106}, 3, 0, 1},
               {{50, 50, 146, 156}, 1, 0, 1},
               {{0, 0, 96, 105}, 3, 0, 0},
               {{0, 0, 106, 96}, 1, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.Bounds.right - c.Bounds.left << " x " << c.Bounds.bottom - c.Bounds.top);
    // The first nil is the value object and the other two are the terminals.
    TArchiveBytes record = TArchiveBytes().NewClass("CFilament").Nil().Nil().Nil();
    record.Append(Body4(c.Stored, c.Bounds));
    TKindRead r(record.bytes, ArchiveV4, FindFurtherClass);
    ASSERT_EQ(r.failure, K::None);
    EXPECT_EQ(r.object->Rotation, c.Rotation);
    EXPECT_EQ(r.object->SizeVariant, c.Variant);
    EXPECT_EQ(r.object->ValueText, "") << "a nil value leaves the value text empty";
  }
}

TEST(CrocClipFurtherComponentsTest, ALoudSpeakerBeforeVersion4ReadsItsOlderRecord)
{
  // Version 3: a "CTextCallsParent", the header (a word, the bounds, a word, then four words),
  // then four words.
  TArchiveBytes record = TArchiveBytes().NewClass("CLoudSpeaker").NewClass("CTextCallsParent");
  record.Append(FillerRecord(6, 1)).String("Speaker").Append(FillerRecord(3, -1));
  // Two nil terminals, then the ten-word header and the four closing words. No rotation is stored
  // at this version, so the quarter turn applied to a stored rotation must not be added to the
  // default.
  record.Nil().Nil().Append(FillerRecord(10, 1)).Append(FillerRecord(4, -1)).Word(EndMark);
  TKindRead r(record.bytes, ArchiveV3, FindFurtherClass);
  ASSERT_EQ(r.failure, K::None);
  EXPECT_EQ(r.remaining, 2);
  EXPECT_EQ(r.object->GetOrientation(), (TCrocClipOrientation{1, 0, 0}))
      << "a version-3 file places the kind's default orientation";
}

TEST(CrocClipFurtherComponentsTest, AliasesAreTheKindsOwnOrTheOneTheyShare)
{
  const TCrocClipClass& filament = KindOf("CFilament");
  const TCrocClipClass& upright = KindOf("CFilamentH");
  // Checked first, because two null records would also compare equal in the next check.
  ASSERT_NE(filament.AliasData(), nullptr);
  EXPECT_EQ(upright.AliasData(), filament.AliasData());
  EXPECT_NE(KindOf("CCurrent").AliasData(), filament.AliasData());

  TImportComponentAliasData built, shared;
  // Both kinds build into local records, so the alias record they share is left as it was.
  filament.BuildDefaultAlias(built);
  upright.BuildDefaultAlias(shared);
  EXPECT_EQ(built.SlotCount, 3);
  EXPECT_EQ(built.Slots[2].SymbolID, "OUT:LAMP.FILAMENT.4");
  EXPECT_EQ(built.DefaultSlot, 2);
  EXPECT_EQ(shared.SlotCount, built.SlotCount);
  EXPECT_EQ(shared.Slots[2].SymbolID, built.Slots[2].SymbolID);
}

} // namespace
} // namespace tsx
