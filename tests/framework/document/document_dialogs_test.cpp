/*
 * Checks how a document asks for file names and what follows from the answers, together with
 * loading into a window and closing views. Scripted dialogs take the place of real ones: the
 * document asks the installed factory for a dialog, runs it and receives a fixed path or a cancel.
 * The factory, the view hook and the active view are shared by the whole process, so tests that
 * change them put them back. Releases of views and documents can be deferred, so tests that let
 * them go also run the pending releases.
 */
#include "framework/app/file_dialog.h"
#include "framework/app/main_window_redraw.h"
#include "framework/document/document.h"
#include "framework/document/test_objects.h"
#include "framework/view/document_view.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tsx {
namespace {

// A dialog that answers as the test says, standing in for the user interface's dialogs.
class TScriptedDialog : public TFileDialog
{
public:
  TScriptedDialog(TFileDialogKind kind, std::string answer)
      : TFileDialog(kind), answer_(std::move(answer))
  {
  }
  bool Execute() override
  {
    // An empty answer plays the user's Cancel: it returns false and leaves FileName as the
    // document set it.
    if (answer_.empty()) return false;
    FileName = answer_;
    return true;
  }

private:
  std::string answer_;
};

class TScriptedDialogs
{
public:
  explicit TScriptedDialogs(std::string answer)
  {
    // The installed factory keeps a pointer to this object for counting, so it must be taken out
    // again when the object goes. `shown` counts dialogs created, whether or not they are run.
    previous_ = SetFileDialogFactory([this, answer](TFileDialogKind kind) {
      ++shown;
      return std::make_unique<TScriptedDialog>(kind, answer);
    });
  }
  ~TScriptedDialogs() { SetFileDialogFactory(previous_); }
  int shown = 0;

private:
  TFileDialogFactory previous_;
};

TEST(DocumentDialogs, OpenAndSaveDialogsGetTheDocumentFiltersOptionsAndExtension)
{
  TDocFixture f;
  f.doc->FileName = "/tmp/board.doc";
  // These two are only set up and never run, so their empty answers play no part.
  TScriptedDialog open(fdkOpen, ""), save(fdkSave, "");
  f.doc->SetupOpenDialog(open);
  f.doc->SetupSaveDialog(save);

  EXPECT_EQ(open.Filter, "Document files (*.doc)|*.doc|PCB Template (*.zqt)|*.zqt|PCB Exchange "
                         "(*.zqx)|*.zqx");
  EXPECT_EQ(open.FilterIndex, 1);
  // Opening starts from a pattern although the document has a name, while saving offers that name
  // in full. The exchange format appears only in the open filter.
  EXPECT_EQ(open.FileName, "*.doc");
  EXPECT_EQ(open.HelpContext, OpenDialogHelpContext);
  EXPECT_EQ(open.Options, fdHideReadOnly | fdShowHelp | fdPathMustExist | fdFileMustExist);
  EXPECT_EQ(open.DefaultExt, "doc") << "a name typed without extension means a document";

  EXPECT_EQ(save.Filter, "Document files (*.doc)|*.doc|PCB Template (*.zqt)|*.zqt");
  EXPECT_EQ(save.FileName, "/tmp/board.doc");
  EXPECT_EQ(save.HelpContext, SaveDialogHelpContext);
  EXPECT_EQ(save.Options, fdOverwritePrompt | fdHideReadOnly | fdShowHelp | fdPathMustExist);
  EXPECT_EQ(save.DefaultExt, "doc");
}

TEST(DocumentDialogs, YesForAnUntitledDocumentSavesUnderTheNameChosen)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TDocFixture f;
  f.doc->SetModified();
  const std::string path = dir.filePath("named.doc").toStdString();
  TMessageRecorder yes(mrYes);
  TScriptedDialogs dialogs(path);
  // CanClose asks, takes the Yes, finds no file name, shows the save dialog and writes to the path
  // it returns.
  EXPECT_TRUE(f.doc->CanClose());
  EXPECT_EQ(dialogs.shown, 1);
  EXPECT_FALSE(f.doc->Modified);
  EXPECT_EQ(f.doc->GetFileName(), path);
  // Reading the summary back shows that a real document was written, not just that the name and
  // the flag changed.
  EXPECT_NO_THROW(ReadDocumentSummary(path, 0));
}

TEST(DocumentDialogs, YesForAnUntitledDocumentThenCancelKeepsItModified)
{
  TDocFixture f;
  f.doc->SetModified();
  TMessageRecorder yes(mrYes);
  TScriptedDialogs dialogs("");
  // Yes leads to the save dialog and its cancel stops the closing, so unsaved work is not lost.
  EXPECT_FALSE(f.doc->CanClose());
  EXPECT_TRUE(f.doc->Modified);
  EXPECT_EQ(yes.messages.size(), 1u) << "only the question; a cancelled dialog says nothing";
}

TEST(DocumentDialogs, WithoutInstalledDialogsNothingIsChosen)
{
  // Without a factory the create functions still return a dialog, and it answers like a cancelled
  // one, so callers need no null check here.
  EXPECT_FALSE(CreateOpenDialog()->Execute());
  EXPECT_FALSE(CreateSaveDialog()->Execute());
}

TEST(DocumentDialogs, LoadingAWindowFreezesTheDocumentAreaUntilItIsBuilt)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("board.doc").toStdString();
  {
    TDocFixture f;
    f.doc->SaveToFile(path, "", false, 0, false);
  }
  // Finishes what the writing document left pending before the file is loaded afresh.
  FreeDeferredReleases();
  std::vector<bool> frozenWhileBuilt;
  auto previous = DocState().ScreenViewCreated;
  // Runs in the middle of the load, the one moment when the frozen state can be seen; it is over
  // again when LoadFromFile returns.
  DocState().ScreenViewCreated = [&](TAfxDocumentView*) {
    frozenWhileBuilt.push_back(MdiClientFrozen);
  };
  TAfxDocument::TLoadOptions o;
  o.createView = true;
  TAfxDocument* doc = TAfxDocument::LoadFromFile(path, o);
  // Put back before the ASSERT, which leaves the test on failure: the hook refers to a local
  // vector and must not outlive it.
  DocState().ScreenViewCreated = previous;
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(frozenWhileBuilt, std::vector<bool>{true});
  EXPECT_FALSE(MdiClientFrozen) << "drawing resumes once the window is there";
  // Releasing the only view lets the document go too, so `doc` must not be used after this.
  doc->Views.front()->Release();
  FreeDeferredReleases();
}

TEST(DocumentDialogs, CloseViewsLeavesAViewAlreadyOnItsWayOut)
{
  TDocFixture f;
  auto* active = new TAfxDocumentView;
  auto* leaving = new TAfxDocumentView;
  f.doc->AttachView(active);
  f.doc->AttachView(leaving);
  DocState().ActiveView = active;
  leaving->Destroying = true;
  f.doc->CloseViews();
  ASSERT_EQ(f.doc->Views.size(), 1u) << "the active view closed, the leaving one was skipped";
  EXPECT_EQ(f.doc->Views.front(), leaving);
  // Cleared because it is shared by later tests and must not name a view from this one.
  DocState().ActiveView = nullptr;
  // The document goes with its last view.
  leaving->Destroying = false;
  leaving->Release();
  // The fixture must let go of the pointer, since the document is no longer its own to release.
  f.doc = nullptr;
  FreeDeferredReleases();
}

TEST(DocumentDialogs, TypedNamesBecomeFullPathsWithTheDefaultExtension)
{
  const struct
  {
    const char* name;
    const char* typed;
    // "../board" joined to "/work" climbs one level to "/board" before it gets its extension. In
    // "sub.d/board" only the last part is searched for a dot, so the extension is still added.
    const char* expected;
  } cases[] = {
      {"relative name gets folder and extension", "board", "/work/board.zqz"},
      {"an extension of its own stays", "board.zqt", "/work/board.zqt"},
      {"absolute path keeps its folder", "/tmp/x", "/tmp/x.zqz"},
      {"a dot in a folder is no extension", "sub.d/board", "/work/sub.d/board.zqz"},
      {"parent folders are resolved", "../board", "/board.zqz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResolveTypedFileName(c.typed, "/work", "zqz"), c.expected);
  }
}

TEST(DocumentDialogs, FiltersSplitIntoDescriptionAndPatternPairs)
{
  // Splits at each bar into five parts, which make two pairs and a leftover. A semicolon does not
  // split, so "*.b;*.c" stays one pattern.
  const auto entries = ParseDialogFilter("A (*.a)|*.a|B|*.b;*.c|dangling");
  ASSERT_EQ(entries.size(), 2u) << "a description without its pattern is dropped";
  EXPECT_EQ(entries[0].description, "A (*.a)");
  EXPECT_EQ(entries[1].pattern, "*.b;*.c");
  EXPECT_TRUE(ParseDialogFilter("").empty());
}

} // namespace
} // namespace tsx
