// "Options - Crocodile Clips": the stored import options and the component aliases as the user
// edits them. Nothing changes before OK; OK makes them the kinds' and writes CONFIG.INI with the
// differences from the built-in aliases only, which read back the same.
#include "import/ui/options_croc_clip_dialog.h"

#include "alias_dialog_fixture.h"
#include "framework/app/file_dialog.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "import/aliases/croc_clip_options_file.h"
#include "import/aliases/croc_clip_settings.h"
#include "import/ui/cc_edit_component_adv_dialog.h"
#include "import/ui/component_check_list.h"
#include "import/ui/conversion_settings_page.h"
#include "import/ui/options_cc_component_dialog.h"
#include "import/ui/options_cc_edit_component_dialog.h"
#include "import/ui/options_cc_edit_pin_dialog.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/ui/length_field.h"
#include "tests/platform/file_size_limit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>

namespace tsx {
namespace {

const std::string LoseQuestion = "The modified options will be lost. Do you wish to continue?";
const std::string DefaultQuestion =
    "Restoring the default options will lose any custom settings. Do you wish to continue?";

class OptionsCrocClipDialogTest : public AliasDialogFixture
{
protected:
  void SetUp() override
  {
    AliasDialogFixture::SetUp();
    // OptionsCCPage keeps the last page shown after its dialog is gone, so a test that ends on the
    // settings page would otherwise decide where the next dialog opens. A test that wants the
    // settings page sets it again before it builds the dialog.
    OptionsCCPage = OptionsCCComponentsPage;
  }
  // Reads the section from the file on disk as raw Key=Value lines in their written order, so a
  // comparison also catches a surplus key or a changed order. An empty result means that no line
  // was written for an alias.
  std::vector<std::string> ComponentKeys() const
  {
    return TIniFile(ConfigPath()).ReadSectionValues(CrocodileClipsComponentsSection);
  }
};

TEST_F(OptionsCrocClipDialogTest, TheComponentsPageListsEveryKindWithItsDefaultSymbolAndImportFlag)
{
  Own("NPN").SetImport(false); // as CONFIG.INI left it at start-up
  Own("AND").SetDefaultSlot(1);
  TDlgOptionsCC dialog(list, nullptr);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Options - Crocodile Clips");
  EXPECT_EQ(HelpContext(&dialog), 1521);
  EXPECT_EQ(dialog.Label1->text(), "Choose exactly how Crocodile Clips circuits are to be "
                                   "imported and converted into PCB layouts.");
  EXPECT_EQ(dialog.Notebook->currentIndex(), OptionsCCComponentsPage);
  EXPECT_TRUE(dialog.optComponents->isChecked());
  EXPECT_FALSE(dialog.BtnImport->isVisible());
  EXPECT_FALSE(dialog.BtnExport->isVisible());
  TComponentCheckList& l = *dialog.ComponentList;
  EXPECT_EQ(l.headerItem()->text(0), "Component");
  EXPECT_EQ(l.headerItem()->text(1), "Default PCB Symbol");
  EXPECT_EQ(l.header()->sectionSize(0), 15 + 176) << "the symbol column's place";
  // Rows are compared by position, so the table also fixes their order. AND shows 7408 because its
  // default slot was set to 1, and NPN alone is unticked because its Import was cleared; a kind
  // without a symbol reads (None).
  const struct
  {
    const char* name;
    const char* symbol;
    bool checked;
  } rows[] = {
      {"AND Gate", "7408", true},
      {"Decade Counter", "4017B", true},
      {"Inductor", "(None)", true},
      {"NPN Transistor", "BC108 Transistor", false},
  };
  ASSERT_EQ(l.topLevelItemCount(), 4);
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(rows[r].name);
    EXPECT_EQ(l.topLevelItem(r)->text(0), rows[r].name);
    EXPECT_EQ(l.topLevelItem(r)->text(1), rows[r].symbol);
    EXPECT_EQ(l.RowChecked(r), rows[r].checked);
    // Compares two truths instead of naming the grey: a ticked row must use the palette's text
    // colour and an unticked one some other colour.
    EXPECT_EQ(l.topLevelItem(r)->foreground(1).color() == l.palette().color(QPalette::Text),
              rows[r].checked)
        << "the symbol of a kind not imported is grey";
  }
}

TEST_F(OptionsCrocClipDialogTest, UntickingAKindAndOkWritesOnlyItsImportKeyAndReadsBack)
{
  TDlgOptionsCC dialog(list, nullptr);
  dialog.show();
  TComponentCheckList& l = *dialog.ComponentList;
  const int npn = RowOf("NPN");
  // The last argument is the x position of the click within the row: 60 lands on the name, 6 on
  // the check box.
  ClickRow(l, npn, 60);
  EXPECT_TRUE(l.RowChecked(npn)) << "a click on the name selects, it does not toggle";
  ClickRow(l, npn, 6);
  EXPECT_FALSE(l.RowChecked(npn));
  EXPECT_TRUE(Own("NPN").Import) << "nothing changes before OK";
  Click(dialog.BtnOK);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(Own("NPN").Import);
  EXPECT_EQ(ComponentKeys(), std::vector<std::string>{"NPN.Import=0"})
      << "only what differs from the built-in aliases";
  const TIniFile ini(ConfigPath());
  // The settings are written in full even though none was touched, unlike the aliases, where a key
  // appears just for a difference. The fallback "missing" tells an absent key from a stored one.
  EXPECT_EQ(ini.ReadString("Crocodile Clips", "Connections", "missing"), "2");
  EXPECT_EQ(ini.ReadString("Crocodile Clips", "TrackWidth", "missing"), "20");

  // Read back as the next start reads it.
  Own("NPN").SetImport(true);
  // The kind is ticked again first, so the unticked state found below can come from the file
  // alone; AND has no key there and keeps its built-in flag.
  LoadCrocClipSettings(ini, list);
  EXPECT_FALSE(Own("NPN").Import);
  EXPECT_TRUE(Own("AND").Import);
}

TEST_F(OptionsCrocClipDialogTest, TheSettingsPageEditsTheStoredOptionsOnlyOnOk)
{
  OptionsCCPage = OptionsCCSettingsPage;
  // A track width counts thousandths of the unit shown in the edit: 40 appears as 0.040, and the
  // 0.05 typed later is stored as 50.
  CrocodileClipsOptions().TrackWidth = 40;
  // The working options go back to their initial values, apart from the stored ones, so the 0.040
  // expected below shows which of the two the page is filled from.
  CrocodileClipsWorkingOptions() = {}; // what the last import's custom form left
  TDlgOptionsCC dialog(list, nullptr);
  dialog.show();
  TConversionSettingsPage& s = *dialog.Settings;
  EXPECT_EQ(dialog.Notebook->currentWidget(), dialog.Settings);
  EXPECT_TRUE(dialog.optSettings->isChecked());
  Click(s.optConnectTracks);
  EXPECT_FALSE(s.optAutoRoute->isChecked()) << "the custom forms' enabling rules";
  EXPECT_EQ(s.CustomW->Edit->text(), "0.040");
  // An unreadable width is caught before anything is stored: OK shows the message, leaves the
  // dialog open and creates no CONFIG.INI, so the user can correct the edit and press OK again.
  s.CustomW->Edit->setText("abc");
  Click(dialog.BtnOK);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(messages, std::vector<std::string>{InvalidTrackWidth});
  EXPECT_EQ(ConfigText(), "(missing)") << "nothing written";
  s.CustomW->Edit->setText("0.05");
  Click(s.optStyle); // Show Finished Layout off: style 0
  Click(dialog.BtnOK);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(CrocodileClipsOptions().TrackWidth, 50);
  EXPECT_FALSE(CrocodileClipsOptions().ConnectionsAsNets);
  EXPECT_EQ(CrocodileClipsOptions().Style, 0);
  // The whole text is compared, so this also shows that no components section is written when the
  // aliases are unchanged. Connections=1 stands for tracks here, where the untouched default in
  // the test before wrote 2.
  EXPECT_EQ(ConfigText(), "[Crocodile Clips]\r\nAutoPlace=1\r\nCompactLevel=2\r\n"
                          "VazarAdiroMargin=1\r\nAddLabels=1\r\nAutoNumber=1\r\n"
                          "AddVazarAdiro=1\r\nConnections=1\r\nTrackWidth=50\r\nAutoRoute=0\r\n"
                          "UseStyle=0\r\nStyle=0\r\n");
  EXPECT_EQ(OptionsCCPage, OptionsCCSettingsPage) << "the page is remembered";
}

TEST_F(OptionsCrocClipDialogTest, CancelAsksOnlyAfterAChangeAndThenChangesNothing)
{
  {
    TDlgOptionsCC dialog(list, nullptr);
    dialog.show();
    Click(dialog.BtnCancel);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(messages.empty()) << "Cancel right after opening asks nothing";
  }
  TDlgOptionsCC dialog(list, nullptr);
  dialog.show();
  ClickRow(*dialog.ComponentList, RowOf("AND"), 6);
  // answer is what the next question gets, and messages collects its text. No leaves the dialog
  // open with the tick still removed, so the same change makes Escape ask again and brings the
  // count to 2.
  answer = mrNo;
  Click(dialog.BtnCancel);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(messages, std::vector<std::string>{LoseQuestion});
  answer = mrYes;
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible()) << "Escape asks as Cancel does";
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(Own("AND").Import);
  EXPECT_EQ(ConfigText(), "(missing)");
}

TEST_F(OptionsCrocClipDialogTest, DefaultRestoresTheBuiltInSettingsAndAliases)
{
  // The kinds and options are changed before the dialog opens, so the restored values must come
  // from the built-in ones and not from what the dialog read at opening.
  Own("AND").SetImport(false);
  Own("AND").SetAliasName("My AND");
  CrocodileClipsOptions().AddLabels = false;
  CrocodileClipsOptions().Style = 1;
  TDlgOptionsCC dialog(list, nullptr);
  dialog.show();
  const int and_ = RowOf("AND");
  EXPECT_FALSE(dialog.ComponentList->RowChecked(and_));
  answer = mrNo;
  Click(dialog.BtnDefault);
  EXPECT_FALSE(dialog.ComponentList->RowChecked(and_)) << "No keeps everything";
  answer = mrYes;
  Click(dialog.BtnDefault);
  EXPECT_EQ(messages, (std::vector<std::string>{DefaultQuestion, DefaultQuestion}));
  EXPECT_TRUE(dialog.ComponentList->RowChecked(and_));
  EXPECT_TRUE(dialog.Settings->optAddLabels->isChecked());
  EXPECT_EQ(dialog.Settings->cboStyle->currentIndex(), 4);
  EXPECT_FALSE(Own("AND").Import) << "nothing is stored before OK";
  Click(dialog.BtnOK);
  EXPECT_TRUE(Own("AND").Import);
  EXPECT_EQ(Own("AND").Name, "AND Gate");
  // Restored aliases equal the built-in ones, so there is no difference to write, while the
  // settings are still written out with AddLabels back at 1.
  EXPECT_TRUE(ComponentKeys().empty()) << "built-in aliases write no key at all";
  EXPECT_EQ(TIniFile(ConfigPath()).ReadString("Crocodile Clips", "AddLabels", ""), "1");
}

TEST_F(OptionsCrocClipDialogTest, EditingAComponentThroughItsDialogsWritesTheChangedKeysOnly)
{
  TDlgOptionsCC dialog(list, nullptr);
  dialog.show();
  // Each dialog opened here is modal and holds up the click that opens it until it closes. The
  // handler for a dialog therefore has to be registered before that click, and the handlers nest
  // as the dialogs do: component, then symbol, then pin or advanced settings.
  WhenModal([&](QWidget* w) {
    auto* component = qobject_cast<TDlgOptionsCCComponent*>(w);
    ASSERT_TRUE(component);
    EXPECT_EQ(component->windowTitle(), "Edit Component - AND Gate");
    EXPECT_EQ(component->EditName->text(), "AND Gate");
    component->EditName->setText("Quad AND");
    ClickRow(*component->CompList, 1); // 7408
    WhenModal([&](QWidget* w2) {
      auto* symbol = qobject_cast<TDlgOptionsCCEditComponent*>(w2);
      ASSERT_TRUE(symbol);
      EXPECT_EQ(symbol->windowTitle(), "Edit PCB Symbol - AND Gate");
      EXPECT_EQ(symbol->SEdit->text(), "IC:74.7408");
      symbol->SEdit->setText("IC:74.74HC08");
      EXPECT_EQ(symbol->PinList->topLevelItemCount(), 4 * 3) << "four gates of three pins";
      // Rows run gate by gate from 0, three to a gate: 0 to 2 are gate 1 and 3 to 5 gate 2, so row
      // 4 is the second pin of gate 2.
      ClickRow(*symbol->PinList, 4); // gate 2, pin 2
      WhenModal([&](QWidget* w3) {
        auto* pin = qobject_cast<TDlgOptionsCCEditPin*>(w3);
        ASSERT_TRUE(pin);
        EXPECT_EQ(pin->IDEdit->text(), "5");
        // The old 5 must be selected as the pin dialog opens: typed keys then replace it, where an
        // unselected edit would end up with both numbers.
        EXPECT_TRUE(pin->IDEdit->hasSelectedText());
        QTest::keyClicks(pin->IDEdit, "15");
        Click(pin->optPriority);
        Click(pin->OKBtn);
      });
      Click(symbol->BtnEdit);
      EXPECT_EQ(symbol->PinList->topLevelItem(4)->text(2), "15");
      WhenModal([&](QWidget* w4) {
        auto* adv = qobject_cast<TDlgCCEditComponentAdv*>(w4);
        ASSERT_TRUE(adv);
        EXPECT_TRUE(adv->chkGate->isChecked());
        EXPECT_EQ(adv->GateEdit->text(), "4");
        // Two gates are kept of four. The change just made to gate 2 lies inside the new count and
        // has to survive the shorter pin list.
        adv->GateEdit->setText("2");
        Click(adv->chkNegative);
        EXPECT_EQ(adv->NegEdit->text(), "1") << "an empty edit takes the range's minimum";
        // The typed 9 has to replace the 1 filled in by the tick, since the record is checked at
        // the end for negative pin 9.
        QTest::keyClicks(adv->NegEdit, "9");
        Click(adv->OKBtn);
      });
      Click(symbol->BtnDetails);
      EXPECT_EQ(symbol->PinList->topLevelItemCount(), 2 * 3) << "the gates the user gave";
      Click(symbol->BtnOK);
    });
    Click(component->BtnEdit);
    component->cboDefault->setCurrentIndex(1);
    Click(component->BtnOK);
  });
  DoubleClickRow(*dialog.ComponentList, RowOf("AND"));
  EXPECT_EQ(dialog.ComponentList->topLevelItem(RowOf("AND"))->text(1), "7408");
  EXPECT_EQ(Own("AND").Name, "AND Gate") << "nothing is stored before OK";
  answer = mrNo;
  Click(dialog.BtnCancel);
  EXPECT_EQ(messages, std::vector<std::string>{LoseQuestion}) << "an edited component asks";
  Click(dialog.BtnOK);
  EXPECT_EQ(Own("AND").Name, "Quad AND");
  EXPECT_EQ(Own("AND").Slots[1].SymbolID, "IC:74.74HC08");
  // Gates count from 1 here and pins from 0: GateMap(2)[1] is the middle pin of gate 2, built in
  // as 5, and it turns the map 4,5,6 into the 4,15,6 written below.
  EXPECT_EQ(Own("AND").Slots[1].GateMap(2)[1], 15);
  EXPECT_TRUE(Own("AND").Slots[1].Priority[1]);
  // Written in the registry's order with the built-in values left out; the 7408's gates 2 and
  // 3 keep their built-in maps apart from the one pin changed.
  EXPECT_EQ(ComponentKeys(), (std::vector<std::string>{
                                 "AND.Title=Quad AND",
                                 "AND.Default=1",
                                 "AND_1.Item=IC:74.74HC08",
                                 "AND_1.Priority=0,1,0",
                                 "AND_1.Connections=14,9,7,2,0",
                                 "AND_1.Gate=2",
                                 "AND_1.Gate2=4,15,6",
                             }));
  // What was written reads back to the same records.
  TImportComponentAliasData written;
  // The edited record is copied first, because the next line puts the live one back to its
  // built-in state. That reset is needed: the file holds differences alone, and loading them onto
  // the edited record would pass even if a key were missing.
  written.AssignAlias(Own("AND"));
  Own("AND").BuildBuiltIn(list.FindKeyword("AND")->PartClass);
  LoadCrocClipSettings(TIniFile(ConfigPath()), list);
  EXPECT_EQ(Own("AND").Name, written.Name);
  EXPECT_EQ(Own("AND").DefaultSlot, written.DefaultSlot);
  EXPECT_EQ(Own("AND").Slots[1].SymbolID, written.Slots[1].SymbolID);
  EXPECT_EQ(Own("AND").Slots[1].PinMap, written.Slots[1].PinMap);
  EXPECT_EQ(Own("AND").Slots[1].GateMaps[0], written.Slots[1].GateMaps[0]);
  EXPECT_EQ(Own("AND").Slots[1].Priority, written.Slots[1].Priority);
  EXPECT_EQ(Own("AND").Slots[1].GateCount, 2);
  EXPECT_EQ(Own("AND").Slots[1].NegativePin, 9);
}

TEST_F(OptionsCrocClipDialogTest, EditWithoutASelectedKindSaysSo)
{
  TDlgOptionsCC dialog(list, nullptr);
  dialog.show();
  Click(dialog.BtnEditComponent);
  EXPECT_EQ(messages, std::vector<std::string>{"No component selected. You need to choose one "
                                               "of the components to be edited."});
}

// A write that fails at the disk is told through the INI file's failure handler; the options
// hold for this run and the file keeps what it had.
TEST_F(OptionsCrocClipDialogTest, AFailedWriteIsReportedAndLeavesTheFileAsItWas)
{
  const std::string old = "[Other]\r\nKey=1\r\n";
  WriteConfig(old);
  TDlgOptionsCC dialog(list, nullptr);
  dialog.show();
  ClickRow(*dialog.ComponentList, RowOf("NPN"), 6);
  // The old text is 16 bytes, so the file may grow to 56. That is less than the settings section
  // alone needs, which makes the write fail before the alias keys could fit.
  const std::string seen = RunWithFileSizeLimit(int64_t(old.size()) + 40, [&] {
    std::string told;
    // The handler is shared by the program and captures the local told by reference, so the former
    // one is put back before the lambda returns.
    const TIniWriteFailureHandler before = SetIniWriteFailureHandler(
        [&](const std::string& file, const std::string&) { told = file; });
    Click(dialog.BtnOK);
    SetIniWriteFailureHandler(before);
    return std::string(dialog.isVisible() ? "open" : "closed") +
           " told:" + (told == ConfigPath() ? "CONFIG.INI" : told) +
           (Own("NPN").Import ? "" : " applied");
  });
  EXPECT_EQ(seen, "closed told:CONFIG.INI applied");
  const std::string now = ConfigText();
  EXPECT_EQ(now.substr(0, old.size()), old) << "the file's own lines are kept";
  EXPECT_EQ(now.find("Crocodile Clips.Components"), std::string::npos) << "no half-written section";
}

// A file dialog that answers the name the test gives and notes what it was asked.
class TChosenFileDialog : public TFileDialog
{
public:
  // The name is taken by value when the dialog is made, whereas the titles go to a vector owned by
  // the test, which must outlive the dialog.
  TChosenFileDialog(TFileDialogKind kind, std::string chosen, std::vector<std::string>& titles)
      : TFileDialog(kind), chosen_(std::move(chosen)), titles_(titles)
  {
  }
  bool Execute() override
  {
    // Runs after the caller has filled in the title, filter, extension and help context, so one
    // line records the whole request. An empty name answers as a cancelled dialog does.
    titles_.push_back(Title + " " + Filter + " " + DefaultExt + " " + std::to_string(HelpContext));
    FileName = chosen_;
    return !chosen_.empty();
  }

private:
  std::string chosen_;
  std::vector<std::string>& titles_;
};

TEST_F(OptionsCrocClipDialogTest, TheHiddenExportAndImportCarryTheAliasesThroughAnOptionsFile)
{
  PcbDefaults().InfoMessages = true;
  // The factory below reads this variable by reference each time a dialog is made, so giving it
  // another path later redirects the next file dialog.
  std::string chosen = dir.filePath("mine.zqo").toStdString();
  std::vector<std::string> asked;
  const TFileDialogFactory before = SetFileDialogFactory([&](TFileDialogKind kind) {
    return std::make_unique<TChosenFileDialog>(kind, chosen, asked);
  });
  {
    TDlgOptionsCC dialog(list, nullptr);
    dialog.show();
    ClickRow(*dialog.ComponentList, RowOf("NPN"), 6);
    dialog.BtnExport->click();
    EXPECT_EQ(messages, std::vector<std::string>{"Options successfully exported"});
    const TIniFile file(chosen);
    EXPECT_EQ(file.ReadString("Export", "ID", ""), "Export/CrocClip/2.00");
    EXPECT_EQ(file.ReadSectionValues(CrocodileClipsComponentsSection),
              std::vector<std::string>{"NPN.Import=0"});
    Click(dialog.BtnCancel);
  }
  EXPECT_TRUE(Own("NPN").Import) << "exporting stores nothing";
  messages.clear();
  {
    TDlgOptionsCC dialog(list, nullptr);
    dialog.show();
    EXPECT_TRUE(dialog.ComponentList->RowChecked(RowOf("NPN")));
    dialog.BtnImport->click();
    EXPECT_FALSE(dialog.ComponentList->RowChecked(RowOf("NPN")));
    EXPECT_TRUE(dialog.Changed);
    // A file that is not an options file changes nothing.
    chosen = ConfigPath();
    // This file has a well-formed components section but no Export ID, so it is the ID that
    // decides: AND must stay ticked although the file would untick it.
    WriteConfig("[Crocodile Clips.Components]\r\nAND.Import=0\r\n");
    dialog.BtnImport->click();
    EXPECT_EQ(messages, std::vector<std::string>{"Unable to load options: File 'CONFIG.INI' is "
                                                 "not a valid Tessarix Options file"});
    EXPECT_TRUE(dialog.ComponentList->RowChecked(RowOf("AND")));
    answer = mrYes;
    Click(dialog.BtnCancel);
  }
  // The factory's lambda refers to locals of this test, so it must not stay installed after the
  // test ends.
  SetFileDialogFactory(before);
  EXPECT_EQ(asked, (std::vector<std::string>{
                       "Export Crocodile Clips Options Options (*.zqo)|*.zqo zqo 504",
                       "Import Crocodile Clips Options Options (*.zqo)|*.zqo zqo 503",
                       "Import Crocodile Clips Options Options (*.zqo)|*.zqo zqo 503"}));
  EXPECT_TRUE(Own("NPN").Import) << "Cancel keeps what was imported from being stored";
}

} // namespace
} // namespace tsx
