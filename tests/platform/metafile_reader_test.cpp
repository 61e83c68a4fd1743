// The metafile reader's object table: freed slots are taken again lowest first, and a file is
// refused at the first record that breaks the limits its header announces; the loose size fields
// and padding that other programs write are accepted.
#include "platform/exceptions.h"
#include "platform/metafile.h"
#include "platform/metafile_reader.h"
#include "platform/metafile_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace tsx {
namespace {

// A plain (not placeable) metafile of the given records, its header fields filled in from them
// unless the test overrides them.
struct TWmfBuilder
{
  std::vector<std::vector<uint16_t>> records; // function, then parameters
  // Negative means not set, and the header then gets 0xFFFF. Zero is a real count, for a file that
  // makes no objects.
  int objectCount = -1;
  // Negative means the header announces the true largest record; a smaller value makes the header
  // contradict the records.
  int maxRecord = -1;
  int sizeFieldOff = 0;           // added to the true size in the header's size field
  std::vector<uint16_t> trailing; // words after the end record

  void Create() { records.push_back({wmfCreatePenIndirect, 0, 1, 0, 0, 0}); }
  void Select(uint16_t i) { records.push_back({wmfSelectObject, i}); }
  void Delete(uint16_t i) { records.push_back({wmfDeleteObject, i}); }

  // Lays out the header, the records, the end record and the trailing words. The records go first
  // into a separate body, because the header needs their total and largest size before it can be
  // written.
  std::vector<uint8_t> Bytes() const
  {
    std::vector<uint16_t> body;
    // The end record is three words long, so no metafile has a smaller maximum.
    uint32_t largest = 3;
    for (const auto& r : records) {
      // A record's size counts words and includes the two words of the size itself: the pen record
      // has 6 words here and announces 8.
      const uint32_t size = uint32_t(r.size() + 2);
      largest = std::max(largest, size);
      body.push_back(uint16_t(size));
      body.push_back(uint16_t(size >> 16));
      body.insert(body.end(), r.begin(), r.end());
    }
    body.insert(body.end(), {3, 0, wmfEOF});
    // Taken before the trailing words are added, so the size field doesn't count them. The sum is
    // done in int because the offset may be negative. One pen gives 9 + 8 + 3 = 20 words, and an
    // offset of -1 writes 19.
    const uint32_t total = uint32_t(int(WmfHeaderWords + body.size()) + sizeFieldOff);
    body.insert(body.end(), trailing.begin(), trailing.end());
    const uint32_t max = maxRecord >= 0 ? uint32_t(maxRecord) : largest;
    std::vector<uint16_t> words = {1,
                                   uint16_t(WmfHeaderWords),
                                   WmfVersion,
                                   uint16_t(total),
                                   uint16_t(total >> 16),
                                   uint16_t(objectCount >= 0 ? objectCount : 0xFFFF),
                                   uint16_t(max),
                                   uint16_t(max >> 16),
                                   0};
    words.insert(words.end(), body.begin(), body.end());
    std::vector<uint8_t> bytes;
    // The format stores words low byte first, whatever the byte order of the machine running the
    // test.
    for (uint16_t w : words) {
      bytes.push_back(uint8_t(w));
      bytes.push_back(uint8_t(w >> 8));
    }
    return bytes;
  }
};

TEST(MetafileReader, FreedSlotsAreTakenAgainLowestFirst)
{
  TWmfBuilder b;
  b.objectCount = 3;
  b.Create(); // 0
  b.Create(); // 1
  b.Create(); // 2
  // Slot 2 is freed before slot 0, so a table that reused the oldest freed slot would fill 2
  // first, and Select(0) would then name an empty slot.
  b.Delete(2);
  b.Delete(0);
  b.Create(); // takes 0, the lowest free slot
  b.Select(0);
  b.Create(); // takes 2
  b.Select(2);
  const TMetafileContents c = ReadMetafile(b.Bytes());
  // Five creations share three slots, so the count is of slots and not of creations. The nine
  // records leave out the end record.
  EXPECT_EQ(c.objectsUsed, 3);
  EXPECT_EQ(c.records.size(), 9u);
}

TEST(MetafileReader, RecordsBreakingTheAnnouncedLimitsAreRefused)
{
  const struct
  {
    const char* name;
    void (*build)(TWmfBuilder&);
  } cases[] = {
      {"more live objects than announced",
       [](TWmfBuilder& b) {
         // The announced table has slots 0 and 1, so the third pen has nowhere to go.
         b.objectCount = 2;
         b.Create();
         b.Create();
         b.Create();
       }},
      {"selecting a deleted object",
       [](TWmfBuilder& b) {
         b.objectCount = 2;
         b.Create();
         b.Delete(0);
         b.Select(0);
       }},
      {"a record larger than the largest announced",
       [](TWmfBuilder& b) {
         b.objectCount = 1;
         // The pen record is 8 words long, twice what the header allows.
         b.maxRecord = 4;
         b.Create();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TWmfBuilder b;
    c.build(b);
    EXPECT_THROW(ReadMetafile(b.Bytes()), ETsxError);
  }
}

TEST(MetafileReader, ObjectsDeletedAndCreatedAgainStayWithinTheAnnouncedTable)
{
  TWmfBuilder b;
  b.objectCount = 1;
  // Each round empties slot 0 before the next pen needs it. A reader that counted creations
  // against the announced table would refuse the second round.
  for (int i = 0; i < 100; ++i) {
    b.Create();
    b.Select(0);
    b.Delete(0);
  }
  EXPECT_EQ(ReadMetafile(b.Bytes()).objectsUsed, 1);
}

TEST(MetafileReader, SizeFieldsAndPaddingAsOtherProgramsWriteThemAreAccepted)
{
  const struct
  {
    const char* name;
    void (*build)(TWmfBuilder&);
  } cases[] = {
      {"one word after the end record", [](TWmfBuilder& b) { b.trailing = {0}; }},
      {"two words after the end record",
       [](TWmfBuilder& b) {
         b.trailing = {0, 0};
       }},
      {"size field a word short", [](TWmfBuilder& b) { b.sizeFieldOff = -1; }},
      {"size field counting the placeable header", [](TWmfBuilder& b) { b.sizeFieldOff = 11; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TWmfBuilder b;
    b.objectCount = 1;
    b.Create();
    b.Select(0);
    // Applied to a file whose true size is 9 + 8 + 4 + 3 = 24 words; the altered size fields say
    // 23, or 35 with the 11 words of a placeable header.
    c.build(b);
    TMetafileContents read;
    ASSERT_NO_THROW(read = ReadMetafile(b.Bytes()));
    // Asserted and not merely expected, since the lines below index both records.
    ASSERT_EQ(read.records.size(), 2u) << "the records up to the end record, nothing after it";
    EXPECT_EQ(read.records[0].function, wmfCreatePenIndirect);
    EXPECT_EQ(read.records[1].function, wmfSelectObject);
  }
}

TEST(MetafileReader, DamagedRecordsAreStillRefused)
{
  TWmfBuilder b;
  b.objectCount = 1;
  b.Create();
  std::vector<uint8_t> bytes = b.Bytes();
  bytes.resize(bytes.size() - 6); // the end record cut off
  EXPECT_THROW(ReadMetafile(bytes), ETsxError) << "no end record";
  bytes = b.Bytes();
  // Takes the three words of the end record and the last word of the pen, whose size field still
  // says 8 when only 7 are left.
  bytes.resize(bytes.size() - 8); // the pen record cut inside
  EXPECT_THROW(ReadMetafile(bytes), ETsxError) << "a record running past the bytes";
}

TEST(MetafileReader, APlaceableHeaderOfZeroUnitsPerInchReadsAsTheDefault)
{
  TWmfBuilder b;
  // The body creates nothing, so a table of no slots is enough.
  b.objectCount = 0;
  const std::vector<uint8_t> body = b.Bytes();
  for (int inch : {0, 1000, 1440}) {
    SCOPED_TRACE(inch);
    TMetafile m;
    m.Body = body;
    m.Width = 2880;
    m.Height = 1440;
    m.Inch = inch;
    const TMetafileContents c = ReadMetafile(m.SaveToBytes());
    EXPECT_TRUE(c.placeable);
    // Only zero is replaced by the default; other values come back as written.
    EXPECT_EQ(c.inch, inch == 0 ? WmfDefaultInch : inch);
    EXPECT_EQ(c.bounds, (TRect{0, 0, 2880, 1440}));
  }
}

} // namespace
} // namespace tsx
