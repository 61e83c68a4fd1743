/*
 * Runs the main window through its size and start-up state, a document named on the command line,
 * open requests that arrive as macro text, the parts bin's splitter, and the status line with its
 * progress panel. Status and progress are driven through the application hook and read back from
 * the window's widgets, while document opening is judged by the number of document windows. A
 * request made while a command is busy runs later, so that check waits in the event loop.
 */
#include "shell_fixture.h"

#include "framework/app/afx_hook.h"
#include "framework/app/command_busy.h"
#include "framework/app/dialog_counter.h"
#include "shell/app/open_macro.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/main_window/status_bar.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScreen>

namespace tsx {
namespace {

using MainFormTest = ShellFixture;

TEST(MainWindowSize, FollowsTheScreen)
{
  EXPECT_EQ(MainWindowSize({1280, 1024}), QSize(1024, 768));
  EXPECT_EQ(MainWindowSize({1024, 768}), QSize(1024, 768));
  // The width would do for 1024 x 768, but 700 is less than 768, so the smaller size is taken:
  // both dimensions have to fit.
  EXPECT_EQ(MainWindowSize({1024, 700}), QSize(800, 600));
  EXPECT_EQ(MainWindowSize({800, 600}), QSize(800, 600));
  EXPECT_EQ(MainWindowSize({640, 480}), DesignedMainWindowSize);
}

TEST_F(MainFormTest, StartsWithCaptionSizeAndStatusLine)
{
  TMainForm& f = Start({"-e"});
  EXPECT_EQ(f.windowTitle(), "Tessarix");
  EXPECT_EQ(f.size(), MainWindowSize(f.screen()->geometry().size()));
  EXPECT_EQ(f.StatusBar->height(), 19);
  EXPECT_EQ(f.StatusBar->lblStatus->text().trimmed(), "Ready");
  EXPECT_EQ(DocumentWindows(), 0);
}

TEST_F(MainFormTest, CommandLineDocumentOpensAtFirstActivation)
{
  const std::string path = MakeDocument("board.zqz");
  // Builds the window without Start, so that the count can be read before show() leads to the
  // first activation.
  form = std::make_unique<TMainForm>(QStringList{QString::fromStdString(path)});
  EXPECT_EQ(DocumentWindows(), 0) << "nothing opens before the window is activated";
  form->show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->FirstActivationDone(); }, 2000));
  ASSERT_EQ(DocumentWindows(), 1);
  ASSERT_NE(ActiveDocument(), nullptr);
  EXPECT_EQ(ActiveDocument()->FileName, path);
}

TEST_F(MainFormTest, EmptyStartAndMissingFileOpenNothing)
{
  for (const QStringList& arguments : {QStringList{"-e", "x.zqz"}, QStringList{"/nowhere/x.zqz"}}) {
    // Gives each round a fresh fixture. The framework's own SetUp and TearDown still run around
    // the loop, so the fixture must bear two of either in a row.
    SetUp();
    Start(arguments);
    EXPECT_EQ(DocumentWindows(), 0) << arguments.join(" ").toStdString();
    TearDown();
  }
}

TEST_F(MainFormTest, OpenRequestsAreCheckedRefusedUnderDialogsAndHeldWhileBusy)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});

  f.ControlExecuteMacro("[OPEN(\"" + path + "\")]");
  f.ControlExecuteMacro("[open(\"" + path + "\"]");
  EXPECT_EQ(DocumentWindows(), 0) << "malformed requests are ignored";

  NoteDialogShown();
  f.ControlExecuteMacro(OpenMacroText(path).value());
  NoteDialogHidden();
  // Gives a request that was wrongly held instead of refused the time to open its document.
  QTest::qWait(20);
  EXPECT_EQ(DocumentWindows(), 0) << "refused while a dialog is shown";
  EXPECT_EQ(f.HeldRequestCount(), 0u);

  {
    TCommandBusyScope busy;
    f.ControlExecuteMacro(OpenMacroText(path).value());
    QTest::qWait(20);
    EXPECT_EQ(DocumentWindows(), 0) << "held while a command runs";
    EXPECT_EQ(f.HeldRequestCount(), 1u);
  }
  ASSERT_TRUE(WaitInLoop([&] { return DocumentWindows() == 1; }, 2000))
      << "run from the idle processing";
  EXPECT_EQ(f.HeldRequestCount(), 0u);

  f.ControlExecuteMacro(OpenMacroText(path).value());
  EXPECT_EQ(DocumentWindows(), 2) << "a quiet program opens at once";
}

TEST_F(MainFormTest, PartsBinSplitterCollapsesAndReopens)
{
  TMainForm& f = Start({"-e"});
  TPartsBinPanel& bin = *f.LibrarySplit;
  EXPECT_FALSE(bin.IsOpen());
  bin.SplitterDoubleClicked();
  bin.EndDrag(0); // the release after a double-click changes nothing
  EXPECT_EQ(bin.width(), 240);

  // Moving from 2 to -98 is 100 to the left, which widens the bin from 240 to 340.
  bin.BeginDrag(2);
  bin.DragTo(-98);
  bin.EndDrag(-98);
  EXPECT_EQ(bin.width(), 340);
  bin.BeginDrag(2);
  // Moving right by 340 - 79 = 261 would leave a width of 79, one short of the limit.
  bin.EndDrag(2 + 340 - 79);
  EXPECT_FALSE(bin.IsOpen()) << "below 80 the bin collapses";
  bin.BeginDrag(2);
  bin.EndDrag(2 - 5000);
  EXPECT_EQ(bin.width(), bin.LargestWidth());
  bin.ToggleOpen();
  bin.ToggleOpen();
  EXPECT_EQ(bin.width(), bin.LargestWidth()) << "reopens at the last open width";
}

TEST_F(MainFormTest, StatusLineAndProgressPanel)
{
  TMainForm& f = Start({"-e"});
  TMainStatusBar& bar = *f.StatusBar;
  ApplicationHook().ShowStatusText("$$$Careful");
  EXPECT_EQ(bar.lblStatus->text().trimmed(), "Careful");
  EXPECT_EQ(bar.lblStatus->palette().color(QPalette::WindowText), QColor(Qt::red));
  ApplicationHook().ShowProgress("Routing");
  ApplicationHook().ShowStatusText("hidden by the progress");
  EXPECT_EQ(bar.lblStatus->text().trimmed(), "Careful");
  EXPECT_EQ(bar.LblProgressTitle->text(), "Routing:");
  // A maximum of 0 has to become 1, so that completing shows a full gauge, 1 of 1.
  ApplicationHook().SetProgressMax(0);
  ApplicationHook().CompleteProgress();
  EXPECT_EQ(bar.ProgressGauge->maximum(), 1);
  EXPECT_EQ(bar.ProgressGauge->value(), 1);
  ApplicationHook().HideProgress();
  ApplicationHook().ShowStatusText("");
  EXPECT_EQ(bar.lblStatus->text().trimmed(), "Ready");
  EXPECT_FALSE(bar.pnlProgress->isVisible());
}

} // namespace
} // namespace tsx
