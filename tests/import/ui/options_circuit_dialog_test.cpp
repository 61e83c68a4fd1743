// "Options - Circuit Diagram": it shows and changes the stored Make PCB options, writes them to
// CONFIG.INI on OK only, and the next Make PCB starts from them.
#include "import/ui/options_circuit_dialog.h"

#include "conversion_dialog_fixture.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "import/make_pcb/make_pcb_dialog.h"
#include "import/ui/conversion_settings_page.h"
#include "pcb/copper/ui/length_field.h"
#include "platform/ini_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

namespace tsx {
namespace {

const std::string DefaultQuestion =
    "Restoring the default options will lose any custom settings. Do you wish to continue?";

// A [Circuit Diagram] section away from every default, as an earlier OK wrote it.
const std::string CustomSection = "[Circuit Diagram]\r\nAutoPlace=1\r\nCompactLevel=3\r\n"
                                  "VazarAdiroMargin=0\r\nAddLabels=0\r\nAutoNumber=1\r\n"
                                  "AddVazarAdiro=0\r\nConnections=1\r\nTrackWidth=60\r\n"
                                  "AutoRoute=0\r\nUseStyle=0\r\nStyle=0\r\n";

// Resets the remembered page and the first-show flag, both globals that a dialog shown in an
// earlier test may have changed.
class OptionsCircuitDialogTest : public ConversionDialogFixture
{
protected:
  void SetUp() override
  {
    ConversionDialogFixture::SetUp();
    OptionsSchPage = OptionsSchSettingsPage;
    OptionsSchFirstShow = true;
  }
  // The stored options as that section reads.
  void StoreCustomSection()
  {
    WriteConfig("[Other]\r\nKey=1\r\n" + CustomSection);
    ReadCircuitDiagramOptions(TIniFile(ConfigPath()));
  }
};

// Stored and working options are made to differ, so values shown from the wrong set would fail the
// checks below.
TEST_F(OptionsCircuitDialogTest, TheDialogOpensOnTheStoredOptionsNotTheLastConversions)
{
  StoreCustomSection();
  MakePcbWorkingOptions() = {}; // what the custom form of the last Make PCB left
  TDlgOptionsSch dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Options - Circuit Diagram");
  EXPECT_EQ(HelpContext(&dialog), 1530);
  EXPECT_EQ(dialog.Label1->text(),
            "Choose exactly how circuit diagrams are to be made into PCB layouts by Tessarix.");
  EXPECT_EQ(dialog.BtnOK->text(), "OK");
  EXPECT_TRUE(dialog.BtnOK->isDefault());
  EXPECT_EQ(dialog.BtnCancel->text(), "Cancel");
  EXPECT_EQ(dialog.BtnHelp->text(), "&Help");
  EXPECT_EQ(dialog.BtnDefault->text(), "&Default");
  EXPECT_EQ(dialog.optSettings->text(), "&Settings");
  EXPECT_TRUE(dialog.optSettings->isChecked());
  EXPECT_FALSE(dialog.optGeneral->isVisible());
  EXPECT_EQ(dialog.Notebook->currentWidget(), dialog.Settings);
  EXPECT_EQ(dialog.Settings->LayoutGroup->title(), "Components and Board Layout");
  EXPECT_EQ(dialog.Settings->ConnectionsGroup->title(), "Connections");
  // Showing the dialog clears the flag that SetUp had set.
  EXPECT_FALSE(OptionsSchFirstShow);

  const TConversionSettingsPage& s = *dialog.Settings;
  EXPECT_EQ(s.PlacementSlider->value(), 3);
  EXPECT_EQ(s.BoardSlider->value(), 0);
  EXPECT_FALSE(s.optBoard->isChecked());
  // The section's values decide what is enabled: no board disables its margin slider, tracks
  // disable automatic routing but enable the width, and no style disables the style box.
  EXPECT_FALSE(s.BoardSlider->isEnabled()) << "the rules are applied at the showing";
  EXPECT_FALSE(s.optAddLabels->isChecked());
  EXPECT_TRUE(s.optConnectTracks->isChecked());
  // Widths are stored as thousandths of the number shown, so TrackWidth=60 appears as 0.060.
  EXPECT_EQ(s.CustomW->Edit->text(), "0.060");
  EXPECT_TRUE(s.CustomW->Edit->isEnabled());
  EXPECT_FALSE(s.optAutoRoute->isEnabled());
  EXPECT_FALSE(s.optStyle->isChecked());
  EXPECT_FALSE(s.cboStyle->isEnabled());
}

// Changes some settings and leaves the rest, then follows them to the file and into the options of
// the next Make PCB.
TEST_F(OptionsCircuitDialogTest, OkStoresTheSettingsWritesTheSectionAndMakePcbStartsFromThem)
{
  StoreCustomSection();
  TDlgOptionsSch dialog;
  dialog.show();
  TConversionSettingsPage& s = *dialog.Settings;
  // With automatic placement on, choosing nets also checks automatic routing. That is why
  // AutoRoute goes from 0 to 1 in the file although the test never clicks it.
  Click(s.optConnectNets);
  Click(s.optBoard);
  s.BoardSlider->setValue(2);
  Click(s.optStyle);
  s.cboStyle->setCurrentIndex(1);
  Click(dialog.BtnOK);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(messages.empty());
  // Written in place of the old section, in the fixed order; the rest of the file is kept. The
  // blank line at the end is where the write test's own section was, and was erased again.
  EXPECT_EQ(ConfigText(), "[Other]\r\nKey=1\r\n[Circuit Diagram]\r\nAutoPlace=1\r\n"
                          "CompactLevel=3\r\nVazarAdiroMargin=2\r\nAddLabels=0\r\nAutoNumber=1\r\n"
                          "AddVazarAdiro=1\r\nConnections=2\r\nTrackWidth=60\r\nAutoRoute=1\r\n"
                          "UseStyle=1\r\nStyle=1\r\n\r\n");

  TConversionOptions seen;
  // A runner that shows nothing takes the dialog's place. It copies the working options as they
  // are when the run reaches it and returns true as if the user had agreed.
  const TMakePcbDialogRunner previous = SetMakePcbDialogRunner([&] {
    seen = MakePcbWorkingOptions();
    return true;
  });
  RunMakePcbDialog();
  // Put back at once, because the runner refers to a local variable of this test.
  SetMakePcbDialogRunner(previous);
  EXPECT_TRUE(seen.ConnectionsAsNets);
  EXPECT_TRUE(seen.AutoRoute) << "Connect Nets with placement on checked it";
  EXPECT_TRUE(seen.AddBoard);
  EXPECT_EQ(seen.BoardMargin, 2);
  EXPECT_EQ(seen.Style, 1);
}

// Presses OK twice with the same unreadable width: first with tracks, where it is refused, then
// with nets, where it is accepted.
TEST_F(OptionsCircuitDialogTest, ABadWidthKeepsTheDialogOpenOnlyWhileTracksAreChosen)
{
  StoreCustomSection(); // tracks chosen
  TDlgOptionsSch dialog;
  dialog.show();
  TConversionSettingsPage& s = *dialog.Settings;
  s.CustomW->Edit->setText("abc");
  Click(dialog.BtnOK);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(messages, std::vector<std::string>{InvalidTrackWidth});
  // The refusal comes before anything is stored, so both the file and the options in memory still
  // have the old width of 60.
  EXPECT_EQ(ConfigText(), "[Other]\r\nKey=1\r\n" + CustomSection) << "nothing written";
  EXPECT_EQ(CircuitDiagramOptions().TrackWidth, 60);

  Click(s.optConnectNets);
  Click(dialog.BtnOK);
  EXPECT_FALSE(dialog.isVisible()) << "nets need no width, so its text is not tested";
  // The count is still the one from the first attempt, so the second OK gave no message.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(CircuitDiagramOptions().ConnectionsAsNets);
}

TEST_F(OptionsCircuitDialogTest, DefaultShowsTheBuiltInSettingsAndCancelThenChangesNothing)
{
  StoreCustomSection();
  // Options and file text are both copied beforehand, since Cancel must leave each of them as it
  // was.
  const TConversionOptions stored = CircuitDiagramOptions();
  const std::string file = ConfigText();
  TDlgOptionsSch dialog;
  dialog.show();
  // The fixture gives this answer to the question box. The first press is answered with No and
  // must leave the page alone, the second with Yes.
  answer = mrNo;
  Click(dialog.BtnDefault);
  EXPECT_TRUE(dialog.Settings->optConnectTracks->isChecked()) << "No keeps the settings";
  answer = mrYes;
  Click(dialog.BtnDefault);
  EXPECT_EQ(messages, (std::vector<std::string>{DefaultQuestion, DefaultQuestion}));

  const TConversionSettingsPage& s = *dialog.Settings;
  // The custom section had most of these boxes unchecked and some disabled, so the loop shows that
  // the defaults also bring back the enabled states.
  for (const QCheckBox* box :
       {s.optAddLabels, s.optAutoID, s.optAutoPlacement, s.optBoard, s.optAutoRoute, s.optStyle}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
  }
  EXPECT_EQ(s.PlacementSlider->value(), 2);
  EXPECT_EQ(s.BoardSlider->value(), 1);
  EXPECT_TRUE(s.optConnectNets->isChecked());
  EXPECT_EQ(s.CustomW->Edit->text(), "0.020");
  // The width shows its default of 0.020 but cannot be edited, because the defaults choose nets.
  EXPECT_FALSE(s.CustomW->Edit->isEnabled());
  EXPECT_EQ(s.cboStyle->currentIndex(), 4);

  Click(dialog.BtnCancel);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // Default changed only what the page shows. The options change on OK, so Cancel has nothing to
  // undo.
  EXPECT_EQ(CircuitDiagramOptions(), stored);
  EXPECT_EQ(ConfigText(), file) << "the file's bytes are unchanged";
}

} // namespace
} // namespace tsx
