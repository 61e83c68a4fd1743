// The classic component kinds' records, family by family, from hand-made bytes at every archive
// version: what each reads before and after its header, its value text and display name, the
// rotation its rule makes of the stored one, and a damaged record refused as Malformed; then the
// kinds whose records hold something of their own.
#include "classic_kind_fixture.h"
#include "import/kinds/croc_clip_classic_obj.h"

#include <array>
#include <functional>

namespace tsx {
namespace {

using K = TArchiveFailureKind;
using Bytes = std::function<TArchiveBytes(uint16_t v)>;
using Turns = std::array<uint8_t, 4>; // the rotation placed for a stored rotation of 0, 1, 2, 3

// These tables are indexed by the stored rotation and give the placed one. Clockwise[3] is 0 and
// Anticlockwise[0] is 3, so both wrap round within the four rotations.
const Turns Stored = {0, 1, 2, 3};
const Turns Clockwise = {1, 2, 3, 0};
const Turns Anticlockwise = {3, 0, 1, 2};
// Four stored rotations fold onto two placed ones: 0 and 2 both give 1, while 1 and 3 both give 2.
// The rule cannot be undone, so a placed 1 does not tell which rotation was stored.
const Turns EvenToOne = {1, 2, 1, 2};
const Turns AlwaysOne = {1, 1, 1, 1};
const Turns AlwaysTwo = {2, 2, 2, 2};

// One row drives a whole family of reads. RecordOf lays the pieces out as class name, Before,
// header, After, and CheckRecords compares the part read back with the other fields. The rows are
// filled by position, so a field moved or inserted here shifts the meaning of every table below.
struct TRecordCase
{
  // Used twice: written into the record as its class, and looked up through ClassicKind for the
  // expected terminals, title and default orientation.
  const char* Name;
  Bytes Before; // what the record holds before the terminal links
  Bytes After;  // and after the header
  // Consulted from version 4 on. For an earlier version the kind's default orientation is expected
  // instead, whatever this table says.
  Turns Turned;
  // This is what the reader should make of the record, not what was written: CTransformer is
  // written with "4k7" and expected to show "4k71".
  std::string Value; // the value text the part shows
  // Independent of Value: CVPulse, CVSine and CVoltRail have a value text yet show the bare title.
  bool Valued;       // the display name leads with it
};

TArchiveBytes Nothing(uint16_t)
{
  return {};
}
// An object the part links to and does not show.
TArchiveBytes Linked(uint16_t)
{
  // A nil reference is the shortest link a record can hold, two bytes. It still has to be
  // consumed, or the header after it would be read one word early.
  return TArchiveBytes().Nil();
}
TArchiveBytes TwoLinked(uint16_t)
{
  return TArchiveBytes().Nil().Nil();
}
TArchiveBytes Value(uint16_t v)
{
  // The version is passed on because a value's own layout changes with it, so the same "4k7" takes
  // different bytes in different archives.
  return ValueBytes(v, "4k7");
}
// The slider's words between the objects and the header: one word, one more from version 4,
// and four more from version 0x2082.
TArchiveBytes SliderWords(uint16_t v)
{
  // The steps add up: version 3 gives 1 word, version 4 gives 1 + 1 = 2, and version 0x2082 gives
  // 1 + 1 + 4 = 6.
  return Words(1 + (v >= 4 ? 1 : 0) + (v >= 0x2082 ? 4 : 0));
}
Bytes After(int words)
{
  // The count is captured by value, so the returned function stays valid after this call ends. It
  // ignores the version: use it for kinds whose trailing words are the same in all archives, and a
  // lambda on v for the others.
  return [words](uint16_t) { return Words(words); };
}

// The record at version v with the stored rotation `stored`, and the word after it.
TArchiveBytes RecordOf(const TRecordCase& c, uint16_t v, uint16_t stored)
{
  // The terminal count written in the header comes from the kind itself, so a wrong count in the
  // kind would show up in the record as well and not as a mismatch here.
  const TCrocClipClass& kind = ClassicKind(c.Name);
  TArchiveBytes b = TArchiveBytes().NewClass(c.Name).Append(c.Before(v));
  return b.Append(Header(v, kind.TerminalCount(), stored)).Append(c.After(v));
}

// Runs each row through every version in RecordVersions and all four stored rotations. The ASSERT
// checks return from this function, so the first one to fail also skips the remaining rows of the
// family, while a failed EXPECT lets the loop go on.
void CheckRecords(const std::vector<TRecordCase>& cases)
{
  for (const TRecordCase& c : cases) {
    const TCrocClipClass& kind = ClassicKind(c.Name);
    for (uint16_t v : RecordVersions)
      for (uint16_t stored = 0; stored < 4; ++stored) {
        SCOPED_TRACE(testing::Message() << c.Name << " at version " << std::hex << v
                                        << ", stored rotation " << stored);
        // Sets a bit in the high byte of the rotation word, so stored rotation 2 is written as
        // 0x0102. The expected placement below is looked up with the plain 2, which holds only if
        // the reader takes no notice of that bit.
        TArchiveBytes record = RecordOf(c, v, uint16_t(stored | 0x0100));
        // The end mark goes on a copy, because the cuts further down must be measured from the
        // bare record.
        TKindRead r(TArchiveBytes(record).Word(EndMark).bytes, v, FindClassicTestClass);
        ASSERT_EQ(r.failure, K::None);
        // The two bytes left are the end mark. Reading a word too many would leave 0 and stopping
        // a word early would leave 4, so this pins the length in both directions.
        EXPECT_EQ(r.remaining, 2) << "the record ends where its layout says";
        const auto* part = dynamic_cast<const TCrocClipBaseComponentObj*>(r.object);
        ASSERT_NE(part, nullptr);
        // Compares addresses, not contents: the part must point at the very kind object that
        // ClassicKind returns.
        EXPECT_EQ(part->Class, &kind);
        EXPECT_EQ(int(part->Terminals.size()), kind.TerminalCount());
        EXPECT_EQ(part->Bounds, ExpectedRect);
        EXPECT_EQ(part->ValueText, c.Value);
        const std::string title = kind.AliasData()->Name;
        // An empty title would let the name check below pass without proving anything about the
        // alias.
        ASSERT_FALSE(title.empty());
        // With the value leading, the two are joined by one space, as in "4k7 " followed by the
        // title.
        EXPECT_EQ(part->GetDisplayName(), c.Valued ? c.Value + " " + title : title);
        // At version 4 or later a CLED stored with rotation 3 is placed at Clockwise[3] = 0.
        // Before version 4 all four stored rotations must end at the same default orientation.
        const TCrocClipOrientation placed =
            v >= 4 ? TCrocClipOrientation{c.Turned[stored], 0, 0} : kind.DefaultOrientation();
        EXPECT_EQ(part->GetOrientation(), placed);

        // One byte short breaks the last item of the record, and half the length short stops the
        // read much earlier, so a missing tail is tested at two depths.
        for (size_t cut : {size_t(1), record.Size() / 2}) {
          std::vector<uint8_t> damaged(record.bytes.begin(), record.bytes.end() - long(cut));
          EXPECT_EQ(TKindRead(damaged, v, FindClassicTestClass).failure, K::Malformed)
              << cut << " bytes short";
        }
      }
  }
}

TEST_F(ClassicKindTest, LogicKindsReadTheirRecords)
{
  // No kind here turns its stored rotation or shows a value. What differs is the link before the
  // header, held by C741, C741Y and CLogicIn.
  CheckRecords({
      {"C555", Nothing, Nothing, Stored, "", false},
      {"C741", Linked, Nothing, Stored, "", false},
      {"C741Y", Linked, Nothing, Stored, "", false},
      {"CAND", Nothing, Nothing, Stored, "", false},
      {"CClock", Nothing, Nothing, Stored, "", false},
      {"CCounter10", Nothing, Nothing, Stored, "", false},
      {"CCounter10B", Nothing, Nothing, Stored, "", false},
      {"CCounter16", Nothing, Nothing, Stored, "", false},
      {"CDecoder", Nothing, Nothing, Stored, "", false},
      {"CDtype", Nothing, Nothing, Stored, "", false},
      {"CInverter", Nothing, Nothing, Stored, "", false},
      {"CJK", Nothing, Nothing, Stored, "", false},
      {"CLogicIn", Linked, Nothing, Stored, "", false},
      {"CLogicOut", Nothing, Nothing, Stored, "", false},
      {"CNAND", Nothing, Nothing, Stored, "", false},
      {"CNAND3", Nothing, Nothing, Stored, "", false},
      {"CNAND4", Nothing, Nothing, Stored, "", false},
      {"CNOR", Nothing, Nothing, Stored, "", false},
      {"COR", Nothing, Nothing, Stored, "", false},
      {"CRS", Nothing, Nothing, Stored, "", false},
      {"CSchmitt", Nothing, Nothing, Stored, "", false},
      {"CXOR", Nothing, Nothing, Stored, "", false},
  });
}

TEST_F(ClassicKindTest, SemiconductorKindsReadTheirRecords)
{
  // From version 4 the transistors read a dummy value first; before it, version 3 ends the
  // record with four more words.
  const Bytes dummyFrom4 = [](uint16_t v) { return v >= 4 ? Linked(v) : TArchiveBytes(); };
  // Exactly version 3: both older and newer archives end the transistor's record at the header
  // part.
  const Bytes wordsIn3 = [](uint16_t v) { return Words(v == 3 ? 4 : 0); };
  // CNPNB and CPNPB keep the four words in all versions from 3 on and have no dummy value, so they
  // cannot share the rows' functions with CNPN and CPNP.
  const Bytes wordsFrom3 = [](uint16_t v) { return Words(v >= 3 ? 4 : 0); };
  // CZener is the one row with a value, and it turns the other way from CDiode: stored 0 is placed
  // as 3 for CZener and as 1 for CDiode.
  CheckRecords({
      {"CDiodeD", Nothing, Nothing, Stored, "", false},
      {"CDiodeL", Nothing, Nothing, Stored, "", false},
      {"CDiodeR", Nothing, Nothing, Stored, "", false},
      {"CDiodeU", Nothing, Nothing, Stored, "", false},
      {"CLED", Nothing, Nothing, Clockwise, "", false},
      {"CLED_G", Nothing, Nothing, Clockwise, "", false},
      {"CLED_Y", Nothing, Nothing, Clockwise, "", false},
      {"CLEDH", Nothing, Nothing, Stored, "", false},
      {"CLEDH_G", Nothing, Nothing, Stored, "", false},
      {"CLEDH_Y", Nothing, Nothing, Stored, "", false},
      {"CNPN", dummyFrom4, wordsIn3, Stored, "", false},
      {"CNPNB", Nothing, wordsFrom3, Stored, "", false},
      {"CPNP", dummyFrom4, wordsIn3, Stored, "", false},
      {"CPNPB", Nothing, wordsFrom3, Stored, "", false},
      {"CThyristor", Nothing, Nothing, Stored, "", false},
      {"CZener", Value, Nothing, Anticlockwise, "4k7", true},
      {"CDiode", Nothing, Nothing, Clockwise, "", false},
  });
}

TEST_F(ClassicKindTest, PassiveKindsReadTheirRecords)
{
  // CPot holds its value before the slider, while CVResistor holds the slider first. Both then
  // have the slider's words, so swapping the two functions would misplace only the objects.
  const Bytes valueThenSlider = [](uint16_t v) {
    return Value(v).Append(Linked(v)).Append(SliderWords(v));
  };
  const Bytes sliderThenValue = [](uint16_t v) {
    return Linked(v).Append(Value(v)).Append(SliderWords(v));
  };
  const Bytes valueThenText = [](uint16_t v) { return Value(v).Append(Linked(v)); };
  const Bytes thermValue = [](uint16_t v) { return ThermValueBytes(v, "4k7").Append(Linked(v)); };
  // The capacitors end with four words at every version. The two LDR kinds disregard the stored
  // rotation and stand at 1, and CTransformer gains a "1" after its value.
  CheckRecords({
      {"CCapacitor", Value, After(4), EvenToOne, "4k7", true},
      {"CCapacitorH", Value, After(4), Stored, "4k7", true},
      {"CECapacitorD", Value, After(4), Stored, "4k7", true},
      {"CECapacitorL", Value, After(4), Stored, "4k7", true},
      {"CECapacitorR", Value, After(4), Stored, "4k7", true},
      {"CECapacitorU", Value, After(4), Stored, "4k7", true},
      {"CFuse", Value, Nothing, Stored, "4k7", true},
      {"CInductor", Value, Nothing, Stored, "4k7", true},
      {"CInductorH", Value, Nothing, Stored, "4k7", true},
      {"CLDR", Nothing, Nothing, AlwaysOne, "", false},
      {"CLDR_Lamp", TwoLinked, Nothing, AlwaysOne, "", false},
      {"CPot", valueThenSlider, Nothing, Stored, "4k7", true},
      {"CResistor", Value, Nothing, EvenToOne, "4k7", true},
      {"CResistorH", Value, Nothing, Stored, "4k7", true},
      {"CTransformer", valueThenText, Nothing, Stored, "4k71", true},
      {"CThermistor", thermValue, Nothing, Clockwise, "4k7", true},
      {"CVResistor", sliderThenValue, Nothing, Stored, "4k7", true},
      {"CECapacitor", Value, After(4), Clockwise, "4k7", true},
  });
}

TEST_F(ClassicKindTest, SwitchKindsReadTheirRecords)
{
  // The relays hold no link, unlike the switches, and CRelaySPDT is placed at 2 whatever was
  // stored.
  CheckRecords({
      {"CDPDT", Linked, Nothing, Stored, "", false},
      {"CDPST", Linked, Nothing, Stored, "", false},
      {"CPushBreak", Linked, Nothing, Stored, "", false},
      {"CPushBreakV", Linked, Nothing, Stored, "", false},
      {"CPushMake", Linked, Nothing, Stored, "", false},
      {"CPushMakeV", Linked, Nothing, Stored, "", false},
      {"CRelayDPDT", Nothing, Nothing, Stored, "", false},
      {"CRelaySPDT", Nothing, Nothing, AlwaysTwo, "", false},
      {"CSPDT", Linked, Nothing, Stored, "", false},
      {"CSPDTX", Linked, Nothing, Stored, "", false},
      {"CSPST", Linked, Nothing, Stored, "", false},
      {"CSPSTV", Linked, Nothing, Stored, "", false},
  });
}

TEST_F(ClassicKindTest, SourceAndMeterKindsReadTheirRecords)
{
  const Bytes sine = [](uint16_t v) { return SineValueBytes(v, "5 Hz"); };
  const Bytes sliderThenValue = [](uint16_t v) {
    return Linked(v).Append(Value(v)).Append(SliderWords(v));
  };
  // CVPulse ends with one more word from version 4, which CVSine lacks although both start with
  // the same sine value.
  const Bytes wordFrom4 = [](uint16_t v) { return Words(v >= 4 ? 1 : 0); };
  CheckRecords({
      {"CAmmeter", Linked, Nothing, Stored, "", false},
      {"CAmmeterH", Linked, Nothing, Stored, "", false},
      {"CBattery", Value, Nothing, Stored, "4k7", true},
      {"CBatteryD", Value, Nothing, Stored, "4k7", true},
      {"CBatteryL", Value, Nothing, Stored, "4k7", true},
      {"CBatteryR", Value, Nothing, Stored, "4k7", true},
      {"CEarth", Nothing, Nothing, Stored, "", false},
      {"CRailEnd", Nothing, Nothing, Stored, "", false},
      {"CRailEndL", Nothing, Nothing, Stored, "", false},
      {"CVNeg", Value, Nothing, Stored, "4k7", true},
      {"CVoltmeter", Linked, Nothing, Stored, "", false},
      {"CVoltmeterH", Linked, Nothing, Stored, "", false},
      {"CVPos", Value, Nothing, Stored, "4k7", true},
      {"CVPulse", sine, wordFrom4, Stored, "5 Hz", false},
      {"CVSine", sine, Nothing, Stored, "5 Hz", false},
      {"CVSlide", sliderThenValue, Nothing, Stored, "4k7", true},
      {"CVZero", Linked, Nothing, Stored, "", false},
      {"CBattery9V", Linked, Nothing, Stored, "", false},
      {"CVoltRail", Value, Nothing, Stored, "4k7", false},
  });
}

TEST_F(ClassicKindTest, OutputKindsReadTheirRecords)
{
  CheckRecords({
      {"CBulb", Nothing, Nothing, Clockwise, "", false},
      {"CBulbH", Nothing, Nothing, Stored, "", false},
      {"CBuzzer", Nothing, Nothing, Stored, "", false},
      {"CMotor", Nothing, Nothing, Stored, "", false},
      {"CMotorH", Nothing, Nothing, Stored, "", false},
  });
}

TEST_F(ClassicKindTest, SensorAndSystemOutputKindsReadTheirRecords)
{
  // Four words and then two counted strings follow the header. The rows using it expect an empty
  // value text, since these strings are not the part's value.
  const Bytes twoTexts = [](uint16_t) { return Words(4).String("Dark").String("Light"); };
  CheckRecords({
      {"CCoinSensor", Linked, After(2), Stored, "", false},
      {"CLightSensor", Linked, twoTexts, Stored, "", false},
      {"CMoistureSensor", Linked, After(1), Stored, "", false},
      {"CPressureSensor", Linked, After(1), Stored, "", false},
      {"CPushSwitchSensor", Linked, After(2), Stored, "", false},
      {"CSoundSensor", Linked, After(14), Stored, "", false},
      {"CSwitchSensor", Linked, After(2), Stored, "", false},
      {"CSystemAlarm", Nothing, After(4), Stored, "", false},
      {"CSystemCan", Nothing, After(10), Stored, "", false},
      {"CSystemHeater", Nothing, After(4), Stored, "", false},
      {"CSystemLamp", Nothing, After(4), Stored, "", false},
      {"CSystemMessage", Linked, twoTexts, Stored, "", false},
      {"CSystemMotor", Nothing, After(2), Stored, "", false},
      {"CReedSensor", Linked, After(2), Stored, "", false},
      {"CTempSensor", Linked, After(14), Stored, "", false},
      {"CTiltSensor", Linked, After(2), Stored, "", false},
  });
}

} // namespace
} // namespace tsx
