/*
 * Checks how the program's document writes its settings block, reads it back, upgrades the
 * previous version's form and refuses damaged input. DefaultBlock is the reference, and the damage
 * tests copy it and change or shorten it at known offsets. The result goes straight to
 * ReadSettings through a memory stream, or is wrapped by PreviousVersionFile, written to a
 * temporary folder and loaded as a whole document. TShellDocFixture registers the classes before
 * it creates a document, and collects the messages a failed load shows. The offsets follow the
 * layout of DefaultBlock, so the two must be changed together.
 */
#include "shell/document/tdocument.h"

#include "framework/document/test_objects.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tsx {

using Bytes = std::vector<uint8_t>;

namespace {

// The settings block with every default, current version, worked out by hand.
const Bytes DefaultBlock = {
    0x64, 0x00, // zoom 100
    0x0E, 0x00, // active layer 14
    // layer visible 0..17
    0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1,
    // layer colours 0..17 (offset 22)
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 0-3
    0xFF, 0, 0, 0,                                  // 4 red
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,             // 5-7
    0, 0xFF, 0, 0,                                  // 8 green
    0, 0, 0xFF, 0,                                  // 9 blue
    0, 0, 0, 0, 0, 0, 0, 0,                         // 10-11
    0xFF, 0xFF, 0xFF, 0,                            // 12 white
    0, 0, 0, 0,                                     // 13
    0, 0xFF, 0xFF, 0,                               // 14 cyan
    0, 0, 0, 0,                                     // 15
    0, 0xFF, 0, 0,                                  // 16 green
    0, 0, 0, 0,                                     // 17
    0xFF, 0xFF, 0xFF, 0,                            // paper (offset 94)
    0x80, 0x80, 0x80, 0,                            // background
    0xC0, 0xC0, 0xC0, 0,                            // grid
    0, 0, 0xFF, 0,                                  // page outline
    0xFF, 0, 0, 0,                                  // pin
    1, 1, 0, 1, 0, // origin, pads, pads only, pins, pins inside symbols (offset 114)
    0xFF, 0, 0, 0, // junction (offset 119)
    0, 1, 0, 0,    // pin numbers, circuit inside, PCB inside, origin inside (offset 123)
    0, 0,          // reserved (offset 127)
};
// The previous version's block stops just before the junction colour: 4 bytes of zoom and layer,
// 18 of visibility, 72 of layer colours, 20 of other colours and 5 switches make 119.
constexpr size_t ShortBlockSize = 119;
// 8 bytes of class, version and format, 12 for three empty strings, 4 of page size, 8 of margins
// and 3 flags make 35. A title, author or comment with text in it would move the block.
constexpr size_t BlockOffset = 35; // after the document's flag bytes

// Each colour takes four bytes: red, green, blue and a zero. Layer 4 starts at 22 + 16 = 38, and
// layer 17 at 90 ends where the paper colour begins.
constexpr size_t LayerColourAt(int layer)
{
  return 22 + 4 * size_t(layer);
}
// One byte per layer after the zoom and the active layer, so layer 15 is at offset 19.
constexpr size_t LayerVisibleAt(int layer)
{
  return 4 + size_t(layer);
}
constexpr size_t PaperAt = 94;

// A document record of the previous version, an empty page and the given short block.
Bytes PreviousVersionFile(const Bytes& shortBlock)
{
  // Numbers are stored low byte first, so E8 03 is 1000. The offsets noted in the page part hold
  // for a block of 119 bytes: 35 + 119 puts the page count at 154 and the page header at 160.
  Bytes b = {
      0x64, 0x00,                         // class 100
      0x95, 0x5D, 0x2D, 0x01,             // previous version
      0x01, 0x00,                         // format
      0xFF, 0,    0,    0,                // title
      0xFF, 0,    0,    0,                // author
      0xFF, 0,    0,    0,                // comments
      0xE8, 0x03, 0xE8, 0x03,             // page size 1000 x 1000
      0,    0,    0,    0,    0, 0, 0, 0, // margins
      0,    0,    1,                      // flag bytes
  };
  b.insert(b.end(), shortBlock.begin(), shortBlock.end());
  const Bytes page = {
      0x01, 0x00,             // page count (offset 154)
      0x1A, 0xFC, 0x01, 0x00, // page reference; no padding at 160
      0x1A, 0xFC,             // page header
      0xFF, 0,    0,    0,    // name
      0,    0,    0,    0,    // origin
      0,    0,                // object count
  };
  b.insert(b.end(), page.begin(), page.end());
  return b;
}

// Overwrites in place and does not insert, so the fields after the patch keep their offsets. The
// patch has to fit between at and the end of b.
void Patch(Bytes& b, size_t at, const Bytes& with)
{
  std::copy(with.begin(), with.end(), b.begin() + at);
}

struct TShellDocFixture
{
  QTemporaryDir dir;
  TMessageRecorder messages;
  std::unique_ptr<TDocument> doc;

  TShellDocFixture()
  {
    // The module and the shell's classes are set up before CreateNew, which decides the class of
    // the new document from what is registered. Without that the cast below would not find a
    // TDocument.
    InitDocumentModule();
    RegisterShellDocumentClasses();
    doc.reset(dynamic_cast<TDocument*>(TAfxDocument::CreateNew()));
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = {1000, 1000};
    doc->Margins = {};
  }
  ~TShellDocFixture()
  {
    // The document is destroyed first and the deferred releases are freed after it, so anything
    // its destruction put off is gone before the next test starts.
    doc.reset();
    FreeDeferredReleases();
  }
  std::string Path(const char* name) { return QDir(dir.path()).filePath(name).toStdString(); }
  // Ownership passes to the caller only when the loaded document is a TDocument. Otherwise d still
  // owns it and destroys it, and the result is null. Exceptions from loading go through to the
  // caller.
  std::unique_ptr<TDocument> Load(const std::string& path)
  {
    std::unique_ptr<TAfxDocument> d(TAfxDocument::LoadFromFile(path, {}));
    auto* t = dynamic_cast<TDocument*>(d.get());
    if (t) d.release();
    return std::unique_ptr<TDocument>(t);
  }
  // The file is closed when f goes out of scope, so the path returned can be loaded at once.
  std::string Write(const char* name, const Bytes& b)
  {
    const std::string path = Path(name);
    QFile f(QString::fromStdString(path));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(b.data()), qint64(b.size()));
    return path;
  }
};

// Gives the settings part alone, with no document header in front, so offsets into the result are
// offsets into the block.
Bytes WrittenBlock(TDocument& doc, int32_t version)
{
  TMemoryStream s;
  doc.WriteSettings(s, version);
  return s.Bytes();
}

} // namespace

TEST(ShellDocument, NewDocumentsAreOfTheProgramsClassWithDefaultSettings)
{
  TShellDocFixture f;
  ASSERT_NE(f.doc, nullptr);
  EXPECT_EQ(f.doc->Settings, TDocumentSettings{});
  EXPECT_FALSE(f.doc->NetsNeedOptimising);
  EXPECT_EQ(StreamClassIdOf(TDocument::StaticClass()), 100);
}

TEST(ShellDocument, DefaultBlockMatchesTheHandWorkedBytes)
{
  TShellDocFixture f;
  f.doc->Settings.ShowNets = 0; // not stored: must not show in the block
  const Bytes current = WrittenBlock(*f.doc, DocumentVersion);
  // The 119 bytes of the short form, 4 for the junction colour, 4 more switches and the 2 reserved
  // bytes.
  EXPECT_EQ(current.size(), 129u);
  EXPECT_EQ(current, DefaultBlock);
  // The older form has to be an exact prefix of the current one, not a different layout.
  const Bytes previous = WrittenBlock(*f.doc, PreviousDocumentVersion);
  EXPECT_EQ(previous, Bytes(DefaultBlock.begin(), DefaultBlock.begin() + ShortBlockSize));
}

TEST(ShellDocument, SavedFileStartsWithTheDocumentClassAndCarriesTheBlock)
{
  TShellDocFixture f;
  const std::string path = f.Path("new.zqz");
  f.doc->SaveToFile(path, "", true, 0, false);
  const Bytes file = ReadFileBytes(path);
  // Checked with ASSERT because the iterators and indexes below would run past the end of a
  // shorter file. The 2 extra bytes are the page count.
  ASSERT_GT(file.size(), BlockOffset + DefaultBlock.size() + 2);
  // Class 100, the current version and format 1, each low byte first. The version's first byte is
  // 0x96 here and 0x95 in PreviousVersionFile.
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 8),
            (Bytes{0x64, 0x00, 0x96, 0x5D, 0x2D, 0x01, 0x01, 0x00}));
  const auto block = file.begin() + BlockOffset;
  EXPECT_EQ(Bytes(block, block + ptrdiff_t(DefaultBlock.size())), DefaultBlock);
  // The page count follows the block.
  EXPECT_EQ(file[BlockOffset + DefaultBlock.size()], 1);
  EXPECT_EQ(file[BlockOffset + DefaultBlock.size() + 1], 0);
}

TEST(ShellDocument, RoundTripKeepsEveryStoredField)
{
  TShellDocFixture f;
  TDocumentSettings& s = f.doc->Settings;
  s.Zoom = 250;
  s.ActiveLayer = 17;
  for (int i = 0; i < LayerCount; ++i) {
    s.LayerVisible[size_t(i)] = uint8_t(i % 3 == 0);
    // Each layer gets a colour of its own, so a shifted or swapped layer would show. Layer 2, for
    // example, gets RGB(26, 253, 15).
    s.LayerColour[size_t(i)] = RGB(i * 13, 255 - i, i * 7 + 1);
  }
  // The loop has just set this to 1, as 15 divides by 3. Hidden is the value that the upgrade of
  // an older file would overturn, so it shows that no upgrade was run.
  s.LayerVisible[15] = 0; // a current file is never upgraded
  s.PaperColour = RGB(1, 2, 3);
  s.BackgroundColour = RGB(4, 5, 6);
  s.PinColour = RGB(7, 8, 9);
  s.GridColour = RGB(10, 11, 12);
  s.PageOutlineColour = RGB(13, 14, 15);
  s.ShowOrigin = 0;
  s.ShowPads = 0;
  s.ShowPadsOnly = 1;
  s.ShowPins = 0;
  s.ShowPinsInsideSymbols = 1;
  s.ShowPinNumbers = 1;
  s.ShowCircuitPinsInside = 0;
  s.ShowPcbPinsInside = 1;
  s.ShowOriginPinsInside = 1;
  s.JunctionColour = RGB(16, 17, 18);
  TDocumentSettings expected = s;
  // Not stored: they come back as their defaults.
  s.ShowNets = 0;
  // s refers to the document's own settings, while expected was copied before these lines. The
  // changes therefore reach the save but not the comparison.
  s.FurtherViewFlag1 = 1;
  s.FurtherViewFlag2 = 1;
  s.ScrollPosition = {5, 6};
  f.doc->NetsNeedOptimising = true;

  const std::string path = f.Path("round.zqz");
  f.doc->SaveToFile(path, "", true, 0, false);
  auto loaded = f.Load(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Settings, expected);
  EXPECT_FALSE(loaded->NetsNeedOptimising);
  EXPECT_TRUE(f.messages.messages.empty());
}

TEST(ShellDocument, PreviousVersionFileIsUpgraded)
{
  const TColor black = RGB(0, 0, 0), white = RGB(255, 255, 255), red = RGB(255, 0, 0),
               blue = RGB(0, 0, 255), cyan = RGB(0, 255, 255);
  // circuit is the colour expected for layer 15, graphic the one for layer 14. Black paper gives
  // white, blue and red. Failing that, a black layer 4 or 8, or a yellow layer 4 with layer 13
  // shown, gives black, white and black. The remaining cases give black, cyan and red.
  struct TCase
  {
    const char* what;
    std::function<void(Bytes&)> damage;
    TColor circuit, graphic, junction;
  } cases[] = {
      {"defaults", [](Bytes&) {}, black, cyan, red},
      {"black paper",
       [](Bytes& b) {
         Patch(b, PaperAt, {0, 0, 0, 0});
       },
       white, blue, red},
      {"black paper wins over black layer 4",
       [](Bytes& b) {
         // Both conditions hold here. The junction comes out red and not black, which shows that
         // the paper is looked at first.
         Patch(b, PaperAt, {0, 0, 0, 0});
         Patch(b, LayerColourAt(4), {0, 0, 0, 0});
       },
       white, blue, red},
      {"layer 4 black",
       [](Bytes& b) {
         Patch(b, LayerColourAt(4), {0, 0, 0, 0});
       },
       black, white, black},
      {"layer 8 black",
       [](Bytes& b) {
         Patch(b, LayerColourAt(8), {0, 0, 0, 0});
       },
       black, white, black},
      {"layer 13 shown and layer 4 yellow",
       [](Bytes& b) {
         // Yellow alone is not enough, as the next case shows: layer 13 is hidden in the default
         // block, and there the colours stay as in the first case.
         Patch(b, LayerVisibleAt(13), {1});
         Patch(b, LayerColourAt(4), {0xFF, 0xFF, 0, 0});
       },
       black, white, black},
      {"layer 4 yellow, layer 13 hidden",
       [](Bytes& b) {
         Patch(b, LayerColourAt(4), {0xFF, 0xFF, 0, 0});
       },
       black, cyan, red},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TShellDocFixture f;
    Bytes block(DefaultBlock.begin(), DefaultBlock.begin() + ShortBlockSize);
    // The default block already shows layer 15, so it is hidden here for the check below to prove
    // that the upgrade turns it on.
    Patch(block, LayerVisibleAt(15), {0});
    Patch(block, 0, {0xC8, 0x00}); // zoom 200
    c.damage(block);
    auto loaded = f.Load(f.Write("old.zqz", PreviousVersionFile(block)));
    ASSERT_NE(loaded, nullptr);
    const TDocumentSettings& s = loaded->Settings;
    EXPECT_EQ(s.LayerVisible[15], 1);
    EXPECT_EQ(s.LayerColour[15], c.circuit);
    EXPECT_EQ(s.LayerColour[14], c.graphic);
    EXPECT_EQ(s.JunctionColour, c.junction);
    EXPECT_EQ(s.Zoom, 200);
    // The fields the short form lacks keep their defaults.
    EXPECT_EQ(s.ShowCircuitPinsInside, 1);
    EXPECT_EQ(s.ShowPinNumbers, 0);
    EXPECT_EQ(loaded->FirstPage() != nullptr, true);
  }
}

TEST(ShellDocument, DamagedValuesAreClampedOrRefused)
{
  using Check = std::function<bool(const TDocumentSettings&)>;
  // Zoom is held within 25 to 400 and read as signed: FB FF is -5 and becomes 25, where an
  // unsigned reading would give 400. An active layer outside 0 to 17 is refused rather than
  // clamped. Switches turn any of the tested non-zero values into 1, colours drop their fourth
  // byte, and the reserved word has no effect.
  struct TCase
  {
    const char* what;
    size_t at;
    Bytes with;
    Check accepted; // empty: the block is refused
  } cases[] = {
      {"zoom 0", 0, {0, 0}, [](auto& s) { return s.Zoom == 25; }},
      {"zoom 24", 0, {24, 0}, [](auto& s) { return s.Zoom == 25; }},
      {"zoom 401", 0, {0x91, 0x01}, [](auto& s) { return s.Zoom == 400; }},
      {"zoom -5", 0, {0xFB, 0xFF}, [](auto& s) { return s.Zoom == 25; }},
      {"zoom 32767", 0, {0xFF, 0x7F}, [](auto& s) { return s.Zoom == 400; }},
      {"zoom 9999", 0, {0x0F, 0x27}, [](auto& s) { return s.Zoom == 400; }},
      {"active layer 17", 2, {17, 0}, [](auto& s) { return s.ActiveLayer == 17; }},
      {"active layer 0", 2, {0, 0}, [](auto& s) { return s.ActiveLayer == 0; }},
      {"active layer 18", 2, {18, 0}, {}},
      {"active layer -1", 2, {0xFF, 0xFF}, {}},
      {"layer visible 7", LayerVisibleAt(0), {7}, [](auto& s) { return s.LayerVisible[0] == 1; }},
      {"show pads only 255", 116, {0xFF}, [](auto& s) { return s.ShowPadsOnly == 1; }},
      {"show pins 7", 117, {7}, [](auto& s) { return s.ShowPins == 1; }},
      {"symbol origin inside 7", 126, {7}, [](auto& s) { return s.ShowOriginPinsInside == 1; }},
      {"pin numbers 2", 123, {2}, [](auto& s) { return s.ShowPinNumbers == 1; }},
      {"paper with a high byte",
       PaperAt,
       {0xFF, 0, 0, 0x80},
       [](auto& s) { return s.PaperColour == RGB(255, 0, 0); }},
      {"layer 17 colour none",
       LayerColourAt(17),
       {0xFF, 0xFF, 0xFF, 0xFF},
       [](auto& s) { return s.LayerColour[17] == RGB(255, 255, 255); }},
      {"junction with a high byte",
       119,
       {0, 0xFF, 0, 0x02},
       [](auto& s) { return s.JunctionColour == RGB(0, 255, 0); }},
      {"reserved word", 127, {0xEF, 0xBE}, [](auto& s) { return s == TDocumentSettings{}; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TShellDocFixture f;
    Bytes block = DefaultBlock;
    Patch(block, c.at, c.with);
    TMemoryStream s(block);
    if (!c.accepted) {
      // A value out of range raises a different exception from a block that ends too soon, which
      // gives EStreamReadError in the tests below.
      EXPECT_THROW(f.doc->ReadSettings(s, DocumentVersion), EAfxFileLoadFailed);
      continue;
    }
    f.doc->ReadSettings(s, DocumentVersion);
    // The block has to be used up to its last byte, reserved word included, because the page count
    // follows it directly in a file.
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_TRUE(c.accepted(f.doc->Settings));
  }
}

TEST(ShellDocument, ShortBlockIsAReadError)
{
  TShellDocFixture f;
  // 128 of the 129 bytes. The reserved word has no effect on the settings, but it still has to be
  // there in full.
  TMemoryStream s(Bytes(DefaultBlock.begin(), DefaultBlock.end() - 1));
  EXPECT_THROW(f.doc->ReadSettings(s, DocumentVersion), EStreamReadError);
}

TEST(ShellDocument, FileWithAnImpossibleActiveLayerIsNotLoaded)
{
  TShellDocFixture f;
  Bytes block(DefaultBlock.begin(), DefaultBlock.begin() + ShortBlockSize);
  // 0x40 is 64, well above the highest layer, 17.
  Patch(block, 2, {0x40, 0x00});
  const std::string path = f.Write("bad.zqz", PreviousVersionFile(block));
  // The fixture's own document may be in the list, so the count is compared before and after. A
  // refused document must not stay behind in it.
  const size_t documents = DocState().DocumentList.size();
  // The error raised while reading does not reach the caller as such: loading reports one message
  // and ends in EAbort.
  EXPECT_THROW(f.Load(path), EAbort);
  EXPECT_EQ(DocState().DocumentList.size(), documents);
  EXPECT_EQ(f.messages.messages, std::vector<std::string>{"Unable to load this file"});
  // The same bytes with a valid layer load: the refusal was the layer's.
  Patch(block, 2, {0x0D, 0x00});
  auto loaded = f.Load(f.Write("good.zqz", PreviousVersionFile(block)));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Settings.ActiveLayer, 13);
}

TEST(ShellDocument, ABlockCutShortIsAReadErrorThatChangesNothing)
{
  const struct
  {
    const char* what;
    int32_t version;
    // The lengths stop in different fields: 10 falls in the visibility bytes at 4 to 21, 50 in the
    // layer colours at 22 to 93, and 121 in the junction colour at 119 to 122. Most telling is
    // 119, a complete older block that must still fail when read as the current version.
    size_t length;
  } cases[] = {
      {"empty", DocumentVersion, 0},
      {"half the zoom", DocumentVersion, 1},
      {"half the active layer", DocumentVersion, 3},
      {"in the visibility", DocumentVersion, 10},
      {"in the layer colours", DocumentVersion, 50},
      {"in the paper colour", DocumentVersion, 96},
      {"before the switches", DocumentVersion, 114},
      {"the short form, read as current", DocumentVersion, ShortBlockSize},
      {"in the junction colour", DocumentVersion, 121},
      {"half the reserved word", DocumentVersion, 128},
      {"previous form, one byte short", PreviousDocumentVersion, ShortBlockSize - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TShellDocFixture f;
    // These two differ from the defaults in the block, 100 and 1. From two bytes on the zoom can
    // be read in full, so the old value survives only if nothing is stored until the whole block
    // has been read.
    f.doc->Settings.Zoom = 333;
    f.doc->Settings.ShowPins = 0;
    const TDocumentSettings before = f.doc->Settings;
    TMemoryStream s(Bytes(DefaultBlock.begin(), DefaultBlock.begin() + ptrdiff_t(c.length)));
    EXPECT_THROW(f.doc->ReadSettings(s, c.version), EStreamReadError);
    EXPECT_EQ(f.doc->Settings, before);
  }
}

TEST(ShellDocument, AFileWhoseBlockIsCutShortIsNotLoaded)
{
  TShellDocFixture f;
  Bytes file = PreviousVersionFile(Bytes(DefaultBlock.begin(), DefaultBlock.begin() + 60));
  // Cuts off the 18 bytes of page data that PreviousVersionFile added. The file then ends at 35 +
  // 60 = 95 bytes, in the middle of the layer colours.
  file.resize(BlockOffset + 60);
  const std::string path = f.Write("cut.zqz", file);
  EXPECT_THROW(f.Load(path), EAbort);
  EXPECT_EQ(f.messages.messages, std::vector<std::string>{"Unable to load this file"});
}

} // namespace tsx
