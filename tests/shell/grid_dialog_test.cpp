// The grid and snap dialog as a user works it: for the active view (Design > Grid/Snap...) and
// for the grid defaults (Options > Default Settings > Grid/Snap...), whose keys it writes to
// CONFIG.INI on OK and leaves alone on Cancel.
#include "document_window_fixture.h"

#include "framework/app/dialog_counter.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/help_context.h"
#include "framework/controls/number_spin_button.h"
#include "framework/document/test_objects.h"
#include "platform/ini_file.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell/options/grid_dialog.h"
#include "shell/options/grid_options.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

namespace tsx {
namespace {

// The grid defaults are globals that outlive a test, so TearDown resets both copies. The tests
// open the dialog through Drive, work its controls as a user would, and then look at the view, the
// globals or CONFIG.INI.
class GridDialogTest : public DocumentWindowFixture
{
protected:
  void TearDown() override
  {
    GridDefaults = WorkingGridDefaults = {};
    DocumentWindowFixture::TearDown();
  }
  // Runs `drive` on the grid dialog that `open` shows; false when none showed. A dialog still
  // open afterwards is cancelled.
  static bool Drive(const std::function<void()>& open,
                    const std::function<void(TEditGridDlg&)>& drive)
  {
    // `open` does not return while the modal dialog is up, so the timer is queued first and
    // `drive` runs inside the dialog's event loop. Cancelling what `drive` left open, as after
    // refused input, is what lets `open` return; a test that pressed OK with valid input has
    // already hidden the dialog by then.
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<TEditGridDlg*>(QApplication::activeModalWidget());
      shown = d != nullptr;
      if (!d) return;
      drive(*d);
      if (d->isVisible()) d->reject();
    });
    open();
    return shown;
  }
  static void Type(TAfxEdit* edit, const char* text)
  {
    // The old text is selected and deleted before typing, so an empty `text` leaves the field
    // empty. Key events are used so that the field can react to each character, which setText()
    // would pass over.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  // A box or button is clicked on its indicator, where a user clicks it.
  static void Click(QAbstractButton* b)
  {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
  }
  static int Checked(TEditGridDlg& d) // preset index, or -1 for Custom
  {
    // With no preset checked Custom has to be; a dialog with nothing checked fails the test here,
    // while the caller still gets -1.
    for (int i = 0; i < PresetCount; ++i)
      if (d.optDefault[i]->isChecked()) return i;
    EXPECT_TRUE(d.optCustom->isChecked());
    return -1;
  }
  QByteArray ConfigBytes() const
  {
    QFile f(QString::fromStdString(ProgramDir() + "/CONFIG.INI"));
    // A file that cannot be opened fails the test here; otherwise two empty readings would count
    // as an unchanged file.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  TIniFile Config() const { return TIniFile(ProgramDir() + "/CONFIG.INI"); }
};

TEST_F(GridDialogTest, OpensOnTheViewsGridWithTheMatchingPresetOrCustom)
{
  auto* view = dynamic_cast<TDocumentView*>(OpenDocumentView("grid.zqz"));
  ASSERT_TRUE(view);
  QAction* item = FindMenuItem("ViewGrid");
  ASSERT_TRUE(item) << "Design > Grid/Snap...";
  // The captions are the unit divided by the sub-divisions: 10 mm / 4 = 2.5 mm, 1 inch / 4 = 0.25
  // inch, and 10 mm / 20 = 0.5 mm. The same 4 checks preset 3 in either unit, while 3 matches no
  // preset and falls to Custom.
  const struct
  {
    const char* name;
    bool metric;
    int16_t divisions;
    int checked;
    const char* caption; // of the checked preset
    const char* unitLabel;
  } cases[] = {
      {"4 metric", true, 4, 3, "2.5 mm", "per cm"},
      {"4 inches", false, 4, 3, "0.25 \"", "per \""},
      {"3: Custom", false, 3, -1, nullptr, "per \""},
      {"20 metric", true, 20, 0, "0.5 mm", "per cm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view->GridMetric = c.metric;
    view->GridDivisionsX = view->GridDivisionsY = c.divisions;
    EXPECT_TRUE(Drive([&] { item->trigger(); },
                      [&](TEditGridDlg& d) {
                        EXPECT_EQ(d.windowTitle(), "Grid/Snap");
                        EXPECT_EQ(HelpContext(&d), GridDialogHelpContext);
                        EXPECT_EQ(d.cboUnits->currentText(), c.metric ? "Millimetres" : "Inches");
                        EXPECT_EQ(Checked(d), c.checked);
                        // The caption is null just where `checked` is -1, so this guard also keeps
                        // -1 from being used as an index.
                        if (c.caption) EXPECT_EQ(d.optDefault[c.checked]->text(), c.caption);
                        EXPECT_EQ(d.lblDivisions->text(), c.unitLabel);
                        EXPECT_EQ(d.DivisionsEdit->text().toInt(), c.divisions);
                        // A preset fixes the number, so the field shows it but is locked; only
                        // Custom opens it for editing.
                        const bool custom = c.checked < 0;
                        EXPECT_EQ(d.DivisionsEdit->isEnabled(), custom);
                        EXPECT_EQ(d.DivisionsSpin->isEnabled(), custom);
                        EXPECT_EQ(d.lblDivisions->isEnabled(), custom);
                      }));
  }
}

TEST_F(GridDialogTest, OKSetsTheViewsGridAndTheProgramsSnapping)
{
  auto* view = dynamic_cast<TDocumentView*>(OpenDocumentView("grid.zqz"));
  ASSERT_TRUE(view);
  view->GridMetric = false;
  view->GridDivisionsX = view->GridDivisionsY = 10;
  // Started on, so that one click on optSnap has to turn it off.
  SetSnapToGrid(true);
  EXPECT_TRUE(Drive([] { ShowGridDialog(); },
                    [&](TEditGridDlg& d) {
                      d.cboUnits->setCurrentIndex(1);
                      EXPECT_EQ(d.optDefault[1]->text(), "1 mm") << "the captions follow the unit";
                      // 10 sub-divisions match a preset, so the field is disabled until Custom is
                      // chosen; typing comes after.
                      Click(d.optCustom);
                      EXPECT_TRUE(d.DivisionsEdit->isEnabled());
                      Type(d.DivisionsEdit, "7");
                      Click(d.optSnap);
                      Click(d.chkObjectSnap);
                      QTest::mouseClick(d.OKBtn, Qt::LeftButton);
                      EXPECT_FALSE(d.isVisible());
                    }));
  EXPECT_TRUE(view->GridMetric);
  EXPECT_EQ(view->GridDivisionsX, 7);
  EXPECT_EQ(view->GridDivisionsY, 7);
  EXPECT_EQ(view->GridSpacingX, MetricGridSpacing);
  EXPECT_EQ(view->GridSpacingY, MetricGridSpacing);
  EXPECT_FALSE(GetSnapToGrid()) << "snapping is the program's";
  EXPECT_TRUE(view->ObjectSnap);

  // Millimetres with the same sub-divisions set the centimetre all the same; back to inches.
  view->GridSpacingX = view->GridSpacingY = 1;
  EXPECT_TRUE(Drive([] { ShowGridDialog(); },
                    [&](TEditGridDlg& d) { QTest::mouseClick(d.OKBtn, Qt::LeftButton); }));
  EXPECT_EQ(view->GridSpacingX, MetricGridSpacing);
  EXPECT_TRUE(Drive([] { ShowGridDialog(); },
                    [&](TEditGridDlg& d) {
                      d.cboUnits->setCurrentIndex(0);
                      Click(d.optDefault[4]);
                      QTest::mouseClick(d.OKBtn, Qt::LeftButton);
                    }));
  EXPECT_FALSE(view->GridMetric);
  EXPECT_EQ(view->GridDivisionsX, 2);
  EXPECT_EQ(view->GridSpacingY, InchGridSpacing);
}

TEST_F(GridDialogTest, CustomSubDivisionsOutsideOneTo40OrNotANumberAreRefused)
{
  auto* view = dynamic_cast<TDocumentView*>(OpenDocumentView("grid.zqz"));
  ASSERT_TRUE(view);
  view->GridDivisionsX = view->GridDivisionsY = 10;
  const char* const range = "The number of sub-divisions must be between 1 and 40";
  const char* const invalid = "Invalid number of sub-divisions. Please enter a valid number.";
  // 0 and 41 lie one step outside each end and get the range message. Text that is no number, an
  // empty field and -3 get the other one, so a minus sign counts as invalid text and not as a
  // number too small.
  const struct
  {
    const char* typed;
    const char* message;
  } cases[] = {{"0", range}, {"41", range}, {"a1", invalid}, {"", invalid}, {"-3", invalid}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TMessageRecorder messages;
    EXPECT_TRUE(Drive([] { ShowGridDialog(); },
                      [&](TEditGridDlg& d) {
                        Click(d.optCustom);
                        Type(d.DivisionsEdit, c.typed);
                        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
                        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
                        // ASSERT leaves only this callback, before messages[0] is read from an
                        // empty list; Drive then still cancels the dialog.
                        ASSERT_EQ(messages.messages.size(), 1u);
                        EXPECT_EQ(messages.messages[0], c.message);
                      }));
    EXPECT_EQ(view->GridDivisionsX, 10) << "nothing applied";
  }
}

TEST_F(GridDialogTest, TheSpinButtonsStopAt1And40AndADoubleClickConfirms)
{
  auto* view = dynamic_cast<TDocumentView*>(OpenDocumentView("grid.zqz"));
  ASSERT_TRUE(view);
  // 3 matches no preset, so the dialog opens on Custom with the spin buttons enabled.
  view->GridDivisionsX = view->GridDivisionsY = 3;
  EXPECT_TRUE(Drive([] { ShowGridDialog(); },
                    [&](TEditGridDlg& d) {
                      ASSERT_TRUE(d.optCustom->isChecked());
                      Type(d.DivisionsEdit, "2");
                      // Three presses from 2: the first gives 1, the other two have to stay there.
                      // From 39 upwards it is the same with 40.
                      for (int i = 0; i < 3; ++i)
                        QTest::mouseClick(d.DivisionsSpin->DownButton, Qt::LeftButton);
                      EXPECT_EQ(d.DivisionsEdit->text(), "1");
                      Type(d.DivisionsEdit, "39");
                      for (int i = 0; i < 3; ++i)
                        QTest::mouseClick(d.DivisionsSpin->UpButton, Qt::LeftButton);
                      EXPECT_EQ(d.DivisionsEdit->text(), "40");
                      Type(d.DivisionsEdit, "");
                      QTest::mouseClick(d.DivisionsSpin->UpButton, Qt::LeftButton);
                      EXPECT_EQ(d.DivisionsEdit->text(), "2") << "an empty edit counts as 1";
                      // The double-click picks preset 2, which is 5 sub-divisions, and confirms
                      // without OK; the 2 left in the field would have given another result.
                      QTest::mouseDClick(d.optDefault[2], Qt::LeftButton);
                      QTest::mouseRelease(d.optDefault[2], Qt::LeftButton);
                    }));
  EXPECT_EQ(view->GridDivisionsX, 5) << "the double-clicked preset";
}

TEST_F(GridDialogTest, DefaultsRoundTripThroughConfigIniAndCancelChangesNothing)
{
  // Every value in [DefaultSettings] differs from what OK writes later in the test, so each key
  // has to be rewritten to pass. The file must be in place before Start and LoadConfigOptions read
  // it.
  WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n[DefaultSettings]\nGridMetric=0\n"
              "GridSnap=1\nGridView=1\nGridForeground=1\nGridObjectSnap=1\nGridSubDivisions=4\n");
  Start({"-e"});
  LoadConfigOptions(); // start-up reads CONFIG.INI once a run, perhaps for another test
  ASSERT_EQ(GridDefaults.SubDivisions, 4);
  QAction* item = FindMenuItem("OptionsDefaultGrid");
  ASSERT_TRUE(item) << "Options > Default Settings > Grid/Snap...";

  const QByteArray before = ConfigBytes();
  // Only the change against this starting count is checked, so its value at this point does not
  // matter.
  const int16_t shown = ShownDialogCount;
  EXPECT_TRUE(Drive([&] { item->trigger(); },
                    [&](TEditGridDlg& d) {
                      EXPECT_EQ(ShownDialogCount, shown + 1);
                      EXPECT_EQ(d.windowTitle(), "Default Settings - Grid/Snap");
                      EXPECT_EQ(HelpContext(&d), DefaultGridDialogHelpContext);
                      d.cboUnits->setCurrentIndex(1);
                      Click(d.optView);
                      QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
                    }));
  EXPECT_EQ(ConfigBytes(), before) << "Cancel writes nothing";
  // The unit and optView were both changed before Cancel, so unchanged globals show that edits do
  // not reach GridDefaults without OK.
  EXPECT_FALSE(GridDefaults.Metric);
  EXPECT_TRUE(GridDefaults.View);
  EXPECT_FALSE(EditingGridDefaults) << "the mode ends with the command";
  EXPECT_EQ(ShownDialogCount, shown) << "the closed dialog counts as hidden again";

  EXPECT_TRUE(
      Drive([&] { item->trigger(); },
            [&](TEditGridDlg& d) {
              EXPECT_EQ(Checked(d), 3) << "the stored 4 sub-divisions";
              EXPECT_TRUE(d.optSnap->isChecked());
              d.cboUnits->setCurrentIndex(1);
              // All four start checked from the 1s in the file, so one click each makes OK write
              // 0.
              for (QCheckBox* box : {d.optSnap, d.optView, d.chkForeground, d.chkObjectSnap})
                Click(box);
              Click(d.optCustom);
              Type(d.DivisionsEdit, "25");
              QTest::mouseClick(d.OKBtn, Qt::LeftButton);
            }));
  const TIniFile config = Config();
  const struct
  {
    const char* key;
    const char* value;
  } written[] = {{"GridMetric", "1"},     {"GridSnap", "0"},       {"GridView", "0"},
                 {"GridForeground", "0"}, {"GridObjectSnap", "0"}, {"GridSubDivisions", "25"}};
  for (const auto& w : written) {
    SCOPED_TRACE(w.key);
    // The fallback "?" differs from each expected value, so a key that was not written fails.
    EXPECT_EQ(config.ReadString(DefaultSettingsSection, w.key, "?"), w.value);
  }
  // The values are kept aside and GridDefaults is cleared before the file is loaded, so equality
  // has to come from the file. The checks on Metric and SubDivisions guard against both sides
  // being plain defaults.
  const TGridDefaults stored = GridDefaults;
  GridDefaults = {};
  LoadGridDefaults(config);
  EXPECT_EQ(GridDefaults, stored) << "what was written reads back";
  EXPECT_TRUE(GridDefaults.Metric);
  EXPECT_EQ(GridDefaults.SubDivisions, 25);
  EXPECT_EQ(WorkingGridDefaults, stored);
}

TEST_F(GridDialogTest, HelpOpensTheTopicOfEachMode)
{
  ASSERT_TRUE(OpenDocumentView("grid.zqz"));
  std::vector<int32_t> topics;
  // The handler writes to the local `topics`, so the saved one is put back before the test ends.
  const THelpTopicHandler saved =
      SetHelpTopicHandler([&](const std::string&, int32_t context) { topics.push_back(context); });
  const auto help = [](TEditGridDlg& d) {
    QTest::mouseClick(d.HelpBtn, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
  };
  EXPECT_TRUE(Drive([] { ShowGridDialog(); }, help));
  EXPECT_TRUE(Drive([] { EditDefaultGrid(); }, help));
  SetHelpTopicHandler(saved);
  // One topic for each opening, in order: the view's dialog first, then the one for the defaults.
  EXPECT_EQ(topics, (std::vector<int32_t>{1414, 1518}));
}

} // namespace
} // namespace tsx
