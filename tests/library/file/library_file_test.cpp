/*
 * Pins down the library file format and its edits by comparing real files with bytes put together
 * by hand. A header of 1,039 bytes, an index that grows with the items and a terminator stand
 * before the records, which start at 12,288 in the new format and fill slots one after another.
 * Edits go through the library functions, and then the file, a fresh read of it and the object in
 * memory are checked, since all three must agree. Other tests damage the file or limit its size
 * and expect an exception that leaves both file and object as they were.
 */
#include "library/file/library_file.h"

#include "../library_test_files.h"
#include "platform/file_size_limit.h"

#include <functional>

namespace tsx {
namespace {

using LibraryFileTest = LibraryFolderFixture;

// The header of a new-format library as worked out from the layout: signature block, codes,
// three text blocks, category, shown, data end and item count.
std::vector<uint8_t> ExpectedHeader(const std::string& title, int32_t dataEnd, uint16_t count)
{
  // Zero-filled first, so the comparison also covers the unused tail of each text block, which
  // must be zero as well. The text blocks stand 256 bytes apart, at 262, 518 and 774, which puts
  // the category word at 1,030; the count at 1,037 ends the header at 1,039.
  std::vector<uint8_t> b(1039, 0);
  PutString(b, 0, "TESSRXLIB");
  PutWord(b, 256, 11929); // 0x2E99
  PutWord(b, 258, 906);   // 0x038A
  PutWord(b, 260, 0);     // reserved
  PutString(b, 262, title);
  PutString(b, 518, ""); // author
  PutString(b, 774, ""); // description
  PutWord(b, 1030, 0);   // category General
  b[1032] = 1;           // shown
  PutLong(b, 1033, dataEnd);
  PutWord(b, 1037, count);
  return b;
}

TEST_F(LibraryFileTest, ANewEmptyLibraryIsItsHeaderAndTerminator)
{
  auto lib = NewLibrary("PARTS.LIB", "Untitled - PARTS.LIB");
  // The data end is 12,288 though the file stops at 1,041 bytes: it names the place of the first
  // record, and the space up to it is not filled until one is written.
  std::vector<uint8_t> expected = ExpectedHeader("Untitled - PARTS.LIB", 12288, 0);
  expected.resize(1041, 0); // terminator word 0
  const std::vector<uint8_t> file = FileBytes(lib->FilePath);
  EXPECT_EQ(file.size(), 1041u) << "header 1,039 bytes, an empty index and the terminator";
  EXPECT_EQ(file, expected);
  EXPECT_EQ(lib->DataEnd, 12288);
}

TEST_F(LibraryFileTest, TwoAppendedItemsGiveTheBytesWorkedOutByHand)
{
  auto lib = NewLibrary("TWO.LIB", "Two");
  const auto first = TestRecord(1000, 1), second = TestRecord(500, 2);
  AppendLibraryRecord(*lib, first, "RES:4");
  AppendLibraryRecord(*lib, second, "CAP:1");

  // First slot: 1,000 + 15 rounded up to 32 = 1,024 at 12,288. Second: 515 -> 544 at 13,312.
  std::vector<uint8_t> expected = ExpectedHeader("Two", 13312 + 544, 2);
  // An index entry takes 76 bytes: offset at 0, slot size at 4, two strings of 33 bytes at 8 and
  // 41, and a word at 74. The symbol names follow behind the last entry in 33-byte steps, so each
  // item costs 109 bytes of header.
  const size_t e1 = 1039, e2 = 1039 + 76, names = 1039 + 2 * 76;
  PutLong(expected, e1 + 0, 12288);
  PutLong(expected, e1 + 4, 1024);
  PutString(expected, e1 + 8, "(Untitled)");
  PutString(expected, e1 + 41, "");
  PutWord(expected, e1 + 74, 0);
  PutLong(expected, e2 + 0, 13312);
  PutLong(expected, e2 + 4, 544);
  PutString(expected, e2 + 8, "(Untitled)");
  PutWord(expected, e2 + 74, 0);
  PutString(expected, names, "RES:4");
  PutString(expected, names + 33, "CAP:1");
  PutWord(expected, names + 66, 0); // terminator, at 1,257
  // The gap up to the first record must be zero, as must the 24 bytes between the first record's
  // end at 13,288 and the second slot.
  expected.resize(12288, 0);
  PutBytes(expected, 12288, first);
  PutBytes(expected, 13312, second);
  // After an append the file ends where the record ends, not at the data end.
  ASSERT_EQ(expected.size(), 13812u);
  // The second record ends at 13,312 + 500 = 13,812, while the header's data end counts its whole
  // slot and says 13,856.
  EXPECT_EQ(FileBytes(lib->FilePath), expected);
}

TEST_F(LibraryFileTest, SlotSizesFollowTheRecordLength)
{
  const struct
  {
    int32_t n, slot;
  } cases[] = {{0, 32},      {1, 32},      {24, 32},     {25, 64},
               {1000, 1024}, {1016, 1024}, {1017, 1056}, {1040, 1056}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(LibrarySlotSize(c.n), c.slot);
  }
}

// Every edit checked by reading the file back: the index a fresh read gives and the record at
// each slot.
struct TEditCase
{
  const char* name;
  std::vector<size_t> start; // record sizes of the items before the edit
  // Edits the library and the list of expected records in step; the list is the model that the
  // file is compared with afterwards.
  std::function<void(TAfxLibrary&, std::vector<std::vector<uint8_t>>&)> edit;
  std::vector<int32_t> slotSizes; // slot sizes afterwards
  // An append, or a replacement that keeps the slot size, ends the file at the last record's own
  // length, as in 12288 + 1024 + 544 + 100. The other cases end it with the last slot filled up,
  // as in 12288 + 1056 + 2048.
  int64_t fileLength;             // -1: not checked
};

TEST_F(LibraryFileTest, EditsInPlaceReadBackAsPlanned)
{
  auto replace = [](int k, size_t n, int seed) {
    // The parameters are captured by value because this edit runs from the table long after
    // replace has returned.
    return [=](TAfxLibrary& lib, std::vector<std::vector<uint8_t>>& records) {
      records[size_t(k)] = TestRecord(n, seed);
      ReplaceLibraryRecord(lib, *lib.Items[size_t(k)], records[size_t(k)], "NEW");
    };
  };
  auto insert = [](int k, size_t n, int seed) {
    return [=](TAfxLibrary& lib, std::vector<std::vector<uint8_t>>& records) {
      records.insert(records.begin() + k, TestRecord(n, seed));
      InsertLibraryRecord(lib, k, records[size_t(k)], "INS");
    };
  };
  auto remove = [](int k) {
    return [=](TAfxLibrary& lib, std::vector<std::vector<uint8_t>>& records) {
      records.erase(records.begin() + k);
      DeleteLibraryRecord(lib, k);
    };
  };
  const TEditCase cases[] = {
      {"add to two",
       {1000, 500},
       [](TAfxLibrary& lib, auto& records) {
         records.push_back(TestRecord(100, 9));
         AppendLibraryRecord(lib, records.back(), "ADD");
       },
       {1024, 544, 128},
       12288 + 1024 + 544 + 100},
      {"replace with the same slot size moves nothing",
       {1000},
       replace(0, 1000, 7),
       {1024},
       12288 + 1000},
      {"replace the first of three with a larger record",
       {1000, 1000, 1000},
       replace(0, 1040, 7),
       {1056, 1024, 1024},
       12288 + 1056 + 2048},
      {"replace the middle with a smaller record",
       {1000, 1000, 1000},
       replace(1, 100, 7),
       {1024, 128, 1024},
       12288 + 1024 + 128 + 1024},
      {"replace the last with a larger record",
       {1000, 1000},
       replace(1, 3000, 7),
       {1024, 3008},
       12288 + 1024 + 3008},
      {"insert before the first",
       {1000, 500},
       insert(0, 200, 7),
       {224, 1024, 544},
       12288 + 224 + 1024 + 544},
      {"insert before the last",
       {1000, 500},
       insert(1, 300, 7),
       {1024, 320, 544},
       12288 + 1024 + 320 + 544},
      {"insert keeps 256 bytes for a record that fits them",
       {1000},
       insert(0, 240, 7),
       {256, 1024},
       12288 + 256 + 1024},
      {"delete the first", {1000, 500, 200}, remove(0), {544, 224}, 12288 + 544 + 224},
      {"delete the middle", {1000, 500, 200}, remove(1), {1024, 224}, 12288 + 1024 + 224},
      {"delete the last only shortens the file",
       {1000, 500, 200},
       remove(2),
       {1024, 544},
       12288 + 1024 + 544},
      {"delete the only item", {1000}, remove(0), {}, 12288},
  };
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lib = NewLibrary("EDIT" + std::to_string(round++) + ".LIB");
    std::vector<std::vector<uint8_t>> records;
    for (size_t i = 0; i < c.start.size(); ++i) {
      records.push_back(TestRecord(c.start[i], int(i) + 1));
      AppendLibraryRecord(*lib, records.back(), "S" + std::to_string(i));
    }
    c.edit(*lib, records);
    auto again = Reread(*lib);
    ASSERT_EQ(again->Items.size(), c.slotSizes.size());
    // The expected offset is the running sum of the slot sizes, starting at 12,288. Inserting 200
    // bytes before records of 1,000 and 500, for instance, must give 12,288, 12,512 and 13,536.
    int32_t offset = NewLibraryDataStart;
    const std::vector<uint8_t> file = FileBytes(lib->FilePath);
    for (size_t i = 0; i < c.slotSizes.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(again->Items[i]->Offset, offset) << "slots follow each other without gaps";
      EXPECT_EQ(again->Items[i]->SlotSize, c.slotSizes[i]);
      EXPECT_EQ(lib->Items[i]->Offset, again->Items[i]->Offset) << "memory follows the file";
      EXPECT_EQ(lib->Items[i]->SlotSize, again->Items[i]->SlotSize);
      // The bound is the record's length and not the slot's, since the last slot may lie partly
      // past the end of the file. It is an ASSERT because the comparison below would otherwise
      // read outside the vector.
      ASSERT_LE(size_t(offset) + records[i].size(), file.size());
      EXPECT_TRUE(std::equal(records[i].begin(), records[i].end(), file.begin() + offset))
          << "the record stands at its slot";
      offset += c.slotSizes[i];
    }
    EXPECT_EQ(again->DataEnd, offset);
    EXPECT_EQ(lib->DataEnd, offset);
    if (c.fileLength >= 0) {
      EXPECT_EQ(int64_t(file.size()), c.fileLength);
    }
  }
}

TEST_F(LibraryFileTest, AHundredItemsFitAndReadBackInOrder)
{
  auto lib = NewLibrary("HUNDRED.LIB");
  std::vector<std::vector<uint8_t>> records;
  for (int i = 0; i < 100; ++i) {
    records.push_back(TestRecord(size_t(50 + 13 * i), i));
    AppendLibraryRecord(*lib, records.back(), "ID:" + std::to_string(i));
  }
  // Out of the middle and back in: every later slot moves twice.
  DeleteLibraryRecord(*lib, 40);
  records.erase(records.begin() + 40);
  // The item at 40 goes and a new one comes in at 10, so the items from 10 to 39 move up one place
  // and those from 41 on end where they began: ID:99 is still number 99.
  records.insert(records.begin() + 10, TestRecord(700, 200));
  InsertLibraryRecord(*lib, 10, records[10], "ID:NEW");
  auto again = Reread(*lib);
  ASSERT_EQ(again->Items.size(), 100u);
  EXPECT_EQ(again->Items[10]->SymbolName, "ID:NEW");
  EXPECT_EQ(again->Items[99]->SymbolName, "ID:99");
  for (size_t i = 0; i < 100; ++i) {
    SCOPED_TRACE(i);
    const std::vector<uint8_t> r = ReadLibraryRecord(*again->Items[i]);
    // A record read back may be longer than the one written, so its length is checked as a lower
    // bound and the start alone is compared.
    ASSERT_GE(r.size(), records[i].size());
    EXPECT_TRUE(std::equal(records[i].begin(), records[i].end(), r.begin()));
  }
  // 1,039 + 100 x 109 + 2 = 11,941 bytes of header stay in front of the items.
  EXPECT_EQ(EncodeLibraryHeader(*again).size(), 11941u);
}

TEST_F(LibraryFileTest, AHeaderTooLargeForItsPlaceIsRefusedAndTheFileKept)
{
  auto lib = NewLibrary("BIG.LIB");
  AppendLibraryRecord(*lib, TestRecord(100, 1), "");
  const std::vector<uint8_t> before = FileBytes(lib->FilePath);
  // 104 entries would reach past 12,288 and overwrite the first item.
  for (int i = 0; i < 103; ++i) {
    // With 103 items the header takes 1,039 + 103 x 109 + 2 = 12,268 bytes and still fits; the
    // 104th takes it to 12,377. The added items need no data, because the header is refused before
    // anything is written.
    auto item = std::make_unique<TAfxLibraryItem>();
    item->Library = lib.get();
    lib->Items.push_back(std::move(item));
  }
  EXPECT_THROW(WriteLibraryHeader(*lib, false), ETsxError);
  EXPECT_EQ(FileBytes(lib->FilePath), before);
}

TEST_F(LibraryFileTest, OldFilesReadWithTheirLimitsAndConvertToTheNewLayout)
{
  const auto a = TestRecord(600, 3), b = TestRecord(90, 4);
  for (uint16_t code : {uint16_t(11927), uint16_t(11928)}) {
    SCOPED_TRACE(code);
    TAfxLibrary lib;
    lib.FilePath = PathOf("OLD" + std::to_string(code) + ".LIB");
    WriteBytes(lib.FilePath, OldLibraryFile(code, a, b));
    ReadLibraryHeader(lib);
    EXPECT_FALSE(lib.NewFormat);
    EXPECT_EQ(lib.Title, std::string(40, 'T')) << "titles are cut to 40";
    ASSERT_EQ(lib.Items.size(), 2u);
    EXPECT_EQ(lib.Items[0]->Name, std::string(32, 'N')) << "old names are cut to 32";
    EXPECT_EQ(lib.Items[1]->ShownGroup(), 0);
    EXPECT_EQ(lib.Items[0]->SymbolName, code == 11927 ? "" : "SYM:A");

    // Rewrites the file under its own path and turns lib into a new-format library. The records
    // move from 65,536, where the old layout starts them, down to 12,288.
    ConvertLibraryFile(lib);
    const int32_t slotA = LibrarySlotSize(600), slotB = LibrarySlotSize(90);
    std::vector<uint8_t> expected(1039, 0);
    PutString(expected, 0, "TESSRXLIB");
    PutWord(expected, 256, 11929);
    PutWord(expected, 258, 906);
    PutWord(expected, 260, 7);
    PutString(expected, 262, std::string(40, 'T'));
    PutString(expected, 518, "Author");
    PutString(expected, 774, "Old library");
    PutWord(expected, 1030, 2);
    expected[1032] = 1;
    PutLong(expected, 1033, 12288 + slotA + slotB);
    PutWord(expected, 1037, 2);
    PutLong(expected, 1039, 12288);
    PutLong(expected, 1043, slotA);
    PutString(expected, 1047, std::string(32, 'N'));
    PutString(expected, 1080, "first");
    PutWord(expected, 1113, 1);
    PutLong(expected, 1115, 12288 + slotA);
    PutLong(expected, 1119, slotB);
    PutString(expected, 1123, "Second");
    // The stored 9 is carried over unchanged, although ShownGroup() gave 0 for this item above:
    // the limit applies to what is shown.
    PutWord(expected, 1189, 9);
    PutString(expected, 1191, code == 11927 ? "" : "SYM:A");
    PutString(expected, 1224, code == 11927 ? "" : "SYM:B");
    PutWord(expected, 1257, 0);
    const std::vector<uint8_t> file = FileBytes(lib.FilePath);
    ASSERT_EQ(file.size(), size_t(12288 + slotA + slotB)) << "the file ends at the data end";
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), file.begin())) << "new header";
    EXPECT_TRUE(std::equal(a.begin(), a.end(), file.begin() + 12288));
    EXPECT_TRUE(std::equal(b.begin(), b.end(), file.begin() + 12288 + slotA));
    EXPECT_TRUE(lib.NewFormat);
    EXPECT_EQ(Reread(lib)->FormatCode, 11929);
  }
}

TEST_F(LibraryFileTest, AFirstRevisionFileIsWrittenAsTheSecondOnItsFirstChange)
{
  TAfxLibrary lib;
  lib.FilePath = PathOf("FIRST.LIB");
  WriteBytes(lib.FilePath, OldLibraryFile(11927, TestRecord(600, 3), TestRecord(90, 4)));
  ReadLibraryHeader(lib);
  lib.Items[0]->Name = "Renamed";
  WriteLibraryHeader(lib, false);
  const std::vector<uint8_t> file = FileBytes(lib.FilePath);
  // The code word is stored low byte first. A header rewrite raises 11927 to 11928 because it now
  // writes symbol names, but it does not convert: entries stay 172 bytes long and records stay at
  // 65,536.
  EXPECT_EQ(file[256] | file[257] << 8, 11928);
  // Two 41-byte empty symbol names, then the terminator.
  const size_t names = 1039 + 2 * 172;
  EXPECT_EQ(file[names], 0);
  EXPECT_EQ(file[names + 41], 0);
  auto again = Reread(lib);
  EXPECT_EQ(again->Items[0]->Name, "Renamed");
  EXPECT_EQ(again->Items[1]->Offset, 65536 + LibrarySlotSize(600)) << "no data moved";
}

TEST_F(LibraryFileTest, FilesThatAreNotLibrariesOrAreDamagedAreRefused)
{
  auto good = [&] {
    auto lib = NewLibrary("GOOD.LIB");
    AppendLibraryRecord(*lib, TestRecord(1000, 1), "");
    AppendLibraryRecord(*lib, TestRecord(500, 2), "");
    return FileBytes(lib->FilePath);
  }();
  // A wrong signature or code, or too few bytes to hold them, means the file is something else and
  // raises ENotALibrary; once they match, an inconsistency counts as damage. The offsets are the
  // header's: count at 1,037, data end at 1,033, the first entry's offset and slot size at 1,039
  // and 1,043.
  const struct
  {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    bool notALibrary;
  } cases[] = {
      {"lower-case signature", [](auto& f) { PutString(f, 0, "tessrxlib"); }, true},
      {"unknown format code", [](auto& f) { PutWord(f, 256, 11930); }, true},
      {"wrong second code", [](auto& f) { PutWord(f, 258, 905); }, true},
      {"shorter than a signature", [](auto& f) { f.resize(100); }, true},
      {"cut inside the header", [](auto& f) { f.resize(1000); }, false},
      {"cut inside the index", [](auto& f) { f.resize(1100); }, false},
      {"more than 100 items", [](auto& f) { PutWord(f, 1037, 101); }, false},
      {"a count beyond the index", [](auto& f) { PutWord(f, 1037, 3); }, false},
      {"a slot size that leaves a gap", [](auto& f) { PutLong(f, 1039 + 4, 2048); }, false},
      {"a zero slot size", [](auto& f) { PutLong(f, 1039 + 4, 0); }, false},
      {"an offset before the data start", [](auto& f) { PutLong(f, 1039, 11000); }, false},
      {"a data end that is not the last slot's end", [](auto& f) { PutLong(f, 1033, 20000); },
       false},
      {"an item beyond the end of the file", [](auto& f) { f.resize(13000); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = good;
    c.damage(bytes);
    TAfxLibrary lib;
    // A mark to show that the read stores nothing in the library until the whole header has passed
    // its checks.
    lib.Title = "unchanged";
    if (c.notALibrary)
      EXPECT_THROW(ReadLibraryHeaderFrom(lib, bytes), ENotALibrary);
    else
      EXPECT_THROW(ReadLibraryHeaderFrom(lib, bytes), ELibraryDamaged);
    EXPECT_EQ(lib.Title, "unchanged") << "a refused file changes nothing";
    EXPECT_TRUE(lib.Items.empty());
  }
}

TEST_F(LibraryFileTest, ALastSlotThatReachesPastTheFileIsRefusedWithItsReason)
{
  // Two appended items: slots of 1,024 and 544 bytes, the file ending behind the second record.
  auto lib = NewLibrary("LAST.LIB");
  AppendLibraryRecord(*lib, TestRecord(1000, 1), "");
  AppendLibraryRecord(*lib, TestRecord(500, 2), "");
  const std::vector<uint8_t> good = FileBytes(lib->FilePath);
  ASSERT_EQ(good.size(), 12288u + 1024 + 500);
  constexpr size_t LastSlotSize = 1039 + 76 + 4, DataEnd = 1033;
  // 500 bytes of the file remain behind 13,312. A slot of 544 is accepted because an append leaves
  // its last slot unfilled; 576 is 32 more and is refused. The last value brings the data end to
  // 0x7FFFF000, just inside a signed 32-bit number, so the sum in the test does not overflow.
  const struct
  {
    const char* name;
    int32_t slotSize;
    bool refused;
  } cases[] = {
      {"as the append left it", 544, false},
      {"the slot of the file's remaining bytes", 512, false},
      {"one step past what an append leaves", 576, true},
      {"256 MB", 256 << 20, true},
      {"near 2^31", 0x7FFFF000 - 12288 - 1024, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = good;
    PutLong(bytes, LastSlotSize, c.slotSize);
    PutLong(bytes, DataEnd, 12288 + 1024 + c.slotSize); // the data end agrees with the claim
    TAfxLibrary read;
    if (!c.refused) {
      EXPECT_NO_THROW(ReadLibraryHeaderFrom(read, bytes));
      continue;
    }
    // EXPECT_THROW would check the type alone; the message names the item counting from 1, so
    // Items[1] is Item 2.
    try {
      ReadLibraryHeaderFrom(read, bytes);
      ADD_FAILURE() << "accepted";
    } catch (const ELibraryDamaged& e) {
      EXPECT_STREQ(e.what(), "Item 2 claims more room than the file holds.");
    }
    EXPECT_TRUE(read.Items.empty());
    // An edit of a library whose file was damaged so since it was read meets the same check
    // before it plans anything, and leaves the file as it found it.
    WriteBytes(lib->FilePath, bytes);
    // The library in memory is given the same claim as the file. Otherwise the append could be
    // refused for the mismatch between the two instead of for the slot size.
    lib->DataEnd = 12288 + 1024 + c.slotSize;
    lib->Items[1]->SlotSize = c.slotSize;
    EXPECT_THROW(AppendLibraryRecord(*lib, TestRecord(10, 3), ""), ELibraryDamaged);
    EXPECT_EQ(FileBytes(lib->FilePath), bytes) << "the file is untouched";
    EXPECT_EQ(lib->Items.size(), 2u);
  }
}

TEST_F(LibraryFileTest, EditsOfAFileThatNoLongerMatchesItsIndexLeaveItAlone)
{
  // Each damage is done after the library was built, so memory still holds the sound index. A
  // first slot of 992 no longer reaches the second item at 13,312, and a count of 1 disagrees with
  // the two items in memory.
  const struct
  {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
  } damages[] = {
      {"truncated inside the index", [](auto& f) { f.resize(1100); }},
      {"an inconsistent slot size", [](auto& f) { PutLong(f, 1039 + 4, 992); }},
      {"a changed item count", [](auto& f) { PutWord(f, 1037, 1); }},
  };
  const struct
  {
    const char* name;
    std::function<void(TAfxLibrary&)> edit;
  } edits[] = {
      {"append", [](TAfxLibrary& l) { AppendLibraryRecord(l, TestRecord(10, 5), ""); }},
      {"replace",
       [](TAfxLibrary& l) { ReplaceLibraryRecord(l, *l.Items[0], TestRecord(3000, 5), ""); }},
      {"insert", [](TAfxLibrary& l) { InsertLibraryRecord(l, 0, TestRecord(10, 5), ""); }},
      {"delete", [](TAfxLibrary& l) { DeleteLibraryRecord(l, 0); }},
      {"header", [](TAfxLibrary& l) { WriteLibraryHeader(l, false); }},
  };
  int round = 0;
  for (const auto& d : damages) {
    for (const auto& e : edits) {
      SCOPED_TRACE(std::string(d.name) + ", " + e.name);
      auto lib = NewLibrary("DMG" + std::to_string(round++) + ".LIB");
      AppendLibraryRecord(*lib, TestRecord(1000, 1), "A");
      AppendLibraryRecord(*lib, TestRecord(500, 2), "B");
      std::vector<uint8_t> bytes = FileBytes(lib->FilePath);
      d.damage(bytes);
      WriteBytes(lib->FilePath, bytes);
      EXPECT_THROW(e.edit(*lib), ELibraryDamaged);
      EXPECT_EQ(FileBytes(lib->FilePath), bytes) << "the file is untouched";
      ASSERT_EQ(lib->Items.size(), 2u) << "the library is untouched";
      EXPECT_EQ(lib->Items[0]->SlotSize, 1024);
    }
  }
}

TEST_F(LibraryFileTest, AnEditThatFillsTheDiskRaisesAndLeavesFileAndLibraryAsTheyWere)
{
  // The whole file is rewritten by every edit; at 8 KB the system refuses the 13 KB file.
  const struct
  {
    const char* name;
    std::function<void(TAfxLibrary&)> edit;
  } edits[] = {
      {"append", [](TAfxLibrary& l) { AppendLibraryRecord(l, TestRecord(10, 5), ""); }},
      {"replace",
       [](TAfxLibrary& l) { ReplaceLibraryRecord(l, *l.Items[0], TestRecord(3000, 5), ""); }},
      {"insert", [](TAfxLibrary& l) { InsertLibraryRecord(l, 0, TestRecord(10, 5), ""); }},
      {"delete", [](TAfxLibrary& l) { DeleteLibraryRecord(l, 0); }},
      {"header", [](TAfxLibrary& l) { WriteLibraryHeader(l, false); }},
  };
  // One library serves all five edits, which works just because a failed edit leaves it unchanged;
  // a partial change would show up in the edits after it.
  auto lib = NewLibrary("FULL.LIB");
  AppendLibraryRecord(*lib, TestRecord(1000, 1), "A");
  AppendLibraryRecord(*lib, TestRecord(500, 2), "B");
  const std::vector<uint8_t> before = FileBytes(lib->FilePath);
  for (const auto& e : edits) {
    SCOPED_TRACE(e.name);
    // The lambda answers with a string, and the exception is caught inside it; "written" would
    // mean that the limit did not stop the edit.
    const std::string answer = RunWithFileSizeLimit(8192, [&]() -> std::string {
      try {
        e.edit(*lib);
      } catch (const EStreamWriteError&) {
        const bool same = lib->Items.size() == 2 && lib->Items[0]->SlotSize == 1024 &&
                          lib->DataEnd == 12288 + 1024 + 544;
        return same ? "write error, library unchanged" : "write error, library changed";
      }
      return "written";
    });
    EXPECT_EQ(answer, "write error, library unchanged");
    EXPECT_TRUE(FileBytes(lib->FilePath) == before) << "byte for byte as it was";
    // A single entry, hidden files counted, shows that no temporary file is left behind by the
    // failed write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1u);
  }
}

TEST_F(LibraryFileTest, AMissingFileIsReportedAndNothingIsWritten)
{
  auto lib = NewLibrary("GONE.LIB");
  ASSERT_TRUE(QFile::remove(QString::fromStdString(lib->FilePath)));
  // An edit must not create the file it fails to find, or a library of one record would take the
  // place of the lost one.
  EXPECT_THROW(AppendLibraryRecord(*lib, TestRecord(10, 1), ""), EFileOpenError);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(lib->FilePath)));
  EXPECT_TRUE(lib->Items.empty());
}

TEST_F(LibraryFileTest, LongPathsAreKeptWhole)
{
  // Far beyond 79 characters: the library is read and changed at its own path.
  const QString deep = dir.filePath(QString(60, 'a') + "/" + QString(60, 'b'));
  ASSERT_TRUE(QDir().mkpath(deep));
  TAfxLibrary lib;
  lib.FilePath = (deep + "/LONG.LIB").toStdString();
  ASSERT_GT(lib.FilePath.size(), 140u);
  // true is passed where the file does not exist yet; the header writes to existing files above
  // pass false.
  WriteLibraryHeader(lib, true);
  AppendLibraryRecord(lib, TestRecord(10, 1), "X");
  EXPECT_EQ(Reread(lib)->Items.size(), 1u);
}

} // namespace
} // namespace tsx
