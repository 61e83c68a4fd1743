// The dialog before a conversion in both its modes, and the Make PCB custom form it opens: what
// each mode says, when OK closes, and that the custom form changes this conversion's options only.
#include "framework/app/form_placement.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "import/make_pcb/make_pcb_dialog.h"
#include "import/ui/basic_conversion_dialog.h"
#include "import/ui/conversion_settings_page.h"
#include "import/ui/import_ui_module.h"
#include "import/ui/make_pcb_custom_dialog.h"
#include "pcb/copper/ui/length_field.h"

#include "conversion_dialog_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

namespace tsx {
namespace {

// Keeps the runner and the components check found before each test and restores both. The tests
// begin without a check, and those that need one install it.
class MakePcbDialogsTest : public ConversionDialogFixture
{
protected:
  void SetUp() override
  {
    ConversionDialogFixture::SetUp();
    previousRunner_ = SetMakePcbDialogRunner({});
    InitImportUiModule();
    // Cleared after the module is initialised, so no check is in place when a test starts,
    // whatever the initialisation did.
    previousCheck_ = SetComponentsSelectedCheck({});
  }
  void TearDown() override
  {
    SetMakePcbDialogRunner(previousRunner_);
    SetComponentsSelectedCheck(previousCheck_);
    ConversionDialogFixture::TearDown();
  }

private:
  TMakePcbDialogRunner previousRunner_;
  TComponentsSelectedCheck previousCheck_;
};

// Runs the same dialog class through both modes and compares every text with a table, so a caption
// or help number taken from the wrong mode shows up.
TEST_F(MakePcbDialogsTest, EachModeHasItsOwnCaptionButtonTextsAndHelp)
{
  const std::string l2 = "If you wish to decide exactly how the circuit and its components will "
                         "be converted into a PCB layout, click on the Custom button.";
  const struct
  {
    bool crocClips;
    const char* caption;
    const char* ok;
    const char* l1;
    const char* l4;
    const char* l5;
    int32_t help;
    const char* fileName;
  } cases[] = {
      {true, "Crocodile Clips Import", "&Import",
       "Tessarix has successfully analysed the Crocodile Clips circuit.", "Importing the circuit:",
       "Once you are ready, click on the Import button to import the Crocodile Clips circuit and "
       "for Tessarix to convert it into a PCB layout.",
       1113, "AMPLIFIER.CIR"},
      {false, "Make PCB", "&Make", "Tessarix has successfully analysed the circuit diagram.",
       "Converting the circuit:",
       "Once you are ready, click on the Make button for Tessarix to translate the circuit "
       "diagram into a PCB layout.",
       1041, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    TBasicCCDlg dialog;
    dialog.CrocClipMode = c.crocClips;
    // Both modes get the same path. Only the import shows it, as AMPLIFIER.CIR, while Make PCB
    // leaves the label empty and hides its caption.
    dialog.FileName = "/home/user/circuits/Amplifier.cir";
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), c.caption);
    EXPECT_EQ(dialog.OKBtn->text(), c.ok);
    EXPECT_EQ(dialog.l1->text(), c.l1);
    EXPECT_EQ(dialog.l2->text().toStdString(), l2);
    EXPECT_EQ(dialog.l3->text(), "Choosing the circuit layout:");
    EXPECT_EQ(dialog.l4->text(), c.l4);
    EXPECT_EQ(dialog.l5->text(), c.l5);
    EXPECT_EQ(HelpContext(&dialog), c.help);
    EXPECT_EQ(dialog.LblFileName->text(), c.fileName) << "the name without its folder, in capitals";
    EXPECT_EQ(dialog.Label3->isVisible(), c.crocClips);
    EXPECT_EQ(dialog.Label3->text(), "Filename:");
    EXPECT_EQ(dialog.SchCustom != nullptr, !c.crocClips) << "Make PCB makes its custom form";
    // Every paragraph shows whole: as tall as its wrapped lines and not pressed by the buttons.
    QApplication::processEvents();
    for (QLabel* l : {dialog.l1, dialog.l2, dialog.l3, dialog.l4, dialog.l5}) {
      SCOPED_TRACE(l->objectName().toStdString());
      // The height a wrapped label needs depends on its width, so it is asked for at the width the
      // layout really gave. A smaller height would cut off lines.
      EXPECT_GE(l->height(), l->heightForWidth(l->width()));
      EXPECT_GE(l->width(), 300);
      EXPECT_LE(l->geometry().bottom(), dialog.height());
    }
    EXPECT_LT(dialog.OKBtn->width(), dialog.l2->width()) << "the buttons keep their own width";
  }
}

// Covers the three states of the check, which are absent, refusing and agreeing, and shows that
// only the import asks it.
TEST_F(MakePcbDialogsTest, OkClosesOnceTheModesCheckAgrees)
{
  const struct
  {
    const char* name;
    bool crocClips;
    int checkAnswer; // -1: no check installed
    bool closes;
  } cases[] = {
      {"Make PCB", false, -1, true},
      {"Make PCB ignores the import's check", false, 0, true},
      {"import before its check exists", true, -1, true},
      {"import, nothing selected", true, 0, false},
      {"import, components selected", true, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int asked = 0;
    // The check refers to this pass's counter and case, so it may be called only during the pass.
    // The next pass or TearDown replaces it.
    if (c.checkAnswer >= 0)
      SetComponentsSelectedCheck([&] {
        ++asked;
        return c.checkAnswer == 1;
      });
    else
      SetComponentsSelectedCheck({});
    TBasicCCDlg dialog;
    dialog.CrocClipMode = c.crocClips;
    dialog.show();
    Click(dialog.OKBtn);
    EXPECT_EQ(dialog.isVisible(), !c.closes);
    if (c.closes) EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The count shows more than the closing does: Make PCB with a refusing check expects 0 calls,
    // so the check is not even asked, while an import with nothing selected expects exactly 1.
    EXPECT_EQ(asked, c.crocClips && c.checkAnswer >= 0 ? 1 : 0);
  }
}

// Follows one width through the options: 40 is stored, the custom form opens on 40, .075 is typed
// and the working copy holds 75, while the stored value is still 40.
TEST_F(MakePcbDialogsTest, TheCustomFormChangesThisConversionOnlyAndOkConfirmsIt)
{
  CircuitDiagramOptions().TrackWidth = 40;
  TConversionOptions seenByCustom;
  WhenModal([&](QWidget* basic) {
    auto* dialog = qobject_cast<TBasicCCDlg*>(basic);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Make PCB");
    WhenModal([&](QWidget* custom) {
      auto* form = qobject_cast<TDlgSchCustom*>(custom);
      ASSERT_TRUE(form);
      EXPECT_EQ(form->windowTitle(), "Make PCB - Custom");
      EXPECT_EQ(HelpContext(form), 1041);
      EXPECT_EQ(form->OKBtn->text(), "&Close");
      EXPECT_TRUE(form->OKBtn->isDefault());
      // Taken before anything is clicked, so it records what the form opened with. It is compared
      // after the dialogs have closed.
      form->Settings->StoreCustomSettings(seenByCustom);
      // Tracks are chosen before typing because the width field is disabled while nets are chosen
      // and would not take the keys.
      Click(form->Settings->optConnectTracks);
      QTest::keyClicks(form->Settings->CustomW->Edit, ".075"); // replaces the selected width
      Click(form->OKBtn);
    });
    Click(dialog->BtnCustom);
    // The click on Custom returns only after the form has closed, so the change can be checked
    // here, before OK confirms the conversion.
    EXPECT_EQ(MakePcbWorkingOptions().TrackWidth, 75) << "the working copy took the change";
    EXPECT_FALSE(MakePcbWorkingOptions().ConnectionsAsNets);
    Click(dialog->OKBtn);
  });
  EXPECT_TRUE(RunMakePcbDialog());
  EXPECT_EQ(seenByCustom.TrackWidth, 40) << "the custom form opened on the stored settings";
  EXPECT_EQ(MakePcbWorkingOptions().TrackWidth, 75);
  EXPECT_TRUE(MakePcbWorkingOptions().CompactionAllowed);
  EXPECT_EQ(CircuitDiagramOptions().TrackWidth, 40) << "the stored options are untouched";
  EXPECT_TRUE(CircuitDiagramOptions().ConnectionsAsNets);
  EXPECT_TRUE(messages.empty());
}

// Cancel in the first dialog makes the run return false, which tells the caller not to convert.
TEST_F(MakePcbDialogsTest, CancelStopsTheConversion)
{
  WhenModal([](QWidget* basic) { Click(qobject_cast<TBasicCCDlg*>(basic)->CancelBtn); });
  EXPECT_FALSE(RunMakePcbDialog());
}

TEST_F(MakePcbDialogsTest, TheCustomFormStaysOpenOnABadWidthAndKeepsWhatWasChosenOtherwise)
{
  // The form is opened without the runner, so the working options set here are the ones it shows.
  // Tracks must be chosen, since the width is tested only for them.
  MakePcbWorkingOptions().AddConnections = true;
  MakePcbWorkingOptions().ConnectionsAsNets = false;
  TBasicCCDlg basic;
  basic.show();
  bool stayedOpen = false;
  WhenModal([&](QWidget* custom) {
    auto* form = qobject_cast<TDlgSchCustom*>(custom);
    ASSERT_TRUE(form);
    form->Settings->CustomW->Edit->setText("abc");
    Click(form->OKBtn);
    // Noted before Escape closes the form, as visibility would say nothing afterwards.
    stayedOpen = form->isVisible();
    // Escape closes it as the close box does; the choices made are kept all the same.
    Click(form->Settings->optAddLabels);
    QTest::keyClick(form, Qt::Key_Escape);
  });
  Click(basic.BtnCustom);
  EXPECT_TRUE(stayedOpen);
  // Exactly one message: OK reported the bad width, and Escape closed the form without reporting
  // it again.
  EXPECT_EQ(messages, std::vector<std::string>{InvalidTrackWidth});
  EXPECT_FALSE(MakePcbWorkingOptions().AddLabels);
  EXPECT_EQ(MakePcbWorkingOptions().TrackWidth, 10) << "the unreadable width, clamped";
}

// Window positions are kept in a map instead of on the screen, so the result does not depend on
// where the window system would put the windows.
TEST_F(MakePcbDialogsTest, TheCustomFormOpensDownAndRightOfTheDialogInsideTheWorkArea)
{
  std::map<QWidget*, TRect> bounds;
  TBasicCCDlg basic;
  // A window without an entry counts as 300 by 200, which is the size the custom form has here.
  // The second handler records where a window is placed.
  const TFormGeometryHandlers previous = SetFormGeometryHandlers(
      {[&](QWidget* w) {
         return bounds.count(w) ? bounds[w] : TRect{0, 0, 300, 200};
       },
       [&](QWidget* w, const TRect& r) { bounds[w] = r; }, [] { return nullptr; }});
  const TRect work = GetWorkArea();
  ASSERT_GT(work.Width(), 600) << "the test screen has room";
  // The form goes 200 right of and 50 below the dialog's corner: 100, 80 gives 300, 130. In the
  // second case right - 320 + 200 is right - 120, where a form 300 wide would stick out by 180, so
  // it moves back to right - 300. The top is again 80 + 50.
  const struct
  {
    const char* name;
    TRect basic;
    TPoint expected;
  } cases[] = {
      {"room to spare", {100, 80, 400, 280}, {300, 130}},
      {"pushed back from the right edge",
       {work.right - 320, 80, work.right - 20, 280},
       {work.right - 300, 130}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Forms of successive passes may get the same address, so an old entry could pass for the new
    // form's position.
    bounds.clear();
    bounds[&basic] = c.basic;
    TDlgSchCustom form(&basic);
    form.show();
    // Needed before the reads below, because reading a missing map entry would insert an empty
    // rectangle instead of showing that nothing was placed.
    ASSERT_TRUE(bounds.count(&form));
    EXPECT_EQ(bounds[&form].left, c.expected.x);
    EXPECT_EQ(bounds[&form].top, c.expected.y);
  }
  // The handlers refer to the local map, so they must be replaced before it goes out of scope.
  SetFormGeometryHandlers(previous);
}

} // namespace
} // namespace tsx
