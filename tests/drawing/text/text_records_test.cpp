// The text record in its file and clipboard forms: bytes worked out by hand, round trips, and
// damaged records refused.
#include "drawing/text/text_test_support.h"

namespace tsx {
namespace {

// Pins down the stored layout of a text by comparing its bytes with arrays built by hand, and
// reads the same arrays back. SetSample fills the object whose values FontNameBlock, Tail and
// FileRecord spell out, so a change to one needs the matching change in the others. The file form
// starts with a class identifier and holds the text compactly; the clipboard form has no
// identifier and gives the text a fixed block. Both end with the same name block and tail.
void SetSample(TAfxTextObj& t)
{
  t.CreateText({10, 20, 30, 40}, "Hi");
  t.FontName = "Arial";
  t.FontSize = 10;
  t.FontStyle = fsBold | fsItalic;
  t.TextColour = 0x000000FF;
  t.FillColour = clNone;
  t.FillStyle = 2;
  t.Alignment = taTextRight;
}

TextBytes FontNameBlock()
{
  // Length 5, "Arial", then zeros to 32 bytes.
  TextBytes b = {5, 'A', 'r', 'i', 'a', 'l'};
  b.resize(32, 0);
  return b;
}

// These 13 bytes close both record forms. Numbers of more than one byte are stored low byte first,
// so the size 10 is 10, 0.
TextBytes Tail()
{
  return {
      10,   0,                // FontSize 10
      3,                      // bold and italic
      0,                      // reserved
      0xFF, 0,    0,    0,    // text colour red
      0xFF, 0xFF, 0xFF, 0xFF, // no fill
      2,                      // fill style
  };
}

// The identifier, bounds, layer word and text take 2 + 8 + 2 + 5 = 17 bytes, and one zero brings
// that to an even 18. With 32 bytes of name and 13 of tail the record is 63 long. A text of
// another length may need no padding.
TextBytes FileRecord()
{
  TextBytes b = {
      0x48, 0xF4,                         // class 62536
      10,   0,    20, 0,   30,  0, 40, 0, // bounds
      0x05, 0x80,                         // current form, layer 5 (the hook's text layer)
      0xFF, 2,    2,  'H', 'i',           // compact text
      0,                                  // word padding (position 17)
  };
  const TextBytes name = FontNameBlock(), tail = Tail();
  b.insert(b.end(), name.begin(), name.end());
  b.insert(b.end(), tail.begin(), tail.end());
  return b;
}

TEST(TextRecords, FileRecordIsLaidOutByteForByte)
{
  RegisterTextsForTest();
  TAfxTextObj t;
  SetSample(t);
  EXPECT_EQ(StoredText(t), FileRecord());
  EXPECT_EQ(FileRecord().size(), 63u);
}

TEST(TextRecords, FileRecordReadsBackWithAlignmentLeftAndNoLineCache)
{
  RegisterTextsForTest();
  auto back = LoadedText(FileRecord());
  EXPECT_EQ(back->Text, "Hi");
  EXPECT_EQ(back->FontName, "Arial");
  EXPECT_EQ(back->FontSize, 10);
  EXPECT_EQ(back->FontStyle, fsBold | fsItalic);
  EXPECT_EQ(back->TextColour, 0x000000FF);
  EXPECT_EQ(back->FillColour, clNone);
  EXPECT_EQ(back->FillStyle, 2);
  EXPECT_EQ(back->Layer, 5);
  EXPECT_EQ(back->Bounds, (TRect{10, 20, 30, 40}));
  // SetSample set the text to the right, so left here is the value of a new object and not one
  // from the record.
  EXPECT_EQ(back->Alignment, taTextLeft) << "the alignment is not stored";
  EXPECT_FALSE(back->Lines.has_value()) << "the cache is rebuilt on first need";
}

TEST(TextRecords, ReservedByteIsKeptUntilTheTextIsLaidOut)
{
  RegisterTextsForTest();
  TextBytes bytes = FileRecord();
  // The name block starts at 18 and ends at 50; the two size bytes and the style byte put the
  // reserved byte at 53.
  bytes[50 + 3] = 0x5A; // the reserved byte after the name block, size and style
  auto back = LoadedText(bytes);
  EXPECT_EQ(back->Reserved, 0x5A);
  EXPECT_EQ(StoredText(*back), bytes) << "stored and read back as it was";
  back->UpdateLineCache();
  EXPECT_EQ(back->Reserved, 0);
  ASSERT_TRUE(back->Lines.has_value());
  EXPECT_EQ(*back->Lines, std::vector<std::string>{"Hi"});
}

TEST(TextRecords, ClipboardRecordHoldsTheTextInAFixedBlock)
{
  RegisterTextsForTest();
  TAfxTextObj t;
  SetSample(t);
  TextBytes expected = {
      10, 0, 20, 0, 30, 0, 40, 0, // bounds
      5,  0,                      // layer word
      0,  0, 0,  0, 0,            // group member, locked, quarter turns, flips
  };
  // One length byte and room for 255 characters. The rest stays zero, so a short text takes as
  // much space as a long one.
  TextBytes text(256, 0);
  text[0] = 2;
  text[1] = 'H';
  text[2] = 'i';
  const TextBytes name = FontNameBlock(), tail = Tail();
  for (const TextBytes* part : std::initializer_list<const TextBytes*>{&text, &name, &tail})
    expected.insert(expected.end(), part->begin(), part->end());
  EXPECT_EQ(StoredText(t, true), expected);
  auto back = LoadedText(expected, true);
  EXPECT_EQ(back->Text, "Hi");
  EXPECT_EQ(back->FontStyle, fsBold | fsItalic);
}

TEST(TextRecords, LongTextsAndNamesRoundTripAtTheirCapacities)
{
  RegisterTextsForTest();
  TAfxTextObj t;
  SetSample(t);
  // 255 is the most a single length byte can count, and 31 is what the 32-byte name block holds
  // after its length byte.
  t.Text = std::string(255, 'x');
  t.FontName = std::string(31, 'N');
  for (bool copyForm : {false, true}) {
    SCOPED_TRACE(copyForm ? "clipboard" : "file");
    auto back = LoadedText(StoredText(t, copyForm), copyForm);
    EXPECT_EQ(back->Text, t.Text);
    EXPECT_EQ(back->FontName, t.FontName);
  }
}

TEST(TextRecords, ShortenedRecordsAreRefused)
{
  RegisterTextsForTest();
  const TextBytes full = FileRecord();
  // Starts at 2 because the reader is placed after the identifier. Each shorter prefix must throw,
  // including one that lacks just the final fill style byte.
  for (size_t n = 2; n < full.size(); ++n) {
    SCOPED_TRACE("cut at " + std::to_string(n));
    TMemoryStream s(TextBytes(full.begin(), full.begin() + long(n)));
    TObjectStreamingScope scope;
    s.SetPosition(2);
    TAfxTextObj back;
    EXPECT_THROW(back.Load(s), std::exception);
  }
}

TEST(TextRecords, ANewTextTakesTheDefaultStyleAndFill)
{
  RegisterTextsForTest();
  // The default style and the shape defaults are shared by the whole test program, so both are put
  // back at the end of the test.
  DefaultTextStyle() = {"Courier New", 14, fsUnderline, taTextLeft, 0x00123456};
  ShapeDefaults().BrushColour = 0x00ABCDEF;
  ShapeDefaults().BrushStyle = 4;
  TAfxTextObj t;
  t.CreateText({100, 200, 101, 201}, std::string(300, 'y'));
  EXPECT_EQ(t.FontName, "Courier New");
  EXPECT_EQ(t.FontSize, 14);
  EXPECT_EQ(t.FontStyle, fsUnderline);
  EXPECT_EQ(t.TextColour, 0x00123456);
  EXPECT_EQ(t.FillColour, 0x00ABCDEF);
  EXPECT_EQ(t.FillStyle, 4);
  EXPECT_EQ(t.Layer, 5);
  EXPECT_EQ(t.Text.size(), 255u) << "texts are cut to 255 characters";
  EXPECT_EQ(t.Bounds, (TRect{100, 200, 101, 201})) << "creating measures nothing";
  DefaultTextStyle() = TTextStyle{};
  ResetShapeDefaults();
}

} // namespace
} // namespace tsx
