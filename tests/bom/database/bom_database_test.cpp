// The supplier database's records: the bytes of an empty and of a small database worked out by
// hand, the two forms of a cost, what reads back, and the look-ups and edits of entries and
// components.
#include "bom/database/bom_database.h"

#include "framework/stream/persistent.h"
#include "platform/byte_stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tsx {
namespace {

// Writes the database as a root object and returns the raw bytes. Store is not const, so the const
// is cast away to let callers pass a temporary. Each call opens its own streaming scope, and the
// expected bytes number the first entry and the first component 1 every time.
std::vector<uint8_t> Bytes(const TBoMDatabase& db)
{
  RegisterBoMDatabaseClasses();
  TMemoryStream s;
  TObjectStreamingScope scope;
  const_cast<TBoMDatabase&>(db).Store(s);
  return s.Bytes();
}

// Takes the bytes by value and moves them into the stream, so the shared tables below stay
// unchanged. A refused file leaves through the exception that loading throws.
std::unique_ptr<TBoMDatabase> Read(std::vector<uint8_t> bytes)
{
  RegisterBoMDatabaseClasses();
  TMemoryStream s(std::move(bytes));
  return ReadRootObject<TBoMDatabase>(s);
}

// The cost is in hundredths, so 10000 means 100.00.
std::unique_ptr<TBoMDatabaseComponent> Component(const std::string& supplier,
                                                 const std::string& stock, int32_t cost,
                                                 const std::string& notes = "")
{
  auto c = std::make_unique<TBoMDatabaseComponent>();
  c->Supplier = supplier;
  c->StockCode = stock;
  c->UnitCost = cost;
  c->Notes = notes;
  return c;
}

// Returns the entry that the database now owns. Entries are held by pointer, so the reference
// stays good when later entries are added, and tests may compare its address with a look-up.
TBoMDatabaseItem& Entry(TBoMDatabase& db, const std::string& id, const std::string& name)
{
  auto item = std::make_unique<TBoMDatabaseItem>();
  item->SymbolId = id;
  item->Name = name;
  return AddDatabaseItem(db, std::move(item));
}

// Title "T"; one entry RES:4 "R" with one component Ab X1 at 100.00.
std::unique_ptr<TBoMDatabase> SmallDatabase()
{
  auto db = std::make_unique<TBoMDatabase>();
  db->Title = "T";
  // The component goes into the entry already stored in the database, through the reference Entry
  // returns.
  AddDatabaseComponent(Entry(*db, "RES:4", "R"), Component("Ab", "X1", 10000));
  return db;
}

// Numbers are stored low byte first, so C7 00 is 199. A string is 0xFF, its length twice and its
// characters; a zero byte follows if it would end at an odd position.
const std::vector<uint8_t> EmptyDatabaseBytes = {
    0xC7, 0x00,             // class 199 (no padding at position 0)
    0xD8, 0x2C, 0x29, 0x01, // magic
    0x01, 0x00,             // version 1
    0xFF, 0x00, 0x00, 0x00, // empty title, one padding byte at position 11
    0x00, 0x00,             // no entries
};

// Tests below patch this table by position: the supplier starts at 46, the stock code at 52 and
// the cost at 58. A change to an earlier field moves all three. The class number of an entry or
// component is aligned to four bytes, so at 18 and at 42 two zero bytes come first.
const std::vector<uint8_t> SmallDatabaseBytes = {
    0xC7, 0x00, 0xD8, 0x2C, 0x29, 0x01, 0x01, 0x00, // class 199, magic, version
    0xFF, 0x01, 0x01, 'T',                          // title "T", no padding at position 12
    0x01, 0x00,                                     // one entry
    0xC6, 0x00, 0x01, 0x00,                         // fresh copy of class 198, entry 1
    0x00, 0x00, 0xC6, 0x00,                         // padding (18 mod 4), class 198
    0xFF, 0x05, 0x05, 'R',  'E',  'S',  ':',  '4',  // symbol ID
    0xFF, 0x01, 0x01, 'R',                          // name
    0x00, 0x00,                                     // default 0
    0x01, 0x00,                                     // one component
    0xC5, 0x00, 0x01, 0x00,                         // fresh copy of class 197, component 1
    0x00, 0x00, 0xC5, 0x00,                         // padding (42 mod 4), class 197
    0xFF, 0x02, 0x02, 'A',  'b',  0x00,             // supplier, padding at position 51
    0xFF, 0x02, 0x02, 'X',  '1',  0x00,             // stock code, padding at position 57
    0xFF, 0xFF, 0x10, 0x27, 0x00, 0x00,             // 10000: the escape word and the long
    0xFF, 0x00, 0x00, 0x00,                         // empty notes, padding at position 67
};

TEST(BoMDatabaseFile, AnEmptyAndASmallDatabaseAreWrittenAsWorkedOutByHand)
{
  EXPECT_EQ(Bytes(TBoMDatabase{}), EmptyDatabaseBytes);
  EXPECT_EQ(Bytes(*SmallDatabase()), SmallDatabaseBytes);
}

TEST(BoMDatabaseFile, WhatIsReadWritesTheSameBytesAgain)
{
  // Comparing bytes after a read and a write catches a field that is lost or misread, even one
  // that the checks below do not name.
  for (const auto* bytes : {&EmptyDatabaseBytes, &SmallDatabaseBytes}) {
    const auto db = Read(*bytes);
    EXPECT_EQ(Bytes(*db), *bytes);
  }
  const auto db = Read(SmallDatabaseBytes);
  ASSERT_EQ(db->Entries.size(), 1u);
  const TBoMDatabaseItem& e = *db->Entries[0];
  EXPECT_EQ(e.SymbolId, "RES:4");
  EXPECT_EQ(e.Name, "R");
  ASSERT_EQ(e.Components.size(), 1u);
  EXPECT_EQ(e.Components[0]->Supplier, "Ab");
  EXPECT_EQ(e.Components[0]->StockCode, "X1");
  EXPECT_EQ(e.Components[0]->UnitCost, 10000);
}

// The short form covers 0 to 9999. A cost of -1 needs the long form in any case, since as a word
// it would be FF FF, the escape itself.
TEST(BoMDatabaseFile, CostsUpTo9999TakeOneWordAndAllOthersTheEscapeAndALong)
{
  const struct
  {
    const char* name;
    int32_t cost;
    size_t costBytes;
  } cases[] = {
      {"zero", 0, 2},      {"9999 fits a word", 9999, 2}, {"10000 does not", 10000, 6},
      {"negative", -1, 6}, {"large", 2000000000, 6},
  };
  // The small database has 68 bytes, 6 of them for its cost of 10000, so the base is 62 and the
  // two forms give 64 and 68. They differ by four bytes, which leaves the padding after the notes
  // as it was.
  const size_t base = Bytes(*SmallDatabase()).size() - 6;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto db = SmallDatabase();
    db->Entries[0]->Components[0]->UnitCost = c.cost;
    const auto bytes = Bytes(*db);
    EXPECT_EQ(bytes.size(), base + c.costBytes);
    EXPECT_EQ(Read(bytes)->Entries[0]->Components[0]->UnitCost, c.cost);
  }
}

// Writing gives -1 the long form, so this test edits the bytes to put a negative value into a
// single word. Read without the sign, 0x8000 would be 32768 instead of -32768.
TEST(BoMDatabaseFile, AStoredCostWordIsSignExtended)
{
  auto bytes = SmallDatabaseBytes;
  // The cost word 0x8000 in place of the escape and the long.
  const size_t at = 58;
  // Makes sure that the offset still points at the escape word before six bytes are cut out.
  ASSERT_EQ(bytes[at], 0xFF);
  bytes.erase(bytes.begin() + at, bytes.begin() + at + 6);
  bytes.insert(bytes.begin() + at, {0x00, 0x80});
  EXPECT_EQ(Read(bytes)->Entries[0]->Components[0]->UnitCost, -32768);
}

// Position 2 is the first byte of the magic and position 6 the low byte of the version. The
// versions on both sides of 1 are refused, so a newer file is rejected just as an older one is.
TEST(BoMDatabaseFile, AWrongMagicOrVersionIsRefused)
{
  const struct
  {
    const char* name;
    size_t at;
    uint8_t value;
  } cases[] = {{"magic", 2, 0xD9}, {"version 2", 6, 0x02}, {"version 0", 6, 0x00}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bytes = SmallDatabaseBytes;
    bytes[c.at] = c.value;
    EXPECT_THROW(Read(bytes), EAfxFileLoadFailed);
  }
}

TEST(BoMDatabaseFile, ANegativeEntryCountReadsNoEntries)
{
  // Bytes 12 and 13 are the entry count, and FF FF is -1 as a signed word. Taken as unsigned it
  // would ask for 65535 entries from a stream that ends right there.
  auto bytes = EmptyDatabaseBytes;
  bytes[12] = 0xFF;
  bytes[13] = 0xFF;
  EXPECT_TRUE(Read(bytes)->Entries.empty());
}

TEST(BoMDatabaseFile, StringsAreCutToTheirFieldsOnReading)
{
  // A foreign file's supplier of 30 characters in place of "Ab" (at 46: 0xFF, 2, 2, 'A', 'b',
  // padding); the string ends at the odd position 79, so one padding byte follows.
  auto bytes = SmallDatabaseBytes;
  // The new string takes 34 bytes in place of 6, which moves the rest by 28. That is a multiple of
  // four, so the padding further on still fits.
  const size_t at = 46;
  ASSERT_EQ(bytes[at + 3], 'A');
  bytes.erase(bytes.begin() + at, bytes.begin() + at + 6);
  std::vector<uint8_t> supplier = {0xFF, 30, 30};
  supplier.insert(supplier.end(), 30, 's');
  supplier.push_back(0x00);
  bytes.insert(bytes.begin() + at, supplier.begin(), supplier.end());
  const auto db = Read(bytes);
  // All 30 characters are taken from the stream and only then cut to 20. If reading stopped at 20,
  // the stock code would start in the middle of the supplier.
  EXPECT_EQ(db->Entries[0]->Components[0]->Supplier, std::string(20, 's'));
  EXPECT_EQ(db->Entries[0]->Components[0]->StockCode, "X1") << "the rest reads in step";
}

// Case is ignored on both sides: the stored res:4 is found by RES:4, and the stored CAP:2 by
// cap:2. The whole ID has to match, so RES alone finds nothing.
TEST(BoMDatabaseLookup, SymbolIdsAreFoundWithoutRegardToCaseAndWithoutTheLinkPrefix)
{
  TBoMDatabase db;
  TBoMDatabaseItem& res = Entry(db, "res:4", "Resistor");
  Entry(db, "CAP:2", "Capacitor");
  EXPECT_EQ(FindDatabaseItem(db, "RES:4"), &res);
  EXPECT_EQ(FindDatabaseItem(db, "::RES:4"), &res) << "a link names its PCB symbol's entry";
  EXPECT_EQ(FindDatabaseItem(db, "cap:2"), db.Entries[1].get());
  EXPECT_EQ(FindDatabaseItem(db, "RES:5"), nullptr);
  EXPECT_FALSE(DatabaseItemExists(db, "RES"));
  // Upper-casing touches a to z only.
  Entry(db, "\xe9", "e acute");
  EXPECT_EQ(FindDatabaseItem(db, "\xc9"), nullptr);
}

// The second argument is the wanted ID and the third the one the entry has now. RES:4 may
// therefore become res:4, but not cap:2, which another entry holds under a different case.
TEST(BoMDatabaseLookup, AnIdIsAvailableWhenItIsTheEntrysOwnOrUnused)
{
  TBoMDatabase db;
  Entry(db, "RES:4", "");
  Entry(db, "CAP:2", "");
  EXPECT_TRUE(IsSymbolIDAvailable(db, "res:4", "RES:4")) << "renaming in case only";
  EXPECT_TRUE(IsSymbolIDAvailable(db, "RES:5", "RES:4"));
  EXPECT_FALSE(IsSymbolIDAvailable(db, "cap:2", "RES:4"));
}

// The key is supplier and stock code joined by a colon, in upper case. The look-up does not
// convert its argument, unlike the one for symbol IDs, so callers have to pass an upper-case key
// such as ComponentKey returns.
TEST(BoMDatabaseLookup, ComponentsAreFoundByTheirUpperCaseKey)
{
  TBoMDatabaseItem item;
  AddDatabaseComponent(item, Component("Halden", "hc-1", 5));
  AddDatabaseComponent(item, Component("Brackwell", "B2", 6));
  EXPECT_EQ(ComponentKey(*item.Components[0]), "HALDEN:HC-1");
  EXPECT_EQ(ComponentDisplayText(*item.Components[0]), "Halden hc-1");
  EXPECT_EQ(FindComponentByKey(item, "BRACKWELL:B2"), item.Components[1].get());
  EXPECT_EQ(FindComponentByKey(item, "Brackwell:B2"), nullptr) << "the key is compared exactly";
}

TEST(BoMDatabaseEdits, RemovingAComponentBeforeTheDefaultKeepsTheDefaultOnItsComponent)
{
  TBoMDatabaseItem item;
  for (const char* code : {"A", "B", "C"})
    AddDatabaseComponent(item, Component("S", code, 1));
  // The default is an index and not a pointer, here 2 for C. Removing A moves C to index 1, and
  // the default has to follow it down.
  item.DefaultComponent = 2;
  RemoveDatabaseComponent(item, item.Components[0].get());
  EXPECT_EQ(item.DefaultComponent, 1);
  EXPECT_EQ(item.Components[size_t(item.DefaultComponent)]->StockCode, "C");
  // The list is now B, C, and this removes C, the default. The index stays 1 with one component
  // left, so code that uses the default has to check it against the size first.
  RemoveDatabaseComponent(item, item.Components[1].get());
  EXPECT_EQ(item.DefaultComponent, 1) << "removing the default itself leaves the index";
  EXPECT_EQ(item.Components.size(), 1u);
}

TEST(BoMDatabaseEdits, CopyingAnEntryGivesTheTargetFreshCopiesOfTheComponents)
{
  TBoMDatabaseItem source;
  source.SymbolId = "RES:4";
  source.Name = "Resistor";
  source.DefaultComponent = 1;
  AddDatabaseComponent(source, Component("S", "A", 1, "n"));
  AddDatabaseComponent(source, Component("S", "B", 2));
  TBoMDatabaseItem target;
  // The target starts with a component of its own, so the count of two below shows that copying
  // replaces the list and does not add to it.
  AddDatabaseComponent(target, Component("old", "old", 9));
  CopyDatabaseItem(source, target);
  EXPECT_EQ(target.SymbolId, "RES:4");
  EXPECT_EQ(target.Name, "Resistor");
  EXPECT_EQ(target.DefaultComponent, 1);
  ASSERT_EQ(target.Components.size(), 2u);
  // Different addresses mean that the target owns its components, and a later edit of one entry
  // does not reach the other.
  EXPECT_NE(target.Components[0].get(), source.Components[0].get());
  EXPECT_EQ(target.Components[0]->Notes, "n");
  EXPECT_EQ(target.Components[1]->UnitCost, 2);

  TBoMDatabase db;
  Entry(db, "A", "");
  // The entry to remove is named by its address, not by its ID.
  RemoveDatabaseItem(db, db.Entries[0].get());
  EXPECT_TRUE(db.Entries.empty());
}

} // namespace
} // namespace tsx
