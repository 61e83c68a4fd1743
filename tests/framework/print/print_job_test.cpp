// The print job's course with a recording printer: the page order, new pages, the print-options
// step, the deferred print, the status window and a page that fails.
#include "framework/app/default_commands.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/print/print_platform.h"
#include "framework/print/print_test_objects.h"
#include "framework/print/printer_page.h"
#include "framework/view/view_fixture.h"
#include "platform/exceptions.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tsx {
namespace {

// The recording platform holds a reference to log. The destructor takes that platform out in its
// body, before the members go, so nothing can write to a destroyed log.
struct PrintJobTest : ::testing::Test
{
  TPrintLog log;
  TViewFixture f;
  TPrintOptionsHook hook;
  // InstallPrintPlatform passes ownership both ways: the replaced platform is kept here and moved
  // back at the end.
  std::unique_ptr<TPrintPlatform> previous =
      InstallPrintPlatform(std::make_unique<TRecordingPlatform>(log));
  const QString previousTitle = QGuiApplication::applicationDisplayName();
  PrintJobTest()
  {
    InitPrintUnit();
    QGuiApplication::setApplicationDisplayName("Tessarix");
    f.doc->DisplayTitle = "AMP.ZQZ";
  }
  ~PrintJobTest() override
  {
    QGuiApplication::setApplicationDisplayName(previousTitle);
    InstallPrintPlatform(std::move(previous));
    InitPrintUnit();
  }
};

TEST_F(PrintJobTest, PagesPrintInTheJobsOrderWithANewPageBeforeEachButTheFirst)
{
  const struct
  {
    const char* name;
    int16_t from, to;
    TPrintLog pages;
  } cases[] = {
      {"one page", 1, 1, {"Page 1"}},
      {"upwards", 1, 3, {"Page 1", "new page", "Page 2", "new page", "Page 3"}},
      {"downwards", 3, 1, {"Page 3", "new page", "Page 2", "new page", "Page 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture and so one log; without this the lines of the previous case
    // would come first.
    log.clear();
    hook.fromPage = c.from;
    hook.toPage = c.to;
    PrintWithHookedOptions(*f.view);
    // The recorder runs the page loop between its two status lines, so pages and "end" fall
    // between them. Its device and port names are empty, which is where the <unknown ...> texts
    // come from.
    TPrintLog expected{"begin Tessarix - AMP.ZQZ",
                       "status AMP.ZQZ / <unknown printer> / <unknown port>"};
    expected.insert(expected.end(), c.pages.begin(), c.pages.end());
    expected.insert(expected.end(), {"end", "status closes"});
    EXPECT_EQ(log, expected);
  }
}

TEST_F(PrintJobTest, TheJobCarriesThePrintersResolutionAndTheDocumentUnitsPerInch)
{
  TAfxPrintInfo seen;
  auto* block = f.Add<TTestPrintBlock>({10, 10, 100, 100}, PrintedLayer);
  // The job is copied while the block prints, because CurrentPrintJob is gone once printing is
  // over.
  block->BeforePrint = [&] { seen = *PrintUnit().CurrentPrintJob; };
  PrintWithHookedOptions(*f.view);
  EXPECT_EQ(seen.DeviceResolution, (TPoint{300, 300}));
  // An inch is 25.4 mm, and 25.4 * 36 = 914.4, kept as the whole number 914.
  EXPECT_EQ(seen.UnitsPerInch, (TPoint{914, 914})) << "a unit is 1/36 mm";
  EXPECT_NE(seen.Canvas, nullptr);
}

TEST_F(PrintJobTest, APrintDeferredToTheHookIsPrintedByTheHookAlone)
{
  // With defer set, the hook's options step still fills in the page range but then hands the job
  // over, and PrintCustom counts the call.
  hook.defer = true;
  PrintWithHookedOptions(*f.view);
  EXPECT_EQ(hook.customPrints, 1);
  EXPECT_TRUE(log.empty()) << "no printer document, no status window";
}

TEST_F(PrintJobTest, WithoutAPrintOptionsFormNothingIsPrinted)
{
  TMessageRecorder messages;
  // Called without RunWithHookedPrintOptions, so the hook's page range is not asked for and a form
  // would be needed.
  PrintDocumentView(*f.view); // the hook gives no form
  EXPECT_TRUE(log.empty()) << "the status window is not shown";
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PrintJobTest, APageThatFailsDropsTheJobAndIsReported)
{
  // Two pages are asked for, so that a job which carried on after the failure would show a "new
  // page" in the log.
  hook.toPage = 2;
  auto* block = f.Add<TTestPrintBlock>({10, 10, 100, 100}, PrintedLayer);
  block->BeforePrint = [] { throw ETsxError("out of paper"); };
  // Caught by hand because the text matters too: the block's own message arrives wrapped with the
  // page number and the title.
  try {
    PrintWithHookedOptions(*f.view);
    FAIL() << "a failed page must not pass as a finished print";
  } catch (const ETsxError& e) {
    EXPECT_STREQ(e.what(), "Unable to print page 1 of 'AMP.ZQZ': out of paper");
  }
  // There is no "status closes" here, since the exception leaves the recorder's RunStatusWindow
  // before that line is logged.
  EXPECT_EQ(log,
            (TPrintLog{"begin Tessarix - AMP.ZQZ",
                       "status AMP.ZQZ / <unknown printer> / <unknown port>", "Page 1", "abort"}))
      << "no second page, no end of a document that failed";
  EXPECT_EQ(PrintUnit().CurrentPrintJob, nullptr) << "the job is gone";
  EXPECT_EQ(WaitCursorCount, 0) << "the wait cursor is reset";
}

TEST_F(PrintJobTest, FilePrintTellsTheUserWhichPageFailed)
{
  TMessageRecorder messages;
  f.Add<TTestPrintBlock>({10, 10, 100, 100}, PrintedLayer)->BeforePrint = [] {
    throw ETsxError("out of paper");
  };
  // The command takes its view from this shared state, so it is reset to null before the fixture's
  // view is destroyed.
  DocState().ActiveView = f.view;
  RunWithHookedPrintOptions([](void*) { DefaultFilePrint(ApplicationHook()); }, nullptr);
  DocState().ActiveView = nullptr;
  EXPECT_EQ(messages.messages,
            (std::vector<std::string>{"Unable to print page 1 of 'AMP.ZQZ': out of paper"}));
  EXPECT_EQ(log.back(), "abort") << "the job was dropped, not ended as printed";
}

TEST_F(PrintJobTest, RunWithHookedPrintOptionsClearsItsFlagAlsoWhenTheProcedureFails)
{
  // A flag left set would make the next print take its options from the hook instead of a form.
  EXPECT_THROW(RunWithHookedPrintOptions([](void*) { throw ETsxError("x"); }, nullptr), ETsxError);
  EXPECT_FALSE(PrintUnit().HookedPrintOptions);
}

TEST_F(PrintJobTest, PrintSetupShowsTheDialogWithTheDocumentsHelpAndOptions)
{
  struct TSetupPlatform : TPrintPlatform
  {
    std::vector<TPrintDialogSetup> shown;
    void PrinterSetup(const TPrintDialogSetup& setup) override { shown.push_back(setup); }
  };
  auto platform = std::make_unique<TSetupPlatform>();
  // Ownership moves into the installed platform, so this pointer is good only until the recording
  // platform is put back on the last line. The checks on it must come before that.
  TSetupPlatform* seen = platform.get();
  std::unique_ptr<TPrintPlatform> recording = InstallPrintPlatform(std::move(platform));
  DocState().ActiveView = f.view;
  DefaultFilePrintSetup(ApplicationHook());
  DocState().ActiveView = nullptr;
  ASSERT_EQ(seen->shown.size(), 1u);
  EXPECT_EQ(seen->shown[0].HelpContext, PrintDialogHelpContext);
  EXPECT_EQ(seen->shown[0].Options, pdWarning | pdShowHelp);
  EXPECT_EQ(WaitCursorCount, 0) << "without a printer the wait cursor is reset";
  InstallPrintPlatform(std::move(recording));
}

TEST(PrinterPageSize, WithoutAPrinterTheSizeIsA4AndTheWaitCursorKeepsItsNesting)
{
  SetPrinterPageSource(nullptr);
  // Starts the count at zero, so the 2 expected below can only be the two levels opened here. The
  // lookup may use the wait cursor itself but must leave those levels open.
  ResetWaitCursor();
  BeginWaitCursor();
  BeginWaitCursor();
  EXPECT_EQ(GetPrinterPageSize(), (TPoint{210, 297}));
  EXPECT_EQ(WaitCursorCount, 2) << "both levels of the caller are still open";
  ResetWaitCursor();
}

} // namespace
} // namespace tsx
