// The primitive readers of circuit archive records, and how every read is bounded by the file.
#include "archive_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// Puts an archive reader over given bytes with a load table of its own, so a test can call one
// primitive reader without a circuit around it. The stream and table must be declared before ar,
// because members are initialised in declaration order and ar is built from both. Tests look at
// stream afterwards to see how far a read got.
struct TPrimitiveRead
{
  TMemoryStream stream;
  TCrocClipLoadTable table;
  TCrocClipArchive ar{stream, table, FindTestClass};
  explicit TPrimitiveRead(const std::vector<uint8_t>& bytes) : stream(bytes) {}
};

// Runs read and reports how it ended: None when it returns normally, else the kind carried by the
// EArchiveFailure it threw. Any other exception passes through and fails the test.
TArchiveFailureKind FailureOf(const std::function<void()>& read)
{
  try {
    read();
  } catch (const EArchiveFailure& e) {
    return e.Failure.ArchiveFailureKind;
  }
  return TArchiveFailureKind::None;
}

TEST(CrocClipPrimitivesTest, WordsAreLittleEndianAndSigned)
{
  // The two words start at offset 1, right after the single byte, so no alignment padding may be
  // assumed.
  TPrimitiveRead r(TArchiveBytes().Byte(0x7F).Word(0xFFFF).Word(0x1234).bytes);
  EXPECT_EQ(TCrocClipBaseObj::ReadByte(r.ar), 0x7F);
  EXPECT_EQ(TCrocClipBaseObj::ReadWord(r.ar), -1) << "a word is signed";
  EXPECT_EQ(TCrocClipBaseObj::ReadWord(r.ar), 0x1234);
}

TEST(CrocClipPrimitivesTest, ARectangleIsLeftTopRightBottomAndBoundsKeepIt)
{
  // 0xFFEC is -20 as a signed 16-bit word. The four values all differ, so a swapped pair of edges
  // would show.
  TPrimitiveRead r(TArchiveBytes().Word(10).Word(0xFFEC).Word(30).Word(40).bytes);
  TCrocClipBaseObj o;
  o.ReadBounds(r.ar);
  EXPECT_EQ(o.Bounds, TRect(10, -20, 30, 40));
}

TEST(CrocClipPrimitivesTest, CountedStringsKeepTheirFirst255CharactersAndPassOverTheRest)
{
  // Of these 300 characters 255 are kept and 45 are passed over.
  const std::string s300(300, 'x');
  const std::string s65535(65535, 'y');
  const struct
  {
    const char* name;
    TArchiveBytes bytes;
    std::string expected;
  } cases[] = {
      {"empty", TArchiveBytes().Byte(0), ""},
      {"short form", TArchiveBytes().Byte(3).Chars("10k"), "10k"},
      {"254 characters in the short form", TArchiveBytes().String(std::string(254, 'a')),
       std::string(254, 'a')},
      {"0xFF then a 16-bit length", TArchiveBytes().Byte(0xFF).Word(2).Chars("ab"), "ab"},
      {"300 characters", TArchiveBytes().String(s300), std::string(255, 'x')},
      {"a 16-bit length of 0xFFFF is 65535 characters", TArchiveBytes().String(s65535),
       std::string(255, 'y')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TArchiveBytes bytes = c.bytes;
    // This marker shows a string that was not fully consumed: stopping after 255 of the 300
    // characters would give two 'x' bytes here instead.
    bytes.Word(0xBEEF); // the next field
    TPrimitiveRead r(bytes.bytes);
    EXPECT_EQ(TCrocClipBaseObj::ReadString(r.ar), c.expected);
    EXPECT_EQ(TCrocClipBaseObj::ReadWord(r.ar), int16_t(0xBEEF))
        << "the stream is left just after the string's last character";
  }
}

TEST(CrocClipPrimitivesTest, ReadsAndSkipsPastTheEndOrBackwardsFailAsMalformedAndMoveNothing)
{
  using P = TCrocClipBaseObj;
  // Five bytes: a string length of 9 that the file cannot hold, then four bytes.
  const std::vector<uint8_t> bytes = {9, 1, 2, 3, 4};
  const struct
  {
    const char* name;
    std::function<void(TCrocClipArchive&)> read;
    // Transfers that succeeded before the failing one still count. The string's length byte is
    // taken, then 9 characters are refused with 4 left, so the position is 1.
    int64_t stopsAt; // where the failing transfer found the stream, and left it
  } cases[] = {
      {"word with one byte left",
       [](TCrocClipArchive& ar) {
         P::SkipBytes(ar, 4);
         P::ReadWord(ar);
       },
       4},
      {"rectangle: two words fit, the third does not",
       [](TCrocClipArchive& ar) { P::ReadRect(ar); }, 4},
      {"string longer than the file", [](TCrocClipArchive& ar) { P::ReadString(ar); }, 1},
      {"negative byte skip", [](TCrocClipArchive& ar) { P::SkipBytes(ar, -1); }, 0},
      {"negative word skip", [](TCrocClipArchive& ar) { P::SkipWords(ar, -2); }, 0},
      {"word skip past the end", [](TCrocClipArchive& ar) { P::SkipWords(ar, 0x7FFF); }, 0},
      {"byte skip one past the end", [](TCrocClipArchive& ar) { P::SkipBytes(ar, 6); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPrimitiveRead r(bytes);
    EXPECT_EQ(FailureOf([&] { c.read(r.ar); }), TArchiveFailureKind::Malformed);
    EXPECT_EQ(r.stream.Position(), c.stopsAt) << "the failing transfer consumed nothing";
  }
  // The accepted side of the limit: 5 of 5 bytes pass, while the table above has 6 refused.
  TPrimitiveRead exact(bytes);
  EXPECT_EQ(FailureOf([&] { P::SkipBytes(exact.ar, 5); }), TArchiveFailureKind::None)
      << "a skip to the very end is no damage";
  EXPECT_EQ(exact.ar.Remaining(), 0);
}

TEST(CrocClipPrimitivesTest, ACountNear2To31IsRefusedBeforeAnythingIsTakenFromTheFile)
{
  // The third count is one more than a signed 32-bit integer holds, so it is widened before the
  // shift and would turn negative if narrowed.
  const int64_t counts[] = {0x7FFFFFFF, 0x7FFFFFF0, int64_t(1) << 31, -0x7FFFFFFF};
  for (int64_t n : counts) {
    SCOPED_TRACE(n);
    // One reader serves all three calls, so the position check at the end covers each of them.
    TPrimitiveRead r(std::vector<uint8_t>(16, 0xAA));
    EXPECT_EQ(FailureOf([&] { r.ar.ReadChars(n, 255); }), TArchiveFailureKind::Malformed);
    EXPECT_EQ(FailureOf([&] { r.ar.Skip(n); }), TArchiveFailureKind::Malformed);
    // The buffer holds just 16 bytes, so the count must be refused before copying starts.
    std::vector<uint8_t> buffer(16);
    EXPECT_EQ(FailureOf([&] { r.ar.ReadRaw(buffer.data(), n); }), TArchiveFailureKind::Malformed);
    EXPECT_EQ(r.stream.Position(), 0) << "the count was checked before any byte was read";
  }
}

} // namespace
} // namespace tsx
