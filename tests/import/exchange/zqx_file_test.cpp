// Exchange files: the scrambled byte form worked out by hand, read-write-read identity, and
// damaged or invalid files refused with the silent abort.
#include "import/exchange/exchange_block_kinds.h"
#include "import/exchange/scrambled_bytes.h"
#include "import/exchange/zqx_file.h"
#include "platform/byte_stream.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace tsx {
namespace {

constexpr uint8_t K = ExchangeFileKey;

// Each call saves into a new stream, so an index into the result is also the stream position that
// the byte's key was taken from.
std::vector<uint8_t> Saved(const TZQXFile& f)
{
  TMemoryStream s;
  f.SaveToStream(s);
  return s.Bytes();
}

// True for EAbort alone: an exception of another type passes through and fails the test. The file
// is taken by reference so that a caller can look at what was loaded before the abort.
bool LoadAborts(TZQXFile& f, const std::vector<uint8_t>& bytes)
{
  TMemoryStream s(bytes);
  try {
    f.LoadFromStream(s);
  } catch (const EAbort&) {
    return true;
  }
  return false;
}

// One block of kind 1, no texts, no links, flags for a circuit diagram and a PCB layout. Each
// byte is the plain byte XOR (position mod 255) XOR K, but the flags at position 8.
const std::vector<uint8_t> OneBlockFile = {
    uint8_t(0 ^ 0 ^ K),  // format byte
    uint8_t(0 ^ 1 ^ K),  // spare text: length 0
    uint8_t(0 ^ 2 ^ K),  // creation time
    uint8_t(0 ^ 3 ^ K),  // source name
    uint8_t(0 ^ 4 ^ K),  // board title
    uint8_t(0 ^ 5 ^ K),  // heading
    uint8_t(0 ^ 6 ^ K),  // author
    uint8_t(0 ^ 7 ^ K),  // layout 0
    0x18,                // flags, stored plain
    uint8_t(9 ^ 9 ^ K),  // supply voltage 9
    uint8_t(1 ^ 10 ^ K), // one block
    uint8_t(1 ^ 11 ^ K), //   of kind 1
    uint8_t(0 ^ 12 ^ K), //   with no texts
    uint8_t(0 ^ 13 ^ K), // no links
};

TEST(ZqxFileTest, AOneBlockFileIsFourteenBytesWithOnlyTheFlagsUnscrambled)
{
  TZQXFile f;
  // The supply voltage is not set here, so the 9 expected at position 9 is also a check of the
  // default.
  f.Flags = ZqxBuildCircuitDiagram | ZqxBuildPcbLayout;
  f.AddBlock()->Kind = 1;
  EXPECT_EQ(Saved(f), OneBlockFile);

  // Reading starts from the hand-made bytes and not from the saved ones, so a mistake made alike
  // by the writer and the reader cannot cancel out.
  TZQXFile back;
  TMemoryStream s(OneBlockFile);
  back.LoadFromStream(s);
  EXPECT_EQ(back.Flags, 0x18);
  EXPECT_EQ(back.SupplyVoltage, 9);
  ASSERT_EQ(back.BlockCount(), 1);
  EXPECT_EQ(back.Block(0)->Kind, 1);
  EXPECT_EQ(back.Block(0)->TextCount, 0);
  EXPECT_EQ(back.Block(0)->Owner, &back);
  EXPECT_EQ(back.LinkCount(), 0);
}

TEST(ZqxFileTest, TheKeyOfAByteDependsOnItsPositionModulo255)
{
  TMemoryStream s;
  // 520 bytes take the position past two wraps of the key, at 255 and at 510. Position 519 is 9
  // past the second one, hence the 9 in the last case.
  for (int i = 0; i < 520; ++i)
    WriteScrambledByte(s, 0x41);
  const std::vector<uint8_t>& b = s.Bytes();
  const struct
  {
    int position;
    uint8_t stored;
  } cases[] = {
      {0, uint8_t(0x41 ^ K)},       {1, uint8_t(0x41 ^ 1 ^ K)}, {254, uint8_t(0x41 ^ 254 ^ K)},
      {255, uint8_t(0x41 ^ K)}, // 255 mod 255 is 0
      {256, uint8_t(0x41 ^ 1 ^ K)}, {510, uint8_t(0x41 ^ K)},   {519, uint8_t(0x41 ^ 9 ^ K)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(b[size_t(c.position)], c.stored);
  }
  EXPECT_NE(b[0], b[1]) << "equal plain bytes are stored differently at different places";
  // The key comes from the stream position, so the reader has to start where the writer did; from
  // any other start the bytes would be unscrambled with the wrong keys.
  s.SetPosition(0);
  for (int i = 0; i < 520; ++i)
    ASSERT_EQ(ReadScrambledByte(s), 0x41) << i;
}

TEST(ZqxFileTest, TextsAreALengthByteThenTheirCharactersEachScrambledAtItsPosition)
{
  TMemoryStream s;
  // One byte goes first so that the text does not start at position 0, where the position adds
  // nothing to the key. The length 2 then lies at position 1 and the characters at 2 and 3.
  WriteScrambledByte(s, 0x00); // position 0
  WriteScrambledText(s, "Ab");
  EXPECT_EQ(s.Bytes(), (std::vector<uint8_t>{uint8_t(K), uint8_t(2 ^ 1 ^ K), uint8_t('A' ^ 2 ^ K),
                                             uint8_t('b' ^ 3 ^ K)}));
  // The length has one byte, so 255 is the longest text it can state. Of the 300 characters the
  // first 255 are kept, and with the length byte that makes 256 bytes.
  TMemoryStream longer;
  WriteScrambledText(longer, std::string(300, 'z'));
  EXPECT_EQ(longer.Size(), 256) << "a text is written with at most 255 characters";
  longer.SetPosition(0);
  EXPECT_EQ(ReadScrambledText(longer), std::string(255, 'z'));
}

// A design with every field set: three blocks (one of ten texts, one of a full-length text),
// four links.
void FillDesign(TZQXFile& f)
{
  f.SpareText = "spare";
  f.CreationTime = "27/12/2026 05:40";
  f.SourceName = "Night light";
  f.BoardTitle = "NIGHT LIGHT";
  f.Heading = "A light that comes on in the dark";
  f.Author = "J. Smith \xE9l\xE8ve"; // Windows-1252 bytes pass as they are
  f.Layout = 1;
  f.Flags = 0x1F;
  f.SupplyVoltage = 12;
  TZQXBlock* power = f.AddBlock();
  power->Kind = 1;
  TZQXBlock* sensor = f.AddBlock();
  sensor->Kind = 5;
  // The count is a field of its own and is set beside the texts; ten is the most a block may have.
  sensor->TextCount = TZQXBlock::MaxTexts;
  for (int i = 0; i < TZQXBlock::MaxTexts; ++i)
    sensor->Texts[size_t(i)] = std::to_string(i) + "k";
  TZQXBlock* led = f.AddBlock();
  led->Kind = 48;
  led->TextCount = 1;
  led->Texts[0] = std::string(255, 'R');
  // The links cover the edges: pin 32, whose index of 31 is the last with a position in a block,
  // and a link from a block to itself. Tests below spoil links 0 and 2 by index, so their order
  // matters.
  const struct
  {
    TZQXBlock* from;
    int fromPin;
    TZQXBlock* to;
    int toPin;
  } links[] = {{power, 1, sensor, 2}, {sensor, 3, led, 1}, {power, 2, led, 32}, {led, 4, led, 5}};
  for (const auto& l : links) {
    TZQXLink* link = f.AddLink();
    link->FromBlock = l.from;
    link->FromPin = int16_t(l.fromPin);
    link->ToBlock = l.to;
    link->ToPin = int16_t(l.toPin);
  }
}

TEST(ZqxFileTest, WhatIsWrittenReadsBackFieldForFieldAndWritesTheSameBytes)
{
  TZQXFile f;
  FillDesign(f);
  // These bytes serve twice: as the input of the second file and, at the end, as the measure for
  // what that file writes.
  const std::vector<uint8_t> bytes = Saved(f);
  TZQXFile back;
  TMemoryStream s(bytes);
  back.LoadFromStream(s);
  EXPECT_EQ(s.Position(), s.Size()) << "the whole file was read";

  EXPECT_EQ(back.SpareText, f.SpareText);
  EXPECT_EQ(back.CreationTime, f.CreationTime);
  EXPECT_EQ(back.SourceName, f.SourceName);
  EXPECT_EQ(back.BoardTitle, f.BoardTitle);
  EXPECT_EQ(back.Heading, f.Heading);
  EXPECT_EQ(back.Author, f.Author);
  EXPECT_EQ(back.Layout, 1);
  EXPECT_EQ(back.Flags, 0x1F);
  EXPECT_EQ(back.SupplyVoltage, 12);
  ASSERT_EQ(back.BlockCount(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(back.Block(i)->Kind, f.Block(i)->Kind);
    EXPECT_EQ(back.Block(i)->TextCount, f.Block(i)->TextCount);
    // The whole of Texts is compared, so the slots past TextCount must agree as well.
    EXPECT_EQ(back.Block(i)->Texts, f.Block(i)->Texts);
  }
  ASSERT_EQ(back.LinkCount(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TZQXLink* a = f.Link(i);
    const TZQXLink* b = back.Link(i);
    // The two files own different block objects, so the pointers in their links can't be equal.
    // The index of the block within its own file is what has to match.
    EXPECT_EQ(back.IndexOfBlock(b->FromBlock), f.IndexOfBlock(a->FromBlock));
    EXPECT_EQ(b->FromPin, a->FromPin);
    EXPECT_EQ(back.IndexOfBlock(b->ToBlock), f.IndexOfBlock(a->ToBlock));
    EXPECT_EQ(b->ToPin, a->ToPin);
    EXPECT_EQ(b->Owner, &back);
  }
  // Saving the loaded file again would also show a difference in something that the comparisons
  // above do not look at.
  EXPECT_EQ(Saved(back), bytes);
}

TEST(ZqxFileTest, AFileCutOffAtAnyByteIsInvalid)
{
  TZQXFile f;
  FillDesign(f);
  const std::vector<uint8_t> bytes = Saved(f);
  // The lengths run from an empty file to one that lacks just its last byte, the pin of the last
  // link. A new file object is used for each length, so nothing read in an earlier round can hide
  // a failure.
  for (size_t n = 0; n < bytes.size(); ++n) {
    SCOPED_TRACE(n);
    TZQXFile back;
    ASSERT_TRUE(
        LoadAborts(back, std::vector<uint8_t>(bytes.begin(), bytes.begin() + ptrdiff_t(n))));
  }
  TZQXFile whole;
  std::vector<uint8_t> longer = bytes;
  longer.insert(longer.end(), 100, 0xEE);
  EXPECT_FALSE(LoadAborts(whole, longer)) << "bytes after the last link are not read";
}

// A file of three blocks and one link, whose block indexes are set to from and to.
std::vector<uint8_t> ThreeBlocksAndLink(uint8_t from, uint8_t to)
{
  // Three blocks make 2 the highest valid index and 3 the first one beyond the end.
  TZQXFile f;
  for (int i = 0; i < 3; ++i)
    f.AddBlock()->Kind = uint8_t(i + 1);
  TZQXLink* link = f.AddLink();
  link->FromBlock = f.Block(0);
  link->ToBlock = f.Block(1);
  link->FromPin = link->ToPin = 1;
  // A valid link is saved first and its indexes are overwritten in the bytes, because the writer
  // derives them from block pointers and refuses a link whose block is not in the file.
  std::vector<uint8_t> b = Saved(f);
  // The link is the last four bytes: from index, from pin, to index, to pin.
  const size_t at = b.size() - 4;
  // A patched byte has to be scrambled with the key of its own position, or the reader would see a
  // different index.
  b[at] = uint8_t(from ^ ExchangeByteKey(int64_t(at)));
  b[at + 2] = uint8_t(to ^ ExchangeByteKey(int64_t(at + 2)));
  return b;
}

TEST(ZqxFileTest, ALinkToABlockIndexAtOrBeyondTheBlockCountMakesTheFileInvalid)
{
  // Each end of the link is tried at 2 and at 3, so a check made on one end alone would be
  // noticed.
  const struct
  {
    uint8_t from, to;
    bool valid;
  } cases[] = {{0, 2, true}, {2, 0, true}, {3, 0, false}, {0, 3, false}, {255, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.from) << " -> " << int(c.to));
    TZQXFile f;
    EXPECT_EQ(LoadAborts(f, ThreeBlocksAndLink(c.from, c.to)), !c.valid);
    // Loading fills the object as it goes and an abort does not roll it back, so a caller must not
    // take a file that failed to load for an empty one.
    EXPECT_EQ(f.BlockCount(), 3) << "what was read before the link stays";
  }
}

TEST(ZqxFileTest, ABlockWithMoreThanTenTextsMakesTheFileInvalid)
{
  // The counts stand at the limit, just above it, and at the largest value the byte can hold.
  for (uint8_t count : {uint8_t(10), uint8_t(11), uint8_t(255)}) {
    SCOPED_TRACE(int(count));
    // The header of OneBlockFile, then one block of kind 2 with `count` empty texts, no links.
    std::vector<uint8_t> b(OneBlockFile.begin(), OneBlockFile.begin() + 11);
    // The size before the push is the position of the new byte, which gives its key. The bytes
    // must therefore be put in file order.
    auto put = [&](uint8_t v) { b.push_back(uint8_t(v ^ ExchangeByteKey(int64_t(b.size())))); };
    put(2);
    put(count);
    // As many texts follow as the count states, so a refusal comes from the count itself and not
    // from the data running out.
    for (int i = 0; i < count; ++i)
      put(0);
    put(0);
    TZQXFile f;
    EXPECT_EQ(LoadAborts(f, b), count > TZQXBlock::MaxTexts);
  }
}

TEST(ZqxFileTest, TheSupplyVoltageIsWrittenWithin5To15)
{
  // Values outside the range move to its nearer end, so 20 is written as 15 and 3 as 5, while both
  // limits pass unchanged.
  const struct
  {
    uint8_t set, written;
  } cases[] = {{20, 15}, {3, 5}, {0, 5}, {5, 5}, {15, 15}, {9, 9}, {255, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.set));
    TZQXFile f;
    f.SupplyVoltage = c.set;
    const std::vector<uint8_t> b = Saved(f);
    // The voltage is at position 9 because all six texts are empty: the format byte, six lengths,
    // the layout and the flags come before it. Longer texts would move it.
    EXPECT_EQ(b[9], uint8_t(c.written ^ 9 ^ K)) << "position 9 holds the voltage";
  }
}

TEST(ZqxFileTest, BlockKindsOutsideTheTableLoadAndHaveNoName)
{
  // Named kinds are taken from 1 up to 57, with a number just outside at either end. A kind
  // without a name gives an empty text and no exception.
  const struct
  {
    int kind;
    const char* name;
  } cases[] = {{0, ""},
               {1, "Input.Power"},
               {20, "Process.AND"},
               {48, "Output.LED.Red"},
               {55, "Layout.Spacer"},
               {57, "Input.LatchRemoteInverted"},
               {58, ""},
               {60, ""},
               {-1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(ExchangeBlockKindName(c.kind), c.name);
  }
  std::vector<uint8_t> b = OneBlockFile;
  // Position 11 holds the kind of the first block. The new value is scrambled with that position,
  // and the load must keep it as it is.
  b[11] = uint8_t(60 ^ 11 ^ K);
  TZQXFile f;
  ASSERT_FALSE(LoadAborts(f, b));
  EXPECT_EQ(f.Block(0)->Kind, 60);
}

TEST(ZqxFileTest, AFileThatCannotBeWrittenWhollyIsNotWrittenAtAll)
{
  const struct
  {
    const char* name;
    // Makes one change to a filled design that could otherwise be saved, so a refusal can be
    // traced to that change.
    std::function<void(TZQXFile&)> spoil;
  } cases[] = {
      {"a link to a removed block",
       [](TZQXFile& f) { std::unique_ptr<TZQXBlock> gone = f.RemoveBlock(f.Block(1)); }},
      {"a link without blocks", [](TZQXFile& f) { f.Link(0)->ToBlock = nullptr; }},
      {"a pin above 255", [](TZQXFile& f) { f.Link(2)->ToPin = 300; }},
      {"256 blocks",
       [](TZQXFile& f) {
         // The count is stored in one byte, where 256 would become 0.
         while (f.BlockCount() < 256)
           f.AddBlock();
       }},
      {"256 links",
       [](TZQXFile& f) {
         while (f.LinkCount() < 256) {
           TZQXLink* l = f.AddLink();
           // The added links are given a block at both ends; without one the save would be refused
           // for the missing blocks and the case would say nothing about the number of links.
           l->FromBlock = l->ToBlock = f.Block(0);
         }
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TZQXFile f;
    FillDesign(f);
    // In the first case the removed block is freed when the function returns, while links 0 and 1
    // still hold its address. The writer has to compare that address with the blocks of the file
    // before it follows it.
    c.spoil(f);
    TMemoryStream s;
    EXPECT_THROW(f.SaveToStream(s), EAbort);
    // An empty stream shows that the checks run before the first byte goes out, so a refused save
    // leaves no partial file behind.
    EXPECT_EQ(s.Size(), 0);
  }
}

TEST(ZqxFileTest, BlocksAndLinksBelongToTheFileWhileTheyAreInIt)
{
  TZQXFile f;
  TZQXBlock* second = f.AddBlock();
  // Inserting at 0 moves the block added before to index 1; the variables are named for the final
  // order, not for the order of the calls.
  TZQXBlock* first = f.InsertBlock(0);
  TZQXBlock* last = f.InsertBlock(99);
  EXPECT_EQ(f.Block(0), first);
  EXPECT_EQ(f.Block(1), second);
  EXPECT_EQ(f.Block(2), last) << "an index past the end appends";
  EXPECT_EQ(f.Block(3), nullptr);
  EXPECT_EQ(f.Block(-1), nullptr);
  EXPECT_EQ(second->Owner, &f);
  // Removing a block hands its ownership to the caller. It has to be held here, because the checks
  // below go on using the pointer to it.
  std::unique_ptr<TZQXBlock> taken = f.RemoveBlock(second);
  ASSERT_EQ(taken.get(), second);
  EXPECT_EQ(taken->Owner, nullptr);
  EXPECT_EQ(f.IndexOfBlock(second), -1);
  EXPECT_EQ(f.BlockCount(), 2);
  EXPECT_EQ(f.RemoveBlock(second), nullptr) << "a block of no file is not taken twice";

  TZQXLink* link = f.AddLink();
  EXPECT_EQ(link->Owner, &f);
  // The returned owner is a temporary, so the link is freed at the end of this statement and its
  // pointer must not be used afterwards.
  EXPECT_EQ(f.RemoveLink(link)->Owner, nullptr);
  EXPECT_EQ(f.LinkCount(), 0);
}

TEST(ZqxFileTest, ABlocksTextsAndPinsAreAnsweredOnlyWithinTheirRanges)
{
  TZQXBlock b;
  // The text is answered although TextCount was not raised: the range is that of the ten slots,
  // not of the texts in use.
  b.Texts[9] = "last";
  EXPECT_EQ(b.Text(9), "last");
  EXPECT_EQ(b.Text(10), "");
  EXPECT_EQ(b.Text(-1), "");
  // Positions exist for indexes 0 to 31. Setting one outside is ignored, and asking for one gives
  // the default point; index 0 is read to show that a refused write did not land there.
  b.SetPinPosition(31, {5, 6});
  b.SetPinPosition(32, {7, 8});
  b.SetPinPosition(-1, {7, 8});
  EXPECT_EQ(b.PinPosition(31), TPoint(5, 6));
  EXPECT_EQ(b.PinPosition(32), TPoint());
  EXPECT_EQ(b.PinPosition(0), TPoint());
  EXPECT_EQ(b.SymbolCount(), 0);
  EXPECT_EQ(b.Symbol(0), nullptr);
}

TEST(ZqxFileTest, LoadingAFileReadsItFromItsFirstByte)
{
  QTemporaryDir dir;
  const std::string path = dir.filePath("design.zqx").toStdString();
  TZQXFile f;
  FillDesign(f);
  std::vector<uint8_t> bytes = Saved(f);
  // The zeros after the last link stand for a file longer than its contents, which has to load all
  // the same.
  bytes.insert(bytes.end(), 4096, 0x00);
  {
    // The scope closes the file before it is loaded, so that all its bytes have been passed on to
    // the system by then.
    QFile out(QString::fromStdString(path));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  }
  TZQXFile back;
  back.LoadFromFile(path);
  EXPECT_EQ(back.SourceName, "Night light");
  EXPECT_EQ(back.LinkCount(), 4);

  TZQXFile missing;
  // A file that can't be opened and one with bad contents raise different exceptions, so a caller
  // can tell them apart.
  EXPECT_THROW(missing.LoadFromFile(dir.filePath("none.zqx").toStdString()), EFileOpenError);
  {
    QFile out(dir.filePath("short.zqx"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Five bytes hold the format byte and the lengths of the first four texts, so reading fails at
    // the length of the heading.
    out.write(reinterpret_cast<const char*>(OneBlockFile.data()), 5); // cut in the texts
  }
  TZQXFile cut;
  EXPECT_THROW(cut.LoadFromFile(dir.filePath("short.zqx").toStdString()), EAbort);
}

} // namespace
} // namespace tsx
