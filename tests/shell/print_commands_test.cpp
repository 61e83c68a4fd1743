// Printing from the running program: the bill of materials prints as one job of the framework's
// printer inside the status window, and File > Print with the options set up without a dialog
// prints the active document.
#include "framework/print/print_platform.h"
#include "framework/print/print_test_objects.h"
#include "hook_recorders.h"
#include "shell/hook/user_hook.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

class PrintCommandsTest : public ShellFixture
{
protected:
  TPrintLog log;
  std::unique_ptr<TPrintPlatform> previous;
  void SetUp() override
  {
    ShellFixture::SetUp();
    previous = InstallPrintPlatform(std::make_unique<TRecordingPlatform>(log));
  }
  void TearDown() override
  {
    InstallPrintPlatform(std::move(previous));
    ShellFixture::TearDown();
  }
};

TEST_F(PrintCommandsTest, TheBillOfMaterialsPrintsAsOneJobInsideTheStatusWindow)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  f.OpenDocumentFile(path);
  TServiceScope<TRecordingBom> bom(log);
  ApplicationHook().PrintCustom();
  EXPECT_EQ(log, (TPrintLog{"begin Tessarix - board.zqz",
                            "status board.zqz / <unknown printer> / <unknown port>", "print bom",
                            "end", "status closes"}));
}

TEST_F(PrintCommandsTest, FilePrintWithOptionsSetUpWithoutADialogPrintsTheActiveDocument)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  f.OpenDocumentFile(path);
  TServiceScope<TRecordingBom> bom(log);
  RunWithHookedPrintOptions([](void*) { ApplicationHook().FilePrint(); }, nullptr);
  EXPECT_EQ(log, (TPrintLog{"begin Tessarix - board.zqz",
                            "status board.zqz / <unknown printer> / <unknown port>", "Page 1",
                            "end", "status closes"}));
}

} // namespace
} // namespace tsx
