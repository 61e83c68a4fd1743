// The splash window during a real start-up of the main window: what its message line shows, in
// order, and that it is gone once the start-up is done.
#include "shell/shell_fixture.h"

#include "framework/app/dialog_counter.h"
#include "shell/presentation/presentation_pictures.h"
#include "shell/presentation/splash_window.h"

#include <QLabel>

namespace tsx {
namespace {

using SplashWindowTest = ShellFixture;

// Records what the splash window shows while it lives; puts the previous observer back.
class TSplashRecorder
{
public:
  // The observer captures this recorder, so it must not stay installed after the recorder is gone;
  // the destructor puts back the one that was kept here.
  TSplashRecorder()
  {
    previous_ = SetSplashObserver([this](const QString& shown) {
      TSplashDlg* splash = SplashWindow();
      // Once a text arrives with no splash window, or with a hidden one, the flag stays false
      // whatever follows. With no text at all it stays true, so the list of texts has to be
      // checked as well.
      visible_ = visible_ && splash && splash->isVisible();
      texts_.push_back(shown.toStdString());
    });
  }
  ~TSplashRecorder() { SetSplashObserver(std::move(previous_)); }
  const std::vector<std::string>& Texts() const { return texts_; }
  bool AlwaysVisible() const { return visible_; }

private:
  TSplashObserver previous_;
  std::vector<std::string> texts_;
  bool visible_ = true;
};

TEST_F(SplashWindowTest, ShowsTheStartUpStepsInOrderAndGoesWhenTheStartUpIsDone)
{
  // The libraries, the configuration and the recorder must all be in place before Start, which
  // runs the whole start-up. The options are loaded by hand because a changed file alone would not
  // be read again.
  InstallShippedLibraries();
  WriteConfig("[General]\nCreateNew=1\nStartupVorbel=0\n");
  LoadConfigOptions(); // read once per process
  TSplashRecorder recorder;
  Start({});
  EXPECT_TRUE(recorder.AlwaysVisible()) << "every text is shown in the splash window";
  EXPECT_EQ(SplashWindow(), nullptr) << "the first activation closed it";
  EXPECT_EQ(ShownDialogCount, 0) << "the splash counted as a dialog only while shown";
  EXPECT_TRUE(form->isEnabled());

  // The start-up's own steps, in their order; the library status texts may come between them.
  const std::vector<std::string> steps = {
      "Reading templates...", "Configuring interface...",
      "Reading Bill of Materials component supplier database...", "Creating new document...", ""};
  // Keeps the order and any repeats, so a step that is reported twice or too early fails the
  // comparison. An empty text counts as a step too and may come only once, at the end.
  std::vector<std::string> seen;
  for (const std::string& text : recorder.Texts())
    if (std::find(steps.begin(), steps.end(), text) != steps.end()) seen.push_back(text);
  EXPECT_EQ(seen, steps);
  EXPECT_EQ(recorder.Texts().back(), "") << "the message line is emptied before it closes";
  // The loaded options outlive this test, so the file and the options both go back to the quiet
  // values.
  WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n");
  LoadConfigOptions(); // the quiet start of the other tests
}

TEST_F(SplashWindowTest, TextsOutsideItsLifeChangeNothing)
{
  // The recorder would also catch a text set with no window up, so the checks start from a state
  // without a splash.
  ASSERT_EQ(SplashWindow(), nullptr);
  TSplashRecorder recorder;
  SetSplashText("before");
  CloseSplashWindow();
  ShowSplashWindow();
  ASSERT_NE(SplashWindow(), nullptr);
  EXPECT_EQ(SplashWindow()->lblMessage->text(), "Loading...");
  SetSplashText("Reading &templates...");
  EXPECT_EQ(SplashWindow()->lblMessage->text(), "Reading &templates...") << "& shown as typed";
  CloseSplashWindow();
  SetSplashText("after");
  // Neither "before" nor "after" reaches the observer, and nor does the "Loading..." that the
  // window starts with.
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Reading &templates..."});
  EXPECT_EQ(ShownDialogCount, 0);
}

TEST_F(SplashWindowTest, ShowsTheProductItsVersionAndItsPicturesInTheMiddleOfTheScreen)
{
  ShowSplashWindow();
  TSplashDlg* splash = SplashWindow();
  ASSERT_NE(splash, nullptr);
  if (qEnvironmentVariableIsSet("TSX_SHOT")) splash->grab().save(qEnvironmentVariable("TSX_SHOT"));
  EXPECT_EQ(splash->VersionLabel->text(), "Tessarix 2.7");
  EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint) << "no title bar";
  EXPECT_FALSE(ProductPicture().isNull()) << "the picture's source is embedded";
  EXPECT_EQ(ProductPicture().size(), QSize(ProductPictureWidth, ProductPictureHeight));
  EXPECT_FALSE(ProgramIcon().isNull());
  // The picture leaves a border of 2 on each side of its frame: 2 + 69 + 2 = 73 across and 2 + 165
  // + 2 = 169 down.
  EXPECT_EQ(splash->Picture->img1->geometry(), QRect(2, 2, 69, 165)) << "inside its frame";
  EXPECT_EQ(splash->Picture->img1->parentWidget(), splash->Picture->s2);
  EXPECT_EQ(splash->Picture->s2->geometry(), QRect(0, 0, 73, 169));
  const QRect screen = splash->screen()->geometry();
  const QRect at = splash->frameGeometry();
  // QRect::center rounds to whole pixels, so odd and even sizes may put the two centres one pixel
  // apart.
  EXPECT_LE(std::abs(at.center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(at.center().y() - screen.center().y()), 1);
  CloseSplashWindow();
}

} // namespace
} // namespace tsx
