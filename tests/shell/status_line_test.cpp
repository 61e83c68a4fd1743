/*
 * Drives a started main window through the application hook and reads the result back from the
 * labels of the status bar and the coordinates bar. A call such as ShowStatusText, ViewMouseMove
 * or ShowSnapIndicator goes in, and the label's text or palette colour is checked straight after
 * it. The coordinates test also opens a document, because mouse positions are reported for a view
 * and counted from its page's origin. The last test measures the window itself, before and after a
 * long text.
 */
#include "shell_fixture.h"

#include "framework/app/afx_hook.h"
#include "framework/app/progress.h"
#include "framework/document/document_page.h"
#include "framework/view/document_view.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/status_bar.h"

#include <QLabel>

#include <string>

namespace tsx {
namespace {

using StatusLineTest = ShellFixture;

// A message is shown with these 148 blanks behind it, and the whole is cut at 255 characters.
// "Ready" gives 5 + 148 = 153 characters, while 200 letters leave room for only 55 of the blanks.
const std::string Blanks(148, ' ');

TEST_F(StatusLineTest, TextsAreShownAsTheStatusLineRulesSay)
{
  TMainForm& f = Start({"-e"});
  // Taken before the first message, as the colour that a text without the warning prefix must
  // have.
  const QColor windowText = f.StatusBar->palette().color(QPalette::WindowText);
  const std::string long200(200, 'a');
  const std::string long300(300, 'b');
  const struct
  {
    const char* name;
    std::string text;
    std::string shown;
    // Red belongs to texts that begin with "$$$". The prefix is dropped before the cut, so "$$$"
    // and 300 letters still show 255 letters rather than 252.
    bool red;
  } cases[] = {
      {"empty is Ready", "", "Ready" + Blanks, false},
      {"plain", "Select an object", "Select an object" + Blanks, false},
      {"warning prefix", "$$$Careful", "Careful" + Blanks, true},
      {"prefix alone", "$$$", Blanks, true},
      {"prefix inside stays", "a $$$ b", "a $$$ b" + Blanks, false},
      {"blanks cut at 255", long200, long200 + std::string(55, ' '), false},
      {"long text cut at 255", long300, long300.substr(0, 255), false},
      {"long warning cut at 255", "$$$" + long300, long300.substr(0, 255), true},
  };
  // One window serves the cases in turn, so the plain text after a warning also proves that the
  // red is taken back.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ApplicationHook().ShowStatusText(c.text);
    EXPECT_EQ(f.StatusBar->lblStatus->text().toStdString(), c.shown);
    EXPECT_EQ(f.StatusBar->lblStatus->palette().color(QPalette::WindowText),
              c.red ? QColor(Qt::red) : windowText);
  }
}

TEST_F(StatusLineTest, NothingIsShownWhileStatusPromptsAreOff)
{
  TMainForm& f = Start({"-e"});
  ApplicationHook().ShowStatusText("before");
  DisableStatusPrompts();
  ApplicationHook().ShowStatusText("during");
  // An empty text normally shows "Ready", but while prompts are off it must leave "before" in
  // place.
  ApplicationHook().ShowStatusText("");
  EnableStatusPrompts();
  EXPECT_EQ(f.StatusBar->lblStatus->text().toStdString(), "before" + Blanks);
  BeginProgress("Saving");
  ShowStatusText("hidden by the progress");
  EndProgress();
  // This text must appear, which shows that the end of the progress lets status texts through
  // again.
  ShowStatusText("after");
  EXPECT_EQ(f.StatusBar->lblStatus->text().toStdString(), "after" + Blanks);
}

TEST_F(StatusLineTest, CoordinatesAreRelativeToTheOriginAndTheLastPress)
{
  const std::string path = MakeDocument("board.zqz");
  TMainForm& f = Start({"-e"});
  f.OpenDocumentFile(path);
  TAfxDocumentView* view = ActiveDocumentView();
  ASSERT_NE(view, nullptr);
  // The origin is not zero, so that page positions and shown coordinates differ: x 2142 is shown
  // as 2142 - 1000 = 1142 units, or 1.25.
  view->GetPage()->Origin = {1000, 2000};
  TCoordsBar& bar = *f.CoordsBar;
  bar.SetCoordinateUnits(false);

  // 1142 units are 1.25 inches.
  ApplicationHook().ViewMouseMove(view, {1000 + 1142, 2000});
  EXPECT_EQ(bar.LblStatusBarCoords->text(), "1.25,0.00") << "from the page's origin";
  ApplicationHook().ViewMouseDown(view, {1000 + 1142, 2000});
  // From the press at (2142, 2000) to (1000, 3142) is -1142 and +1142 units, hence -1.25,1.25 in
  // the relative label.
  ApplicationHook().ViewMouseMove(view, {1000, 2000 + 1142});
  EXPECT_EQ(bar.LblStatusBarCoords->text(), "0.00,1.25");
  EXPECT_EQ(bar.LblStatusBarRel->text(), "-1.25,1.25") << "from the pressed point";
  // No mouse move follows: the relative label is worked out again from the last position, which
  // lies 0 and 1142 units from the origin.
  ApplicationHook().OriginChanged(view, {0, 0});
  EXPECT_EQ(bar.LblStatusBarRel->text(), "0.00,1.25") << "the reference goes back to (0,0)";
}

TEST_F(StatusLineTest, SnapIndicatorColoursTheCoordinates)
{
  TMainForm& f = Start({"-e"});
  QLabel& coords = *f.CoordsBar->LblStatusBarCoords;
  ApplicationHook().ShowSnapIndicator(true, "Pin 1");
  EXPECT_EQ(coords.palette().color(QPalette::WindowText), QColor(Qt::red));
  ApplicationHook().ShowSnapIndicator(false, "");
  EXPECT_EQ(coords.palette().color(QPalette::WindowText),
            f.CoordsBar->palette().color(QPalette::ButtonText));
}

TEST_F(StatusLineTest, ALongTextNeverWidensTheMainWindow)
{
  TMainForm& f = Start({"-e"});
  const int width = f.width();
  ApplicationHook().ShowStatusText(
      "Click on an object to select it. Hold down the mouse button to use a lasso to select a "
      "group of objects, and keep holding it while the lasso grows past the edge of the view.");
  // Qt carries out layout changes through posted events, so a wider label would change the window
  // only after these have run.
  QApplication::processEvents();
  EXPECT_EQ(f.width(), width);
  EXPECT_LE(f.minimumSizeHint().width(), width);
}

} // namespace
} // namespace tsx
