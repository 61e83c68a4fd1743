/*
 * Drives the file commands of a running main window on documents in the test's own folder and
 * checks the windows, the bytes on disk and the messages that result. A command does not return
 * until its dialog is finished, so a test arms the answer first and triggers the menu item
 * afterwards. Message boxes are answered separately, by a TMessageRecorder that lives for the
 * block around the command. The choice between standard and simplified dialogs is a global switch,
 * which a scoped object sets and puts back.
 */
#include "file_dialog_driver.h"
#include "hook_recorders.h"
#include "shell_fixture.h"

#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/app/file_dialog.h"
#include "framework/app/message_box.h"
#include "framework/app/recent_files.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/document/test_objects.h"
#include "framework/view/document_view.h"
#include "platform/exceptions.h"
#include "platform/file_size_limit.h"
#include "shell/main_window/main_menu.h"
#include "shell/templates/new_document_form.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>

#include <unistd.h>

#include <string>
#include <vector>

namespace tsx {
namespace {

// A file that can't be opened reads as empty. A comparison with bytes taken earlier therefore also
// fails when the file has vanished, provided the earlier bytes were not empty.
QByteArray FileBytes(const std::string& path)
{
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The simplified dialogs for the test's lifetime.
class TCustomDialogs
{
public:
  // The initializer reads the old value before the body overwrites it, so the destructor can put
  // it back even when an assertion leaves the test early.
  explicit TCustomDialogs(bool on) : previous_(UseCustomDialog) { UseCustomDialog = on; }
  ~TCustomDialogs() { UseCustomDialog = previous_; }

private:
  bool previous_;
};

// Starts the program without arguments for each test, so no document is open until the test
// creates or opens one.
class FileCommandsTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    Start({});
  }
  void TearDown() override
  {
    ++DialogActionGeneration();
    // Tests may end with changed documents. Their changes are dropped before the base tear-down so
    // that closing them raises no save question that nobody would answer.
    ForgetChanges();
    ShellFixture::TearDown();
  }

  void Menu(const char* name)
  {
    QAction* item = FindMenuItem(name);
    // A failed assertion leaves only this helper; the calling test goes on and has to check the
    // outcome itself.
    ASSERT_NE(item, nullptr) << name;
    item->trigger();
    // Objects given to deleteLater() normally wait for the event loop. Sending their delete events
    // here removes closed windows before the test counts them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // As the recent-file list and the command line open a file: a failed load has told the user
  // and ends the command silently.
  static void Open(const std::string& path)
  {
    // Only EAbort is swallowed. Another exception escapes and fails the test.
    try {
      ApplicationHook().OpenFile(path);
    } catch (const EAbort&) {
    }
  }

  std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }

  // File > New... answered with its first row, a blank circuit.
  void NewBlankCircuit()
  {
    WhenDialogShows([](QDialog* dialog) {
      if (auto* form = qobject_cast<TNewDocumentForm*>(dialog)) form->BtnOK->click();
    });
    Menu("FileNew");
  }

  // A window of a new document with one change.
  TAfxDocument* ChangedNewDocument()
  {
    NewBlankCircuit();
    TAfxDocument* doc = ActiveDocument();
    // Marks the document as changed without altering its contents, which is enough to make closing
    // ask. The result is null when no document became active, so callers check it.
    if (doc) doc->SetModified();
    return doc;
  }
};

TEST_F(FileCommandsTest, OpenLoadsTheFileTypedIntoTheDialog)
{
  const std::string path = MakeDocument("board.zqz");
  AnswerNextDialog(path);
  Menu("FileOpen");
  ASSERT_EQ(DocumentWindows(), 1);
  ASSERT_NE(ActiveDocument(), nullptr);
  EXPECT_EQ(ActiveDocument()->GetFileName(), path);
  // Loading must not count as a change, or closing an untouched file would ask to save it.
  EXPECT_FALSE(ActiveDocument()->Modified);
  EXPECT_EQ(RecentFiles[0], path) << "an opened file heads the recent-file list";
}

TEST_F(FileCommandsTest, OpenAddsTheDocumentExtensionToANameTypedWithout)
{
  const std::string path = MakeDocument("board.zqz");
  AnswerNextDialog(PathOf("board"));
  Menu("FileOpen");
  ASSERT_NE(ActiveDocument(), nullptr);
  EXPECT_EQ(ActiveDocument()->GetFileName(), path);
}

TEST_F(FileCommandsTest, CancelledOpenLoadsNothing)
{
  // The file exists, so the cancelled dialog is the only reason for no window to appear.
  MakeDocument("board.zqz");
  CancelNextDialog();
  Menu("FileOpen");
  EXPECT_EQ(DocumentWindows(), 0);
}

TEST_F(FileCommandsTest, OpeningABadFileTellsWhyAndOpensNoWindow)
{
  const std::string damaged = PathOf("damaged.zqz");
  {
    QFile f(QString::fromStdString(damaged));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a document at all");
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.zqz"));
  // A folder with a document's extension is reported like a missing file, not like a damaged one:
  // the load error is kept for a file that exists but can't be read as a document.
  const struct
  {
    const char* name;
    std::string path;
    std::string message;
  } cases[] = {
      {"damaged file", damaged, "Unable to load this file"},
      {"folder", PathOf("folder.zqz"), "Unable to locate file '" + PathOf("folder.zqz") + "'"},
      {"missing file", PathOf("missing.zqz"),
       "Unable to locate file '" + PathOf("missing.zqz") + "'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new recorder for each case keeps the messages of the previous one out of the comparison.
    TMessageRecorder messages;
    Open(c.path);
    EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(DocumentWindows(), 0);
    EXPECT_EQ(DocState().DocumentList.size(), 0u) << "nothing half-loaded stays behind";
  }
}

TEST_F(FileCommandsTest, SaveOfAnUntitledDocumentAsksForANameAndAddsTheExtension)
{
  TAfxDocument* doc = ChangedNewDocument();
  ASSERT_NE(doc, nullptr);
  // An untitled document has no file to write to, so Save goes through the name dialog; "first"
  // typed there becomes first.zqz, both in the document and on disk.
  AnswerNextDialog(PathOf("first"));
  Menu("FileSave");
  EXPECT_EQ(doc->GetFileName(), PathOf("first.zqz"));
  EXPECT_FALSE(doc->Modified);
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(PathOf("first.zqz"))));
  EXPECT_EQ(DocumentWindows(), 1);
}

TEST_F(FileCommandsTest, SaveOfANamedDocumentWritesItsFileWithoutAsking)
{
  const std::string path = MakeDocument("board.zqz");
  Open(path);
  TAfxDocument* doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  doc->SetSummary("Changed", "", "");
  // Taken after the summary was changed but before the save, so a difference afterwards can come
  // only from the save itself.
  const QByteArray before = FileBytes(path);
  bool asked = false;
  // Armed to notice a dialog, not to answer one: the flag must still be false after the save.
  WhenDialogShows([&asked](QDialog*) { asked = true; });
  Menu("FileSave");
  EXPECT_FALSE(asked);
  EXPECT_FALSE(doc->Modified);
  EXPECT_NE(FileBytes(path), before) << "the new title was written";
  EXPECT_EQ(ReadDocumentSummary(path, 0).title, "Changed");
}

TEST_F(FileCommandsTest, SaveAsWritesTheNewFileAndRenamesTheWindow)
{
  TCustomDialogs custom(true);
  const std::string path = MakeDocument("board.zqz");
  Open(path);
  TAfxDocument* doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  doc->SetSummary("Copied", "", "");
  // Save As must leave this file alone; the changed title may appear in copy.zqz only.
  const QByteArray before = FileBytes(path);
  AnswerNextDialog(PathOf("copy"));
  Menu("FileSaveAs");
  EXPECT_EQ(doc->GetFileName(), PathOf("copy.zqz"));
  EXPECT_FALSE(doc->Modified);
  EXPECT_EQ(doc->Views.front()->Caption, "copy.zqz");
  EXPECT_EQ(ReadDocumentSummary(PathOf("copy.zqz"), 0).title, "Copied");
  EXPECT_EQ(FileBytes(path), before) << "the old file stays as it was";
}

TEST_F(FileCommandsTest, SaveIntoAFolderThatCannotBeWrittenKeepsTheOldFile)
{
  TCustomDialogs custom(true);
  const std::string path = MakeDocument("board.zqz");
  Open(path);
  TAfxDocument* doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  doc->SetSummary("Changed", "", "");
  const QByteArray before = FileBytes(path);
  {
    TMessageRecorder messages;
    // Files can't be created under /proc even by the superuser, so this save fails whoever runs
    // the test.
    AnswerNextDialog("/proc/tessarix-test.zqz");
    Menu("FileSaveAs");
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{"Error writing file. The disk may be full."});
  }
  // The new name may be taken over only after a successful write. Otherwise the next Save would go
  // to a file that was never written, and a cleared Modified would let the changes be lost without
  // a question.
  EXPECT_EQ(doc->GetFileName(), path) << "the document keeps its file";
  EXPECT_TRUE(doc->Modified);
  EXPECT_EQ(FileBytes(path), before);
}

TEST_F(FileCommandsTest, SaveOnAFullDiskSaysSoAndKeepsTheOldFileAndTheChanges)
{
  const std::string path = MakeDocument("board.zqz");
  Open(path);
  TAfxDocument* doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  // The three texts add up to 80 + 80 + 255 = 415 characters, which makes the new file outgrow the
  // old one and hit the limit.
  doc->SetSummary(std::string(80, 'T'), std::string(80, 'A'), std::string(255, 'C'));
  const QByteArray before = FileBytes(path);
  // The new file is larger than the old one: the limit lets the old size through and no more,
  // so the system refuses the save part-way as a full disk does.
  const std::string answer = RunWithFileSizeLimit(before.size(), [&] {
    // The messages and the modified state are joined into one text, so a single comparison outside
    // the limited run checks both.
    TMessageRecorder messages;
    Menu("FileSave");
    std::string seen;
    for (const std::string& m : messages.messages)
      seen += m + "|";
    return seen + (doc->Modified ? "modified" : "not modified");
  });
  EXPECT_EQ(answer, "Error writing file. The disk may be full.|modified");
  EXPECT_EQ(FileBytes(path), before) << "byte for byte as it was";
  // Hidden files are listed too, so a temporary file whose name starts with a dot would also be
  // found.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"board.zqz"})
      << "no temporary file is left behind";
}

TEST_F(FileCommandsTest, SaveIntoAReadOnlyFolderKeepsTheOldFileByteForByte)
{
  if (geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop the superuser";
  const std::string path = MakeDocument("board.zqz");
  Open(path);
  TAfxDocument* doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  doc->SetSummary("Changed", "", "");
  const QByteArray before = FileBytes(path);
  // Without write permission the folder can still be listed and entered, but no file can be
  // created, renamed or removed in it.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  {
    TMessageRecorder messages;
    Menu("FileSave");
    EXPECT_EQ(messages.messages.size(), 1u);
  }
  // Write permission returns before the last check, because the folder's contents can't be deleted
  // at tear-down without it.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(FileBytes(path), before) << "byte for byte";
}

TEST_F(FileCommandsTest, CloseAsksAboutChangesAndFollowsTheAnswer)
{
  const std::string path = MakeDocument("board.zqz");
  const struct
  {
    const char* name;
    int16_t answer;
    bool closed;
    bool saved;
  } cases[] = {
      {"Yes saves and closes", mrYes, true, true},
      {"No discards and closes", mrNo, true, false},
      {"Cancel keeps the window", mrCancel, false, false},
  };
  // The cases share one file, and each writes its own name as the title, so the title on disk
  // tells which case saved last. After the Yes case it stays "Yes saves and closes": the No and
  // Cancel cases find that title instead of their own, which proves they saved nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(path);
    TAfxDocument* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    doc->SetSummary(c.name, "", "");
    {
      TMessageRecorder messages(c.answer);
      Menu("FileClose");
      EXPECT_EQ(messages.messages,
                std::vector<std::string>{"File 'board.zqz' has been modified but not saved. Do "
                                         "you wish to save it now?"});
    }
    EXPECT_EQ(DocumentWindows(), c.closed ? 0 : 1);
    EXPECT_EQ(ReadDocumentSummary(path, 0).title == c.name, c.saved);
    // The Cancel case leaves a changed document open. Dropping its changes lets it close without a
    // second question, so the next case would start with no windows.
    ForgetChanges();
    if (!c.closed) Menu("FileClose");
    ASSERT_EQ(DocumentWindows(), 0);
  }
}

TEST_F(FileCommandsTest, YesForAnUntitledDocumentSavesItUnderTheNameGiven)
{
  TAfxDocument* doc = ChangedNewDocument();
  ASSERT_NE(doc, nullptr);
  {
    // Two prompts follow each other here: the recorder answers the save question with Yes, then
    // the armed name goes into the file dialog that this opens.
    TMessageRecorder messages(mrYes);
    AnswerNextDialog(PathOf("named"));
    Menu("FileClose");
  }
  EXPECT_EQ(DocumentWindows(), 0);
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(PathOf("named.zqz"))));
}

TEST_F(FileCommandsTest, YesForAnUntitledDocumentThenCancelKeepsItOpenAndModified)
{
  TAfxDocument* doc = ChangedNewDocument();
  ASSERT_NE(doc, nullptr);
  TMessageRecorder messages(mrYes);
  CancelNextDialog();
  // CanClose is called directly first, to show that giving up the name dialog refuses the close
  // without clearing Modified. The menu command then asks again and needs a cancel of its own.
  EXPECT_FALSE(doc->CanClose());
  EXPECT_TRUE(doc->Modified);
  CancelNextDialog();
  Menu("FileClose");
  EXPECT_EQ(DocumentWindows(), 1);
}

TEST_F(FileCommandsTest, NewViewOpensUpToFourWindowsOfADocument)
{
  NewBlankCircuit();
  TAfxDocument* doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  // The new circuit already has its first view, so the count starts at 2 and three commands bring
  // it to 4.
  for (int i = 2; i <= 4; ++i) {
    Menu("WindowNew");
    EXPECT_EQ(doc->Views.size(), size_t(i));
  }
  EXPECT_EQ(DocumentWindows(), 4);
  // Read once all four views exist: the second view was opened when there were only two, so its
  // caption must have been brought up to date to show 4.
  EXPECT_EQ(doc->Views[1]->Caption, "Untitled 2:4");
  TMessageRecorder messages;
  Menu("WindowNew");
  EXPECT_EQ(doc->Views.size(), 4u) << "a fifth view is refused";
  EXPECT_EQ(DocumentWindows(), 4);
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"Unable to create new view. The maximum number of views "
                                     "are already open for this file."});
}

TEST_F(FileCommandsTest, CloseShutsEveryWindowOfTheDocument)
{
  NewBlankCircuit();
  Menu("WindowNew");
  Menu("WindowNew");
  ASSERT_EQ(DocumentWindows(), 3);
  Menu("FileClose");
  EXPECT_EQ(DocumentWindows(), 0);
  // Closing the last window must also take the document off the list, not just hide its views.
  EXPECT_TRUE(DocState().DocumentList.empty());
}

TEST_F(FileCommandsTest, TheRecentFilesShowInTheFileMenuAndOpenTheirFiles)
{
  const std::string first = MakeDocument("first.zqz");
  const std::string second = MakeDocument("second.zqz");
  // The latest file comes first, so opening first and then second puts second.zqz in RecentFile1
  // and first.zqz in RecentFile2.
  Open(first);
  Open(second);
  Menu("FileClose");
  Menu("FileClose");
  ASSERT_EQ(DocumentWindows(), 0);

  QAction* item1 = FindMenuItem("RecentFile1");
  QAction* item2 = FindMenuItem("RecentFile2");
  ASSERT_NE(item1, nullptr);
  ASSERT_NE(item2, nullptr);
  EXPECT_TRUE(item1->isVisible());
  EXPECT_TRUE(item2->isVisible());
  // The third item exists but stays hidden while the list holds two files. This relies on the list
  // being empty when the test starts.
  EXPECT_FALSE(FindMenuItem("RecentFile3")->isVisible());
  EXPECT_EQ(item1->text(), QString::fromStdString(RecentFileCaption(second, 1)));

  // The items sit before Exit, in the File menu.
  auto* fileMenu = form->findChild<QMenu*>("FileMenu");
  ASSERT_NE(fileMenu, nullptr);
  const QList<QAction*> items = fileMenu->actions();
  EXPECT_LT(items.indexOf(item2), items.indexOf(FindMenuItem("FileExit")));

  item2->trigger();
  ASSERT_NE(ActiveDocument(), nullptr);
  EXPECT_EQ(ActiveDocument()->GetFileName(), first);
  EXPECT_EQ(RecentFiles[0], first) << "the opened file moves to the top";
}

TEST_F(FileCommandsTest, ExitClosesTheMainWindowAfterAskingAboutChanges)
{
  ChangedNewDocument();
  {
    TMessageRecorder messages(mrCancel);
    // Exit asks about the changed document, and Cancel has to stop the whole exit. The second call
    // below comes after the changes are dropped, so it closes the window without a recorder to
    // answer for it.
    ApplicationHook().FileExit();
    EXPECT_EQ(messages.messages.size(), 1u);
  }
  EXPECT_TRUE(form->isVisible()) << "Cancel keeps the program open";
  ForgetChanges();
  ApplicationHook().FileExit();
  EXPECT_FALSE(form->isVisible());
}

// ---- The simplified dialogs ----------------------------------------------------------------

TEST_F(FileCommandsTest, SimplifiedOpenInsistsOnAnExistingFile)
{
  TCustomDialogs custom(true);
  MakeDocument("board.zqz");
  TMessageRecorder messages;
  bool stayed = false;
  QString start;
  WhenDialogShows([&](QDialog* dialog) {
    // The starting text is read before typing replaces it. Whether the dialog stayed is read
    // inside the action too, since it is finished by the time the menu command returns.
    if (QLineEdit* edit = NameField(dialog)) start = edit->text();
    TypeNameAndEnter(dialog, PathOf("missing"));
    stayed = dialog->isVisible();
  });
  Menu("FileOpen");
  EXPECT_EQ(start, "*.*") << "the simplified dialog starts with a pattern";
  EXPECT_TRUE(stayed) << "the dialog waits for another name";
  // "missing" was typed but the message names missing.zqz, so the extension is added before the
  // check that the file exists.
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{PathOf("missing.zqz") +
                                     "\nFile not found.\nPlease verify the correct file name "
                                     "was given."});
  EXPECT_EQ(DocumentWindows(), 0);
}

TEST_F(FileCommandsTest, SimplifiedDialogsAddTheExtensionAndOpenTheFile)
{
  TCustomDialogs custom(true);
  const std::string path = MakeDocument("board.zqz");
  AnswerNextDialog(PathOf("board"));
  Menu("FileOpen");
  ASSERT_NE(ActiveDocument(), nullptr);
  EXPECT_EQ(ActiveDocument()->GetFileName(), path);
}

TEST_F(FileCommandsTest, SimplifiedSaveAsksBeforeReplacingAFile)
{
  TCustomDialogs custom(true);
  const std::string existing = MakeDocument("old.zqz");
  const QByteArray before = FileBytes(existing);
  TAfxDocument* doc = ChangedNewDocument();
  ASSERT_NE(doc, nullptr);
  {
    TMessageRecorder no(mrNo);
    bool stayed = false;
    // The extension is added before the check for an existing file: "old" becomes old.zqz, which
    // is there, so the question appears. No must leave both that file and the document's modified
    // state untouched.
    AnswerNextDialog(PathOf("old"), &stayed);
    Menu("FileSaveAs");
    EXPECT_TRUE(stayed) << "No keeps the dialog open for another name";
    EXPECT_EQ(no.messages,
              std::vector<std::string>{existing + " already exists.\nDo you want to replace it?"});
  }
  EXPECT_EQ(FileBytes(existing), before);
  EXPECT_TRUE(doc->Modified);
  {
    TMessageRecorder yes(mrYes);
    // The same name again, now confirmed: the document takes over the existing file's name and
    // counts as saved.
    AnswerNextDialog(PathOf("old"));
    Menu("FileSaveAs");
  }
  EXPECT_EQ(doc->GetFileName(), existing);
  EXPECT_FALSE(doc->Modified);
}

TEST_F(FileCommandsTest, SimplifiedDialogStaysOpenForAPatternOrNoName)
{
  TCustomDialogs custom(true);
  // A pattern, an empty field and blanks alone all fail to name a file. The first is also the text
  // the dialog starts with, so pressing Enter at once must open nothing.
  for (const char* typed : {"*.*", "", "  "}) {
    SCOPED_TRACE(typed);
    bool stayed = false;
    AnswerNextDialog(typed, &stayed);
    Menu("FileOpen");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(DocumentWindows(), 0);
  }
}

TEST_F(FileCommandsTest, SimplifiedDialogOpensAFileDoubleClickedInItsList)
{
  TCustomDialogs custom(true);
  const std::string path = MakeDocument("board.zqz");
  WhenDialogShows([&](QDialog* dialog) {
    auto* folders = dialog->findChild<QWidget*>("lstFolders");
    ASSERT_NE(folders, nullptr);
    auto* files = dialog->findChild<QListWidget*>("lstFiles");
    ASSERT_NE(files, nullptr);
    // The hook starts the dialog in the current folder; go to the test's.
    TypeNameAndEnter(dialog, dir.path().toStdString());
    // Searched after the folder change, because the list has to show the test's folder first. The
    // size check guards front() against an empty result.
    const QList<QListWidgetItem*> found = files->findItems("board.zqz", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to the
    // list widget itself.
    const QRect r = files->visualItemRect(found.front());
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, r.center());
  });
  Menu("FileOpen");
  ASSERT_NE(ActiveDocument(), nullptr);
  EXPECT_EQ(ActiveDocument()->GetFileName(), path);
}

} // namespace
} // namespace tsx

namespace tsx {
namespace {

TEST_F(FileCommandsTest, InsertFilePlacesTheChosenFilesObjectsInTheActiveDocument)
{
  // A file holding two objects, and an open document to insert them into.
  const std::string parts = PathOf("parts.zqz");
  {
    // The block destroys this document once it is saved, so the objects inserted later can come
    // only from the file.
    std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    for (const TRect& r : {TRect{100, 100, 400, 400}, TRect{500, 100, 800, 400}}) {
      auto o = std::make_unique<TAfxDocumentObj>();
      o->CreateRect(r);
      doc->AddObjectToPage(doc->FirstPage(), std::move(o));
    }
    doc->SaveToFile(parts, "", false, 0, false);
  }
  FreeDeferredReleases();
  Open(MakeDocument("board.zqz"));
  TAfxDocument* board = ActiveDocument();
  ASSERT_NE(board, nullptr);

  AnswerNextDialog(parts);
  Menu("InsertFile");
  // The board starts without objects, so a count of two means that both were inserted. It must
  // hold before index 1 is read below, where the unchanged bounds show that order and position
  // survive the insertion.
  ASSERT_EQ(board->FirstPage()->Objects.size(), 2u);
  EXPECT_EQ(board->FirstPage()->Objects[1]->Bounds, TRect(500, 100, 800, 400));
  EXPECT_EQ(ActiveDocumentView()->Selection.size(), 2u) << "the inserted objects are selected";
  EXPECT_TRUE(board->Modified);
  EXPECT_EQ(DocumentWindows(), 1) << "inserted, not opened";
}

} // namespace
} // namespace tsx
