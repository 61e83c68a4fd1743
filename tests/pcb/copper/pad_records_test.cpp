// The pad, via and board outline records byte for byte as a document holds them, their clipboard
// records, and the damaged records that refuse the file.
#include "copper_records.h"

#include "framework/document/test_objects.h"

#include "framework/view/document_view.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_via.h"
#include "platform/exceptions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tsx {

namespace {

// Reading a record back needs the copper classes registered, and the expected bytes hold only for
// the built-in pad defaults, so both are set up before each test.
struct PadRecords : ::testing::Test
{
  void SetUp() override
  {
    RegisterCopperClassesOnce();
    ResetPcbDefaults();
  }
  // The via test points PlacementView at a view on its own stack; the reset clears that pointer
  // before another test can use it.
  void TearDown() override { ResetPcbDefaults(); }
};

// The default pad at (1000, 1000): 80 x 80 thou is 73 units, from 1000 - 36 to 964 + 73.
std::unique_ptr<TPCBPadObj> DefaultPad()
{
  auto pad = std::make_unique<TPCBPadObj>();
  pad->CreatePadAt({1000, 1000});
  return pad;
}

// Numbers are stored low byte first: 0xC4, 0x03 is 964. The damage tests below patch this record
// by offset: flags at 14, style at 16, width at 17, height at 19, hole at 21, has-hole at 23 and
// orientation at 24. A change to the layout must be carried into those offsets.
const Bytes DefaultPadRecord = {
    0xEA, 0x03, 0x01, 0x00, // reference: class 1002, first of its class; 4 needs no padding
    0xEA, 0x03,             // header
    0xC4, 0x03, 0xC4, 0x03, 0x0D, 0x04, 0x0D, 0x04, // bounds (964, 964, 1037, 1037)
    0x09, 0x80,                                     // flags: current form, layer 9
    0x00,                                           // style: round
    0x50, 0x00, 0x50, 0x00,                         // width 80, height 80
    0x28, 0x00,                                     // hole 40
    0x01,                                           // has a hole
    0x00,                                           // orientation 0
};

} // namespace

TEST_F(PadRecords, DefaultPadMatchesTheHandWorkedBytes)
{
  EXPECT_EQ(RecordBytes(*DefaultPad()), DefaultPadRecord);
}

TEST_F(PadRecords, TurnedSquashedPadOnTheComponentSideMatchesTheHandWorkedBytes)
{
  auto pad = std::make_unique<TPCBPadObj>();
  pad->CreatePadAt({0, 0});
  // Set before SetPadAttributes, which works out the bounds from the orientation as well as the
  // size. Set afterwards, the bounds would still describe an upright pad.
  pad->Orientation = 2;
  pad->SetPadAttributes(true, psSquashedPad, 60, 100, 30, false);
  pad->Layer = 8;
  pad->Locked = true;
  // Negative bounds are stored as 16-bit two's complement, so -45 is 0xFFD3. The flags word 0x8208
  // is bit 15 for the current form, bit 9 for locked and 8 for the layer.
  const Bytes expected = {
      0xEA, 0x03, 0x01, 0x00, 0xEA, 0x03,
      // 100 thou along x is 91 units, 60 along y is 55: (-45, -27, 46, 28) about (0, 0)
      0xD3, 0xFF, 0xE5, 0xFF, 0x2E, 0x00, 0x1C, 0x00, 0x08, 0x82, // flags: layer 8, locked
      0x02,                                                       // squashed
      0x3C, 0x00, 0x64, 0x00,                                     // width 60, height 100
      0x1E, 0x00,                                                 // hole 30
      0x00,                                                       // no hole
      0x02, // orientation 2: the height along x
  };
  EXPECT_EQ(RecordBytes(*pad), expected);
}

TEST_F(PadRecords, ViaMatchesTheHandWorkedBytesOnTheThroughLayer)
{
  TAfxDocumentView placement;
  // A plain pad would take layer 8 from this view, so a 9 in the record shows that the via ignores
  // the current layer.
  placement.CurrentLayer = 8;
  PcbDefaults().PlacementView = &placement;
  TViaObj via;
  via.CreatePadAt({0, 0});
  const Bytes expected = {
      0xF0, 0x03, 0x01, 0x00, 0xF0, 0x03,             // class 1008
      0xDC, 0xFF, 0xDC, 0xFF, 0x25, 0x00, 0x25, 0x00, // (-36, -36, 37, 37)
      0x09, 0x80,                                     // layer 9 although the view's is 8
      0x00, 0x50, 0x00, 0x50, 0x00, 0x28, 0x00, 0x01, 0x00,
  };
  EXPECT_EQ(RecordBytes(via), expected);
}

TEST_F(PadRecords, BoardOutlinesMatchTheHandWorkedBytes)
{
  auto board = CreateVazarAdiro({0, 0, 3600, 2880});
  const Bytes whole = {
      0xED, 0x03, 0x01, 0x00, 0xED, 0x03,             // class 1005
      0x00, 0x00, 0x00, 0x00, 0x10, 0x0E, 0x40, 0x0B, // (0, 0, 3600, 2880)
      0x12, 0x80,                                     // layer 18: every layer
      0x01, 0x01, 0x01, 0x01,                         // left, top, right, bottom
  };
  EXPECT_EQ(RecordBytes(*board), whole);

  board->LeftBorder = false;
  board->BottomBorder = false;
  board->QuarterTurns = 1;
  // Only the bytes listed below may differ from the first record. The turn makes the flags 0x8012
  // + 0x1000 = 0x9012, whose high byte is at 15; the left border is at 16 and the bottom border at
  // 19.
  Bytes turned = whole;
  turned[15] = 0x90; // a quarter turn in bits 12-13
  turned[16] = 0x00;
  turned[19] = 0x00;
  EXPECT_EQ(RecordBytes(*board), turned);
}

// The values are chosen away from the defaults, with a negative coordinate, no hole and a flip, so
// a field that was skipped or read in the wrong order would show up.
TEST_F(PadRecords, RecordsReadBackAsTheyWereWritten)
{
  auto pad = std::make_unique<TPCBPadObj>();
  pad->CreatePadAt({-500, 700});
  pad->Orientation = 3;
  pad->SetPadAttributes(true, psEdgeConnectorPad, 70, 150, 0, false);
  pad->FlipY = true;
  auto back = ReadRecord<TPCBPadObj>(RecordBytes(*pad));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Bounds, pad->Bounds) << "the loaded bounds are kept, not recomputed";
  EXPECT_EQ(back->Style, psEdgeConnectorPad);
  EXPECT_EQ(back->Width, 70);
  EXPECT_EQ(back->Height, 150);
  EXPECT_EQ(back->Hole, 0);
  EXPECT_FALSE(back->HasHole);
  EXPECT_EQ(back->Orientation, 3);
  EXPECT_TRUE(back->FlipY);

  TViaObj via;
  via.CreatePadAt({5, 5});
  // Read as the base class on purpose: the concrete class has to come from the class number in the
  // record, which the ClassType check then confirms.
  auto viaBack = ReadRecord<TAfxDocumentObj>(RecordBytes(via));
  ASSERT_TRUE(viaBack);
  EXPECT_EQ(&viaBack->ClassType(), &TViaObj::StaticClass());

  auto board = CreateVazarAdiro({-100, -200, 300, 400});
  board->TopBorder = false;
  auto boardBack = ReadRecord<TBoardObj>(RecordBytes(*board));
  ASSERT_TRUE(boardBack);
  EXPECT_EQ(boardBack->Bounds, (TRect{-100, -200, 300, 400}));
  EXPECT_EQ(boardBack->Layer, AllLayers);
  EXPECT_TRUE(boardBack->LeftBorder);
  EXPECT_FALSE(boardBack->TopBorder);
  EXPECT_TRUE(boardBack->RightBorder);
  EXPECT_TRUE(boardBack->BottomBorder);
}

// With bit 15 of the first word clear, the word holds just the layer, and the group, lock, turn
// and flip values follow as one byte each. The current form packs these into the word, so a reader
// that misjudged the bit would take the style from the wrong place.
TEST_F(PadRecords, OlderFlagsFormReadsTheLayerWordAndFiveBytes)
{
  Bytes old = {0xEA, 0x03, 0x01, 0x00, 0xEA, 0x03, 0xC4, 0x03, 0xC4,
               0x03, 0x0D, 0x04, 0x0D, 0x04, 0x04, 0x00, // layer word 4, bit 15 clear
               0x00, 0x01, 0x00, 0x01, 0x00, // group member, locked, turns, flip x, flip y
               0x01, 0x64, 0x00, 0x64, 0x00, 0x28, 0x00, 0x01, 0x00};
  auto pad = ReadRecord<TPCBPadObj>(old);
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->Layer, 4);
  EXPECT_TRUE(pad->Locked);
  EXPECT_TRUE(pad->FlipX);
  EXPECT_EQ(pad->Style, psSquarePad);
  EXPECT_EQ(pad->Width, 100);
}

// A clipboard record has no class reference or header and starts with the bounds. It writes the
// flags in the long form, a layer word with bit 15 clear and five bytes, so the pad's own fields
// start at offset 15.
TEST_F(PadRecords, ClipboardRecordsCarryTheSameFieldsAfterTheCopyRecord)
{
  auto pad = DefaultPad();
  const Bytes expected = {
      0xC4, 0x03, 0xC4, 0x03, 0x0D, 0x04, 0x0D, 0x04, // bounds
      0x09, 0x00,                                     // layer word
      0x00, 0x00, 0x00, 0x00, 0x00,                   // group member, locked, turns, flip x, flip y
      0x00, 0x50, 0x00, 0x50, 0x00, 0x28, 0x00, 0x01, 0x00,
  };
  EXPECT_EQ(CopyBytes(*pad), expected);
  // With no paste offset the pasted bounds can be compared directly with those of the copied pad.
  DocState().PasteOffset = {0, 0};
  auto pasted = ReadCopy<TPCBPadObj>(expected);
  EXPECT_EQ(pasted->Bounds, pad->Bounds);
  EXPECT_EQ(pasted->Hole, 40);

  auto board = CreateVazarAdiro({0, 0, 10, 10});
  board->RightBorder = false;
  // Eight bytes of bounds, the layer word 18, five zero flag bytes, then the left, top, right and
  // bottom borders, of which only the right one is off.
  const Bytes boardCopy = {0, 0, 0, 0, 10, 0, 10, 0, 18, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1};
  EXPECT_EQ(CopyBytes(*board), boardCopy);
  auto boardPasted = ReadCopy<TBoardObj>(boardCopy);
  EXPECT_FALSE(boardPasted->RightBorder);
  EXPECT_TRUE(boardPasted->BottomBorder);
}

// Each case spoils one thing in an otherwise good record, so a refusal can be put down to that
// field alone.
TEST_F(PadRecords, DamagedRecordsAreRefused)
{
  // Returns a copy of the default record with bytes overwritten from the given offset. It never
  // lengthens the record, so offset and bytes together must stay within its 25 bytes.
  const auto with = [](size_t at, std::initializer_list<uint8_t> bytes) {
    Bytes b = DefaultPadRecord;
    std::copy(bytes.begin(), bytes.end(), b.begin() + std::ptrdiff_t(at));
    return b;
  };
  Bytes via = DefaultPadRecord;
  // The class number appears twice, in the reference and in the header, and both must change for
  // the record to describe a via.
  via[0] = via[4] = 0xF0; // class 1008
  Bytes viaOffLayer = via;
  // Turns the flags word into 0x8004: still the current form, but on layer 4.
  viaOffLayer[14] = 0x04;
  Bytes shortRecord = DefaultPadRecord;
  // Drops the orientation, the last byte of the record.
  shortRecord.pop_back();
  // The number cases sit at or just past a limit: height 0x2711 is 10001 thou, one over ten
  // inches, width 0xFFFF reads as -1, hole 0xFFFB as -5, and layer 19 is one above the highest,
  // 18.
  const struct
  {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"style 5 names no shape", with(16, {0x05})},
      {"style 255", with(16, {0xFF})},
      {"orientation 4", with(24, {0x04})},
      {"negative width", with(17, {0xFF, 0xFF})},
      {"height beyond ten inches", with(19, {0x11, 0x27})},
      {"negative hole", with(21, {0xFB, 0xFF})},
      {"layer 19 in the current form", with(14, {0x13, 0x80})},
      {"via off the through layer", viaOffLayer},
      {"record cut short", shortRecord},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(ReadRecord<TAfxDocumentObj>(c.bytes), ETsxError);
  }
  // Shows that the via case above fails because of its layer and not because of the changed class
  // number.
  EXPECT_NO_THROW(ReadRecord<TAfxDocumentObj>(via)) << "the same via on layer 9 is accepted";
  EXPECT_NO_THROW(ReadRecord<TAfxDocumentObj>(with(19, {0x10, 0x27}))) << "exactly ten inches";
}

TEST_F(PadRecords, DamagedClipboardRecordIsRefused)
{
  Bytes copy = CopyBytes(*DefaultPad());
  // The style comes after 8 bytes of bounds, 2 of layer and 5 of flags.
  copy[15] = 7; // style 7
  EXPECT_THROW(ReadCopy<TPCBPadObj>(copy), ETsxError);
}

// Damages a pad inside a whole saved file. Here the caller gets a message and EAbort, where
// reading the bare record throws ETsxError.
TEST_F(PadRecords, DocumentWithADamagedPadIsRefusedWithAMessage)
{
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("board.zqz").toStdString();
  {
    TDocFixture f;
    auto pad = DefaultPad();
    f.doc->AddObjectToPage(&f.page(), std::move(pad));
    f.doc->SaveToFile(path, "", true, 0, false);
  }
  Bytes bytes = ReadFileBytes(path);
  // The style follows the pad's flags word 0x8009 in the file.
  const Bytes flags = {0x0D, 0x04, 0x09, 0x80, 0x00, 0x50};
  // The pattern takes in the bottom bound before the flags and the low byte of the width after the
  // style, which makes a chance match elsewhere in the file unlikely. Its fifth byte is the style,
  // hence at[4] below.
  const auto at = std::search(bytes.begin(), bytes.end(), flags.begin(), flags.end());
  // Must stop the test here, since writing through an end iterator is undefined.
  ASSERT_NE(at, bytes.end());
  at[4] = 9; // style 9
  {
    // The inner scope closes the file, and so flushes it, before the document is loaded from the
    // same path.
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  }
  TMessageRecorder messages;
  EXPECT_THROW(TAfxDocument::LoadFromFile(path, {}), EAbort);
  EXPECT_EQ(messages.messages, (std::vector<std::string>{"Unable to load this file"}));
}

} // namespace tsx
