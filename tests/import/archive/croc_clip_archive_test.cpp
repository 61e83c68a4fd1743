// Object tags, class records and back references of circuit archives, read from hand-made bytes
// into the load table; and the failure kinds a damaged or foreign archive gives.
#include "archive_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

using K = TArchiveFailureKind;

// The tests build an archive as bytes, let TArchiveRead run it through the reader, and then look
// at the failure kind, the root and the load table. Index 0 of the table is nil; after it, class
// entries and objects take indexes in the order they are met, and tags refer back to those
// indexes. Expected counts and reference numbers therefore follow from the order of the builder
// calls, and adding a record early in an archive shifts the later ones. A nil tag alone adds
// nothing, which leaves the count at 1.
TEST(CrocClipArchiveTest, ANilFirstTagReadsNoObject)
{
  TArchiveRead r(TArchiveBytes().Nil().bytes);
  EXPECT_EQ(r.Kind(), K::None);
  EXPECT_EQ(r.result.Root, nullptr);
  EXPECT_EQ(r.table.Count(), 1) << "only the nil entry";
  EXPECT_EQ(r.table.Get(0), nullptr);
}

TEST(CrocClipArchiveTest, ANewClassRecordAppendsItsClassEntryBeforeTheObject)
{
  TArchiveRead r(TArchiveBytes().NewClass("CValue", 7).Word(0).String("10k").bytes);
  ASSERT_EQ(r.Kind(), K::None);
  // The three entries are nil at 0, the class entry at 1 and the object at 2.
  ASSERT_EQ(r.table.Count(), 3);
  const TCrocClipBaseObj* entry = r.table.Get(1);
  EXPECT_EQ(entry->IsClassEntry, 1);
  EXPECT_EQ(entry->KindId, FindCrocClipClassId("CValue"));
  EXPECT_EQ(entry->Schema, 7);
  const auto* value = r.At<TTestValueObj>(2);
  ASSERT_NE(value, nullptr) << "the object is made by the class its name gives";
  EXPECT_EQ(r.result.Root, value);
  EXPECT_EQ(value->IsClassEntry, 0);
  EXPECT_EQ(value->KindId, entry->KindId);
  EXPECT_EQ(value->Schema, 7) << "an object takes its class record's schema";
  EXPECT_EQ(value->Text, "10k");
}

// A part list of: a new "CValue" (entries 3, 4), a second one through its class entry (5), a
// back reference to the first, a reference to the class entry, and a new object whose class is
// taken from an object entry (6).
TArchiveBytes ReferencesList()
{
  // The list's class entry and the list itself take 1 and 2, which is why "CValue" starts at 3.
  // ClassRef makes a new object and so a new entry, while ObjectRef adds none. The nil tag ends
  // the parts, and the trailer has its version 2 length of 8 bytes.
  return TArchiveBytes()
      .NewClass("CPart")
      .NewClass("CValue", 3)
      .Word(0)
      .String("first")
      .ClassRef(3)
      .Word(0)
      .String("second")
      .ObjectRef(4)
      .ObjectRef(3)
      .ClassRef(4)
      .Word(0)
      .String("third")
      .Nil()
      .Zeros(PartTrailerBytes(ArchiveV2));
}

TEST(CrocClipArchiveTest, BackReferencesAnswerWhatStandsAtTheirIndex)
{
  TArchiveRead r(ReferencesList().bytes);
  ASSERT_EQ(r.Kind(), K::None);
  ASSERT_EQ(r.table.Count(), 7);
  const auto* list = r.At<TCrocClipPartObj>(2);
  ASSERT_NE(list, nullptr);
  // Five parts come from three value objects: the first stands in the list twice, and one part is
  // the class entry.
  ASSERT_EQ(list->Parts.size(), 5u);
  const auto* first = r.At<TTestValueObj>(4);
  const auto* second = r.At<TTestValueObj>(5);
  const auto* third = r.At<TTestValueObj>(6);
  // This stops the test before a null pointer is dereferenced below.
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(first->Text, "first");
  EXPECT_EQ(second->Text, "second") << "the second object of a class is read by the same class";
  EXPECT_EQ(second->Schema, 3);
  EXPECT_EQ(list->Parts[0], first);
  EXPECT_EQ(list->Parts[1], second);
  EXPECT_EQ(list->Parts[2], first) << "an object reference answers the object met earlier";
  EXPECT_EQ(list->Parts[3], r.table.Get(3)) << "a reference to a class entry answers the entry";
  EXPECT_EQ(list->Parts[3]->IsClassEntry, 1);
  EXPECT_EQ(list->Parts[4], third);
  EXPECT_EQ(third->Text, "third") << "an object entry lends its class to a class reference";
  EXPECT_EQ(third->Schema, 3);
}

// With a count of 3, an object reference may name index 2 at most. The high bit marks a class
// reference and the other bits give its index, so 0x8003 asks for index 3 and fails. Tag 2
// succeeds although it names the list still being read, because an object enters the table before
// its record is read.
TEST(CrocClipArchiveTest, ReferencesOutsideTheTableFailAsMalformed)
{
  // The table holds nil, the part list's class entry and the list (count 3) when the reference
  // is read.
  const struct
  {
    const char* name;
    uint16_t tag;
    K kind;
  } cases[] = {
      {"object reference to the last entry", 2, K::None},
      {"object reference at the count", 3, K::Malformed},
      {"object reference far beyond", 0x7FFE, K::Malformed},
      {"tag 0x7FFF", 0x7FFF, K::Malformed},
      {"class reference to index 0", 0x8000, K::Malformed},
      {"class reference at the count", 0x8003, K::Malformed},
      {"class reference far beyond", 0xFFFE, K::Malformed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TArchiveRead r(TArchiveBytes()
                       .NewClass("CPart")
                       .Word(c.tag)
                       .Nil()
                       .Zeros(PartTrailerBytes(ArchiveV2))
                       .bytes);
    EXPECT_EQ(r.Kind(), c.kind);
  }
}

TEST(CrocClipArchiveTest, Tag0x7FFFIsRefusedEvenWhenTheTableReachesThatFar)
{
  // A part list of 0x7FFF objects of a kind with no record: the table holds 0x7FFF + 5 entries.
  TArchiveBytes list;
  // These two records fill indexes 1 to 4, with the "CText" class at 3, the index the loop refers
  // to.
  list.NewClass("CPart").NewClass("CText");
  for (int i = 0; i < 0x7FFF; ++i)
    list.ClassRef(3);
  // Both indexes lie inside the table, whose last index is 0x8003, so a range check alone would
  // accept either one.
  for (uint16_t last : {uint16_t(0x7FFE), uint16_t(0x7FFF)}) {
    SCOPED_TRACE(last);
    // Each round extends its own copy; otherwise the second archive would still contain the first
    // round's ending.
    TArchiveBytes bytes = list;
    bytes.ObjectRef(last).Nil().Zeros(PartTrailerBytes(ArchiveV2));
    TArchiveRead r(bytes.bytes);
    EXPECT_EQ(r.Kind(), last == 0x7FFE ? K::None : K::Malformed)
        << "0x7FFF would mark the long index form, which the reader does not take";
    // This also holds for the refused read, as the objects met before the failure stay in the
    // table.
    EXPECT_GT(r.table.Count(), 0x8000);
  }
}

TEST(CrocClipArchiveTest, ClassNamesAreMatchedExactlyOrFailAsUnknownObjects)
{
  // The name is 300 characters long, 45 more than are kept.
  const std::string longName = "C" + std::string(299, 'Q');
  // The zero-byte row passes its length of 10 explicitly, since a string built from the bare
  // literal would stop at the zero. The length 0xFFFB is -5 as a signed word. "CResistor" fails
  // because FindTestClass answers null for it. The last row promises 40 characters and supplies
  // none, so it is malformed and reports no name.
  const struct
  {
    const char* name;
    TArchiveBytes bytes;
    K kind;
    std::string unknownName;
  } cases[] = {
      {"a table name", TArchiveBytes().NewClass("CText"), K::None, ""},
      {"the name ends at its first zero byte",
       TArchiveBytes().NewClass(std::string("CText\0Junk", 10)), K::None, ""},
      {"letter case differs", TArchiveBytes().NewClass("CTEXT"), K::UnknownClass, "CTEXT"},
      {"a prefix of a table name", TArchiveBytes().NewClass("CTex"), K::UnknownClass, "CTex"},
      {"not in the table", TArchiveBytes().NewClass("CFluxCapacitor"), K::UnknownClass,
       "CFluxCapacitor"},
      {"a table name no kind of the program reads", TArchiveBytes().NewClass("CResistor"),
       K::UnknownClass, "CResistor"},
      {"an empty name", TArchiveBytes().NewClass(""), K::UnknownClass, ""},
      {"a negative length reads no characters",
       TArchiveBytes().Word(ArchiveNewClassTag).Word(1).Word(0xFFFB).Chars("CText"),
       K::UnknownClass, ""},
      {"a name longer than 255 keeps its first 255", TArchiveBytes().NewClass(longName),
       K::UnknownClass, longName.substr(0, 255)},
      {"a name longer than the file", TArchiveBytes().Word(ArchiveNewClassTag).Word(1).Word(40),
       K::Malformed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TArchiveRead r(c.bytes.bytes);
    EXPECT_EQ(r.Kind(), c.kind);
    EXPECT_EQ(r.result.Failure.UnknownClassName, c.unknownName);
  }
}

TEST(CrocClipArchiveTest, ARefusedKindStopsTheWholeReadAndLeavesWhatWasReadInTheTable)
{
  for (const char* kind : {"CMassComp", "CExplode"}) {
    SCOPED_TRACE(kind);
    // Seven entries result: nil, then a class entry and an object each for the list, the text and
    // the refused kind. The refused object counts because it is entered before its ReadFromArchive
    // throws.
    TArchiveRead r(TArchiveBytes()
                       .NewClass("CPart")
                       .NewClass("CText")
                       .NewClass(kind)
                       .ClassRef(3) // never reached
                       .Nil()
                       .Zeros(PartTrailerBytes(ArchiveV2))
                       .bytes);
    EXPECT_EQ(r.Kind(),
              std::string(kind) == "CExplode" ? K::DestroyedComponent : K::ElectroMechanical);
    // The list object exists in the table, yet a failed read hands out no root.
    EXPECT_EQ(r.result.Root, nullptr);
    EXPECT_EQ(r.table.Count(), 7) << "the list, the text and the refused object stay";
  }
}

TEST(CrocClipArchiveTest, EveryReadStartsFromAFreshTable)
{
  TMemoryStream first(ReferencesList().bytes);
  TCrocClipLoadTable table;
  // This read leaves seven entries behind, so a table that was not reset would give a higher count
  // than 3 after the second.
  ReadCrocClipArchive(first, table, FindTestClass);
  TMemoryStream second(TArchiveBytes().NewClass("CText").bytes);
  const TArchiveReadResult result = ReadCrocClipArchive(second, table, FindTestClass);
  EXPECT_EQ(result.Failure.ArchiveFailureKind, K::None);
  EXPECT_EQ(table.Count(), 3) << "nil, the class entry and the object of the second read";
  EXPECT_EQ(table.Get(0), nullptr);
}

TEST(CrocClipArchiveTest, NestingBeyondTheLimitFailsAsMalformedInsteadOfExhaustingTheStack)
{
  // Part lists nested in part lists; each level ends with a nil tag and its trailer.
  const auto nested = [](int depth) {
    // The new class record opens the first level and puts "CPart" at index 1, so each ClassRef(1)
    // opens one more list inside the last. That is why the first loop starts at 1 while the
    // closing loop runs for the full depth.
    TArchiveBytes b;
    b.NewClass("CPart");
    for (int i = 1; i < depth; ++i)
      b.ClassRef(1);
    for (int i = 0; i < depth; ++i)
      b.Nil().Zeros(PartTrailerBytes(ArchiveV2));
    return b;
  };
  // The pair pins the exact boundary: the limit itself is read, one level more is refused.
  EXPECT_EQ(TArchiveRead(nested(MaxArchiveNesting).bytes).Kind(), K::None);
  EXPECT_EQ(TArchiveRead(nested(MaxArchiveNesting + 1).bytes).Kind(), K::Malformed);
  TArchiveBytes deep;
  deep.NewClass("CPart");
  // None of these 200000 levels is closed. The reader has to give up on depth long before the end
  // of the bytes.
  for (int i = 0; i < 200000; ++i)
    deep.ClassRef(1);
  EXPECT_EQ(TArchiveRead(deep.bytes).Kind(), K::Malformed);
}

TEST(CrocClipArchiveTest, EachFailureKindHasItsMessage)
{
  // An unknown class is shown without its first letter, so "CTEXT" appears as 'TEXT', and an empty
  // name has nothing to drop. The "%s%n" row requires the name to appear as plain text and not be
  // taken as a format.
  const struct
  {
    TArchiveFailure failure;
    const char* message;
  } cases[] = {
      {{K::None, ""}, ""},
      {{K::ElectroMechanical, ""},
       "Unable to import this Crocodile Clips circuit as it contains one or more "
       "electro-mechanical components"},
      {{K::DestroyedComponent, ""},
       "Unable to import this Crocodile Clips circuit as it contains one or more destroyed "
       "components"},
      {{K::LaterVersion, ""},
       "Unable to import this Crocodile Clips circuit. It has been created by a later version of "
       "Crocodile Clips than that supported by this version of Tessarix."},
      {{K::UnknownClass, "CTEXT"},
       "Unable to import this Crocodile Clips circuit (unknown object 'TEXT' found)"},
      {{K::UnknownClass, "C%s%n"},
       "Unable to import this Crocodile Clips circuit (unknown object '%s%n' found)"},
      {{K::UnknownClass, ""},
       "Unable to import this Crocodile Clips circuit (unknown object '' "
       "found)"},
      {{K::Malformed, ""},
       "Unable to import this Crocodile Clips circuit. To import, the circuit must only contain "
       "electrical components."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ArchiveFailureMessage(c.failure), c.message);
    // K::None stands for success, so no exception is built for it.
    if (c.failure.ArchiveFailureKind != K::None)
      EXPECT_STREQ(EArchiveFailure(c.failure.ArchiveFailureKind, c.failure.UnknownClassName).what(),
                   c.message)
          << "the exception's message is the text the user sees";
  }
}

TEST(CrocClipArchiveTest, TheClassTableNamesEveryIdButTheTwelveUnnamedOnes)
{
  const std::vector<int> unnamed = {14, 116, 121, 122, 123, 131, 135, 136, 137, 150, 151, 182};
  // The loop runs one id past each end of the table, 0 and CrocClipClassCount + 1, and both must
  // answer an empty name.
  for (int id = 0; id <= CrocClipClassCount + 1; ++id) {
    SCOPED_TRACE(id);
    const std::string name = CrocClipClassName(id);
    const bool named = id >= 1 && id <= CrocClipClassCount &&
                       std::find(unnamed.begin(), unnamed.end(), id) == unnamed.end();
    EXPECT_EQ(!name.empty(), named);
    // Looking the name up again catches duplicates: if two ids shared a name, the lookup would
    // return the wrong id for one of them.
    if (named) EXPECT_EQ(FindCrocClipClassId(name), id) << "each name stands for one id";
  }
  EXPECT_EQ(CrocClipClassName(1), "CCircuit");
  EXPECT_EQ(CrocClipClassName(112), "CSerializeHack");
  EXPECT_EQ(CrocClipClassName(184), "CMOSFETp");
  // An empty name must not find one of the unnamed ids, such as 14; 0 is the answer for no match.
  EXPECT_EQ(FindCrocClipClassId(""), 0);
}

} // namespace
} // namespace tsx
