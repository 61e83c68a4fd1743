/*
 * Checks how documents are saved, read back, refused when damaged, summarised and inserted into
 * another document, and how page size and printable area follow the printer. The format is pinned
 * by EmptyDocument, a record worked out by hand that several tests patch or extend. Tests that
 * need files use TFileFixture, which gives a document with known values, a temporary directory and
 * a message recorder. They change f.doc, save it, then compare bytes or load a second document.
 * Load errors, printer source and wait cursor are program-wide settings, so tests that change them
 * put them back.
 */
#include "framework/app/wait_cursor.h"
#include "framework/document/test_objects.h"
#include "framework/print/printer_page.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tsx {

using Bytes = std::vector<uint8_t>;

namespace {

Bytes FileBytes(const std::string& path)
{
  return ReadFileBytes(path);
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failed open ends
// this helper but not the calling test. Truncate matters where a path is reused: in the
// damaged-file loop a short case would otherwise keep the tail of a longer one.
void WriteBytes(const std::string& path, const Bytes& b)
{
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The file is flushed and closed when f goes out of scope, so the caller can read the path as
  // soon as this returns.
  f.write(reinterpret_cast<const char*>(b.data()), qint64(b.size()));
}

// The record of a document with an empty page, worked out by hand.
const Bytes EmptyDocument = {
    0x19, 0xFC,                           // class 64537
    0x96, 0x5D, 0x2D, 0x01,               // version
    0x01, 0x00,                           // format
    0xFF, 0,    0,    0,                  // title (pos 8: 3 bytes, pad 1)
    0xFF, 0,    0,    0,                  // author
    0xFF, 0,    0,    0,                  // comments
    0xE8, 0x03, 0xD0, 0x07,               // page size 1000 x 2000
    10,   0,    20,   0,    30, 0, 40, 0, // margins
    1,    0,    1,                        // PageFitsPrinter, flag 2, flag 3
    0x01, 0x00,                           // page count (pos 35)
    0x1A, 0xFC, 0x01, 0x00,               // page reference: class 64538, index 1 (pos 37)
    0x00,                                 // long padding at 41
    0x1A, 0xFC,                           // page header
    0xFF, 0,    0,    0,                  // name (pos 44)
    0,    0,    0,    0,                  // origin
    0,    0,                              // object count
};

// The base builds doc first, so the constructor can give it the values that EmptyDocument spells
// out: 1000 is E8 03, 2000 is D0 07, and the flag bytes are 1, 0, 1. A value changed here must be
// changed in that array too. When dir is destroyed it removes its directory with the saved files.
struct TFileFixture : TDocFixture
{
  QTemporaryDir dir;
  TMessageRecorder messages;
  std::string Path(const char* name) { return QDir(dir.path()).filePath(name).toStdString(); }
  TFileFixture()
  {
    doc->PageSize = {1000, 2000};
    doc->Margins = {10, 20, 30, 40};
    doc->PageFitsPrinter = true;
    doc->DocumentFlag2 = 0;
    doc->DocumentFlag3 = 1;
  }
  // The tests delete the returned document themselves. A missing or refused file raises EAbort
  // instead of giving null.
  TAfxDocument* Load(const std::string& path, int32_t offset = 0)
  {
    TAfxDocument::TLoadOptions o;
    o.startOffset = offset;
    return TAfxDocument::LoadFromFile(path, o);
  }
};

} // namespace

// Compares with a fixed array because in a round trip the same mistake in writer and reader would
// cancel out. A successful save also clears Modified and takes the path as FileName.
TEST(DocumentFile, EmptyDocumentMatchesTheHandWorkedBytes)
{
  TFileFixture f;
  const std::string path = f.Path("empty.zqz");
  f.doc->SaveToFile(path, "", true, 0, false);
  EXPECT_EQ(FileBytes(path), EmptyDocument);
  EXPECT_FALSE(f.doc->Modified);
  EXPECT_EQ(f.doc->FileName, path);
}

TEST(DocumentFile, DocumentWithObjectsMatchesTheHandWorkedBytes)
{
  TFileFixture f;
  // Layer 15 gives the low byte 0F. The second object, on layer 4 with no option set, gives
  // 0x8004, so the top bit is there without options, and the remaining 0x2600 comes from the lock,
  // the flip and the two turns.
  auto* o = f.Add({10, 20, 30, 40}, 15);
  o->Locked = true;
  o->FlipX = true;
  o->QuarterTurns = 2;
  f.Add({-5, -6, 7, 8}, 4);
  const std::string path = f.Path("objects.zqz");
  f.doc->SaveToFile(path, "", true, 0, false);
  Bytes expected = EmptyDocument;
  // The two-byte count closes the 54-byte record: its low byte is at 52, and the objects follow
  // from 54.
  expected[expected.size() - 2] = 2; // object count
  // Indexes run per class: the page and the first object both have 1, the second object has 2. The
  // long padding here equals the position modulo 4: one byte at 41, two at 58, none at 76. It does
  // not fill up to a multiple of 4, which would take three bytes at 41. Any change of length
  // before these positions changes the padding.
  const Bytes objects = {
      0x1C, 0xFC, 0x01, 0x00,               // reference: class 64540, index 1 (pos 54)
      0x00, 0x00,                           // long padding at 58
      0x1C, 0xFC,                           // header
      10,   0,    20,   0,    30, 0, 40, 0, // bounds
      0x0F, 0xA6,                           // flags 0xA60F
      0x1C, 0xFC, 0x02, 0x00, // second reference, index 2 (pos 72); 76 needs no padding
      0x1C, 0xFC,             // header
      0xFB, 0xFF, 0xFA, 0xFF, 7,  0, 8,  0, // bounds (-5, -6, 7, 8)
      0x04, 0x80,                           // flags: layer 4
  };
  expected.insert(expected.end(), objects.begin(), objects.end());
  EXPECT_EQ(FileBytes(path), expected);
}

TEST(DocumentFile, RoundTripKeepsEveryField)
{
  TFileFixture f;
  f.doc->Title = "Amplifier";
  f.doc->Author = "R. Lee";
  // 255 is the length whose value equals the 0xFF byte that opens the strings in EmptyDocument, so
  // it sits on the edge of what a single length byte can say.
  f.doc->Comments = std::string(255, 'c');
  f.doc->DocumentFlag2 = 7;
  f.page().Name = "Board";
  f.page().Origin = {123, -45};
  auto* target = f.Add({0, 0, 10, 10}, 8);
  auto* link = f.Add<TTestLinkObj>({-100, -200, 300, 400}, 18);
  link->Target = target;
  link->FlipY = true;
  link->QuarterTurns = 3;
  link->GroupMember = true;
  const std::string path = f.Path("round.zqz");
  f.doc->SaveToFile(path, "", true, 0, false);

  TAfxDocument* back = f.Load(path);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Title, "Amplifier");
  EXPECT_EQ(back->Author, "R. Lee");
  EXPECT_EQ(back->Comments, std::string(255, 'c'));
  EXPECT_EQ(back->PageSize, (TPoint{1000, 2000}));
  EXPECT_EQ(back->Margins, (TRect{10, 20, 30, 40}));
  EXPECT_EQ(back->DocumentFlag2, 7);
  EXPECT_FALSE(back->Modified);
  EXPECT_EQ(DocState().LastLoadedDocument, back);
  ASSERT_NE(back->FirstPage(), nullptr);
  auto& page = *back->FirstPage();
  EXPECT_EQ(page.Name, "Board");
  EXPECT_EQ(page.Origin, (TPoint{123, -45}));
  ASSERT_EQ(page.Objects.size(), 2u);
  // The cast gives null if the object came back as the plain class, so it checks that the class
  // was restored as well as the fields.
  auto* l = dynamic_cast<TTestLinkObj*>(page.Objects[1].get());
  ASSERT_NE(l, nullptr);
  // The link must lead to the first object of the loaded page, not to target, which still belongs
  // to f.doc.
  EXPECT_EQ(l->Target, page.Objects[0].get());
  EXPECT_EQ(l->Bounds, (TRect{-100, -200, 300, 400}));
  EXPECT_EQ(l->Layer, 18);
  EXPECT_TRUE(l->FlipY && l->GroupMember);
  EXPECT_EQ(l->QuarterTurns, 3);
  EXPECT_EQ(l->Document, back);
  EXPECT_EQ(l->Page, &page);
  // Writing what was read gives the same bytes.
  const std::string again = f.Path("again.zqz");
  // Comparing whole files also covers stored values that have no check above, such as the bounds
  // and layer of the link's target.
  back->SaveToFile(again, "", true, 0, false);
  EXPECT_EQ(FileBytes(again), FileBytes(path));
  delete back;
}

// The version is stored low byte first, so 0x95 in place of 0x96 at position 2 lowers it by one.
// In these old-form bytes the flags word holds the layer with its top bit clear, and the options
// follow in five bytes of their own.
TEST(DocumentFile, OldFlagsFormAndPreviousVersionAreRead)
{
  TFileFixture f;
  Bytes b = EmptyDocument;
  b[2] = 0x95; // previous version
  b[b.size() - 2] = 1;
  const Bytes obj = {
      0x1C, 0xFC, 0x01, 0x00, 0x00, 0x00, 0x1C, 0xFC, 1,
      0,    2,    0,    3,    0,    4,    0,    0x03, 0x00, // old form: layer 3
      1,    0,    2,    1,    0}; // group member, not locked, two turns, flip x, not flip y
  b.insert(b.end(), obj.begin(), obj.end());
  const std::string path = f.Path("old.zqz");
  WriteBytes(path, b);
  TAfxDocument* d = f.Load(path);
  ASSERT_NE(d, nullptr);
  auto& o = *d->FirstPage()->Objects.at(0);
  EXPECT_EQ(o.Layer, 3);
  EXPECT_TRUE(o.GroupMember);
  EXPECT_FALSE(o.Locked);
  EXPECT_EQ(o.QuarterTurns, 2);
  EXPECT_TRUE(o.FlipX);
  EXPECT_FALSE(o.FlipY);
  delete d;
}

// A file with one object has 72 bytes: 54 for the empty record and 18 for the object. The cases
// are its 72 shorter beginnings, from no bytes to 71, and eight patches that keep the length. As
// each cut must be refused, the reader may not treat any trailing byte as optional.
TEST(DocumentFile, DamagedFilesAreRefusedWithTheMessage)
{
  TFileFixture f;
  f.Add({10, 20, 30, 40}, 15);
  const std::string good = f.Path("good.zqz");
  f.doc->SaveToFile(good, "", true, 0, false);
  const Bytes valid = FileBytes(good);

  struct Case
  {
    std::string name;
    Bytes bytes;
  };
  std::vector<Case> cases;
  for (size_t n = 0; n < valid.size(); ++n)
    cases.push_back(
        {"truncated at " + std::to_string(n), Bytes(valid.begin(), valid.begin() + long(n))});
  // Overwrites bytes in a copy of valid, so later positions do not move. The position plus the new
  // bytes must stay inside the record, because std::copy does not check the end.
  auto patched = [&](const char* name, size_t at, std::initializer_list<uint8_t> with) {
    Bytes b = valid;
    std::copy(with.begin(), with.end(), b.begin() + long(at));
    cases.push_back({name, b});
  };
  patched("bad version", 2, {0x97});
  patched("bad format", 6, {0x02});
  patched("two pages", 35, {0x02});
  patched("no page", 35, {0x00});
  patched("unknown class of the document", 0, {0x34, 0x12});
  // The object's header is at 60, after its reference at 54 and two padding bytes. The reference
  // still names class 64540, so the two disagree.
  patched("unknown class of an object", 60, {0x34, 0x12});
  // 1C FC is 64540, the class of the objects, and 1A FC below is 64538, the class of the page.
  // Both are known classes, so these two cases fail because the class is in the wrong place.
  patched("page reference naming an object", 37, {0x1C, 0xFC});
  patched("document record naming a page", 0, {0x1A, 0xFC});

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = f.Path("damaged.zqz");
    WriteBytes(path, c.bytes);
    // Cleared for each case so that exactly one message can be demanded.
    f.messages.messages.clear();
    // Counted before the load, so that a half-built document left in the list would show.
    const size_t documents = DocState().DocumentList.size();
    EXPECT_THROW(f.Load(path), EAbort);
    EXPECT_EQ(DocState().LastLoadedDocument, nullptr);
    EXPECT_EQ(DocState().DocumentList.size(), documents);
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0], "Unable to load this file");
  }
}

// With ShowLoadErrors off the load still throws, but the message count stays at 1. The flag is set
// back because DocState outlives the test.
TEST(DocumentFile, MissingFileIsReported)
{
  TFileFixture f;
  const std::string path = f.Path("nowhere.zqz");
  EXPECT_THROW(f.Load(path), EAbort);
  ASSERT_EQ(f.messages.messages.size(), 1u);
  EXPECT_EQ(f.messages.messages[0], "Unable to locate file '" + path + "'");
  DocState().ShowLoadErrors = false;
  EXPECT_THROW(f.Load(path), EAbort);
  EXPECT_EQ(f.messages.messages.size(), 1u);
  DocState().ShowLoadErrors = true;
}

// The first save provides an older file to protect and clears Modified, so the mark checked later
// was set after it. The object added next makes the second save fail.
TEST(DocumentFile, FailedSaveLeavesThePreviousFile)
{
  TFileFixture f;
  RegisterFailingClass();
  const std::string path = f.Path("keep.zqz");
  f.doc->SaveToFile(path, "", true, 0, false);
  const Bytes before = FileBytes(path);
  f.Add<TTestFailingObj>({0, 0, 5, 5});
  EXPECT_THROW(f.doc->SaveToFile(path, "", true, 0, false), EAbort);
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_TRUE(f.doc->Modified) << "a failed save must not clear the modified mark";
  ASSERT_EQ(f.messages.messages.size(), 1u);
  EXPECT_EQ(f.messages.messages[0], "Error writing file. The disk may be full.");
  EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";
}

// A new document is fitted to the printer's page: without a printer an A4 sheet (210 x 297 mm,
// 36 units a millimetre) printable to its edges, stored as a rectangle in page co-ordinates.
TEST(DocumentFile, ANewDocumentAsCreatedStoresTheWholeA4PageAsPrintable)
{
  // TFileFixture would overwrite the page size and margins examined here, so the document is built
  // by hand.
  RegisterTestClasses();
  std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
  doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  TMemoryStream s;
  {
    TObjectStreamingScope scope;
    doc->Store(s);
  }
  const Bytes& b = s.Bytes();
  // class 2, version 4, format 2, three empty compact strings 4 each: the page size at 20.
  ASSERT_GT(b.size(), 36u);
  // 210 x 36 is 7560, or 0x1D88, stored as 88 1D; 297 x 36 is 10692, or 0x29C4, stored as C4 29.
  const Bytes pageAndArea(b.begin() + 20, b.begin() + 32);
  EXPECT_EQ(pageAndArea, (Bytes{0x88, 0x1D, 0xC4, 0x29,   // 7560 x 10692
                                0, 0, 0, 0,               // printable from (0, 0)
                                0x88, 0x1D, 0xC4, 0x29})) // to (7560, 10692)
      << "bytes 20..32";
  // Destroyed by hand because the unique_ptr would do it at the end of the block, after
  // FreeDeferredReleases has run.
  doc.reset();
  FreeDeferredReleases();
}

// The source gives millimetres, at 36 units each: the left edge 6 becomes 216 and the right edge
// 210 becomes 7560. Margins therefore holds the edges of the printable rectangle, not distances
// from the paper's edges, and it is not cut to the 3600 page.
TEST(DocumentFile, APrinterGivesItsPrintableAreaOnThePage)
{
  TDocFixture f;
  SetPrinterPageSource([] { return TPrinterPage{{216, 279}, {6, 4, 210, 275}}; });
  f.doc->PageSize = {3600, 3600};
  f.doc->UsePrinterPageSize();
  EXPECT_EQ(f.doc->PageSize, (TPoint{3600, 3600})) << "the page keeps its size";
  EXPECT_EQ(f.doc->Margins, (TRect{216, 144, 7560, 9900}));
  f.doc->FitToPrinterPage();
  EXPECT_EQ(f.doc->PageSize, (TPoint{7776, 10044}));
  SetPrinterPageSource(nullptr);
  // Without a source the margins follow the document's current page size, 7776 x 10044, not the A4
  // default.
  f.doc->UsePrinterPageSize();
  EXPECT_EQ(f.doc->Margins, (TRect{0, 0, 7776, 10044})) << "without a printer, the whole page";
}

TEST(DocumentFile, APageTooLargeToCountIsRefusedAndTheOldFileStays)
{
  TFileFixture f;
  const std::string path = f.Path("big.zqz");
  f.doc->SaveToFile(path, "", true, 0, false);
  const Bytes before = FileBytes(path);
  // The loop includes MaxPageObjects, so the page gets one object too many. The count has two
  // bytes in the record, where 65,536 would be stored as 0.
  for (size_t i = 0; i <= MaxPageObjects; ++i)
    f.page().Append(std::make_unique<TAfxDocumentObj>());
  EXPECT_THROW(f.doc->SaveToFile(path, "", true, 0, false), EAbort);
  EXPECT_EQ(FileBytes(path), before) << "nothing is written short";
  ASSERT_EQ(f.messages.messages.size(), 1u);
  EXPECT_EQ(f.messages.messages[0],
            "This circuit has too many objects to be saved (at most 65,535 are allowed).");
}

TEST(DocumentFile, AFailedSaveEndsOnlyItsOwnWaitCursorLevel)
{
  TFileFixture f;
  RegisterFailingClass();
  f.Add<TTestFailingObj>({0, 0, 5, 5});
  BeginWaitCursor();
  EXPECT_THROW(f.doc->SaveToFile(f.Path("x.zqz"), "", true, 0, false), EAbort);
  // A level left behind by the failed save would give 2, and one ended too often would give 0.
  EXPECT_EQ(SuspendWaitCursor(), 1) << "the caller's level is still there";
  ResumeWaitCursor(0);
}

// The record replaces bytes 100 to 153 of the 200, leaving 46 filler bytes behind it. Loading at
// 100 must find the end of the document from its contents, since the file goes on after it.
TEST(DocumentFile, SaveAtAnOffsetKeepsTheRestOfTheFile)
{
  TFileFixture f;
  const std::string path = f.Path("library.lib");
  Bytes container(200, 0xAB);
  WriteBytes(path, container);
  f.doc->SaveToFile(path, "", false, 100, false);
  const Bytes after = FileBytes(path);
  ASSERT_EQ(after.size(), 200u);
  EXPECT_TRUE(std::all_of(after.begin(), after.begin() + 100, [](uint8_t b) { return b == 0xAB; }));
  EXPECT_TRUE(std::equal(EmptyDocument.begin(), EmptyDocument.end(), after.begin() + 100));
  EXPECT_TRUE(std::all_of(after.begin() + 100 + long(EmptyDocument.size()), after.end(),
                          [](uint8_t b) { return b == 0xAB; }));
  TAfxDocument* d = f.Load(path, 100);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->PageSize, (TPoint{1000, 2000}));
  delete d;
}

TEST(DocumentFile, SummaryIsReadWithoutLoading)
{
  TFileFixture f;
  f.doc->SetSummary("T", "A", "C");
  const std::string path = f.Path("summary.zqz");
  f.doc->SaveToFile(path, "", true, 0, false);
  const auto s = ReadDocumentSummary(path, 0);
  EXPECT_EQ(s.title, "T");
  EXPECT_EQ(s.author, "A");
  EXPECT_EQ(s.comments, "C");
  Bytes b = FileBytes(path);
  // Position 6 is the low byte of the format, so even a summary checks the format before it is
  // given out.
  b[6] = 9;
  WriteBytes(path, b);
  EXPECT_THROW(ReadDocumentSummary(path, 0), EAbort);
}

TEST(DocumentFile, LongPathsAreKeptWhole)
{
  TFileFixture f;
  QDir d(f.dir.path());
  const QString deep = QString(60, 'd') + "/" + QString(60, 'e');
  ASSERT_TRUE(d.mkpath(deep));
  const std::string path = d.filePath(deep + "/" + QString(40, 'n') + ".zqz").toStdString();
  // Makes sure the path really is long; the part below the temporary directory alone has 166
  // characters.
  ASSERT_GT(path.size(), 79u);
  f.doc->SaveToFile(path, "", true, 0, false);
  EXPECT_EQ(f.doc->GetFileName(), path);
  TAfxDocument* back = f.Load(path);
  EXPECT_EQ(back->GetFileName(), path);
  EXPECT_EQ(back->GetDisplayTitle(), std::string(40, 'n') + ".zqz");
  delete back;
}

} // namespace tsx

namespace tsx {

TEST(DocumentFile, InsertedFileAddsItsObjectsWithTheirLinks)
{
  TFileFixture f;
  auto* target = f.Add({0, 0, 10, 10}, 8);
  f.Add<TTestLinkObj>({20, 0, 30, 10}, 8)->Target = target;
  const std::string path = f.Path("part.zqz");
  f.doc->SaveToFile(path, "", true, 0, false);

  TDocFixture other;
  other.Add({500, 500, 600, 600});
  // Taken while both fixtures' documents exist, so an equal count afterwards shows that InsertFile
  // removed the one it loaded.
  const size_t documents = DocState().DocumentList.size();
  other.doc->InsertFile(path);
  auto& objects = other.page().Objects;
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[1]->Bounds, (TRect{0, 0, 10, 10})) << "placed without offset";
  auto* link = dynamic_cast<TTestLinkObj*>(objects[2].get());
  ASSERT_NE(link, nullptr);
  // The link must follow the inserted copy of its target at index 1, not the object that was on
  // the page before.
  EXPECT_EQ(link->Target, objects[1].get());
  EXPECT_EQ(link->Document, other.doc);
  EXPECT_EQ(link->Page, &other.page());
  EXPECT_TRUE(other.doc->Modified);
  EXPECT_EQ(DocState().DocumentList.size(), documents) << "the loaded file's document is gone";
}

} // namespace tsx
