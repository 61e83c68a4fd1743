// The symbol properties dialogs as a user works them: filled from the symbol, OK checking the
// number and writing the fields with their labels under one undo step, and the advanced dialog
// refusing a database link without a symbol ID and gates outside 1 to 8.
#include "pcb/circuit/ui/symbol_properties_dialog.h"

#include "drawing/drawing_module.h"
#include "drawing/text/text_obj.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/document/test_objects.h"
#include "framework/document/undo_buffer.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/symbol_obj.h"
#include "framework/controls/number_spin_button.h"
#include "pcb/pcb_module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Puts one symbol with known fields and number 0 on a document page and edits it through
// TGroupPropertyDlg and the TGroupPropertyAdvDlg it holds as Advanced. Close in the advanced
// dialog checks that dialog's own entries; OK in the main dialog checks the number and then writes
// the fields of both to the symbol. The undo caption "Pad" and a cleared Modified flag are the
// baseline against which the tests see whether OK stored a step.
struct SymbolProperties : ::testing::Test
{
  TDocFixture f;
  TAfxSymbolObj* symbol = nullptr;
  void SetUp() override
  {
    static const bool registered =
        (InitDocumentModule(), InitDrawingModule(), InitPcbModule(), true);
    (void)registered;
    symbol = Add("R", 0);
    symbol->Name = "Resistor";
    symbol->SymbolId = "RES:4";
    symbol->MakePcbSymbol = "RES:PCB";
    // Costs are whole hundredths, so 1250 appears in the dialog as "12.50".
    symbol->UnitCost = 1250;
    symbol->PcbRotation = 2;
    StoreUndo(f.doc, "Pad");
    f.doc->Modified = false;
  }
  // Adds a further symbol to the same page, which the test for taken identifiers relies on. The
  // page owns it and the caller gets a borrowed pointer. The identifier is derived from prefix and
  // number, so it is updated after both are set.
  TAfxSymbolObj* Add(const char* prefix, int16_t number)
  {
    auto made = std::make_unique<TAfxSymbolObj>();
    made->CreateRect({1000, 1000, 1200, 1100});
    made->Initialize();
    made->Prefix = prefix;
    made->Number = number;
    auto* s = static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
    UpdateSymbolIdentifier(*s);
    return s;
  }
  static void Type(QLineEdit* edit, const char* text)
  {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
};

} // namespace

TEST_F(SymbolProperties, OpensWithTheSymbolsFields)
{
  symbol->Gate = 3;
  symbol->Value = "4k7";
  TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Symbol Properties");
  EXPECT_EQ(dialog.NumberEdit->text(), "") << "number 0 is shown empty";
  EXPECT_EQ(dialog.ValueEdit->text(), "4k7");
  // focusWidget() tells which child holds the focus within the dialog, even if the window system
  // has not activated the window.
  EXPECT_EQ(dialog.focusWidget(), dialog.NumberEdit);
  const TGroupPropertyAdvDlg& a = *dialog.Advanced;
  EXPECT_EQ(a.windowTitle(), "Symbol Properties - Advanced");
  EXPECT_EQ(a.NameEdit->text(), "Resistor");
  EXPECT_EQ(a.SymbolIdEdit->text(), "RES:4");
  EXPECT_EQ(a.PrefixEdit->text(), "R");
  EXPECT_EQ(a.MakePcbEdit->text(), "RES:PCB");
  EXPECT_EQ(a.RotationCombo->currentIndex(), 2);
  EXPECT_TRUE(a.optGate->isChecked());
  EXPECT_EQ(a.GateEdit->text(), "3");
  EXPECT_TRUE(a.optCustom->isChecked()) << "new symbols are custom";
  EXPECT_EQ(a.CostEdit->text(), "12.50");
  EXPECT_TRUE(a.CostEdit->isEnabled());

  // The focus argument picks the edit to start in, and true marks a dialog opened through a label.
  TGroupPropertyDlg viaValue(*symbol, TSymbolEditFocus::Value, true);
  viaValue.show();
  EXPECT_EQ(viaValue.focusWidget(), viaValue.ValueEdit) << "opened from the value label";
}

TEST_F(SymbolProperties, OkRefusesNumbersOutsideOneTo999AndStaysOpen)
{
  // One value just below the range, one just above it, and one that is no number.
  for (const char* typed : {"0", "1000", "x1"}) {
    SCOPED_TRACE(typed);
    TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
    dialog.show();
    // Makes room for all four digits. Cut to three characters, "1000" would become "100", a valid
    // number, and the upper bound would go untested.
    dialog.NumberEdit->setMaxLength(4);
    Type(dialog.NumberEdit, typed);
    TMessageRecorder messages;
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_EQ(messages.messages,
              (std::vector<std::string>{"Invalid component number. Please enter a valid number."}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(symbol->Number, 0);
    EXPECT_EQ(f.doc->UndoBuffer.Caption, "Pad") << "nothing stored before the checks pass";
  }
}

TEST_F(SymbolProperties, OkWritesTheFieldsAndTheLabelsUnderOneUndoStep)
{
  TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
  dialog.show();
  Type(dialog.NumberEdit, "12");
  Type(dialog.ValueEdit, "100k");
  Type(dialog.Advanced->PrefixEdit, "VR");
  dialog.Advanced->show();
  // Choosing the gate option comes before typing, as the gate number belongs to that option.
  QTest::mouseClick(dialog.Advanced->optGate, Qt::LeftButton, {},
                    QPoint(6, dialog.Advanced->optGate->height() / 2));
  Type(dialog.Advanced->GateEdit, "2");
  TMessageRecorder messages;
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(symbol->Number, 12);
  EXPECT_EQ(symbol->Value, "100k");
  EXPECT_EQ(symbol->Prefix, "VR");
  EXPECT_EQ(symbol->Gate, 2);
  // Prefix, number and gate are joined, with the gate as a letter: "VR", 12 and gate 2 give
  // "VR12b". The label on the page must show the same text.
  EXPECT_EQ(symbol->Identifier, "VR12b");
  EXPECT_EQ(SymbolLabelText(IdentifierSlot, *symbol), "VR12b");
  EXPECT_EQ(SymbolLabelText(ValueSlot, *symbol), "100k");
  // The cost was not touched but still makes the trip through text, from 1250 to "12.50" and back,
  // and must not change on the way.
  EXPECT_EQ(symbol->UnitCost, 1250) << "the cost field read back";
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Symbol Properties");
  EXPECT_TRUE(f.doc->Modified);
}

TEST_F(SymbolProperties, ThroughALabelNoUndoStepIsStored)
{
  // Opened through a label, the dialog writes the value as usual but leaves the undo buffer with
  // its former caption.
  TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::Value, true);
  dialog.show();
  Type(dialog.ValueEdit, "22k");
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(symbol->Value, "22k");
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Pad");
}

TEST_F(SymbolProperties, ATakenIdentifierKeepsTheDialogOpen)
{
  Add("R", 5)->MakePcbSymbol = "RES:PCB"; // a circuit symbol, as the edited one
  // The switch is shared by the whole process, so its value is saved here and put back right after
  // the click, the one moment the test needs it on.
  const bool automatic = NumberingSwitches().AutoNumberComponents;
  NumberingSwitches().AutoNumberComponents = true;
  TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
  dialog.show();
  // With the prefix R this gives R5, the identifier of the symbol added above. OK must report it
  // once and leave the number at 0.
  Type(dialog.NumberEdit, "5");
  TMessageRecorder messages;
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  NumberingSwitches().AutoNumberComponents = automatic;
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(symbol->Number, 0);
}

TEST_F(SymbolProperties, AdvancedRefusesADatabaseLinkWithoutSymbolIdAndGatesBeyond8)
{
  TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
  TGroupPropertyAdvDlg& a = *dialog.Advanced;
  a.show();
  QTest::mouseClick(a.optBoM, Qt::LeftButton, {}, QPoint(6, a.optBoM->height() / 2));
  EXPECT_EQ(a.Notebook->currentIndex(), 1);
  QTest::mouseClick(a.optDBase, Qt::LeftButton, {}, QPoint(6, a.optDBase->height() / 2));
  EXPECT_FALSE(a.CostEdit->isEnabled()) << "custom fields only for the custom mode";
  // The database mode looks parts up by symbol ID, so an empty ID makes the chosen mode invalid
  // and Close has to refuse.
  a.SymbolIdEdit->clear();
  {
    TMessageRecorder messages;
    QTest::mouseClick(a.CloseBtn, Qt::LeftButton);
    ASSERT_EQ(messages.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message and leaves the rest open.
    EXPECT_EQ(messages.messages[0].rfind("No symbol ID specified.", 0), 0u);
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.Notebook->currentIndex(), 0) << "back on the Properties page";
  }
  // Restores the ID so that Close gets past the first check and reaches the one for the gate.
  a.SymbolIdEdit->setText("RES:4");
  QTest::mouseClick(a.optGate, Qt::LeftButton, {}, QPoint(6, a.optGate->height() / 2));
  ASSERT_TRUE(a.GateEdit->isEnabled());
  a.GateEdit->setText("9");
  {
    TMessageRecorder messages;
    QTest::mouseClick(a.CloseBtn, Qt::LeftButton);
    EXPECT_EQ(messages.messages,
              (std::vector<std::string>{"Invalid gate number. Please enter a valid number."}));
    EXPECT_TRUE(a.isVisible());
  }
  // Down from 9 gives 8, which is in range again. Up from there would give 9 and is held at 8.
  QTest::mouseClick(a.GateSpin->DownButton, Qt::LeftButton);
  EXPECT_EQ(a.GateEdit->text(), "8") << "the spin buttons stay within 1 to 8";
  QTest::mouseClick(a.GateSpin->UpButton, Qt::LeftButton);
  EXPECT_EQ(a.GateEdit->text(), "8");
  {
    // With a symbol ID and gate 8 both checks pass, so the same button now closes the dialog
    // without a message.
    TMessageRecorder messages;
    QTest::mouseClick(a.CloseBtn, Qt::LeftButton);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(a.isVisible());
  }
}

TEST_F(SymbolProperties, CostsAreShownInHundredths)
{
  const struct
  {
    int32_t cost;
    const char* text;
  } cases[] = {{0, "0.00"}, {5, "0.05"}, {1250, "12.50"}, {100000, "1000.00"}, {-75, "-0.75"}};
  // Converts each cost to text and back. -75 is the delicate row: its whole part is 0, which
  // carries no sign, yet the text must read "-0.75".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CostText(c.cost), c.text);
    EXPECT_EQ(CostFromText(c.text), c.cost);
  }
  EXPECT_EQ(CostFromText("abc"), 0);
  // The limit 99999999 stands for 999999.99. A value such as 1e30 must be capped before it becomes
  // a 32-bit integer, which could not hold it.
  EXPECT_EQ(CostFromText("1e30"), 99999999) << "kept within the field's range";
}

TEST_F(SymbolProperties, TheCostSpinButtonsStepByOneHundredthWithinTheCostRange)
{
  // Starts outside the custom mode, so the cost controls are disabled until the clicks below open
  // the BoM page and choose Custom.
  symbol->BomMode = BomNone;
  TGroupPropertyDlg dialog(*symbol, TSymbolEditFocus::None, false);
  TGroupPropertyAdvDlg& a = *dialog.Advanced;
  a.show();
  EXPECT_FALSE(a.CostSpin->isEnabled()) << "only with Custom";
  QTest::mouseClick(a.optBoM, Qt::LeftButton, {}, QPoint(6, a.optBoM->height() / 2));
  QTest::mouseClick(a.optCustom, Qt::LeftButton, {}, QPoint(6, a.optCustom->height() / 2));
  ASSERT_TRUE(a.CostSpin->isEnabled());
  const struct
  {
    const char* before;
    bool up;
    const char* after;
  } cases[] = {{"12.50", true, "12.51"}, {"0.00", false, "-0.01"}, {"999999.99", true,
                                                                     "999999.99"},
               {"-999999.99", false, "-999999.99"}, {"abc", true, "0.01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    a.CostEdit->setText(c.before);
    QTest::mouseClick(c.up ? a.CostSpin->UpButton : a.CostSpin->DownButton, Qt::LeftButton);
    EXPECT_EQ(a.CostEdit->text(), c.after);
  }
  // The loop left "0.01" in the field, so it is set anew. One step makes 1251, which reaches the
  // symbol together with the custom mode once the main dialog's OK is clicked.
  a.CostEdit->setText("12.50");
  QTest::mouseClick(a.CostSpin->UpButton, Qt::LeftButton);
  QTest::mouseClick(a.CloseBtn, Qt::LeftButton);
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(symbol->UnitCost, 1251);
  EXPECT_EQ(symbol->BomMode, BomCustom);
}

} // namespace tsx
