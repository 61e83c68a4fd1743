// "Options - General" and Options > Customize > Default Circuit... as the running program offers
// them: each box against its CONFIG.INI key, what OK puts into force in the open windows, Cancel
// changing nothing, and the default circuit replaced only by a complete new file.
#include "file_dialog_driver.h"
#include "hook_recorders.h"
#include "shell/options/default_circuit.h"
#include "shell_fixture.h"

#include "framework/app/default_document.h"
#include "framework/app/message_box.h"
#include "framework/app/options_password.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "framework/document/test_objects.h"
#include "framework/forms/document_form.h"
#include "framework/forms/password_dialogs.h"
#include "framework/view/document_view.h"
#include "platform/file_size_limit.h"
#include "platform/ini_file.h"
#include "shell/document/document_copy.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/main_window/status_bar.h"
#include "shell/options/general_options.h"
#include "shell/options/general_options_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include <cstring>
#include <map>

namespace tsx {
namespace {

QByteArray FileBytes(const std::string& path)
{
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The eight [General] keys in the order they are written.
const char* const GeneralKeys[] = {"InfoMsgs", "LiveScroll",       "PartsBinResize", "StatusBar",
                                   "ViewTabs", "AutoOpenPartsBin", "StartupVorbel",  "CreateNew"};

// Each test starts the program on one document, then works the real menu item and dialog. What OK
// changes lives in globals and in CONFIG.INI under this test's program folder, so SetUp loads the
// globals from that file and TearDown puts them back for the next test in the same process.
class GeneralOptionsTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    LoadConfigOptions(); // the settings of this test's program folder
    Start({"-e"}).OpenDocumentFile(MakeDocument("board.zqz"));
    view = ActiveDocumentView();
    ASSERT_TRUE(view);
  }
  void TearDown() override
  {
    // A WhenDialogShows action still polling carries the old number and drops out at its next
    // look, instead of answering a dialog of the next test.
    ++DialogActionGeneration();
    GeneralOptions = {};
    // Interactive scrolling is also held outside GeneralOptions, so resetting the struct does not
    // bring it back.
    ViewLiveScroll = true;
    ShellFixture::TearDown();
  }

  std::string ConfigPath() const { return ProgramDir() + "/CONFIG.INI"; }

  // Runs `drive` on the General options dialog that Options > Customize > General... shows;
  // false when it did not show.
  bool WithDialog(const std::function<void(TDlgOptionsApp&)>& drive)
  {
    // The timer is queued before the trigger because trigger() does not return while the modal
    // dialog is up: the callback runs inside the dialog's own event loop, and the references it
    // holds to `shown` and `drive` are still good then. `drive` has to close the dialog itself, by
    // OK, Cancel or reject(), or trigger() does not return.
    bool shown = false;
    QTimer::singleShot(0, [&] {
      // The cast gives null with no modal widget and also with another kind of dialog; that other
      // dialog is closed below so that trigger() can return and the test can fail on the false
      // result.
      auto* d = qobject_cast<TDlgOptionsApp*>(QApplication::activeModalWidget());
      shown = d != nullptr;
      if (d)
        drive(*d);
      else if (QWidget* w = QApplication::activeModalWidget())
        w->close();
    });
    FindMenuItem("OptionsGeneral")->trigger();
    return shown;
  }

  static void Click(QCheckBox* box)
  {
    // The click goes to the indicator near the left edge: a check box reacts only over its
    // indicator and text, so the middle of a wide box can miss.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }

  TAfxDocumentView* view = nullptr;
};

// The expectations sit in the callback, which runs only if the dialog shows; asserting the result
// of WithDialog keeps the test from passing with none of them checked.
TEST_F(GeneralOptionsTest, TheDialogShowsItsGroupsBoxesAndButtonsAsTheyAreNamed)
{
  ASSERT_TRUE(WithDialog([](TDlgOptionsApp& d) {
    EXPECT_EQ(d.windowTitle(), "Options - General");
    EXPECT_EQ(HelpContext(&d), 1504);
    EXPECT_EQ(d.StartupGroup->title(), "On Startup");
    EXPECT_EQ(d.StartupLabel->text(), "Specify what happens when Tessarix is started.");
    EXPECT_EQ(d.MiscGroup->title(), "Miscellaneous");
    EXPECT_EQ(d.MiscLabel->text(), "Specify general Tessarix preferences.");
    EXPECT_EQ(d.optInfoMsgs->text(), "&Show Informational Messages");
    EXPECT_EQ(d.optLiveScroll->text(), "&Interactive Scrolling");
    EXPECT_EQ(d.optPartsBinResize->text(), "Allow &Parts Bin to be Resized");
    EXPECT_EQ(d.optStatusBar->text(), "Show Status &Bar");
    EXPECT_EQ(d.optViewTabs->text(), "Show &Design Mode/Bill of Materials Tabs");
    EXPECT_EQ(d.optAutoOpenPartsBin->text(), "&Automatically Open Parts Bin");
    EXPECT_EQ(d.optStartupVorbel->text(), "Show &Tip of the Day");
    EXPECT_EQ(d.optCreateNew->text(), "&Create New (Empty) Circuit");
    EXPECT_EQ(d.optAutoOpenPartsBin->parentWidget(), d.StartupGroup);
    EXPECT_EQ(d.optInfoMsgs->parentWidget(), d.MiscGroup);
    EXPECT_EQ(d.focusWidget(), d.optInfoMsgs) << "the first box has the focus";
    EXPECT_TRUE(d.BtnOK->isDefault());
    d.reject();
  }));
}

// Each box against its key: the dialog shows what CONFIG.INI holds, a click and OK write every
// key with the one changed, the program uses the new value, and the next showing reads it back.
TEST_F(GeneralOptionsTest, EachBoxShowsItsKeyAndOkWritesAllEightKeysWithTheChangedOne)
{
  // The fixture's CONFIG.INI has only CreateNew and StartupVorbel; the rest are the defaults.
  std::map<std::string, bool> expected = {{"InfoMsgs", true},       {"LiveScroll", true},
                                          {"PartsBinResize", true}, {"StatusBar", true},
                                          {"ViewTabs", true},       {"AutoOpenPartsBin", false},
                                          {"StartupVorbel", false}, {"CreateNew", false}};
  // Pointers to members tie each key to its box and its field in GeneralOptions, so one loop
  // covers them and a box wired to the wrong key or field shows up.
  const struct
  {
    const char* key;
    QCheckBox* TDlgOptionsApp::*box;
    bool TGeneralOptions::*option;
  } cases[] = {
      {"InfoMsgs", &TDlgOptionsApp::optInfoMsgs, &TGeneralOptions::InfoMsgs},
      {"LiveScroll", &TDlgOptionsApp::optLiveScroll, &TGeneralOptions::LiveScroll},
      {"PartsBinResize", &TDlgOptionsApp::optPartsBinResize, &TGeneralOptions::PartsBinResize},
      {"StatusBar", &TDlgOptionsApp::optStatusBar, &TGeneralOptions::StatusBar},
      {"ViewTabs", &TDlgOptionsApp::optViewTabs, &TGeneralOptions::ViewTabs},
      {"AutoOpenPartsBin", &TDlgOptionsApp::optAutoOpenPartsBin,
       &TGeneralOptions::AutoOpenPartsBin},
      {"StartupVorbel", &TDlgOptionsApp::optStartupVorbel, &TGeneralOptions::StartupVorbel},
      {"CreateNew", &TDlgOptionsApp::optCreateNew, &TGeneralOptions::CreateNew},
  };
  // The rounds build on each other, as no change is undone: the second opens with InfoMsgs already
  // off and turns LiveScroll off as well, and after the eighth every value is the reverse of its
  // start.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(WithDialog([&](TDlgOptionsApp& d) {
      for (const auto& other : cases)
        EXPECT_EQ((d.*other.box)->isChecked(), expected[other.key]) << other.key;
      Click(d.*c.box);
      d.BtnOK->click();
    }));
    // Flipped only after the dialog has closed, because the callback compares the boxes with the
    // values from before the click.
    expected[c.key] = !expected[c.key];
    EXPECT_EQ(GeneralOptions.*c.option, expected[c.key]) << "in force at once";
    // Opened anew in each round to read the file as this OK left it. The fallback "missing" tells
    // a key that was not written from one written as 0: AutoOpenPartsBin, absent at first, has to
    // be there as 0 after the first round.
    const TIniFile ini(ConfigPath());
    for (const char* key : GeneralKeys)
      EXPECT_EQ(ini.ReadString("General", key, "missing"), expected[key] ? "1" : "0") << key;
  }
  // Read back as the next start reads them.
  GeneralOptions = {};
  // GeneralOptions was cleared just before, so what is compared below comes from the file and not
  // from what OK left in memory.
  LoadGeneralOptions(TIniFile(ConfigPath()));
  for (const auto& c : cases)
    EXPECT_EQ(GeneralOptions.*c.option, expected[c.key]) << c.key;
}

TEST_F(GeneralOptionsTest, CancelChangesNeitherTheFileNorTheProgram)
{
  const QByteArray before = FileBytes(ConfigPath());
  const TGeneralOptions options = GeneralOptions;
  ASSERT_TRUE(WithDialog([](TDlgOptionsApp& d) {
    for (QCheckBox* box : d.findChildren<QCheckBox*>())
      Click(box);
    d.BtnCancel->click();
  }));
  EXPECT_EQ(FileBytes(ConfigPath()), before);
  // A comparison of raw bytes takes in every field without naming it; it suits the struct only
  // while it holds plain values.
  EXPECT_EQ(std::memcmp(&options, &GeneralOptions, sizeof options), 0) << "every option as it was";
  EXPECT_TRUE(form->StatusBar->isVisible());
  EXPECT_TRUE(view->InfoPanelVisible);
}

TEST_F(GeneralOptionsTest, DefaultThenOkTurnsInteractiveScrollingOffInEveryOpenView)
{
  ASSERT_TRUE(view->Form);
  auto* viewForm = dynamic_cast<TAfxDocumentForm*>(view->Form);
  ASSERT_TRUE(viewForm);
  ASSERT_TRUE(viewForm->ViewPort->horizontalScrollBar()->hasTracking()) << "live scroll is on";
  TMessageRecorder messages(mrYes);
  ASSERT_TRUE(WithDialog([](TDlgOptionsApp& d) {
    // Both boxes start checked, so these clicks clear them and the checks after BtnDefault show
    // that it sets them again.
    Click(d.optInfoMsgs);
    Click(d.optStatusBar);
    d.BtnDefault->click();
    EXPECT_TRUE(d.optInfoMsgs->isChecked());
    EXPECT_FALSE(d.optLiveScroll->isChecked()) << "off here, though a missing key reads as on";
    EXPECT_TRUE(d.optPartsBinResize->isChecked());
    EXPECT_TRUE(d.optStatusBar->isChecked());
    EXPECT_TRUE(d.optViewTabs->isChecked());
    EXPECT_FALSE(d.optAutoOpenPartsBin->isChecked());
    // This box and the next are 0 in the fixture's CONFIG.INI, so a check mark here comes from the
    // dialog's own defaults and not from the file.
    EXPECT_TRUE(d.optStartupVorbel->isChecked());
    EXPECT_TRUE(d.optCreateNew->isChecked());
    EXPECT_TRUE(GeneralOptions.LiveScroll) << "nothing is applied before OK";
    d.BtnOK->click();
  }));
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"Restoring the default options will lose any custom "
                                     "settings. Do you wish to continue?"});
  EXPECT_FALSE(GeneralOptions.LiveScroll);
  // Without tracking, a Qt scroll bar reports its new value only when the slider is let go, so the
  // view moves at the end of the drag.
  EXPECT_FALSE(viewForm->ViewPort->horizontalScrollBar()->hasTracking());
  EXPECT_FALSE(viewForm->ViewPort->verticalScrollBar()->hasTracking());
  EXPECT_EQ(TIniFile(ConfigPath()).ReadString("General", "LiveScroll", "missing"), "0");
  // A view opened later scrolls the same way.
  AfxApp.WindowNew();
  auto* second = dynamic_cast<TAfxDocumentForm*>(ActiveDocumentView()->Form);
  ASSERT_TRUE(second);
  ASSERT_NE(second, viewForm);
  EXPECT_FALSE(second->ViewPort->verticalScrollBar()->hasTracking());
}

TEST_F(GeneralOptionsTest, TheStatusBarBoxHidesAndShowsTheBarAndTheTabsBoxTheViewsTabs)
{
  ASSERT_TRUE(form->StatusBar->isVisible());
  ASSERT_TRUE(WithDialog([](TDlgOptionsApp& d) {
    Click(d.optStatusBar);
    Click(d.optViewTabs);
    d.BtnOK->click();
  }));
  EXPECT_FALSE(form->StatusBar->isVisible());
  EXPECT_EQ(form->StatusBar->height(), 0);
  EXPECT_FALSE(view->InfoPanelVisible);
  auto* viewForm = dynamic_cast<TAfxDocumentForm*>(view->Form);
  ASSERT_TRUE(viewForm);
  EXPECT_FALSE(viewForm->InfoPanel->isVisible());

  ASSERT_TRUE(WithDialog([](TDlgOptionsApp& d) {
    EXPECT_FALSE(d.optStatusBar->isChecked()) << "the box shows the bar as it is";
    Click(d.optStatusBar);
    Click(d.optViewTabs);
    d.BtnOK->click();
  }));
  EXPECT_TRUE(form->StatusBar->isVisible());
  EXPECT_EQ(form->StatusBar->height(), 19) << "at 96 dots per inch";
  EXPECT_TRUE(view->InfoPanelVisible);
  EXPECT_TRUE(viewForm->InfoPanel->isVisible());
}

TEST_F(GeneralOptionsTest, LockingThePartsBinDisablesItsSplitter)
{
  // The fixture's CONFIG.INI lacks PartsBinResize and a missing key reads as on, so one click
  // clears the box and locks the bin.
  ASSERT_TRUE(WithDialog([](TDlgOptionsApp& d) {
    Click(d.optPartsBinResize);
    d.BtnOK->click();
  }));
  EXPECT_FALSE(form->LibrarySplit->imgSplitBar->isEnabled());
  EXPECT_EQ(form->LibrarySplit->imgSplitBar->statusTip(),
            "$$$Parts bin locked. Size cannot be adjusted.");
}

// ---- The default circuit ------------------------------------------------------------------

class DefaultCircuitTest : public GeneralOptionsTest
{
protected:
  void SetUp() override
  {
    GeneralOptionsTest::SetUp();
    // An ASSERT in the base SetUp returns only from that function, so the failure is looked up
    // here before `doc` and the files are touched.
    if (HasFatalFailure()) return;
    doc = ActiveDocument();
    ASSERT_TRUE(doc);
    // An old default circuit of its own, so that a change shows.
    const std::string old = MakeDocument("old.zqz");
    // QFile::copy does not overwrite, so this also requires that the program folder has no default
    // circuit yet.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(old), QString::fromStdString(DefaultPath())));
    doc->SetSummary("Amplifier board", "Designer", "A board a new circuit starts from.");
    doc->Modified = true;
  }
  std::string DefaultPath() const { return ProgramDir() + "/" + DefaultDocumentName; }
  static void Update() { FindMenuItem("OptionsDefaultCircuit")->trigger(); }

  TAfxDocument* doc = nullptr;
};

const std::string DefaultQuestion = "The default circuit is about to be updated with the current "
                                    "circuit. Do you wish to continue?";

TEST_F(DefaultCircuitTest, AnsweredYesTheActiveCircuitBecomesTheDefaultAndKeepsItsOwnState)
{
  const std::string name = doc->FileName;
  std::vector<std::string> seen;
  int32_t questionHelp = 0;
  // A handler of its own rather than TMessageRecorder, because the buttons and the help context of
  // the question are checked as well as the texts. It answers Yes to both messages.
  TMessageBoxHandler previous = SetMessageBoxHandler(
      [&](const std::string& text, TMessageKind, TMessageButtons buttons, int32_t help, int, int) {
        seen.push_back(text);
        if (text == DefaultQuestion) {
          questionHelp = help;
          EXPECT_EQ(buttons, mbYes | mbNo | mbHelp);
        }
        return int16_t(mrYes);
      });
  Update();
  // Put back before the locals that the handler refers to go out of scope.
  SetMessageBoxHandler(previous);
  EXPECT_EQ(seen,
            (std::vector<std::string>{DefaultQuestion, "Default circuit successfully updated"}));
  EXPECT_EQ(questionHelp, 1507);
  EXPECT_EQ(doc->FileName, name) << "the document keeps its own name";
  EXPECT_TRUE(doc->Modified) << "and its unsaved changes";
  // The same bytes as the document's own writer gives.
  const std::string copy = dir.filePath("copy.zqz").toStdString();
  ASSERT_TRUE(SaveDocumentCopy(*doc, copy, ""));
  EXPECT_EQ(FileBytes(DefaultPath()), FileBytes(copy));
  // And a new circuit starts from it.
  TAfxDocument* fresh = LoadDefaultDocument(false);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->Title, "Amplifier board");
  EXPECT_EQ(fresh->FileName, "") << "untitled";
  delete fresh;
  FreeDeferredReleases();
}

TEST_F(DefaultCircuitTest, AnsweredNoOrWithMessagesOffItSaysNothingMore)
{
  const QByteArray before = FileBytes(DefaultPath());
  {
    TMessageRecorder messages(mrNo);
    Update();
    EXPECT_EQ(messages.messages, std::vector<std::string>{DefaultQuestion});
  }
  EXPECT_EQ(FileBytes(DefaultPath()), before) << "No leaves DEFAULT.ZQZ untouched";
  // Turns off the report of success but not the question, which needs an answer. TearDown sets the
  // option back.
  GeneralOptions.InfoMsgs = false;
  TMessageRecorder messages(mrYes);
  Update();
  EXPECT_EQ(messages.messages, std::vector<std::string>{DefaultQuestion}) << "no success message";
  EXPECT_NE(FileBytes(DefaultPath()), before);
}

TEST_F(DefaultCircuitTest, OnAFullDiskTheOldDefaultStaysAndTheUserIsTold)
{
  const QByteArray before = FileBytes(DefaultPath());
  doc->SetSummary(std::string(80, 'T'), std::string(80, 'A'), std::string(255, 'C'));
  // The new file is larger than the old one: the limit lets the old size through and no more.
  // The windows' pending work done here, not left for the child to inherit.
  QTest::qWait(50);
  // The child runs the command itself, without the menu's own work (the menu's reach is tested
  // above): the less the forked child draws, the less it can wait on what only the parent had.
  const std::string answer = RunWithFileSizeLimit(before.size(), [&] {
    // The recorder is made in the child, since messages recorded there do not reach the parent's
    // memory; the result comes back as one string, each text ended by a bar.
    TMessageRecorder messages(mrYes);
    UpdateDefaultCircuit();
    std::string seen;
    for (const std::string& m : messages.messages)
      seen += m + "|";
    return seen;
  });
  EXPECT_EQ(answer, DefaultQuestion + "|Error writing file. The disk may be full.|")
      << "and no success message";
  EXPECT_EQ(FileBytes(DefaultPath()), before) << "byte for byte as it was";
  // Hidden files are listed too, so that a half-written file under a dotted name would be found.
  const QStringList left =
      QDir(QString::fromStdString(ProgramDir())).entryList(QDir::Files | QDir::Hidden);
  for (const QString& f : left)
    EXPECT_TRUE(f == "CONFIG.INI" || f == "DEFAULT.ZQZ" || f.endsWith(".ZQD"))
        << f.toStdString() << " is left behind";
}

TEST_F(DefaultCircuitTest, TheCommandWorksOnlyWhileACircuitIsOpen)
{
  EXPECT_TRUE(FindMenuItem("OptionsDefaultCircuit")->isEnabled());
  ForEachDocument([](TAfxDocument* d) { d->Modified = false; });
  form->MdiClient->closeAllSubWindows();
  // Closed windows are deleted through deferred events, which wait for an event loop; sending
  // those events by hand makes the windows go before the item is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(FindMenuItem("OptionsDefaultCircuit")->isEnabled());
}

// Each options command asks for the options password first and does nothing when it is refused.
TEST_F(DefaultCircuitTest, ARefusedPasswordLeavesEachOptionsCommandUndone)
{
  const QByteArray before = FileBytes(DefaultPath());
  const QByteArray config = FileBytes(ConfigPath());
  // Setting the hash is what makes the commands ask; it is a global, so it is cleared again after
  // the loop.
  OptionsPasswordHash = HashOptionsPassword("Gate7");
  for (const char* item : {"OptionsGeneral", "OptionsDefaultCircuit", "OptionsTemplates"}) {
    SCOPED_TRACE(item);
    std::vector<std::string> shown;
    WhenDialogShows([&shown](QDialog* d) {
      shown.push_back(d->windowTitle().toStdString());
      // Anything that shows after the refusal is recorded and closed.
      WhenDialogShows(
          [&shown](QDialog* next) { shown.push_back(next->windowTitle().toStdString()); }, 20);
      // A dialog of another kind gets no click here; the driver rejects it after the action, and
      // its title in `shown` fails the test.
      if (auto* password = qobject_cast<TAfxPasswordDlg*>(d))
        QTest::mouseClick(password->CancelBtn, Qt::LeftButton);
    });
    TMessageRecorder messages(mrYes);
    FindMenuItem(item)->trigger();
    // The follow-up watcher looks 21 times about 10 ms apart, some 210 ms in all, so this wait
    // outlasts it and `shown` stays alive while it may still be written to.
    QTest::qWait(300); // time for anything that would follow
    EXPECT_EQ(shown, std::vector<std::string>{"Password"});
    EXPECT_TRUE(messages.messages.empty());
  }
  OptionsPasswordHash.clear();
  EXPECT_EQ(FileBytes(DefaultPath()), before);
  EXPECT_EQ(FileBytes(ConfigPath()), config);
}

} // namespace
} // namespace tsx
