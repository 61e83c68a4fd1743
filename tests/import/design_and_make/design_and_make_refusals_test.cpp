/*
 * Feeds the import exchange files that are broken at one chosen point, or sound, and checks what
 * is left afterwards: the messages shown, the open documents, the file on disk and the clipboards.
 * ThreeBlocks gives the sound file most tests start from; a test changes its own copy, scrambles
 * it to bytes, writes it to the fixture's folder and runs the import. The second argument of
 * ImportDesignAndMake tells a handed-over file, removed after a successful import, from one the
 * user chose, which stays. The last test takes the route without a window, where the result
 * carries the outcome instead of a message box.
 */
#include "design_and_make_fixture.h"

#include "framework/app/clipboard_objects.h"
#include "import/exchange/zqx_file.h"
#include "pcb/circuit/wire_obj.h"
#include "platform/byte_stream.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>

namespace tsx {
namespace {

using DesignAndMakeRefusals = DesignAndMakeFixture;

// Blocks 0, 1 and 2 joined in a chain: pin 1 of block 0 to pin 3 of block 1, then pin 4 of block 1
// to pin 3 of block 2. Flags 0x18 ask for both the circuit diagram and the PCB layout.
TPlainExchangeFile ThreeBlocks()
{
  TPlainExchangeFile f;
  f.flags = 0x18;
  f.blocks = {{1, {}}, {26, {}}, {48, {"330"}}};
  f.links = {{0, 1, 1, 3}, {1, 4, 2, 3}};
  return f;
}

TEST_F(DesignAndMakeRefusals, ABadFileIsRefusedWithItsMessageAndLeavesNothingBuilt)
{
  const std::vector<uint8_t> good = ScrambledBytes(ThreeBlocks());
  const struct
  {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;
    // A case that leaves this out gets a null pointer, which the loop below reads as
    // InvalidExchangeFile.
    const char* message;
  } cases[] = {
      {"a link to block 3 of three",
       [] {
         TPlainExchangeFile f = ThreeBlocks();
         // Three blocks have indexes 0 to 2, so 3 is the first one past the end. The bad link
         // comes last, after two good ones.
         f.links.push_back({0, 2, 3, 1});
         return ScrambledBytes(f);
       },
       InvalidExchangeFile},
      {"a link from block 255",
       [] {
         TPlainExchangeFile f = ThreeBlocks();
         // Here the bad index is on the from side and in the first link, so neither end of a link
         // may go unchecked.
         f.links.insert(f.links.begin(), {255, 1, 0, 1});
         return ScrambledBytes(f);
       },
       InvalidExchangeFile},
      {"the end in the middle of a link",
       [&] { return std::vector<uint8_t>(good.begin(), good.end() - 2); }},
      {"the end in the middle of a text",
       [] {
         TPlainExchangeFile f = ThreeBlocks();
         f.heading = "A heading";
         std::vector<uint8_t> b = ScrambledBytes(f);
         b.resize(10);
         return b;
       },
       InvalidExchangeFile},
      {"eleven texts in a block",
       [] {
         TPlainExchangeFile f = ThreeBlocks();
         f.blocks[1].texts.assign(11, "1");
         return ScrambledBytes(f);
       },
       InvalidExchangeFile},
      {"an empty file", [] { return std::vector<uint8_t>{}; }, InvalidExchangeFile},
      {"no blocks",
       [] {
         TPlainExchangeFile f;
         f.flags = 0x18;
         return ScrambledBytes(f);
       },
       EmptyExchangeCircuit},
      {"a kind without a library item",
       [] {
         TPlainExchangeFile f = ThreeBlocks();
         f.blocks[1].kind = 60;
         // Without links, the refusal can come only from the block's kind.
         f.links.clear();
         return ScrambledBytes(f);
       },
       MissingPartLibraryItems},
      {"a row too wide for the page",
       [] {
         TPlainExchangeFile f;
         f.flags = 0x18;
         // Twenty times more than two inches makes a row of over forty inches.
         f.blocks.assign(20, {53, {}}); // displays, over two inches each
         return ScrambledBytes(f);
       },
       DesignTooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already run SetUp once, so the pair starts with TearDown. Two SetUps
    // in a row would save the fixture's own message handler as the previous one, and the final
    // TearDown would then put that back instead of the original. SetUp also empties the recorded
    // messages, which the exact comparisons below rely on.
    TearDown();
    SetUp();
    const std::string path = folder.filePath("handed.zqx").toStdString();
    ASSERT_TRUE(WriteBytes(path, c.bytes()));
    EXPECT_FALSE(ImportDesignAndMake(path, true));
    // Comparing whole lists also fails on a second message, not just on a wrong one.
    EXPECT_EQ(messages, std::vector<std::string>{c.message ? c.message : InvalidExchangeFile});
    EXPECT_EQ(kinds, std::vector<TMessageKind>{mkError});
    EXPECT_EQ(Documents(), 0) << "no document is left behind";
    EXPECT_TRUE(Exists(path)) << "a handed-over file is kept when its import failed";
  }
}

TEST_F(DesignAndMakeRefusals, AMissingFileIsRefusedAsInvalid)
{
  EXPECT_FALSE(ImportDesignAndMake(folder.filePath("nowhere.zqx").toStdString(), true));
  EXPECT_EQ(messages, std::vector<std::string>{InvalidExchangeFile});
  EXPECT_EQ(Documents(), 0);
}

TEST_F(DesignAndMakeRefusals, AHandedOverFileGoesOnceItIsImportedUnderItsWholeName)
{
  // A name far beyond 79 characters: it must not be cut to name some other file.
  const std::string longName = std::string(120, 'n') + ".zqx";
  const std::string handed = Write(ThreeBlocks(), longName.c_str());
  // The first 79 characters of the full path, folder included, name a decoy. Its three bytes are
  // no exchange file, so an import that shortened the name would open or remove the wrong file.
  const std::string cut = handed.substr(0, 79);
  ASSERT_TRUE(WriteBytes(cut, {1, 2, 3}));
  const std::string chosen = Write(ThreeBlocks(), "chosen.zqx");
  ASSERT_TRUE(ImportDesignAndMake(handed, true));
  EXPECT_FALSE(Exists(handed));
  EXPECT_TRUE(Exists(cut)) << "only the file named was removed";
  ASSERT_TRUE(ImportDesignAndMake(chosen, false));
  EXPECT_TRUE(Exists(chosen));
  // Nothing closes the first document between the two imports, so both are still open.
  EXPECT_EQ(Documents(), 2);
}

TEST_F(DesignAndMakeRefusals, TheFormatsOwnWriterMakesFilesTheImportReads)
{
  TZQXFile f;
  f.Flags = ZqxBuildPcbLayout;
  f.SourceName = "Written";
  for (uint8_t kind : {1, 26, 48}) {
    TZQXBlock* b = f.AddBlock();
    b->Kind = kind;
  }
  TZQXLink* link = f.AddLink();
  // Links hold the blocks themselves here; the writer turns them into indexes, so this one must
  // come out as {0, 1, 2, 3} in the comparison below.
  link->FromBlock = f.Block(0);
  link->FromPin = 1;
  link->ToBlock = f.Block(2);
  link->ToPin = 3;
  TMemoryStream s;
  f.SaveToStream(s);
  const std::string path = folder.filePath("written.zqx").toStdString();
  ASSERT_TRUE(WriteBytes(path, s.Bytes()));
  ASSERT_TRUE(ImportDesignAndMake(path, false));
  EXPECT_EQ(Imported()->DisplayTitle, "Untitled from Written");
  EXPECT_EQ(Objects<TAfxPolygonObj>(*Imported()).size(), 1u);
  // Members not set above must be written as empty texts, 0 and 9 for the bytes to match.
  EXPECT_EQ(s.Bytes(), ScrambledBytes({"",
                                       "",
                                       "Written",
                                       "",
                                       "",
                                       "",
                                       0,
                                       ZqxBuildPcbLayout,
                                       9,
                                       {{1, {}}, {26, {}}, {48, {}}},
                                       {{0, 1, 2, 3}}}))
      << "the writer's bytes are the hand-worked ones";
}

TEST_F(DesignAndMakeRefusals, AnImportLeavesBothClipboardsAsTheyWere)
{
  auto doc = std::unique_ptr<TAfxDocument>(TAfxDocument::CreateNew());
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  auto wire = CreateWireBetween({0, 0}, {500, 0});
  wire->RecalcBounds(nullptr, true, 0);
  // The page takes over the wire, so only the returned pointer can be used for the copy.
  TAfxDocumentObj* kept = doc->AddObjectToPage(doc->FirstPage(), std::move(wire));
  CopyObjectsToClipboard(AfxClipboard(), {kept});
  const std::vector<uint8_t> before = AfxClipboard().Stream.Bytes();
  const size_t objects = AfxClipboard().Objects.size();
  QGuiApplication::clipboard()->setText("the user's own text");

  ASSERT_TRUE(ImportDesignAndMake(Write(ThreeBlocks()), false));
  EXPECT_EQ(AfxClipboard().Stream.Bytes(), before) << "the program's clipboard holds its copy";
  EXPECT_EQ(AfxClipboard().Objects.size(), objects);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own text");
  doc.reset();
  // The program's clipboard outlives this test, so it is emptied for the ones that follow.
  AfxClipboard().ClearClipboardData();
}

TEST_F(DesignAndMakeRefusals, WithoutAWindowEachPartComesInADocumentOfItsOwn)
{
  const std::string path = Write(ThreeBlocks());
  TDesignAndMakeDocuments both = ImportDesignAndMakeDocuments(path);
  EXPECT_TRUE(both.Imported);
  EXPECT_EQ(both.Message, "");
  EXPECT_TRUE(messages.empty()) << "nothing on the screen";
  // Both flags are set, yet the parts come apart here, while the import with a window puts them in
  // one document.
  ASSERT_TRUE(both.Circuit && both.Layout);
  EXPECT_TRUE(both.Circuit->Views.empty() && both.Layout->Views.empty());
  for (TAfxSymbolObj* s : Objects<TAfxSymbolObj>(*both.Circuit))
    EXPECT_FALSE(IsPcbSymbol(*s)) << s->SymbolId;
  for (TAfxSymbolObj* s : Objects<TAfxSymbolObj>(*both.Layout))
    EXPECT_TRUE(IsPcbSymbol(*s)) << s->SymbolId;
  EXPECT_EQ(Objects<TBoardObj>(*both.Layout).size(), 1u);
  EXPECT_EQ(Objects<TAfxPolygonObj>(*both.Layout).size(), 2u);
  EXPECT_TRUE(Exists(path));

  TPlainExchangeFile bad = ThreeBlocks();
  // Index 3 is again one past the last block, this time on the from side.
  bad.links.push_back({3, 1, 0, 1});
  TDesignAndMakeDocuments refused = ImportDesignAndMakeDocuments(Write(bad, "bad.zqx"));
  EXPECT_FALSE(refused.Imported);
  EXPECT_EQ(refused.Message, InvalidExchangeFile);
  EXPECT_FALSE(refused.Circuit || refused.Layout);
  EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace tsx
