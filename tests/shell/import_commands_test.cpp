// File > Import... in the running program: the open dialog's title and filter, and the chosen
// file handed on by its extension, whatever its case: a Crocodile Clips circuit to its analysis,
// an exchange file to its import, anything else refused before it is read. The clipboard is left
// as it was.
#include "file_dialog_driver.h"
#include "framework/app/file_dialog.h"
#include "framework/document/test_objects.h"
#include "import/archive/croc_clip_frame_records.h"
#include "import/croc_clip/circuit_fixture.h"
#include "shell/main_window/main_menu.h"
#include "shell_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

#include <optional>

namespace tsx {
namespace {

const char* const InvalidExtension = "Invalid file extension. Tessarix can not import this file.";

class ImportCommandsTest : public ShellFixture
{
protected:
  void TearDown() override
  {
    ++DialogActionGeneration();
    // The recorder ends before the base tears the program down; left to the fixture's destructor
    // it would end after that.
    recorder.reset();
    ShellFixture::TearDown();
  }
  // Opening for writing empties an existing file, so a repeated name replaces the earlier
  // contents. The file is closed when f goes out of scope on return, before the caller hands the
  // path to the program.
  std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
  {
    QFile f(dir.filePath(QString::fromStdString(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return f.fileName().toStdString();
  }
  // File > Import with the name typed into the dialog; answers the dialog's title and filter.
  std::pair<std::string, std::string> Import(const std::string& path)
  {
    std::pair<std::string, std::string> seen;
    // The lambda runs while trigger() below is still waiting for the dialog, so seen is filled by
    // the time it returns. If the dialog is no QFileDialog, the filter stays empty and the
    // comparison in the test fails.
    WhenDialogShows([&seen, path](QDialog* dialog) {
      seen.first = dialog->windowTitle().toStdString();
      if (auto* d = qobject_cast<QFileDialog*>(dialog))
        seen.second = d->nameFilters().join("|").toStdString();
      TypeNameAndEnter(dialog, path);
    });
    QAction* item = FindMenuItem("FileImport");
    // ASSERT cannot be used in a function that returns a value, so a missing item is reported here
    // and then guarded against.
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    return seen;
  }

  // Optional so that TearDown can end it at a chosen moment.
  std::optional<TMessageRecorder> recorder{mrOk};
};

TEST_F(ImportCommandsTest, TheDialogOffersCircuitsAndExchangeFiles)
{
  Start({"-e"});
  // On the File menu just before Export.
  QAction* import = FindMenuItem("FileImport");
  ASSERT_NE(import, nullptr);
  EXPECT_EQ(import->text().toStdString(), "&Import...");
  ASSERT_FALSE(import->associatedObjects().isEmpty());
  // The menu is found from the action: the first object it was added to, which must be a widget
  // for its action list to be read.
  auto* menu = qobject_cast<QWidget*>(import->associatedObjects().front());
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> items = menu->actions();
  const qsizetype at = items.indexOf(import);
  ASSERT_GE(at, 0);
  // Makes sure there is a following item before items[at + 1] is read.
  ASSERT_LT(at + 1, items.size());
  EXPECT_EQ(items[at + 1], FindMenuItem("FileExport"));
  // The .txt name is one the command refuses, so the import ends right after the dialog and the
  // title and filter are all that matter.
  const std::string path = WriteFile("board.txt", {1, 2, 3});
  const auto [title, filter] = Import(path);
  EXPECT_EQ(title, "Import");
  EXPECT_EQ(filter, "Crocodile Clips (*.ckt *.cyt *.cyp)|PCB Exchange (*.zqx)");
}

// Records what the command sets on its dialog and answers with a name.
class TRecordedDialog : public TFileDialog
{
public:
  TRecordedDialog(TFileDialogKind kind, std::vector<TRecordedDialog>* seen, std::string answer)
      : TFileDialog(kind), seen_(seen), answer_(std::move(answer))
  {
  }
  bool Execute() override
  {
    FileName = answer_;
    // The command has set its fields by the time it calls Execute. The dialog belongs to the
    // command, so a copy is kept that the test can read after the command has finished.
    seen_->push_back(*this);
    // Answers as if the user had accepted the name.
    return true;
  }

private:
  std::vector<TRecordedDialog>* seen_;
  std::string answer_;
};

TEST_F(ImportCommandsTest, TheDialogCarriesTheImportsFilterOptionsAndHelp)
{
  Start({"-e"});
  std::vector<TRecordedDialog> seen;
  const std::string path = WriteFile("board.doc", {1});
  // The factory takes the place of the real dialog, so no window appears and the trigger runs
  // straight through. The .doc name leads to the refusal, which is the single message expected
  // below.
  const TFileDialogFactory previous = SetFileDialogFactory([&seen, path](TFileDialogKind kind) {
    return std::make_unique<TRecordedDialog>(kind, &seen, path);
  });
  FindMenuItem("FileImport")->trigger();
  SetFileDialogFactory(previous);
  ASSERT_EQ(seen.size(), 1u);
  const TRecordedDialog& d = seen[0];
  EXPECT_EQ(d.Kind, fdkOpen);
  EXPECT_EQ(d.Title, "Import");
  EXPECT_EQ(d.Filter, "Crocodile Clips (*.ckt; *.cyt; *.cyp)|*.ckt;*.cyt;*.cyp|PCB Exchange "
                      "(*.zqx)|*.zqx");
  EXPECT_EQ(d.Options, fdHideReadOnly | fdShowHelp | fdPathMustExist | fdFileMustExist);
  EXPECT_EQ(d.HelpContext, 1105);
  EXPECT_EQ(recorder->messages, std::vector<std::string>{InvalidExtension});
}

TEST_F(ImportCommandsTest, TheExtensionChoosesTheImporterWhateverItsCase)
{
  Start({"-e"});
  QGuiApplication::clipboard()->setText("the user's own");
  // The same bytes go in under accepted and refused names, so a different message can come from
  // the name alone. They are kept in locals because the table below refers to them without
  // copying.
  const std::vector<uint8_t> empty = TCircuitBytes().Bytes();
  const std::vector<uint8_t> mass = TCircuitBytes().Part("CMassComp").Bytes();
  const char* const noComponents = "No components were found in the Crocodile Clips circuit";
  // The three circuit extensions are tried in lower, upper and mixed case. In "empty.ckt.bak" the
  // last extension counts, so the .ckt before it does not help, and a name without an extension is
  // refused too.
  const struct
  {
    const char* name;
    const std::vector<uint8_t>& bytes;
    const char* message;
  } cases[] = {
      {"empty.ckt", empty, noComponents},
      {"EMPTY.CYT", empty, noComponents},
      {"empty.Cyp", empty, noComponents},
      {"mass.ckt", mass,
       "Unable to import this Crocodile Clips circuit as it contains one or more "
       "electro-mechanical components"},
      {"empty.txt", empty, InvalidExtension},
      {"empty.ckt.bak", empty, InvalidExtension},
      {"noextension", empty, InvalidExtension},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One recorder serves the whole test, so the messages of the case before must go first.
    recorder->messages.clear();
    Import(WriteFile(c.name, c.bytes));
    EXPECT_EQ(recorder->messages, std::vector<std::string>{c.message});
  }
  EXPECT_TRUE(DocState().DocumentList.empty()) << "a refused file makes no document";
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "the user's own");
}

TEST_F(ImportCommandsTest, AnExchangeFileGoesToItsOwnImportAndIsKept)
{
  Start({"-e"});
  // Three bytes are no real exchange file, so how the import ends is left open. What is checked is
  // that the name was accepted in either case, meaning no extension message, and that the file is
  // still there.
  for (const char* name : {"design.zqx", "DESIGN.ZQX"}) {
    SCOPED_TRACE(name);
    recorder->messages.clear();
    const std::string path = WriteFile(name, {1, 2, 3});
    // A file its import cannot read may raise on to the application's error handling.
    try {
      Import(path);
    } catch (const std::exception&) {
    }
    for (const std::string& m : recorder->messages)
      EXPECT_NE(m, InvalidExtension);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
  }
}

TEST_F(ImportCommandsTest, CancellingTheDialogImportsNothing)
{
  Start({"-e"});
  // Must be set before the trigger, which does not return until the dialog has closed.
  CancelNextDialog();
  FindMenuItem("FileImport")->trigger();
  // An import that went on with an empty name would have left the message about the extension.
  EXPECT_TRUE(recorder->messages.empty());
}

} // namespace
} // namespace tsx
