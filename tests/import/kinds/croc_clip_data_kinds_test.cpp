// The data kinds' records (values, texts, wires, pictures, environment objects) from hand-made
// bytes at each archive version whose layout differs, and the kinds that refuse a circuit.
#include "import/kinds/croc_clip_data_kinds.h"
#include "import/kinds/croc_clip_electro_mechanical_kinds.h"
#include "kind_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace tsx {
namespace {

using K = TArchiveFailureKind;

const TCrocClipClass* FindDataKindClass(int id)
{
  // The data kinds are asked first, and other ids go to the electro-mechanical table, whose answer
  // is passed on as it is, null included.
  if (const TCrocClipClass* c = DataCrocClipClass(id)) return c;
  return ElectroMechanicalCrocClipClass(id);
}

// One record read at version v with the program's data and electro-mechanical kinds.
struct TRead : TKindRead
{
  // Fixes the class lookup to the two tables above, so a record of a classic component kind cannot
  // be resolved through this reader.
  TRead(const std::vector<uint8_t>& bytes, uint16_t v) : TKindRead(bytes, v, FindDataKindClass) {}
};

// Record pieces: filler words and bytes, the rectangle, a counted string.
struct TRec
{
  // The pieces append here in call order and return the record itself, which lets a layout be
  // written as one chain. A chain begun on a temporary must be copied out before the statement
  // ends, as the lambdas below do by returning TRec by value.
  TArchiveBytes b;
  TRec& F(int words)
  {
    // The filler is not zero: taken by mistake for a count it would be 23130, far more than these
    // records hold, so a layout that is off by a word tends to fail and not slip through.
    for (int i = 0; i < words; ++i)
      b.Word(0x5A5A);
    return *this;
  }
  TRec& Bz(int bytes)
  {
    // Single bytes are for stretches of odd length, such as the 77 after a value's text, which no
    // number of words could make up.
    for (int i = 0; i < bytes; ++i)
      b.Byte(0xA5);
    return *this;
  }
  TRec& R()
  {
    // The four numbers all differ, so exchanged edges would show in the Bounds check.
    b.Word(10).Word(20).Word(30).Word(40);
    return *this;
  }
  TRec& S(const std::string& s)
  {
    b.String(s);
    return *this;
  }
  TRec& W(uint16_t w)
  {
    // For words whose value steers the read, such as a count or a nil reference, where filler
    // would send the reader astray.
    b.Word(w);
    return *this;
  }
  TRec& Raw(const TArchiveBytes& more)
  {
    // Puts one record inside another, for instance the CPartResize that opens a later group box.
    b.Append(more);
    return *this;
  }
};

// The text a kind keeps, or the empty string for a kind that keeps none.
std::string TextOf(const TCrocClipBaseObj* o)
{
  // The kinds do not share a text field, so each is tried by type. A new kind that keeps a text
  // needs a line here, or its row would be compared with an empty string.
  if (auto* x = dynamic_cast<const TCrocClipValueObj*>(o)) return x->Text;
  if (auto* x = dynamic_cast<const TCrocClipFixedValueObj*>(o)) return x->Text;
  if (auto* x = dynamic_cast<const TCrocClipThermValueObj*>(o)) return x->Text;
  if (auto* x = dynamic_cast<const TCrocClipSineValueObj*>(o)) return x->Text;
  if (auto* x = dynamic_cast<const TCrocClipMeterObj*>(o)) return x->Text;
  if (auto* x = dynamic_cast<const TCrocClipTextObj*>(o)) return x->Text;
  if (auto* x = dynamic_cast<const TCrocClipDummyValueObj*>(o)) return x->Text;
  if (auto* x = dynamic_cast<const TCrocClipPictureObj*>(o)) return x->Text;
  if (auto* x = dynamic_cast<const TCrocClipTextLabelObj*>(o)) return x->Text;
  // The texts are joined with bars to show which of them is filled. A supply without texts
  // therefore gives "||" and not an empty string.
  if (auto* x = dynamic_cast<const TCrocClipOpampSupplyObj*>(o))
    return x->Text1 + "|" + x->Text2 + "|" + x->Text3;
  if (auto* x = dynamic_cast<const TCrocClipFlowMeterMessageObj*>(o))
    return x->Text1 + "|" + x->Text2;
  return {};
}

struct TDataCase
{
  const char* ClassName;
  uint16_t Version;
  // A function and not finished bytes: the record is built when the test asks for it.
  std::function<TRec()> Record; // laid out by hand from the kind's layout
  std::string Text;
  // False for kinds whose layout here has no rectangle. The test then makes no claim about their
  // bounds.
  bool HasBounds = true;
};

const std::vector<TDataCase>& DataCases()
{
  // A row stands for one class at one version, so a class appears once for each layout tested.
  // Texts named "x", "y", "z" or "w" are read and dropped: they must be consumed but do not appear
  // in the expected text.
  static const std::vector<TDataCase> cases = {
      {"CCrossOver", ArchiveV3, [] { return TRec().F(1).R().F(2); }, ""},
      {"CCrossOver", ArchiveV401, [] { return TRec().F(1).R().F(4); }, ""},
      {"CCrossOver", ArchiveV2082, [] { return TRec().F(1).R().F(12); }, ""},
      {"CDummyPart", ArchiveV2082, [] { return TRec().F(1).R().F(11); }, ""},
      {"CFixedValue", ArchiveV3, [] { return TRec().F(1).R().F(1).S("10k").F(12); }, "10k"},
      {"CFixedValue", ArchiveV4, [] { return TRec().F(1).R().F(2).S("10k").F(13).Bz(1); }, "10k"},
      {"CFixedValue", ArchiveV2082,
       [] { return TRec().F(1).R().F(2).F(4).F(8).S("10k").Bz(77).F(2).S("x").F(1).F(4); }, "10k"},
      {"CThermValue", ArchiveV400,
       [] { return TRec().F(1).R().F(2).F(8).S("t").Bz(77).S("x").F(1); }, "t"},
      {"CLamp", ArchiveV2, [] { return TRec().F(1).R().F(2); }, ""},
      {"CLamp", ArchiveV2082, [] { return TRec().F(1).R().F(14); }, ""},
      {"CKey", ArchiveV4, [] { return TRec().F(1).R().F(5); }, ""},
      {"CLatchKey", ArchiveV3, [] { return TRec().F(1).R().F(3); }, ""},
      {"CMercury", ArchiveV3, [] { return TRec().F(1).R().F(3); }, ""},
      {"CToggle", ArchiveV3, [] { return TRec().F(1).R().F(3); }, ""},
      {"CMeter", ArchiveV4, [] { return TRec().F(1).R().F(2).S("m").F(3); }, "m"},
      {"CMeter", ArchiveV2082,
       [] { return TRec().F(1).R().F(1).F(1).F(4).F(5).W(3).F(2).Bz(3).S("m").Bz(60).F(2).F(4); },
       "m"},
      {"COpampSupply", ArchiveV3, [] { return TRec().W(0).W(0).F(1).R().F(1).F(3); }, "||"},
      {"COpampSupply", ArchiveV4,
       [] {
         // The gaps between the strings are odd: 11 words and a byte make 23 bytes before "b", and
         // 9 words and a byte make 19 before "c".
         return TRec().W(0).W(0).F(1).R().F(1).F(1).S("a").F(11).Bz(1).S("b").F(9).Bz(1).S("c").F(
             2);
       },
       "a|b|c"},
      {"COpampSupply", ArchiveV2000,
       [] {
         // At this version 1 + 2 + 4 + 7 = 14 words stand between the rectangle and "a", against 2
         // at version 4. The gap before "b" grows to 77 + 4 = 81 bytes, and the one before "c"
         // stays at 19.
         return TRec()
             .W(0)
             .W(0)
             .F(1)
             .R()
             .F(1)
             .F(2)
             .F(4)
             .F(7)
             .S("a")
             .Bz(77)
             .F(2)
             .S("b")
             .Bz(19)
             .S("c")
             .F(2);
       },
       "a|b|c"},
      {"CSineValue", ArchiveV3, [] { return TRec().F(1).R().F(1).S("s").F(22).F(4); }, "s"},
      {"CSineValue", ArchiveV4,
       [] { return TRec().F(1).R().F(2).S("s").F(11).Bz(1).S("x").F(9).Bz(1).S("y").F(11); }, "s"},
      {"CSineValue", ArchiveV2082,
       [] {
         // Of three strings the object keeps "s". The other two still have to be stepped over,
         // with 81 bytes before "x" and 19 before "y", to reach the true end.
         return TRec()
             .F(1)
             .R()
             .F(2)
             .F(1)
             .F(4)
             .F(7)
             .S("s")
             .Bz(77)
             .F(2)
             .S("x")
             .Bz(19)
             .S("y")
             .Bz(22)
             .F(4);
       },
       "s"},
      {"CSlider", ArchiveV2000, [] { return TRec().F(1).R().F(8); }, ""},
      {"CText", ArchiveV3, [] { return TRec().F(1).R().F(1).S("t").F(3); }, "t"},
      {"CText", ArchiveV4, [] { return TRec().F(1).R().F(2).S("t").F(3); }, "t"},
      {"CText", ArchiveV400,
       [] { return TRec().F(1).R().F(1).F(2).F(4).W(2).F(2).Bz(2).S("t").F(30); }, "t"},
      {"CValue", ArchiveV3, [] { return TRec().F(1).R().F(1).S("10k").F(12); }, "10k"},
      {"CValue", ArchiveV4, [] { return TRec().F(1).R().F(2).S("10k").F(11).Bz(1).S("x").F(1); },
       "10k"},
      {"CValue", ArchiveV2000,
       [] { return TRec().F(1).R().F(2).F(1).F(4).F(6).Bz(2).S("10k").Bz(77).F(2).S("x").F(1); },
       "10k"},
      {"CProbe", ArchiveV3, [] { return TRec().F(1).R().F(5); }, ""},
      {"CDummyValue", ArchiveV3, [] { return TRec().F(1).R().F(2).S("d").F(11).Bz(1).S("x").F(1); },
       "d"},
      {"CDummyValue", ArchiveV2082,
       [] { return TRec().F(1).R().F(3).F(4).F(7).S("d").Bz(77).F(2).S("x").F(1).F(4); }, "d"},
      {"CGroupBox", ArchiveV4, [] { return TRec().F(12).Bz(1); }, "", false},
      {"CGroupBox", ArchiveV2082,
       [] { return TRec().Raw(TArchiveBytes().NewClass("CPartResize")).F(4).Bz(139).F(11); }, "",
       false},
      {"CPicture", ArchiveV3, [] { return TRec().F(7).S("p"); }, "p", false},
      {"CPicture", ArchiveV2000,
       [] { return TRec().Bz(8).Bz(18).S("p").S("x").S("y").Bz(22).S("z").S("w").Bz(6); }, "p",
       false},
      {"CTextLabel", ArchiveV3, [] { return TRec().F(6).S("l").F(3); }, "l", false},
      {"CTextLabel", ArchiveV4, [] { return TRec().F(7).S("l").F(3); }, "l", false},
      {"CTextLabel", ArchiveV400,
       [] {
         // Counts steer this layout. The word 1 announces one byte after the next four, and later
         // the word 2 announces two entries. The first entry has "e1", a count of 3, four bytes,
         // those 3 bytes and "f1"; the second has "e2", a count of 0, four bytes and straight away
         // "f2".
         return TRec()
             .W(0)
             .Bz(52)
             .W(1)
             .Bz(4)
             .Bz(1)
             .S("l")
             .Bz(64)
             .F(1)
             .S("x")
             .S("y")
             .F(1)
             .Bz(4)
             .W(2)
             .S("e1")
             .W(3)
             .Bz(4)
             .Bz(3)
             .S("f1")
             .S("e2")
             .W(0)
             .Bz(4)
             .S("f2");
       },
       "l", false},
      {"CTextLabel", ArchiveV20B0,
       [] {
         // The nested CPartResize takes its own four words first. Near the end 0xFFFF stands where
         // version 400 has its entry count, and no entries follow: taken as 65535 entries it would
         // run off the record.
         return TRec()
             .Raw(TArchiveBytes().NewClass("CPartResize"))
             .F(4)
             .F(4)
             .Bz(52)
             .F(4)
             .W(0)
             .Bz(4)
             .S("l")
             .Bz(64)
             .F(1)
             .Bz(2)
             .S("x")
             .S("y")
             .F(1)
             .Bz(4)
             .W(0xFFFF)
             .F(2);
       },
       "l", false},
      {"CPartResize", ArchiveV3, [] { return TRec(); }, "", false},
      {"CPartResize", ArchiveV2000, [] { return TRec().F(4); }, "", false},
      {"CFlowMeterMessage", ArchiveV3,
       [] { return TRec().F(1).R().F(14).S("a").F(32).S("b").F(4); }, "a|b"},
  };
  return cases;
}

TEST(CrocClipDataKindsTest, EachDataRecordReadsItsTextBoundsAndLength)
{
  // A copy, since the shared table is constant and the environment kinds are added to it. Those
  // ten have one layout in common: a word, the rectangle and 14 words.
  std::vector<TDataCase> cases = DataCases();
  for (const char* env : {"CCoinHeight", "CFootHeight", "CLatch", "CNoiseLevel", "CPinball",
                          "CPushSwitch", "CRain", "CSun", "CThermometer", "CWindow"})
    cases.push_back({env, ArchiveV3, [] { return TRec().F(1).R().F(14); }, ""});
  for (const TDataCase& c : cases) {
    SCOPED_TRACE(std::string(c.ClassName) + " at version " + std::to_string(c.Version));
    TArchiveBytes record = TArchiveBytes().NewClass(c.ClassName).Append(c.Record().b);
    TRead r(TArchiveBytes(record).Word(EndMark).bytes, c.Version);
    ASSERT_EQ(r.failure, K::None);
    ASSERT_NE(r.object, nullptr);
    EXPECT_EQ(r.object->KindId, FindCrocClipClassId(c.ClassName));
    // Adding 1 to the pointer skips the leading "C", so "CKey" must give "(Untitled -
    // 'TCrocClipKeyObj')".
    EXPECT_EQ(r.object->GetDisplayName(),
              "(Untitled - 'TCrocClip" + std::string(c.ClassName + 1) + "Obj')")
        << "each kind's class is named after its class name";
    EXPECT_EQ(r.object->IsComponent, 0);
    EXPECT_EQ(r.remaining, 2) << "the record ends where its layout says";
    EXPECT_EQ(TextOf(r.object), c.Text);
    if (c.HasBounds) EXPECT_EQ(r.object->Bounds, TRect(10, 20, 30, 40));

    // The class introduction alone takes six bytes and the name. CPartResize at version 3 has no
    // body and measures 6 + 11 = 17, so it is left out: there is no body to cut short.
    if (record.Size() > 6 + std::strlen(c.ClassName)) {
      record.bytes.pop_back();
      EXPECT_EQ(TRead(record.bytes, c.Version).failure, K::Malformed)
          << "a record cut short is damage";
    }
  }
}

TEST(CrocClipDataKindsTest, AWireListsItsObjectsAndKeepsItsEndPoints)
{
  for (uint16_t v : {ArchiveV3, ArchiveV2000}) {
    SCOPED_TRACE(v);
    // The wire's list starts with a cross-over written in place. Its body grows from 2 to 8 words
    // at version 0x2000, so the nil behind it is found only if the nested record is read at the
    // same version.
    TRec rec = TRec().Raw(TArchiveBytes().NewClass("CWire").NewClass("CCrossOver"));
    rec.F(1).R().F(v >= ArchiveV2000 ? 8 : 2); // the cross-over
    // The nil ends the list and is not stored, which is why one link is expected below. The wire's
    // own rectangle comes after the list, and its two corners are the end points.
    rec.W(ArchiveNilTag).R().F(v >= ArchiveV2000 ? 10 : 4).W(EndMark);
    TRead r(rec.b.bytes, v);
    ASSERT_EQ(r.failure, K::None);
    const auto* wire = dynamic_cast<const TCrocClipWireObj*>(r.object);
    ASSERT_NE(wire, nullptr);
    ASSERT_EQ(wire->Links.size(), 1u);
    EXPECT_NE(dynamic_cast<const TCrocClipCrossOverObj*>(wire->Links[0]), nullptr);
    EXPECT_EQ(wire->EndPoint(0), TPoint(10, 20));
    EXPECT_EQ(wire->EndPoint(1), TPoint(30, 40));
    EXPECT_EQ(r.remaining, 2);
  }
  // Two back references and no nil: the reader must give up when the bytes run out, not go on
  // listing.
  TRead endless(TArchiveBytes().NewClass("CWire").ObjectRef(1).ObjectRef(1).bytes, ArchiveV3);
  EXPECT_EQ(endless.failure, K::Malformed) << "a list without its nil ends with the file";
}

TEST(CrocClipDataKindsTest, ANegativeByteCountIsDamage)
{
  TRec meter = TRec().Raw(TArchiveBytes().NewClass("CMeter"));
  // 0xFFFE sits where a CMeter record keeps a byte count, the word that is 3 in the table's later
  // meter row. As a signed word it is -2, and it must be refused, not used as a length.
  meter.F(1).R().F(1).F(1).F(5).W(0xFFFE).F(2).S("m").Bz(60);
  EXPECT_EQ(TRead(meter.b.bytes, ArchiveV400).failure, K::Malformed);
}

TEST(CrocClipDataKindsTest, SomeKindsRefuseTheCircuitWithTheirFailureKind)
{
  // Except for CStaticBitmap the expected failures differ from Malformed, so a read that merely
  // ran out of bytes could not pass for a refusal.
  const struct
  {
    const char* ClassName;
    K Failure;
  } cases[] = {{"CExplode", K::DestroyedComponent}, {"CStaticBitmap", K::Malformed},
               {"CMassComp", K::ElectroMechanical}, {"CMicroSwitch", K::ElectroMechanical},
               {"CSolenoid", K::ElectroMechanical}, {"CVelSource", K::ElectroMechanical}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ClassName);
    EXPECT_EQ(TRead(TArchiveBytes().NewClass(c.ClassName).Zeros(64).bytes, ArchiveV4).failure,
              c.Failure);
  }
}

TEST(CrocClipDataKindsTest, TheNamelessElectroMechanicalKindsAreComponentsWithoutAlias)
{
  // These ids have no class name to write into a record, so the kinds are fetched by number and no
  // bytes are read.
  for (int id : {116, 122, 123, 131, 135, 136, 137, 150, 151}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(CrocClipClassName(id).empty()) << "no file can name the kind";
    const TCrocClipClass* kind = ElectroMechanicalCrocClipClass(id);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->TerminalCount(), id == 123 ? 2 : 0) << "only the generator has terminals";
    EXPECT_EQ(kind->AliasData(), nullptr);
    // The opposite of the data kinds, whose objects must report 0 here.
    EXPECT_EQ(kind->Create()->IsComponent, 1);
  }
  EXPECT_EQ(ElectroMechanicalCrocClipClass(123)->ClassName(), "TCrocClipGeneratorObj");
  // A data kind's id finds nothing in this table, so the two tables answer for different ids and
  // FindDataKindClass does not depend on which would win.
  EXPECT_EQ(ElectroMechanicalCrocClipClass(FindCrocClipClassId("CValue")), nullptr);
}

} // namespace
} // namespace tsx
