/*
 * Exercises the library manager against real library files in a temporary program folder. A
 * typical test writes files into the LIBRARY folder, calls LoadAllLibraries to fill AllLibraries,
 * then BuildListedLibraries where the sorted list of shown libraries matters, and runs a command.
 * It then checks LibraryState(), the recorded message boxes and the bytes on disk. The manager's
 * state is global and the fixture resets it around each test, while file dialogs, library windows
 * and the information-message query are replaced by the tests that need them and put back there. A
 * reset followed by another load stands for a restart, so what is checked after it comes from the
 * file and not from memory.
 */
#include "library/manager/library_manager.h"

#include "../library_manager_fixture.h"
#include "drawing/drawing_module.h"
#include "framework/app/file_dialog.h"
#include "library/manager/library_messages.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/pcb_module.h"
#include "platform/file_size_limit.h"
#include "platform/ini_file.h"

namespace tsx {
namespace {

using LibraryManagerTest = LibraryManagerFixture;

// Keeps the order of the list, so comparing the result with a literal vector checks the sorting as
// well as the contents.
std::vector<std::string> TitlesOf(const std::vector<TAfxLibrary*>& list)
{
  std::vector<std::string> out;
  for (const TAfxLibrary* l : list)
    out.push_back(l->Title);
  return out;
}

// The folder is renamed before any file is made because LibPath asks LibraryFolder() on each call,
// so the files land in the renamed folder only if it is found whatever its case. The text file
// must be passed over without a message, which leaves four libraries loaded and three listed.
TEST_F(LibraryManagerTest, StartUpReadsEveryLibraryFileAndListsTheShownOnesByTitle)
{
  // The folder and the extension in any case.
  ASSERT_TRUE(QDir(dir.path()).rename("LIBRARY", "Library"));
  MakeLibraryFile("b.lib", "zeta", 2);
  MakeLibraryFile("A.LIB", "Alpha", 1);
  MakeLibraryFile("C.Lib", "beta", 1);
  MakeLibraryFile("HIDDEN.LIB", "Hidden", 1, false);
  WriteBytes(LibPath("notes.txt"), {1, 2, 3});
  LoadAllLibraries();
  BuildListedLibraries();
  EXPECT_EQ(LibraryState().AllLibraries.size(), 4u);
  EXPECT_EQ(TitlesOf(LibraryState().ListedLibraries),
            (std::vector<std::string>{"Alpha", "beta", "zeta"}))
      << "sorted ignoring case, hidden ones left out";
  // "Hidden" is in category 1 too, so this also shows that the category lists leave out hidden
  // libraries.
  EXPECT_EQ(TitlesOf(LibrariesOfCategory(1)), (std::vector<std::string>{"Alpha", "beta"}));
  EXPECT_EQ(TitlesOf(LibrariesOfCategory(2)), (std::vector<std::string>{"zeta"}));
  EXPECT_TRUE(LibrariesOfCategory(0).empty());
  EXPECT_TRUE(messages.empty());
}

// Four files, of which one loads, are read twice: first with No as the answer to every box, then
// with Yes. The first pass must leave the files in place for the second to have something to
// remove.
TEST_F(LibraryManagerTest, StartUpOffersToRemoveOnlyFilesThatAreNotSoundLibraries)
{
  MakeLibraryFile("GOOD.LIB", "Good");
  // 300 bytes of 'x' hold neither the signature nor a whole header, which takes 1,039 bytes. The
  // message for such a file gives no further reason, unlike the one for CUT.LIB.
  WriteBytes(LibPath("JUNK.LIB"), std::vector<uint8_t>(300, 'x'));
  MakeLibraryFile("CUT.LIB", "Cut", 0, true, {"one", "two"});
  std::vector<uint8_t> cut = FileBytes(LibPath("CUT.LIB"));
  // The header ends at 1,039 and index entries take 76 bytes, so two items need an index up to
  // 1,191. Cutting at 1,100 leaves the header whole and ends the file within the first entry.
  cut.resize(1100);
  WriteBytes(LibPath("CUT.LIB"), cut);
  // A file that cannot be opened now (here a link to nothing): reported, never offered for
  // removal.
  ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), QString::fromStdString(LibPath("BUSY.LIB"))));
  answer = mrNo;
  LoadAllLibraries();
  EXPECT_EQ(LibraryState().AllLibraries.size(), 1u);
  ASSERT_EQ(messages.size(), 3u);
  // Files are read in name order: BUSY, CUT, GOOD, JUNK.
  EXPECT_EQ(messages[0].text.rfind("Unable to read library file 'BUSY.LIB' (", 0), 0u)
      << messages[0].text;
  EXPECT_EQ(messages[0].buttons, mbCancel) << "no removal offered for a passing error";
  EXPECT_EQ(messages[1].text, "Invalid library file 'CUT.LIB'. The file ends inside its index. "
                              "Do you wish to remove this library?");
  EXPECT_EQ(messages[1].buttons, mbYes | mbNo);
  EXPECT_EQ(messages[2].text,
            "Invalid library file 'JUNK.LIB'. Do you wish to remove this library?");
  EXPECT_TRUE(QFile::exists(QString::fromStdString(LibPath("JUNK.LIB")))) << "No keeps it";

  ResetLibraryManager();
  messages.clear();
  // The handler gives this answer to every box, so the notice about BUSY.LIB gets Yes as well,
  // although it shows only a Cancel button. The link must survive even that.
  answer = mrYes;
  LoadAllLibraries();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(LibPath("JUNK.LIB")))) << "Yes removes it";
  EXPECT_FALSE(QFile::exists(QString::fromStdString(LibPath("CUT.LIB"))));
  // The link itself is checked, since QFile::exists follows links and returns false for one that
  // points to nothing.
  EXPECT_TRUE(QFileInfo(QString::fromStdString(LibPath("BUSY.LIB"))).isSymLink())
      << "an unreadable file is never removed";
}

// One file is built properly and its bytes are written under 129 more names, which gives 130
// files. Two are over the limit of 128, yet the warning appears once and not once per file left
// out.
TEST_F(LibraryManagerTest, StartUpLoadsAtMost128Libraries)
{
  MakeLibraryFile("L1000.LIB", "Library");
  const std::vector<uint8_t> bytes = FileBytes(LibPath("L1000.LIB"));
  for (int i = 1; i < 130; ++i)
    WriteBytes(LibPath("L" + std::to_string(1000 + i) + ".LIB"), bytes);
  LoadAllLibraries();
  EXPECT_EQ(LibraryState().AllLibraries.size(), 128u);
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Too many libraries found. One or more libraries have not been loaded."}));
}

// MakeLibraryFile passes each item text to AppendLibraryRecord as the symbol too, so these texts
// are what the search compares. A hit gives back the library's file name without extension and the
// item's index from 0.
TEST_F(LibraryManagerTest, SymbolIdsAreFoundWithoutRegardToCaseInListedLibrariesOnly)
{
  MakeLibraryFile("ZZ.LIB", "b second", 0, true, {"RES:4", "cap:1"});
  MakeLibraryFile("AA.LIB", "A first", 0, true, {"other", "RES:4"});
  // The title "0 hidden" would sort ahead of the other two, so a search that took in hidden
  // libraries would reach this one first. DIO:1 exists nowhere else and must not be found.
  MakeLibraryFile("HID.LIB", "0 hidden", 0, false, {"DIO:1"});
  LoadAllLibraries();
  BuildListedLibraries();
  const struct
  {
    const char* symbol;
    bool found;
    const char* library;
    int index;
  } cases[] = {
      {"RES:4", true, "AA", 1}, // both hold it: the title that sorts first wins
      {"cap:1", true, "ZZ", 1}, {"CAP:1", false, "", -1}, // symbol IDs compare exactly
      {"res:4", false, "", -1}, {"DIO:1", false, "", -1},
      {"", false, "", -1},      {"RES:", false, "", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    std::string library = "untouched";
    int index = -1;
    EXPECT_EQ(FindLibraryItemBySymbol(c.symbol, library, 8, index), c.found);
    if (c.found) {
      EXPECT_EQ(library, c.library);
      EXPECT_EQ(index, c.index);
    }
  }
  std::string cut;
  int index = 0;
  // The third argument limits the length of the returned name: with 8 the name "ZZ" comes back
  // whole, with 1 it becomes "Z". The item is still found, so callers that need a usable file name
  // must ask for enough characters.
  ASSERT_TRUE(FindLibraryItemBySymbol("cap:1", cut, 1, index));
  EXPECT_EQ(cut, "Z") << "the name is cut to the length asked for";
}

// Two lookups are compared: one over the listed libraries, the other over all that are loaded.
// Both reduce the argument to its bare name, so a path from another folder matches, and both
// return null when nothing does.
TEST_F(LibraryManagerTest, LibrariesAreFoundByFileNameWhateverTheFolderExtensionOrCase)
{
  MakeLibraryFile("PELNDSCH.LIB", "Shown");
  MakeLibraryFile("pelnddio.lib", "Hidden", 1, false);
  LoadAllLibraries();
  BuildListedLibraries();
  ASSERT_NE(FindListedLibraryByFileName("pelndsch"), nullptr);
  EXPECT_EQ(FindListedLibraryByFileName("/some/where/PelndSch.lib")->Title, "Shown");
  EXPECT_EQ(FindListedLibraryByFileName("PELNDDIO"), nullptr) << "hidden: not listed";
  ASSERT_NE(FindLibraryByFileName("PELNDDIO.LIB"), nullptr);
  EXPECT_EQ(FindLibraryByFileName("PELNDDIO.LIB")->Title, "Hidden");
  // The start of a name is not enough: "PELND" begins both file names and matches neither.
  EXPECT_EQ(FindLibraryByFileName("PELND"), nullptr);
}

TEST_F(LibraryManagerTest, AnItemsDocumentReadsBackFromItsSlot)
{
  MakeLibraryFile("DOCS.LIB", "Docs", 0, true, {"first", "second"});
  LoadAllLibraries();
  const TAfxLibrary& lib = *LibraryState().AllLibraries.front();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // The caller owns the returned document. Two items are read so that a wrong offset or slot
    // size for the second would show in its title.
    std::unique_ptr<TAfxDocument> doc = ReadLibraryItemDocument(*lib.Items[size_t(i)], "%%", true);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Title, i == 0 ? "first" : "second");
    EXPECT_TRUE(doc->FileName.empty()) << "an item is not a file of its own";
  }
}

// Runs add, insert, update and delete in a row, so that each works on the file the one before it
// left. The items have no name, which is why the questions speak of '(Untitled)'.
TEST_F(LibraryManagerTest, ItemsAreAddedUpdatedAndDeletedThroughTheFile)
{
  MakeLibraryFile("EDIT.LIB", "Edit");
  LoadAllLibraries();
  BuildListedLibraries();
  TAfxLibrary* lib = LibraryState().AllLibraries.front().get();
  AddItemToLibrary(MakeDocument("one"), nullptr, lib);
  AddItemToLibrary(MakeDocument("two"), nullptr, lib);
  // Passing an existing item inserts instead of appending, so "two" moves on to index 2. The
  // selection stays on "two", the last item appended.
  AddItemToLibrary(MakeDocument("zero"), lib->Items[0].get(), lib);
  ASSERT_EQ(lib->Items.size(), 3u);
  EXPECT_EQ(LibraryState().SelectedItem, lib->Items[2].get()) << "an appended item is selected";
  // The 300-character title makes the record larger than the one it replaces, so the record of
  // "two" behind it has to move. Reading "two" back after the restart shows that its index entry
  // moved with it.
  ASSERT_TRUE(UpdateLibraryItem(MakeDocument(std::string(300, 'u')), lib->Items[1].get(), true));
  answer = mrYes;
  ASSERT_TRUE(DeleteLibraryItem(lib->Items[0].get()));
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Item successfully added to library", "Item successfully added to library",
                         "Item successfully added to library",
                         "Are you sure you wish to update item '(Untitled)' with the currently "
                         "active circuit?",
                         "Item successfully updated in library",
                         "Are you sure you wish to delete item '(Untitled)'?",
                         "Item successfully deleted from library"}));
  // What a fresh start reads.
  ResetLibraryManager();
  LoadAllLibraries();
  TAfxLibrary& again = *LibraryState().AllLibraries.front();
  ASSERT_EQ(again.Items.size(), 2u);
  // Only the first 40 of the 300 characters are compared, so the test does not depend on how much
  // of a long title a document keeps.
  EXPECT_EQ(ReadLibraryItemDocument(*again.Items[0], "%%", true)->Title.substr(0, 40),
            std::string(40, 'u'))
      << "the grown record moved the next one";
  EXPECT_EQ(ReadLibraryItemDocument(*again.Items[1], "%%", true)->Title, "two");
}

TEST_F(LibraryManagerTest, InformationMessagesFollowTheirOption)
{
  MakeLibraryFile("QUIET.LIB", "Quiet");
  LoadAllLibraries();
  BuildListedLibraries();
  // The setter returns the query it replaces. The query outlives the test's own objects, so it has
  // to be put back or later tests would lose their success messages too.
  auto previous = SetLibraryInfoMessagesQuery([] { return false; });
  AddItemToLibrary(MakeDocument("one"), nullptr, LibraryState().AllLibraries.front().get());
  SetLibraryInfoMessagesQuery(previous);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(LibraryState().AllLibraries.front()->Items.size(), 1u);
}

TEST_F(LibraryManagerTest, ALibraryHoldsAtMostAHundredItems)
{
  MakeLibraryFile("FULL.LIB", "Full");
  LoadAllLibraries();
  BuildListedLibraries();
  TAfxLibrary* lib = LibraryState().AllLibraries.front().get();
  auto previous = SetLibraryInfoMessagesQuery([] { return false; });
  // The same document is added again and again: adding writes its record into the file and leaves
  // the document with the fixture, which frees it at the end of the test.
  TAfxDocument* doc = MakeDocument("x");
  for (int i = 0; i < 100; ++i)
    AddItemToLibrary(doc, nullptr, lib);
  // The query is put back before the 101st add. The first hundred run without success messages, so
  // the refusal is the only text recorded.
  SetLibraryInfoMessagesQuery(previous);
  ASSERT_EQ(lib->Items.size(), 100u);
  ASSERT_TRUE(messages.empty());
  const std::vector<uint8_t> before = FileBytes(lib->FilePath);
  AddItemToLibrary(doc, nullptr, lib);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Unable to add item to library: This library "
                                               "already contains the maximum number of items "
                                               "(100)"}));
  EXPECT_EQ(FileBytes(lib->FilePath), before);
}

// Each command must stop at the lock before it asks or opens anything, so exactly one message is
// recorded. The commands share one library and one item pointer, which stay valid from row to row
// only because every command is refused.
TEST_F(LibraryManagerTest, TheLockStopsEveryChangingCommandAndLeavesTheFile)
{
  MakeLibraryFile("LOCK.LIB", "Locked", 0, true, {"a", "b"});
  LoadAllLibraries();
  BuildListedLibraries();
  TAfxLibrary* lib = LibraryState().AllLibraries.front().get();
  const std::vector<uint8_t> before = FileBytes(lib->FilePath);
  SetLibraryLock(true);
  // The commands in the table that take no argument work on the manager's own state. The others
  // capture lib by reference and must run while it is loaded.
  const struct
  {
    const char* name;
    std::function<void()> run;
  } commands[] = {
      {"new", [] { NewLibraryCommand(); }},
      {"install", [] { InstallLibraryCommand(); }},
      {"delete library", [&] { DeleteLibrary(lib, true); }},
      {"properties", [&] { EditLibraryProperties(lib); }},
      {"add", [&] { AddCircuitToLibraryCommand(lib); }},
      {"copy", [] { CopyLibraryItemCommand(); }},
      {"update", [&] { UpdateLibraryItem(MakeDocument("u"), lib->Items[0].get(), false); }},
      {"delete item", [&] { DeleteLibraryItem(lib->Items[0].get()); }},
      {"item properties", [&] { EditItemProperties(lib->Items[0].get()); }},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    messages.clear();
    c.run();
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"The library is locked. No changes can be made to it."}));
    EXPECT_EQ(FileBytes(lib->FilePath), before);
    EXPECT_EQ(LibraryState().AllLibraries.size(), 1u);
  }
}

// A file dialog that answers with a chosen path, as the user would pick it.
class TChosenFile : public TFileDialog
{
public:
  // The path is fixed when the dialog is made and reaches FileName only in Execute. An empty path
  // makes Execute return false, which is how a cancelled dialog looks to the caller.
  TChosenFile(TFileDialogKind kind, std::string chosen)
      : TFileDialog(kind), chosen_(std::move(chosen))
  {
  }
  bool Execute() override
  {
    FileName = chosen_;
    return !chosen_.empty();
  }

private:
  std::string chosen_;
};

// Replaces the file dialog factory for as long as the object lives. The destructor puts the
// previous one back even when a failed ASSERT leaves the test early. The path is captured by
// value, so each dialog made in that time gets its own copy.
class FileChoice
{
public:
  explicit FileChoice(const std::string& path)
  {
    previous_ = SetFileDialogFactory(
        [path](TFileDialogKind kind) { return std::make_unique<TChosenFile>(kind, path); });
  }
  ~FileChoice() { SetFileDialogFactory(previous_); }

private:
  TFileDialogFactory previous_;
};

// Installs twice from the same source path, first a damaged copy and then a sound one. The name
// clash is found without regard to case, and the default answer Yes agrees to the replacement both
// times, so only the soundness of the source decides the outcome.
TEST_F(LibraryManagerTest, InstallingOverALibraryReplacesItOnlyWithASoundCompleteCopy)
{
  MakeLibraryFile("PARTS.LIB", "Old parts", 0, true, {"old"});
  LoadAllLibraries();
  BuildListedLibraries();
  const std::vector<uint8_t> old = FileBytes(LibPath("PARTS.LIB"));

  // A damaged file of the same name: refused before anything in the library folder changes.
  ASSERT_TRUE(QDir().mkpath(dir.filePath("elsewhere")));
  const std::string source = dir.filePath("elsewhere/parts.lib").toStdString();
  std::vector<uint8_t> damaged = old;
  // As with CUT.LIB above, 1,100 bytes end within the first index entry. Since the question about
  // replacing comes before the check of the contents, two messages are expected.
  damaged.resize(1100);
  WriteBytes(source, damaged);
  {
    FileChoice choice(source);
    InstallLibraryCommand();
  }
  EXPECT_EQ(FileBytes(LibPath("PARTS.LIB")), old) << "the old library is kept";
  ASSERT_EQ(LibraryState().AllLibraries.size(), 1u);
  EXPECT_EQ(LibraryState().AllLibraries.front()->Title, "Old parts");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "Library name 'parts.lib' already in use. Do you wish to replace "
                              "the existing library?");
  EXPECT_EQ(messages[1].text, "Unable to install library: The file ends inside its index.");

  // A sound one replaces it under the existing name.
  TAfxLibrary fresh;
  fresh.FilePath = source;
  fresh.Title = "New parts";
  // Writes an empty library over the damaged copy at the same path, so the second install differs
  // from the first only in what the source holds.
  WriteLibraryHeader(fresh, true);
  messages.clear();
  {
    FileChoice choice(source);
    InstallLibraryCommand();
  }
  EXPECT_EQ(FileBytes(LibPath("PARTS.LIB")), FileBytes(source));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(LibPath("parts.lib"))))
      << "no second file in another case";
  ASSERT_EQ(LibraryState().AllLibraries.size(), 1u);
  EXPECT_EQ(LibraryState().AllLibraries.front()->Title, "New parts");
  // Replacing a library frees the old object, so pointers taken before the install must not be
  // used. The new object becomes the current library.
  EXPECT_EQ(LibraryState().CurrentLibrary, LibraryState().AllLibraries.front().get());
  EXPECT_EQ(Texts().back(), "Library successfully installed");
}

// The clash is looked for among all loaded libraries, the hidden ones included. Yes is answered by
// default, and still the file and the loaded library stay as they were.
TEST_F(LibraryManagerTest, InstallingOverAHiddenLibraryInstallsNothing)
{
  MakeLibraryFile("SECRET.LIB", "Hidden", 0, false);
  LoadAllLibraries();
  BuildListedLibraries();
  const std::vector<uint8_t> old = FileBytes(LibPath("SECRET.LIB"));
  ASSERT_TRUE(QDir().mkpath(dir.filePath("elsewhere")));
  TAfxLibrary other;
  other.FilePath = dir.filePath("elsewhere/SECRET.LIB").toStdString();
  other.Title = "Other";
  WriteLibraryHeader(other, true);
  FileChoice choice(other.FilePath);
  InstallLibraryCommand();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Library name 'SECRET.LIB' already in use. Do you "
                                               "wish to replace the existing library?"}))
      << "Yes is answered, and nothing further is shown";
  EXPECT_EQ(FileBytes(LibPath("SECRET.LIB")), old);
  EXPECT_EQ(LibraryState().AllLibraries.size(), 1u);
}

TEST_F(LibraryManagerTest, ALibraryWhoseLastItemClaimsMoreThanTheFileIsNeitherLoadedNorInstalled)
{
  // A small library whose last slot claims 256 MB: taken, the next Add would write a file that
  // large.
  MakeLibraryFile("HUGE.LIB", "Huge", 0, true, {"one", "two"});
  std::vector<uint8_t> bytes = FileBytes(LibPath("HUGE.LIB"));
  ASSERT_LT(bytes.size(), 20000u);
  // Item data starts at 12,288, so the second slot begins there plus the first slot's size. The
  // first record's size is found by building the same document again, which relies on equal titles
  // giving records of equal length.
  const int32_t secondOffset =
      12288 + LibraryAppendedSlotSize(int32_t(DocumentRecordOf("one").size()));
  // The second index entry starts at 1039 + 76 = 1115 and its slot size lies 4 bytes in, at 1119.
  // It is set to 256 << 20, which is 268,435,456 bytes.
  PutLong(bytes, 1039 + 76 + 4, 256 << 20);
  // The header's end-of-data field is raised to match. Header and index then agree with each
  // other, and only a comparison with the real file length, under 20,000 bytes, can expose the
  // claim.
  PutLong(bytes, 1033, secondOffset + (256 << 20));
  WriteBytes(LibPath("HUGE.LIB"), bytes);
  ASSERT_TRUE(QDir().mkpath(dir.filePath("elsewhere")));
  const std::string source = dir.filePath("elsewhere/OTHER.LIB").toStdString();
  WriteBytes(source, bytes);

  answer = mrNo;
  LoadAllLibraries();
  EXPECT_TRUE(LibraryState().AllLibraries.empty());
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Invalid library file 'HUGE.LIB'. Item 2 claims more room than the file "
                         "holds. Do you wish to remove this library?"}));
  EXPECT_EQ(FileBytes(LibPath("HUGE.LIB")), bytes) << "No leaves the file alone";

  messages.clear();
  {
    FileChoice choice(source);
    InstallLibraryCommand();
  }
  // No library is loaded and the name OTHER.LIB is free, so no question about replacing comes
  // first. The message counts items from 1.
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{
                "Unable to install library: Item 2 claims more room than the file holds."}));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(LibPath("OTHER.LIB"))));
  EXPECT_TRUE(LibraryState().AllLibraries.empty());
  EXPECT_EQ(FileBytes(source), bytes);
}

TEST_F(LibraryManagerTest, ExportCopiesTheFileWhole)
{
  MakeLibraryFile("EXP.LIB", "Exported", 0, true, {"a"});
  LoadAllLibraries();
  const std::string target = dir.filePath("copy.lib").toStdString();
  FileChoice choice(target);
  ExportLibrary(LibraryState().AllLibraries.front().get());
  EXPECT_EQ(FileBytes(target), FileBytes(LibPath("EXP.LIB")));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Library successfully exported"}));
}

TEST_F(LibraryManagerTest, AnExportOrAddThatFillsTheDiskSaysSoAndKeepsTheOldFiles)
{
  MakeLibraryFile("EXP.LIB", "Exported", 0, true, {"a"});
  LoadAllLibraries();
  BuildListedLibraries();
  TAfxLibrary* library = LibraryState().AllLibraries.front().get();
  const std::vector<uint8_t> libraryBytes = FileBytes(LibPath("EXP.LIB"));
  const std::string target = dir.filePath("copy.lib").toStdString();
  // These 100 bytes fit under the limit of 4,096, so the old target can exist while it applies.
  // The library file cannot be written under it, as its item data alone starts at 12,288.
  const std::vector<uint8_t> old(100, 'o');
  WriteBytes(target, old);
  // The limit lets the old files stand and stops every file that the library's size would make.
  const std::string answer = RunWithFileSizeLimit(4096, [&] {
    {
      FileChoice choice(target);
      ExportLibrary(library);
    }
    AddItemToLibrary(MakeDocument("b"), nullptr, library);
    const bool added = library->Items.size() != 1;
    std::string shown;
    for (const std::string& text : Texts())
      shown += text + "|";
    return shown + (added ? "added" : "not added") + "|" + std::to_string(library->Items.size());
  });
  const std::string exportFailed = "Unable to export library: ";
  ASSERT_EQ(answer.rfind(exportFailed, 0), 0u) << answer;
  // A character other than "|" straight after the prefix shows that a reason follows it, without
  // tying the test to the system's wording.
  EXPECT_NE(answer.substr(exportFailed.size(), 1), "|") << "with the system's reason: " << answer;
  EXPECT_NE(answer.find("|Unable to write library file 'EXP.LIB'. The disk may be full. "),
            std::string::npos)
      << answer;
  // "not added|1" is 11 characters long, so this compares the whole tail: the add was refused and
  // the item count in memory is still 1.
  EXPECT_EQ(answer.substr(answer.size() - 11), "not added|1") << answer;
  EXPECT_EQ(FileBytes(target), old) << "byte for byte as it was";
  EXPECT_EQ(FileBytes(LibPath("EXP.LIB")), libraryBytes);
}

TEST_F(LibraryManagerTest, DeletingALibraryRemovesItsFileAndItsListing)
{
  MakeLibraryFile("ONE.LIB", "One & only");
  MakeLibraryFile("TWO.LIB", "Two");
  LoadAllLibraries();
  BuildListedLibraries();
  TAfxLibrary* one = FindLibraryByFileName("ONE");
  // Set by hand so that the test can see the deletion clear it. After the deletion one points to a
  // freed library and is not used again.
  LibraryState().CurrentLibrary = one;
  answer = mrNo;
  EXPECT_FALSE(DeleteLibrary(one, false));
  // The & of the title is doubled in the text handed to the message box, while the title itself
  // keeps a single one.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Are you sure you wish to delete library 'One && "
                                               "only'?"}));
  answer = mrYes;
  EXPECT_TRUE(DeleteLibrary(one, false));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(LibPath("ONE.LIB"))));
  EXPECT_EQ(LibraryState().CurrentLibrary, nullptr);
  // The listing is already up to date here although the test does not call BuildListedLibraries
  // again.
  EXPECT_EQ(TitlesOf(LibraryState().ListedLibraries), (std::vector<std::string>{"Two"}));
  EXPECT_EQ(Texts().back(), "Library successfully deleted");
}

// A New Library dialog and a properties dialog that answer as a user would.
class TAnsweringWindows : public TLibraryWindows
{
public:
  std::string name;
  std::function<void(TLibraryPropertiesEdit&)> properties;
  bool AskNewLibraryName(std::string& n) override
  {
    n = name;
    return true;
  }
  bool EditLibraryProperties(TAfxLibrary&, TLibraryPropertiesEdit& edit) override
  {
    if (!properties) return false;
    properties(edit);
    return true;
  }
};

TEST_F(LibraryManagerTest, NewLibraryWritesAnEmptyFileTitledAfterIt)
{
  auto windows = std::make_unique<TAnsweringWindows>();
  windows->name = "parts";
  // The raw pointer is taken before ownership passes to the manager and serves to set the callback
  // afterwards. It must not be used once the previous windows are installed again.
  TAnsweringWindows* w = windows.get();
  auto previous = InstallLibraryWindows(std::move(windows));
  w->properties = [](TLibraryPropertiesEdit& edit) {
    EXPECT_EQ(edit.title, "Untitled - parts.LIB");
    // The edit record shows the file name in capitals, while the file on disk keeps the case that
    // was typed, parts.LIB.
    EXPECT_EQ(edit.fileName, "PARTS.LIB");
  };
  NewLibraryCommand();
  InstallLibraryWindows(std::move(previous));
  const std::vector<uint8_t> file = FileBytes(LibPath("parts.LIB"));
  // An empty library is its 1,039-byte header and a closing two-byte word. It is not padded to
  // 12,288, where item data would start.
  EXPECT_EQ(file.size(), 1041u);
  ASSERT_EQ(LibraryState().AllLibraries.size(), 1u);
  EXPECT_EQ(LibraryState().AllLibraries.front()->Title, "Untitled - parts.LIB");
  EXPECT_EQ(LibraryState().CurrentLibrary, LibraryState().AllLibraries.front().get());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Library successfully created"}));
}

TEST_F(LibraryManagerTest, LibraryPropertiesRewriteTheHeaderOnlyWhenChanged)
{
  MakeLibraryFile("PROP.LIB", "Props", 0, true, {"a"});
  LoadAllLibraries();
  BuildListedLibraries();
  TAfxLibrary* lib = LibraryState().AllLibraries.front().get();
  auto windows = std::make_unique<TAnsweringWindows>();
  TAnsweringWindows* w = windows.get();
  auto previous = InstallLibraryWindows(std::move(windows));
  const QString path = QString::fromStdString(lib->FilePath);
  // The write time is compared as well as the bytes, since rewriting the same contents would leave
  // the bytes equal.
  const QDateTime written = QFileInfo(path).lastModified();
  const std::vector<uint8_t> before = FileBytes(lib->FilePath);
  w->properties = [](TLibraryPropertiesEdit&) {};
  EditLibraryProperties(lib);
  EXPECT_EQ(FileBytes(lib->FilePath), before);
  EXPECT_EQ(QFileInfo(path).lastModified(), written) << "an unchanged OK writes nothing";
  w->properties = [](TLibraryPropertiesEdit& edit) {
    // The title is cut to 40 characters, so 50 go in and 40 come back from the file. The category
    // list below shows the new title and category without a rebuild by the test.
    edit.title = std::string(50, 'T');
    edit.category = 3;
  };
  EditLibraryProperties(lib);
  InstallLibraryWindows(std::move(previous));
  auto again = Reread(*lib);
  EXPECT_EQ(again->Title, std::string(40, 'T'));
  EXPECT_EQ(again->Category, 3);
  EXPECT_EQ(TitlesOf(LibrariesOfCategory(3)), (std::vector<std::string>{std::string(40, 'T')}));
  const std::vector<uint8_t> after = FileBytes(lib->FilePath);
  // Header and index lie below 12,288 and the item data from there on, so a change of properties
  // must leave this part alone.
  EXPECT_TRUE(std::equal(before.begin() + 12288, before.end(), after.begin() + 12288))
      << "the items are untouched";
}

TEST_F(LibraryManagerTest, LibraryOptionsReadWithinRangeAndSaveOnlyChangedAvailability)
{
  MakeLibraryFile("KEEP.LIB", "Keep");
  MakeLibraryFile("HIDE.LIB", "Hide");
  LoadAllLibraries();
  const QString iniPath = dir.filePath("CONFIG.INI");
  {
    QFile f(iniPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The 5 tests the range check: the style falls back to text only, while the valid lock setting
    // beside it is still taken.
    f.write("[Library]\nLockUpdate=1\nIconStyle=5\n");
  }
  TIniFile ini(iniPath.toStdString());
  LoadLibraryOptions(ini);
  EXPECT_TRUE(LibraryState().LockUpdate);
  EXPECT_EQ(LibraryState().IconStyle, isTextOnly) << "5 is out of range";

  const std::vector<uint8_t> kept = FileBytes(LibPath("KEEP.LIB"));
  TAfxLibrary* hide = FindLibraryByFileName("HIDE");
  // Saving goes by the difference between these two flags. Here the earlier state is true and the
  // new one false, so HIDE.LIB is written. KEEP.LIB has no such change and its file must stay as
  // it is.
  hide->ShownBefore = hide->Shown;
  hide->Shown = false;
  LibraryState().IconStyle = isThumbnail;
  SaveLibraryOptions(ini);
  EXPECT_EQ(ini.ReadInteger("Library", "IconStyle", -1), 2);
  EXPECT_TRUE(ini.ReadBool("Library", "LockUpdate", false));
  EXPECT_EQ(FileBytes(LibPath("HIDE.LIB"))[1032], 0) << "its shown byte";
  EXPECT_EQ(FileBytes(LibPath("KEEP.LIB")), kept) << "an unchanged library's file is untouched";
}

// The two folder names alone give 50 + 1 + 50 = 101 characters on top of the temporary folder,
// well past 79. The library is written and found again through the full path, so a cut anywhere on
// the way would lose it.
TEST_F(LibraryManagerTest, LongProgramFoldersKeepLibraryPathsWhole)
{
  const QString deep = dir.filePath(QString(50, 'p') + "/" + QString(50, 'q'));
  ASSERT_TRUE(QDir().mkpath(deep + "/LIBRARY"));
  SetProgramFolder(deep.toStdString());
  TAfxLibrary lib;
  lib.FilePath = LibraryFilePath("DEEP");
  ASSERT_GT(lib.FilePath.size(), 79u);
  lib.Title = "Deep";
  WriteLibraryHeader(lib, true);
  LoadAllLibraries();
  ASSERT_EQ(LibraryState().AllLibraries.size(), 1u);
  EXPECT_EQ(LibraryState().AllLibraries.front()->FilePath, lib.FilePath);
}

} // namespace
} // namespace tsx

namespace tsx {
namespace {

// The document holds two symbols, RES:4 and then CAP:1, and the item takes the ID of the first one
// added. The ID is checked after a reset and a load, so it must have been stored in the library
// file. A document without symbols gives an empty name.
TEST_F(LibraryManagerTest, AnItemIsNamedByTheSymbolIdOfItsFirstComponentSymbol)
{
  InitDrawingModule();
  InitPcbModule();
  MakeLibraryFile("SYM.LIB", "Symbols");
  LoadAllLibraries();
  BuildListedLibraries();
  TAfxDocument* doc = MakeDocument("resistor");
  auto symbol = std::make_unique<TAfxSymbolObj>();
  symbol->SymbolId = "RES:4";
  doc->AddObject(std::move(symbol));
  auto second = std::make_unique<TAfxSymbolObj>();
  second->SymbolId = "CAP:1";
  doc->AddObject(std::move(second));
  auto previous = SetLibraryInfoMessagesQuery([] { return false; });
  AddItemToLibrary(doc, nullptr, LibraryState().AllLibraries.front().get());
  AddItemToLibrary(MakeDocument("no symbol"), nullptr, LibraryState().AllLibraries.front().get());
  SetLibraryInfoMessagesQuery(previous);

  ResetLibraryManager();
  LoadAllLibraries();
  BuildListedLibraries();
  const TAfxLibrary& lib = *LibraryState().AllLibraries.front();
  ASSERT_EQ(lib.Items.size(), 2u);
  EXPECT_EQ(lib.Items[0]->SymbolName, "RES:4");
  EXPECT_EQ(lib.Items[1]->SymbolName, "");
  EXPECT_EQ(FindLibraryItemBySymbolId("RES:4"), lib.Items[0].get());
  EXPECT_EQ(FindLibraryItemBySymbolId("CAP:1"), nullptr) << "only the first symbol names it";
}

} // namespace
} // namespace tsx

namespace tsx {
namespace {

// Records what the manager asks of the library windows.
class TWindowRecorder : public TLibraryWindows
{
public:
  std::vector<std::string> calls;
  void CloseWindow(TAfxLibrary& library) override { calls.push_back("close " + library.Title); }
  // Called while the library can still be read, as its title is used here. The link is cleared at
  // this point and not in CloseWindow, so after a close Window is still set until the library is
  // freed.
  void LibraryFreed(TAfxLibrary& library) override
  {
    calls.push_back("freed " + library.Title);
    library.Window = nullptr;
  }
};

TEST_F(LibraryManagerTest, DeletingALibraryClosesItsWindowAndLetsGoOfIt)
{
  MakeLibraryFile("WIN.LIB", "Windowed");
  LoadAllLibraries();
  BuildListedLibraries();
  TAfxLibrary* lib = LibraryState().AllLibraries.front().get();
  // A link only: the recorder stands for the window and never touches it.
  lib->Window = reinterpret_cast<TAfxLibraryForm*>(lib);
  auto recorder = std::make_unique<TWindowRecorder>();
  TWindowRecorder* r = recorder.get();
  auto previous = InstallLibraryWindows(std::move(recorder));
  EXPECT_TRUE(DeleteLibrary(lib, true));
  // The order matters: the window is asked to close first, and the library is let go of after
  // that. The calls are read before the previous windows return, because the recorder is no longer
  // the manager's from then on and r may not be used.
  EXPECT_EQ(r->calls, (std::vector<std::string>{"close Windowed", "freed Windowed"}));
  InstallLibraryWindows(std::move(previous));
  EXPECT_TRUE(LibraryState().AllLibraries.empty());
}

// The lock is checked for each item and does not end the run. Two items therefore give two lock
// messages between the question and "Update completed".
TEST_F(LibraryManagerTest, RefreshingEveryItemWhileLockedReportsTheLockOncePerItem)
{
  MakeLibraryFile("REF.LIB", "Refresh", 0, true, {"a", "b"});
  LoadAllLibraries();
  BuildListedLibraries();
  const std::vector<uint8_t> before = FileBytes(LibPath("REF.LIB"));
  SetLibraryLock(true);
  RefreshAllLibraryItemsCommand();
  const std::string locked = "The library is locked. No changes can be made to it.";
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Refresh all library items?", locked, locked,
                                               "Update completed"}));
  EXPECT_EQ(FileBytes(LibPath("REF.LIB")), before);
}

// The two items have different titles, so an item rewritten from the other one's document would
// show after the restart. The item names belong to the index and are not taken from the documents.
TEST_F(LibraryManagerTest, RefreshingEveryItemRewritesEachFromItsOwnDocument)
{
  MakeLibraryFile("REF.LIB", "Refresh", 0, true, {"first", "second"});
  LoadAllLibraries();
  BuildListedLibraries();
  RefreshAllLibraryItemsCommand();
  ResetLibraryManager();
  LoadAllLibraries();
  const TAfxLibrary& lib = *LibraryState().AllLibraries.front();
  ASSERT_EQ(lib.Items.size(), 2u);
  EXPECT_EQ(ReadLibraryItemDocument(*lib.Items[0], "%%", true)->Title, "first");
  EXPECT_EQ(ReadLibraryItemDocument(*lib.Items[1], "%%", true)->Title, "second");
  EXPECT_EQ(lib.Items[1]->Name, "second") << "names stay";
}

} // namespace
} // namespace tsx

namespace tsx {
namespace {

TEST_F(LibraryManagerTest, ConvertingAllLibrariesConvertsTheOldOnesOnly)
{
  // The old file has its data at 65,536 and a block of symbol names behind its index. Its records
  // are plain byte patterns and not documents.
  WriteBytes(LibPath("OLD.LIB"), OldLibraryFile(11928, TestRecord(600, 1), TestRecord(90, 2)));
  MakeLibraryFile("NEW.LIB", "New", 0, true, {"a"});
  LoadAllLibraries();
  const std::vector<uint8_t> untouched = FileBytes(LibPath("NEW.LIB"));
  ConvertAllLibrariesCommand();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Convert all libraries into new format?",
                                               "Conversion completed"}));
  EXPECT_TRUE(FindLibraryByFileName("OLD")->NewFormat);
  EXPECT_EQ(FindLibraryByFileName("OLD")->Items[0]->Offset, 12288);
  // Only the start of the data moves, from 65,536 to 12,288, and the slots keep their sizes, so
  // the converted file is 53,248 bytes shorter than the old one.
  EXPECT_EQ(FileBytes(LibPath("OLD.LIB")).size(),
            size_t(12288 + LibrarySlotSize(600) + LibrarySlotSize(90)));
  EXPECT_EQ(FileBytes(LibPath("NEW.LIB")), untouched);
}

} // namespace
} // namespace tsx
