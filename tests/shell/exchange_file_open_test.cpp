// The exchange-file paths of the main window: a .zqx opened with File > Open, from the recent
// files, on the command line or by an open request reaches the import; a handed-over file goes
// once it has been imported and stays when its import failed.
#include "file_dialog_driver.h"
#include "shell_fixture.h"

#include "../import/design_and_make/exchange_bytes.h"
#include "framework/app/afx_hook.h"
#include "framework/document/test_objects.h"
#include "framework/view/document_view.h"
#include "shell/app/open_macro.h"
#include "shell/main_window/main_menu.h"

#include <QAction>

namespace tsx {
namespace {

class ExchangeFileOpen : public ShellFixture
{
protected:
  void TearDown() override
  {
    ++DialogActionGeneration();
    ShellFixture::TearDown();
  }

  std::string WriteExchangeFile(const char* name, bool valid)
  {
    TPlainExchangeFile f;
    f.sourceName = "Alarm";
    f.flags = 0x18;
    f.blocks = {{1, {}}, {26, {}}, {47, {}}};
    f.links = {{0, 1, 1, 3}, {1, 4, 2, 3}};
    if (!valid) f.links.push_back({0, 1, 3, 1}); // names a fourth block
    const std::string path = dir.filePath(name).toStdString();
    EXPECT_TRUE(WriteBytes(path, ScrambledBytes(f)));
    return path;
  }
  static bool Exists(const std::string& path)
  {
    return QFile::exists(QString::fromStdString(path));
  }
  std::string ImportedTitle() const
  {
    return ActiveDocument() ? ActiveDocument()->GetDisplayTitle() : std::string();
  }
};

TEST_F(ExchangeFileOpen, AFailedHandedOverFileOnTheCommandLineIsKept)
{
  const std::string path = WriteExchangeFile("sent.zqx", false);
  TMessageRecorder boxes;
  Start({QString::fromStdString(path)});
  EXPECT_EQ(boxes.messages, std::vector<std::string>{InvalidExchangeFile});
  EXPECT_EQ(DocumentWindows(), 0);
  EXPECT_TRUE(Exists(path)) << "the sender's file is never deleted after a failed import";
}

TEST_F(ExchangeFileOpen, AnOpenRequestImportsTheFileAndThenRemovesIt)
{
  InstallShippedLibraries();
  TMainForm& f = Start({"-e"});
  RereadLibraries();
  const std::string bad = WriteExchangeFile("bad.zqx", false);
  const std::string good = WriteExchangeFile("good.zqx", true);
  TMessageRecorder boxes;
  f.ControlExecuteMacro(OpenMacroText(bad).value());
  EXPECT_EQ(boxes.messages, std::vector<std::string>{InvalidExchangeFile});
  EXPECT_TRUE(Exists(bad));
  EXPECT_EQ(DocumentWindows(), 0);

  boxes.messages.clear();
  f.ControlExecuteMacro(OpenMacroText(good).value());
  EXPECT_EQ(boxes.messages, std::vector<std::string>{ExchangeImportSucceeded});
  EXPECT_EQ(DocumentWindows(), 1);
  EXPECT_EQ(ImportedTitle(), "Untitled from Alarm");
  EXPECT_FALSE(Exists(good)) << "a handed-over file goes once it has been imported";
}

TEST_F(ExchangeFileOpen, FileOpenAndTheRecentFilesImportAndKeepTheFile)
{
  InstallShippedLibraries();
  Start({"-e"});
  RereadLibraries();
  const std::string path = WriteExchangeFile("chosen.zqx", true);
  TMessageRecorder boxes;
  AnswerNextDialog(path);
  QAction* open = FindMenuItem("FileOpen");
  ASSERT_NE(open, nullptr);
  open->trigger();
  EXPECT_EQ(boxes.messages, std::vector<std::string>{ExchangeImportSucceeded});
  ASSERT_EQ(DocumentWindows(), 1);
  EXPECT_EQ(ImportedTitle(), "Untitled from Alarm");
  EXPECT_TRUE(Exists(path)) << "a file the user chose stays";

  // The recent-file list opens through the same step, not handed over.
  ApplicationHook().OpenFile(path);
  EXPECT_EQ(DocumentWindows(), 2);
  EXPECT_TRUE(Exists(path));
}

} // namespace
} // namespace tsx
