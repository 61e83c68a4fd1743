// Older circuit parts that store something of their own: the switch whose size swaps its pins,
// the transformer's longer value, the electro-mechanical motor and how its size sets its
// orientation, the texts and objects a part keeps, and a value link that leads to no value.
#include "classic_kind_fixture.h"
#include "import/kinds/croc_clip_output_kinds.h"
#include "import/kinds/croc_clip_passive_kinds.h"
#include "import/kinds/croc_clip_system_kinds.h"

namespace tsx {
namespace {

using K = TArchiveFailureKind;

TEST_F(ClassicKindTest, ASwitchOfTheShortSizeSwapsItsInputAndFirstOutput)
{
  // One row gives the bounds written to the header, then the size variant and the pins of
  // terminals 0, 1 and 2 expected from them. The second row is the first one moved: 194 - 100 = 94
  // and 242 - 200 = 42, so size decides and position does not. One unit more in height, or width
  // and height exchanged, restores the plain order.
  const struct
  {
    const char* Name;
    TRect Bounds;
    uint8_t Variant;
    // {2, 1, 3} means terminal 0 has pin 2 and terminal 1 has pin 1. CSPDTX has the order {3, 2,
    // 1} of its own and keeps it at 94 by 42, with variant 0.
    std::vector<int> Pins;
  } cases[] = {
      {"CSPDT", {0, 0, 94, 42}, 1, {2, 1, 3}},  {"CSPDT", {100, 200, 194, 242}, 1, {2, 1, 3}},
      {"CSPDT", {0, 0, 94, 43}, 0, {1, 2, 3}},  {"CSPDT", {0, 0, 42, 94}, 0, {1, 2, 3}},
      {"CSPDTX", {0, 0, 94, 42}, 0, {3, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Name << " " << c.Bounds.right - c.Bounds.left << " x "
                                    << c.Bounds.bottom - c.Bounds.top);
    TArchiveBytes record =
        TArchiveBytes().NewClass(c.Name).Nil().Append(Header(ArchiveV4, 3, 0, c.Bounds));
    TKindRead r(record.bytes, ArchiveV4, FindClassicTestClass);
    ASSERT_EQ(r.failure, K::None);
    const auto* part = dynamic_cast<const TCrocClipBaseComponentObj*>(r.object);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->SizeVariant, c.Variant);
    const std::vector<int> pins = {part->GetTerminalPin(0), part->GetTerminalPin(1),
                                   part->GetTerminalPin(2)};
    EXPECT_EQ(pins, c.Pins);
    // Terminal index 3 lies beyond the three terminals, and the answer falls back to index plus
    // one, here 4.
    EXPECT_EQ(part->GetTerminalPin(3), 4) << "past the kind's terminals, the plain order";
    // Name is a character pointer, so it is compared through std::string to match the text and not
    // the address. The swap must live in the part, because parts of one kind share the kind
    // object.
    EXPECT_EQ(part->Class->PinOfTerminal(0), c.Name == std::string("CSPDT") ? 1 : 3)
        << "the kind itself keeps its order";
  }
}

TEST_F(ClassicKindTest, ATransformerShowsItsValueWithOneAppendedAndTheValueKeepsIt)
{
  // The columns are the text written, the text the value object holds after the read, and the text
  // the part shows. With 40 characters the value grows to 41, but the part shows the first 32, so
  // the appended "1" drops out of sight. At 255 characters there is no room left and nothing is
  // appended.
  const struct
  {
    std::string Stored, Record, Shown;
  } cases[] = {
      {"10:", "10:1", "10:1"},
      {"", "1", "1"},
      {std::string(40, 'v'), std::string(40, 'v') + "1", std::string(32, 'v')},
      {std::string(255, 'v'), std::string(255, 'v'), std::string(32, 'v')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored.size());
    TArchiveBytes record = TArchiveBytes().NewClass("CTransformer");
    record.Append(ValueBytes(ArchiveV4, c.Stored)).Nil().Append(Header(ArchiveV4, 4, 0));
    TKindRead r(record.bytes, ArchiveV4, FindClassicTestClass);
    ASSERT_EQ(r.failure, K::None);
    const auto* part = dynamic_cast<const TCrocClipTransformerObj*>(r.object);
    ASSERT_NE(part, nullptr);
    const auto* value = dynamic_cast<const TCrocClipValueObj*>(part->Links.Value);
    ASSERT_NE(value, nullptr);
    // The value is also the first lead: both point at one object, so the text appended through one
    // is seen through the other.
    EXPECT_EQ(part->Links.Leads[0], part->Links.Value);
    EXPECT_EQ(value->Text, c.Record) << "the value record holds at most 255 characters";
    EXPECT_EQ(part->ValueText, c.Shown);
    // The name uses the value object's full text and not the shortened ValueText, so 40 stored
    // characters give a name led by all 41.
    EXPECT_EQ(part->GetDisplayName(), c.Record + " Transformer");
  }
}

// Bytes of a motor as a circuit file of version v stores it: links to its two electrical
// terminals and its mechanical one, those terminals with their bounds, and the fields that newer
// files add (the rotation and its neighbours in later files, one more field in the latest).
TArchiveBytes MotorEMRecord(const char* name, uint16_t v, const TRect& bounds)
{
  // Two nil references come first, and the CMechTerm is then written in place as a new object. It
  // is the entry the test later finds in MechanicalTerminals.
  TArchiveBytes b = TArchiveBytes().NewClass(name).Nil().Nil().NewClass("CMechTerm");
  b.Append(Words(22)).Append(Rect(bounds)).Append(Words(3 + (v >= 0x2000 ? 4 : 0) + 10));
  // The comparisons count as 0 or 1, so version 4 adds 1 word and version 0x20B0 adds 1 + 1 + 2 +
  // 4 + 2 = 10. The threshold 400 is decimal, the later ones are hexadecimal.
  b.Append(Words((v >= 4) + (v >= 400) + (v >= 0x2000 ? 2 : 0) + (v >= 0x2082 ? 4 : 0) +
                 (v >= 0x20B0 ? 2 : 0)));
  b.Append(Words(1)).Append(Rect(bounds)).Append(Words(3 + (v >= 0x2000 ? 4 : 0) + 2));
  // The word 3 is the stored rotation. The test expects 0 or 1 from the size, so a reader that
  // used this word would be caught.
  if (v >= 4) b.Word(3).Append(Words(29));
  return b.Append(Words(v >= 400 ? 1 : 0));
}

TEST_F(ClassicKindTest, AnElectroMechanicalMotorStandsUprightOnlyAtItsUprightSize)
{
  // Upright means exactly 92 wide and 96 high: the second row, 102 - 10 by 106 - 10, qualifies
  // after a move, while 92 by 97 and 96 by 92 do not.
  const struct
  {
    const char* Name;
    TRect Bounds;
    uint8_t Variant; // from version 4, and then the rotation too
  } cases[] = {
      {"CMotorEM", {0, 0, 92, 96}, 1},  {"CMotorEM", {10, 10, 102, 106}, 1},
      {"CMotorEM", {0, 0, 96, 92}, 0},  {"CMotorEMH", {0, 0, 92, 96}, 1},
      {"CMotorEMH", {0, 0, 92, 97}, 0},
  };
  for (const auto& c : cases)
    for (uint16_t v : RecordVersions) {
      SCOPED_TRACE(testing::Message()
                   << c.Name << " " << c.Bounds.right - c.Bounds.left << " x "
                   << c.Bounds.bottom - c.Bounds.top << " at version " << std::hex << v);
      const TArchiveBytes record = MotorEMRecord(c.Name, v, c.Bounds);
      TKindRead r(TArchiveBytes(record).Word(EndMark).bytes, v, FindClassicTestClass);
      ASSERT_EQ(r.failure, K::None);
      EXPECT_EQ(r.remaining, 2);
      const auto* part = dynamic_cast<const TCrocClipBaseComponentObj*>(r.object);
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(part->Terminals.size(), 2u);
      ASSERT_EQ(part->MechanicalTerminals.size(), 1u);
      EXPECT_NE(part->MechanicalTerminals[0], nullptr) << "read, though nothing uses it";
      EXPECT_EQ(part->Bounds, c.Bounds);
      // Before version 4 the size is not looked at, so even a 92 by 96 motor has variant 0 and
      // stands in its kind's default orientation.
      const uint8_t variant = v >= 4 ? c.Variant : 0;
      EXPECT_EQ(part->SizeVariant, variant);
      // The variant doubles as the rotation: 1 when upright, otherwise 0.
      const TCrocClipOrientation placed =
          v >= 4 ? TCrocClipOrientation{variant, 0, 0} : part->Class->DefaultOrientation();
      EXPECT_EQ(part->GetOrientation(), placed) << "the stored rotation word plays no part";
      EXPECT_EQ(part->GetDisplayName(), "Motor") << "placed as the classic motor";

      std::vector<uint8_t> damaged = record.bytes;
      damaged.pop_back();
      EXPECT_EQ(TKindRead(damaged, v, FindClassicTestClass).failure, K::Malformed);
    }
}

TEST_F(ClassicKindTest, ARecordKeepsTheObjectsAndTextsItHolds)
{
  {
    // Here the link is a real object written in place, where the family tests use nil, so the test
    // can see that the part keeps it.
    TArchiveBytes record = TArchiveBytes().NewClass("CLightSensor").NewClass("CSun");
    record.Append(Words(1)).Append(Rect(ExpectedRect)).Append(Words(14));
    record.Append(Header(ArchiveV4, 1, 0)).Append(Words(4)).String("Dark").String("Light");
    TKindRead r(record.bytes, ArchiveV4, FindClassicTestClass);
    ASSERT_EQ(r.failure, K::None);
    const auto* sensor = dynamic_cast<const TCrocClipLightSensorObj*>(r.object);
    ASSERT_NE(sensor, nullptr);
    EXPECT_NE(sensor->Links.Leads[0], nullptr) << "the sun it senses";
    EXPECT_EQ(sensor->Links.Texts[0], "Dark");
    EXPECT_EQ(sensor->Links.Texts[1], "Light");
    // A linked object counts as the value only if it is one. The sun fills the first lead and
    // leaves Value null.
    EXPECT_EQ(sensor->Links.Value, nullptr);
    EXPECT_EQ(sensor->GetDisplayName(), "Logic Input");
  }
  {
    TArchiveBytes record = TArchiveBytes().NewClass("CPot").Append(ValueBytes(ArchiveV2082, "10k"));
    record.NewClass("CSlider").Append(Words(1)).Append(Rect(ExpectedRect)).Append(Words(8));
    // Six words are what the slider part of the record takes at this version: 1, one more from
    // version 4 and four more from 0x2082.
    record.Append(Words(6)).Append(Header(ArchiveV2082, 3, 0));
    TKindRead r(record.bytes, ArchiveV2082, FindClassicTestClass);
    ASSERT_EQ(r.failure, K::None);
    EXPECT_EQ(r.remaining, 0);
    const auto* pot = dynamic_cast<const TCrocClipPotObj*>(r.object);
    ASSERT_NE(pot, nullptr);
    // Leads follow the order in the record, value first and slider second. Code that picks a lead
    // by index depends on that order.
    EXPECT_NE(dynamic_cast<const TCrocClipValueObj*>(pot->Links.Leads[0]), nullptr);
    EXPECT_NE(dynamic_cast<const TCrocClipSliderObj*>(pot->Links.Leads[1]), nullptr);
    EXPECT_EQ(pot->GetDisplayName(), "10k Potentiometer");
  }
}

TEST_F(ClassicKindTest, AValueReferenceThatLeadsToNoValueShowsNone)
{
  // A lamp record (a word, its bounds and five words at version 4) where the value belongs,
  // and a nil reference.
  const TArchiveBytes lamp = TArchiveBytes()
                                 .NewClass("CLamp")
                                 .Append(Words(1))
                                 .Append(Rect(ExpectedRect))
                                 .Append(Words(5));
  for (const TArchiveBytes& lead : {lamp, TArchiveBytes().Nil()})
    for (const char* name : {"CResistor", "CTransformer", "CVoltRail"}) {
      SCOPED_TRACE(testing::Message() << name << (lead.Size() == 2 ? " with nil" : " with a lamp"));
      const TCrocClipClass& kind = ClassicKind(name);
      TArchiveBytes record = TArchiveBytes().NewClass(name).Append(lead);
      // The transformer has a second link after its value. Without this nil the reader would take
      // the header's first word for it.
      if (std::string(name) == "CTransformer") record.Nil();
      record.Append(Header(ArchiveV4, kind.TerminalCount(), 0));
      TKindRead r(record.bytes, ArchiveV4, FindClassicTestClass);
      ASSERT_EQ(r.failure, K::None);
      // The lamp must be read to its end although it is no value, or the header behind it would be
      // misread.
      EXPECT_EQ(r.remaining, 0);
      // CTransformer too stays empty: with no value object there is nothing to append its "1" to.
      EXPECT_EQ(r.object->ValueText, "");
      EXPECT_EQ(r.object->GetDisplayName(), kind.AliasData()->Name);
    }
}

} // namespace
} // namespace tsx
