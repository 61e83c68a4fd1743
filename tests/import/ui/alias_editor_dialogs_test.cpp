// The alias editor's dialogs on their own: one kind's PCB symbols (added, edited, removed, at
// most twelve), one symbol's pin mapping and advanced properties, and one pin. Each keeps its
// values within the record's bounds and refuses what it cannot store with its message.
#include "import/ui/cc_edit_component_adv_dialog.h"
#include "import/ui/component_check_list.h"
#include "import/ui/options_cc_component_dialog.h"
#include "import/ui/options_cc_edit_component_dialog.h"
#include "import/ui/options_cc_edit_pin_dialog.h"

#include "alias_dialog_fixture.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tsx {
namespace {

// A kind of four named terminals whose alias has three symbols with maps of their own.
class TNamedPinsClass : public TTestPartClass
{
public:
  // The three symbols differ in map, priority flags and supply pin, so a field left behind when a
  // symbol moves shows up. B, for example, has the reversed map, priority on its first terminal
  // and positive pin 9. The default slot is a zero-based index, so 2 means C.
  TNamedPinsClass()
      : TTestPartClass(4, [](TImportComponentAliasData& a) {
          a.SetAliasName("Relay");
          a.AddSlotWithMaps("A", "REL:A", {1, 2, 3, 4}, {0, 0, 0, 0}, 0, 0, 0, 0, 0);
          a.AddSlotWithMaps("B", "REL:B", {4, 3, 2, 1}, {1, 0, 0, 0}, 9, 0, 0, 0, 0);
          a.AddSlotWithMaps("C", "REL:C", {7, 8, 9, 10}, {0, 0, 0, 1}, 0, 0, 0, 0, 0);
          a.SetDefaultSlot(2);
        })
  {
  }
  // Terminals 3 and 4 give an empty name on purpose: the pin list then shows the bare number
  // instead of "1 (Coil)".
  std::string GetTerminalName(int pin) const override
  {
    return pin == 1 ? "Coil" : pin == 2 ? "Common" : "";
  }
};

class AliasEditorDialogsTest : public AliasDialogFixture
{
protected:
  // The relay record stands apart from the registry the base fixture fills, so tests can edit it
  // without touching the list. BuildBuiltIn runs the lambda of relayClass to give it its three
  // symbols.
  void SetUp() override
  {
    AliasDialogFixture::SetUp();
    relay.KindName = "Relay";
    relay.BuildBuiltIn(&relayClass);
  }
  TNamedPinsClass relayClass;
  TImportComponentAliasData relay;
};

TEST_F(AliasEditorDialogsTest, TheComponentDialogShowsTheSymbolsAndTheDefault)
{
  TDlgOptionsCCComponent dialog(relay);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Edit Component - Relay");
  EXPECT_EQ(HelpContext(&dialog), 1523);
  EXPECT_EQ(dialog.EditName->text(), "Relay");
  EXPECT_EQ(dialog.EditName->maxLength(), 32);
  ASSERT_EQ(dialog.CompList->topLevelItemCount(), 3);
  EXPECT_EQ(dialog.CompList->topLevelItem(1)->text(0), "B");
  EXPECT_EQ(dialog.CompList->topLevelItem(1)->text(1), "REL:B");
  EXPECT_TRUE(dialog.CompList->selectedItems().isEmpty());
  EXPECT_EQ(dialog.cboDefault->currentText(), "C");

  // Never built from a kind, so it has no symbols, which is the case where the list and the
  // default combo are disabled.
  TImportComponentAliasData none;
  none.KindName = "Inductor";
  TDlgOptionsCCComponent empty(none);
  empty.show();
  EXPECT_EQ(empty.cboDefault->currentText(), "(None Available)");
  EXPECT_FALSE(empty.cboDefault->isEnabled());
  EXPECT_FALSE(empty.CompList->isEnabled());
}

TEST_F(AliasEditorDialogsTest, RemovingTheFirstOfThreeSymbolsMovesTheOthersDownWhole)
{
  TDlgOptionsCCComponent dialog(relay);
  dialog.show();
  // Remove acts on the selected row, and the dialog opens with nothing selected.
  ClickRow(*dialog.CompList, 0);
  // The fixture's message handler returns this value, so it has to be set before the click that
  // raises the question.
  answer = mrNo;
  Click(dialog.BtnRemove);
  EXPECT_EQ(relay.SlotCount, 3) << "No keeps the symbol";
  answer = mrYes;
  Click(dialog.BtnRemove);
  // The question is asked on both clicks, so the refused removal and the confirmed one each leave
  // the same text.
  EXPECT_EQ(messages, (std::vector<std::string>(2, "Are you sure you wish to remove PCB symbol "
                                                   "'A'?")));
  ASSERT_EQ(relay.SlotCount, 2);
  // B has moved from index 1 to 0. Its map, priority flag and positive pin are checked along with
  // its name, because all of them must move together.
  EXPECT_EQ(relay.Slots[0].Description, "B");
  EXPECT_EQ(relay.Slots[0].SymbolID, "REL:B");
  EXPECT_EQ(relay.Slots[0].PinMap[0], 4);
  EXPECT_TRUE(relay.Slots[0].Priority[0]);
  EXPECT_EQ(relay.Slots[0].PositivePin, 9);
  EXPECT_EQ(relay.Slots[1].Description, "C");
  EXPECT_EQ(relay.Slots[1].PinMap[3], 10);
  EXPECT_EQ(relay.Slots[2].Description, "") << "the slot after the last is cleared";
  EXPECT_EQ(relay.DefaultSlot, 2) << "the default index is not changed";
  EXPECT_EQ(dialog.CompList->topLevelItemCount(), 2);
  EXPECT_TRUE(dialog.Changed);
}

TEST_F(AliasEditorDialogsTest, EachRefusalOfTheComponentDialogHasItsMessage)
{
  TImportComponentAliasData full;
  full.KindName = "Resistor";
  // Fills the record to the limit, so that one more symbol is refused. No row is selected either,
  // which lets the edit and remove refusals be tested on the same dialog.
  for (int j = 0; j < AliasSlotLimit; ++j)
    full.AddSlot("R" + std::to_string(j), "RES:" + std::to_string(j));
  TDlgOptionsCCComponent dialog(full);
  dialog.show();
  const struct
  {
    const char* name;
    TAfxBitBtn* button;
    const char* message;
  } cases[] = {
      {"edit without a selection", dialog.BtnEdit,
       "No PCB symbol selected. You need to choose one of the PCB symbols to be edited."},
      {"remove without a selection", dialog.BtnRemove,
       "No PCB symbol selected. You need to choose one of the PCB symbols to be removed."},
      {"a thirteenth symbol", dialog.BtnAdd,
       "No more PCB symbols can be created for this component"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages pile up in the fixture, so they are cleared to let the comparison below also prove
    // that no second box appeared.
    messages.clear();
    Click(c.button);
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    EXPECT_EQ(full.SlotCount, AliasSlotLimit);
  }
  messages.clear();
  // The name is checked on OK, and a refusal must leave the dialog open for the user to correct
  // it.
  dialog.EditName->clear();
  Click(dialog.BtnOK);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(messages, std::vector<std::string>{"No name was specified for this component"});
}

TEST_F(AliasEditorDialogsTest, AddingASymbolStartsFromIdentityMapsAndNeedsANameAndAnId)
{
  TDlgOptionsCCComponent dialog(relay);
  dialog.show();
  // Queued before the Add click, because that click does not return until the symbol dialog
  // closes. The step runs inside the dialog's own modal loop, and its last OK is what lets the
  // click finish.
  WhenModal([&](QWidget* w) {
    auto* symbol = qobject_cast<TDlgOptionsCCEditComponent*>(w);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->windowTitle(), "Add PCB Symbol - Relay");
    EXPECT_EQ(HelpContext(symbol), 1524);
    EXPECT_EQ(symbol->EditName->text(), "");
    EXPECT_EQ(symbol->SEdit->text(), "");
    EXPECT_EQ(symbol->SEdit->maxLength(), 32);
    EXPECT_EQ(symbol->EditName->maxLength(), 40);
    ASSERT_EQ(symbol->PinList->topLevelItemCount(), 4);
    // Named terminals show the number with the name in brackets, unnamed ones the number alone.
    const char* pins[] = {"1 (Coil)", "2 (Common)", "3", "4"};
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE(r);
      EXPECT_EQ(symbol->PinList->topLevelItem(r)->text(0), pins[r]);
      EXPECT_EQ(symbol->PinList->topLevelItem(r)->text(1), "1");
      // The identity map: row 0 is terminal 1 on pin 1, row 3 is terminal 4 on pin 4.
      EXPECT_EQ(symbol->PinList->topLevelItem(r)->text(2), QString::number(r + 1));
    }
    // The fields are filled one at a time because the name is checked before the symbol ID. With
    // both empty, the message is about the name.
    Click(symbol->BtnOK);
    EXPECT_EQ(messages.back(), "No name was specified for this PCB symbol");
    symbol->EditName->setText("D");
    Click(symbol->BtnOK);
    EXPECT_EQ(messages.back(), "No symbol ID was specified for this PCB symbol");
    EXPECT_TRUE(symbol->isVisible());
    symbol->SEdit->setText("REL:D");
    Click(symbol->BtnOK);
  });
  Click(dialog.BtnAdd);
  ASSERT_EQ(relay.SlotCount, 4);
  // The relay started with three symbols, so the added one sits at index 3.
  const TImportAliasSlot& d = relay.Slots[3];
  EXPECT_EQ(d.Description, "D");
  EXPECT_EQ(d.SymbolID, "REL:D");
  EXPECT_EQ(d.PinMap[3], 4);
  EXPECT_EQ(d.GateCount, 1);
  EXPECT_EQ(d.PositivePin, 0);
  EXPECT_EQ(dialog.CompList->topLevelItemCount(), 4);
  EXPECT_EQ(SelectedTreeRow(*dialog.CompList), 3) << "the new symbol is selected";
  messages.clear();
  // Adding the symbol counts as a change, so Cancel asks first. Answering No must keep the dialog
  // open.
  answer = mrNo;
  Click(dialog.BtnCancel);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(messages, std::vector<std::string>{"Cancelling this window will lose any changes "
                                               "made to this component. Do you wish to "
                                               "continue?"});
}

TEST_F(AliasEditorDialogsTest, TheGateCountKeepsToOnePackageAndToTheKindsGates)
{
  // The typed count is brought into range without a message: 12 becomes 8, 0 becomes 1, and 3
  // stays. For the decade counter the box cannot be checked, so its count remains 1.
  const struct
  {
    const char* keyword;
    int slot;
    const char* typed; // nullptr: multiple gates cannot be checked
    int stored;
  } cases[] = {
      {"AND", 0, "12", 8},
      {"AND", 0, "0", 1},
      {"AND", 0, "3", 3},
      {"Counter10B", 0, nullptr, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + " " + (c.typed ? c.typed : "-"));
    TImportComponentAliasData& alias = *list.FindKeyword(c.keyword)->Alias;
    TDlgOptionsCCEditComponent symbol(alias, c.slot);
    // Shown with show() and not run modally, so the test can go on clicking without a queued step.
    symbol.show();
    TDlgCCEditComponentAdv& adv = *symbol.Advanced;
    adv.show();
    if (c.typed) {
      EXPECT_TRUE(adv.chkGate->isEnabled());
      // A click toggles the box, so it is made only when the box is still unchecked. Otherwise it
      // would switch multiple gates off.
      if (!adv.chkGate->isChecked()) Click(adv.chkGate);
      adv.GateEdit->setText(c.typed);
    } else {
      EXPECT_FALSE(adv.chkGate->isEnabled()) << "a kind of one gate a package";
      EXPECT_FALSE(adv.chkGate->isChecked());
    }
    // The advanced dialog is confirmed before the symbol dialog that owns it, the order in which a
    // user closes them.
    Click(adv.OKBtn);
    EXPECT_FALSE(adv.isVisible());
    Click(symbol.BtnOK);
    EXPECT_EQ(symbol.Edit.GateCount, c.stored);
    // A copy of the slot, so taking the edit into it leaves the record in the list as it was for
    // the next row.
    TImportAliasSlot slot = alias.Slots[size_t(c.slot)];
    TakeEditedSlot(symbol.Edit, symbol.Terminals(), slot);
    EXPECT_EQ(slot.GateCount, c.stored);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(AliasEditorDialogsTest, TheSupplyControlsEnableAsTheirBoxesAreChecked)
{
  // The 4081B: +V on 14, 0 V on 7, a 4000-series supply.
  TDlgOptionsCCEditComponent symbol(*list.FindKeyword("AND")->Alias, 0);
  symbol.show();
  // The advanced dialog already holds the slot's values before it is shown, so the checks below
  // can come ahead of show().
  TDlgCCEditComponentAdv& adv = *symbol.Advanced;
  EXPECT_TRUE(adv.chkPower->isChecked());
  EXPECT_EQ(adv.PowerEdit->text(), "14");
  EXPECT_TRUE(adv.chkGround->isChecked());
  EXPECT_EQ(adv.GroundEdit->text(), "7");
  EXPECT_FALSE(adv.chkNegative->isChecked());
  EXPECT_FALSE(adv.NegEdit->isEnabled());
  EXPECT_EQ(adv.cboCT->currentText(), "Logic (4000 Series)");
  EXPECT_EQ(adv.cboAW->count(), 8);
  adv.show();
  // Both boxes start checked, so these clicks clear them. The supply type is expected to fall back
  // to None once neither pin is left.
  Click(adv.chkPower);
  Click(adv.chkGround);
  EXPECT_FALSE(adv.PowerEdit->isEnabled());
  EXPECT_EQ(adv.PowerEdit->text(), "") << "a disabled edit is emptied";
  EXPECT_FALSE(adv.cboCT->isEnabled());
  EXPECT_EQ(adv.cboCT->currentText(), "None") << "no supply pin, no supply type";
  Click(adv.OKBtn);
  Click(symbol.BtnOK);
  // Zero stands for no pin, which is how the cleared boxes are stored.
  EXPECT_EQ(symbol.Edit.PositivePin, 0);
  EXPECT_EQ(symbol.Edit.ZeroPin, 0);
  EXPECT_EQ(symbol.Edit.SupplyType, stNone);
}

TEST_F(AliasEditorDialogsTest, ThePinDialogTakesZeroTo99Only)
{
  // The accepted rows are the two ends of the range. The others cover a number just past each end,
  // text that is no number, and an empty text.
  const struct
  {
    const char* typed;
    bool accepted;
  } cases[] = {{"0", true},    {"99", true}, {"100", false},
               {"abc", false}, {"", false},  {"-1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.clear();
    // A new dialog for each row, since an accepted value closes it.
    TDlgOptionsCCEditPin pin(3, false);
    pin.show();
    EXPECT_EQ(pin.windowTitle(), "Edit Pin Mapping");
    pin.IDEdit->setMaxLength(3); // past what a user can type, to reach the range check
    pin.IDEdit->setText(c.typed);
    Click(pin.OKBtn);
    // Closing is the sign of acceptance; a refused value leaves the dialog open.
    EXPECT_EQ(pin.isVisible(), !c.accepted);
    if (c.accepted)
      EXPECT_EQ(pin.PcbPin, QString(c.typed).toInt());
    else
      EXPECT_EQ(messages,
                std::vector<std::string>{"Invalid pin number. Please enter a valid number."});
  }
}

} // namespace
} // namespace tsx
