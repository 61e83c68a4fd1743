/*
 * Checks how New and opening a file by name treat what they find on disk: the default document
 * that New starts from, the one message when it cannot be used, the refusal while another command
 * runs, and exchange files told apart from documents. A test prepares its files first, then calls
 * Start, and judges the result by the number of document windows and the recorded messages. The
 * tests with a loop of cases call SetUp and TearDown themselves, so that each case gets a program
 * of its own.
 */
#include "shell_fixture.h"

#include "framework/app/afx_hook.h"

#include "framework/app/afx_app.h"
#include "framework/app/command_busy.h"
#include "framework/app/recent_files.h"
#include "framework/document/test_objects.h"

#include <QFile>

#include <string>
#include <vector>

namespace tsx {
namespace {

const char* const DefaultDocumentFailure =
    "Unable to use the default document. A blank document will be created instead.\n\nTo specify "
    "a default document, first select the circuit you require and then choose Default Circuit "
    "from the Options | Customize menu.";

using UserHookFilesTest = ShellFixture;

TEST_F(UserHookFilesTest, NewStartsFromTheDefaultDocumentFoundWhateverItsCase)
{
  // Lower case here, while the damaged case below writes DEFAULT.ZQZ: between them both spellings
  // have to be found.
  const std::string source = MakeDocument("program/default.zqz");
  std::unique_ptr<TAfxDocument> marked(TAfxDocument::LoadFromFile(source, {}));
  marked->Title = "The default circuit";
  marked->SaveToFile(source, "", false, 0, false);
  // The marked document goes before the program starts, so the title read later can only come from
  // the saved file.
  marked.reset();
  FreeDeferredReleases();

  Start({"-e"});
  TMessageRecorder boxes;
  AfxApp.FileNew();
  EXPECT_TRUE(boxes.messages.empty());
  ASSERT_EQ(DocumentWindows(), 1);
  TAfxDocument* doc = ActiveDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->Title, "The default circuit");
  EXPECT_TRUE(doc->FileName.empty()) << "a new, untitled document";
  EXPECT_FALSE(doc->Modified);
  EXPECT_TRUE(std::find(RecentFiles.begin(), RecentFiles.end(), source) == RecentFiles.end())
      << "not a recent file";
  EXPECT_FALSE(IsCommandBusy());
  EXPECT_TRUE(DocState().ShowLoadErrors) << "load messages are on again";
}

TEST_F(UserHookFilesTest, AMissingOrDamagedDefaultDocumentGivesOneMessageAndABlankDocument)
{
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    // The framework has run SetUp once before this loop and runs TearDown once more after it, so
    // both must bear being called twice in a row.
    SetUp();
    if (damaged) {
      QFile file(QDir(QString::fromStdString(ProgramDir())).filePath("DEFAULT.ZQZ"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("not a circuit at all");
    }
    Start({"-e"});
    TMessageRecorder boxes;
    AfxApp.FileNew();
    // The whole list is compared, so a second message, for instance from the loader itself, fails
    // the test too.
    EXPECT_EQ(boxes.messages, std::vector<std::string>{DefaultDocumentFailure});
    EXPECT_EQ(DocumentWindows(), 1) << "the blank document";
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_TRUE(ActiveDocument()->FileName.empty());
    EXPECT_FALSE(IsCommandBusy());
    TearDown();
  }
}

TEST_F(UserHookFilesTest, NewDoesNothingWhileANewSaveOrNewWindowRuns)
{
  Start({"-e"});
  TMessageRecorder boxes;
  {
    TCommandBusyScope busy;
    AfxApp.FileNew();
  }
  EXPECT_TRUE(boxes.messages.empty());
  EXPECT_EQ(DocumentWindows(), 0);
}

TEST_F(UserHookFilesTest, ExchangeFilesAreImportedWhateverTheCaseOfTheirExtension)
{
  // Documents under every name: only the import tells the exchange files apart.
  const struct
  {
    const char* name;
    // Zero means that the name went to the import, which opens no window for a file holding an
    // ordinary document. Only the last extension counts: circuit.zqx.zqz opens as a document.
    int windows;
  } cases[] = {
      {"circuit.ZQX", 0}, {"circuit.zqx", 0},     {"circuit.Zqx", 0},
      {"circuit.zqz", 1}, {"circuit.zqx.zqz", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const std::string path = MakeDocument(c.name);
    Start({"-e"});
    ApplicationHook().OpenFile(path);
    EXPECT_EQ(DocumentWindows(), c.windows);
    TearDown();
  }
}

} // namespace
} // namespace tsx
