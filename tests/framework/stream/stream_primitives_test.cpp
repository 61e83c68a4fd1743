/*
 * Pins the byte layout of the stream primitives: numbers, points, rects, strings, padding and
 * pictures are compared with literal bytes or read back after writing. Padding depends on the
 * position in the stream, so filler bytes bring a writer to a chosen offset and the reader starts
 * from that same offset. A value written after the item under test shows whether the reader
 * stopped at the right byte. Short or damaged input has to raise the expected exception.
 */
#include "framework/stream/persistent.h"
#include "framework/stream/stream_picture.h"
#include "framework/stream/stream_primitives.h"

#include <gtest/gtest.h>

namespace tsx {

using Bytes = std::vector<uint8_t>;

// Writes after `offset` filler bytes and answers what the writer added.
template <class F> Bytes WrittenAt(int offset, F write)
{
  TMemoryStream s;
  for (int i = 0; i < offset; ++i)
    WriteStreamByte(s, 0xEE);
  write(s);
  return Bytes(s.Bytes().begin() + offset, s.Bytes().end());
}

TEST(StreamPrimitives, FixedWidthValuesAreLittleEndian)
{
  EXPECT_EQ(WrittenAt(0, [](TStream& s) { WriteStreamWord(s, 0x1234); }), (Bytes{0x34, 0x12}));
  EXPECT_EQ(WrittenAt(0, [](TStream& s) { WriteStreamLong(s, 0x012D5D96); }),
            (Bytes{0x96, 0x5D, 0x2D, 0x01}));
  EXPECT_EQ(WrittenAt(0, [](TStream& s) { WriteStreamByteAsWord(s, 0xAB); }), (Bytes{0xAB, 0x00}));
  // Each side is a signed 16-bit word, low byte first: 300 is 0x012C and -300 is 0xFED4.
  EXPECT_EQ(WrittenAt(0,
                      [](TStream& s) {
                        WriteStreamRect(s, {1, -1, 300, -300});
                      }),
            (Bytes{1, 0, 0xFF, 0xFF, 0x2C, 0x01, 0xD4, 0xFE}));
  TMemoryStream s(Bytes{0xFF, 0xFF, 0x00, 0x80});
  EXPECT_EQ(ReadStreamPoint(s), (TPoint{-1, -32768}));
}

TEST(StreamPrimitives, CoordinatesOutsideSixteenBitsAreClamped)
{
  // 40000 becomes 32767 and -40000 becomes -32768. Plain truncation would turn 40000 into -25536,
  // on the opposite side of the origin.
  EXPECT_EQ(WrittenAt(0,
                      [](TStream& s) {
                        WriteStreamPoint(s, {40000, -40000});
                      }),
            (Bytes{0xFF, 0x7F, 0x00, 0x80}));
}

TEST(StreamPrimitives, CompactStringsWithPadding)
{
  struct Case
  {
    int offset;
    std::string text;
    Bytes expected;
  };
  // The compact form is 0xFF, the length twice, then the text. In these cases text ending at
  // position 3 or 7 gets one zero byte and text ending at 4 or 8 gets none: "abcd" from offset 0
  // ends at 7, from offset 1 at 8.
  const Case cases[] = {
      {0, "", {0xFF, 0, 0, 0}},
      {1, "", {0xFF, 0, 0}},
      {0, "abcde", {0xFF, 5, 5, 'a', 'b', 'c', 'd', 'e'}},
      {0, "abcd", {0xFF, 4, 4, 'a', 'b', 'c', 'd', 0}},
      {1, "abcd", {0xFF, 4, 4, 'a', 'b', 'c', 'd'}},
      {3, "x", {0xFF, 1, 1, 'x', 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " text '" << c.text << "'");
    EXPECT_EQ(WrittenAt(c.offset, [&](TStream& s) { WriteCompactString(s, c.text); }), c.expected);
    // The filler is written again because the reader works out the padding from the position,
    // which the bytes returned by WrittenAt no longer show.
    TMemoryStream s;
    for (int i = 0; i < c.offset; ++i)
      WriteStreamByte(s, 0xEE);
    WriteCompactString(s, c.text);
    WriteStreamByte(s, 0x5A);
    s.SetPosition(c.offset);
    EXPECT_EQ(ReadCompactString(s, 255), c.text);
    EXPECT_EQ(ReadStreamByte(s), 0x5A) << "reader must skip the same padding";
  }
}

TEST(StreamPrimitives, CompactStringCutToCapacityStillSkipsWholeString)
{
  TMemoryStream s;
  WriteCompactString(s, "Resistor");
  WriteStreamWord(s, 0xBEEF);
  s.SetPosition(0);
  EXPECT_EQ(ReadCompactString(s, 3), "Res");
  EXPECT_EQ(ReadStreamWord(s), 0xBEEF);
}

// The old form has a fixed size of 256 bytes, a length byte and room for 255 characters. Its first
// byte here is 8, not 0xFF, which tells the two forms apart.
TEST(StreamPrimitives, OldStringFormIsReadWhenNoMarker)
{
  TMemoryStream s;
  WriteOldStreamString(s, "old text");
  EXPECT_EQ(s.Size(), 256);
  WriteStreamByte(s, 7);
  s.SetPosition(0);
  EXPECT_EQ(ReadCompactString(s, 255), "old text");
  EXPECT_EQ(ReadStreamByte(s), 7);
}

TEST(StreamPrimitives, OldStringOf255CharactersIsNotTakenForCompact)
{
  std::string text(255, 'q');
  // A length of 255 is the same byte as the compact marker. With this change the next two bytes
  // are 'q' and 'r', not the equal pair of lengths a compact string carries.
  text[1] = 'r';
  TMemoryStream s;
  WriteOldStreamString(s, text);
  s.SetPosition(0);
  EXPECT_EQ(ReadCompactString(s, 255), text);
  EXPECT_EQ(s.Position(), 256);
}

TEST(StreamPrimitives, LongPaddingCountsThePosition)
{
  // The padding is the position mod 4, not the distance to the next multiple of 4: position 1 gets
  // one byte and ends at 2, position 3 gets three and ends at 6.
  const int expected[] = {0, 1, 2, 3, 0};
  for (int pos = 0; pos <= 4; ++pos) {
    TMemoryStream s;
    for (int i = 0; i < pos; ++i)
      WriteStreamByte(s, 1);
    WriteLongPadding(s);
    EXPECT_EQ(s.Size() - pos, expected[pos]) << "at position " << pos;
    s.SetPosition(pos);
    SkipLongPadding(s);
    EXPECT_EQ(s.Position(), s.Size());
  }
}

TEST(StreamPrimitives, ShortReadsRaise)
{
  TMemoryStream s(Bytes{1, 2, 3});
  EXPECT_THROW(ReadStreamLong(s), EStreamReadError);
  TMemoryStream compact(Bytes{0xFF, 10, 10, 'a'});
  EXPECT_THROW(ReadCompactString(compact, 255), EStreamReadError);
  // The length byte says 3 and that text is there, but the old form needs its full 256 bytes, so
  // 100 are too few.
  TMemoryStream old(Bytes(100, 3));
  EXPECT_THROW(ReadOldStreamString(old, 255), EStreamReadError);
}

namespace {
// The size field of 58 is 14 bytes of file header, 40 of info header and 4 for the row: three
// colour bytes and one to fill it up.
Bytes SmallBitmap()
{
  // A 1x1 24-bit BMP: file header, info header, one padded pixel row.
  Bytes b = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40,   0, 0, 0, 1, 0,
             0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,    0, 0, 0, 0, 0,
             0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0xFF, 0, 0, 0};
  return b;
}
} // namespace

TEST(StreamPictures, BitmapRoundTripLeavesStreamAfterPadding)
{
  TAfxPicture pic{pkBitmap, SmallBitmap()};
  TMemoryStream s;
  WriteStreamByte(s, 0xEE); // odd start: padding follows the bytes
  WriteStreamPicture(s, pic);
  // kind word, size long, 58 bytes: ends at 65; long padding writes 65 mod 4 = 1 byte.
  EXPECT_EQ(s.Size(), 1 + 2 + 4 + 58 + 1);
  EXPECT_EQ(s.Bytes()[1], 0);
  EXPECT_EQ(s.Bytes()[3], 58);
  WriteStreamWord(s, 0x1234);
  // Reading starts at 1, where writing did, because the padding to skip is worked out from the
  // position in the stream.
  s.SetPosition(1);
  TAfxPicture back = ReadStreamPicture(s);
  EXPECT_EQ(back.kind, pkBitmap);
  EXPECT_EQ(back.bytes, pic.bytes);
  EXPECT_EQ(ReadStreamWord(s), 0x1234);
}

TEST(StreamPictures, UnreadableKindsAreNeverWrittenAndRefusedOnReading)
{
  TMemoryStream s;
  EXPECT_THROW(WriteStreamPicture(s, TAfxPicture{pkNone, SmallBitmap()}), ETsxError);
  EXPECT_THROW(WriteStreamPicture(s, TAfxPicture{pkMetafile, SmallBitmap()}), ETsxError);
  EXPECT_EQ(s.Size(), 0) << "nothing goes out for a refused picture";

  // Size and data are in order here, so the kind word alone causes the EAbort. The three streams
  // below have a known kind and fail with EAfxFileLoadFailed instead.
  TMemoryStream unknownKind(Bytes{0xFF, 0xFF, 4, 0, 0, 0, 1, 2, 3, 4});
  EXPECT_THROW(ReadStreamPicture(unknownKind), EAbort);
  // The size claims 0x7FFFFFFF bytes where two follow. It has to count as a failed load, not as a
  // short read.
  TMemoryStream sizeTooLarge(Bytes{0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'B', 'M'});
  EXPECT_THROW(ReadStreamPicture(sizeTooLarge), EAfxFileLoadFailed);
  TMemoryStream negativeSize(Bytes{0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_THROW(ReadStreamPicture(negativeSize), EAfxFileLoadFailed);
  TMemoryStream notABitmap(Bytes{0, 0, 4, 0, 0, 0, 'X', 'Y', 'Z', 'W'});
  EXPECT_THROW(ReadStreamPicture(notABitmap), EAfxFileLoadFailed);
}

} // namespace tsx
