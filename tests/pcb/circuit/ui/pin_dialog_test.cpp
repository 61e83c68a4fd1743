// The Edit Pin dialog as a user works it: filled from a pin or a proposal, its groups enabled by
// the chosen role, its spin buttons stepping the number, and OK refusing numbers outside 1..99
// and changing the selected pin under one undo step.
#include "pcb/circuit/ui/edit_pin_dialog.h"

#include "framework/controls/afx_bit_btn.h"
#include "framework/document/test_objects.h"
#include "framework/document/undo_buffer.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/pcb_module.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Sends mouse and key events to the public widgets of a TEditPinForm and reads the outcome from
// those widgets and from result(), Kind and Number. A form is filled by FillFromPin or
// FillForNewPin, then shown, then clicked. GoogleTest builds a new fixture for each test, so the
// shared form starts fresh, and tests that loop over dialog cases build a further form per row to
// keep rows independent. The last test also sets EditedPin, so that OK writes to a pin inside a
// document.
struct PinDialog : ::testing::Test
{
  TEditPinForm form;
  // Clicks near the left edge, at x = 6 and half the height, because a radio button reacts on its
  // indicator and label; the centre of a wide one may lie outside both.
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
  // Replaces the text through key events, so the edit behaves as under a user's hands and emits
  // textEdited, which setText does not. Delete clears the selection even when text is empty, so
  // Type(edit, "") leaves an empty field.
  void Type(QLineEdit* edit, const char* text)
  {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
};

const char* const InvalidPinNumber = "Invalid pin number. Please enter a valid number.";

} // namespace

TEST_F(PinDialog, OpensWithItsCaptionsAndControls)
{
  form.show();
  EXPECT_EQ(form.windowTitle(), "Edit Pin");
  EXPECT_EQ(form.optS->text(), "&Circuit Diagram");
  EXPECT_EQ(form.optPCB->text(), "&PCB Layout");
  EXPECT_EQ(form.optOrigin->text(), "Symbol &Origin");
  EXPECT_EQ(form.optSystem->text(), "&System Block Connection");
  ASSERT_EQ(form.cboS->count(), 4);
  EXPECT_EQ(form.cboS->itemText(0), "Power/Ground");
  EXPECT_EQ(form.cboS->itemText(3), "Input/Output");
  // Two characters keep 100 and above from being typed, which is why the refusal test below needs
  // no case over 99.
  EXPECT_EQ(form.SEdit->maxLength(), 2);
  EXPECT_EQ(form.IDEdit->maxLength(), 2);
  EXPECT_EQ(form.SRangeLabel->text(), "(from 1 to 99)");
}

TEST_F(PinDialog, FillsFromAPinByItsKind)
{
  const struct
  {
    const char* name;
    uint8_t kind;
    const char* radio;
    const char* sText;
    int listIndex;
    const char* idText;
  } cases[] = {
      {"power", pkPower, "optS", "7", 0, ""},
      {"input", pkInput, "optS", "7", 1, ""},
      {"output", pkOutput, "optS", "7", 2, ""},
      {"input/output", pkInputOutput, "optS", "7", 3, ""},
      {"PCB", pkPcb, "optPCB", "", -1, "7"},
      {"origin", pkOrigin, "optOrigin", "", -1, ""},
      {"system block", pkSystemBlock, "optSystem", "", -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TEditPinForm f;
    f.FillFromPin(c.kind, 7);
    f.show();
    QRadioButton* checked = nullptr;
    for (QRadioButton* r : {f.optS, f.optPCB, f.optOrigin, f.optSystem})
      if (r->isChecked()) checked = r;
    // Stops the row here when no radio button is checked, since the next line dereferences the
    // pointer.
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(checked->objectName(), c.radio);
    EXPECT_EQ(f.SEdit->text(), c.sText);
    EXPECT_EQ(f.cboS->currentIndex(), c.listIndex);
    EXPECT_EQ(f.IDEdit->text(), c.idText);
    // The enabled state of both groups follows from these two buttons. For an origin or a system
    // block both are false, so all five controls must be disabled.
    const bool s = f.optS->isChecked(), pcb = f.optPCB->isChecked();
    EXPECT_EQ(f.SEdit->isEnabled(), s);
    EXPECT_EQ(f.cboS->isEnabled(), s);
    EXPECT_EQ(f.SSpin->isEnabled(), s);
    EXPECT_EQ(f.IDEdit->isEnabled(), pcb);
    EXPECT_EQ(f.CustomIDSpin->isEnabled(), pcb);
  }
}

TEST_F(PinDialog, NewPinShowsTheProposalInBothEdits)
{
  // Unlike FillFromPin, a proposal goes into both edits, so 12 is already there whichever numbered
  // role the user picks.
  form.FillForNewPin(pkPcb, 12);
  EXPECT_TRUE(form.optPCB->isChecked());
  EXPECT_EQ(form.IDEdit->text(), "12");
  EXPECT_EQ(form.SEdit->text(), "12");
  TEditPinForm origin;
  origin.FillForNewPin(pkOrigin, 12);
  EXPECT_EQ(origin.IDEdit->text(), "");
  EXPECT_EQ(origin.SEdit->text(), "") << "origins have no number";
}

TEST_F(PinDialog, ChoosingARoleEnablesItsGroupAndFillsAnEmptyNumber)
{
  // An origin with number 0 leaves both edits empty and the list without a selection, the state in
  // which choosing a role has to supply defaults.
  form.FillFromPin(pkOrigin, 0);
  form.show();
  Click(form.optPCB);
  EXPECT_TRUE(form.optPCB->isChecked());
  EXPECT_EQ(form.IDEdit->text(), "1");
  EXPECT_TRUE(form.IDEdit->isEnabled());
  EXPECT_FALSE(form.SEdit->isEnabled());
  Click(form.optS);
  EXPECT_EQ(form.SEdit->text(), "1");
  EXPECT_EQ(form.cboS->currentText(), "Power/Ground") << "chosen when nothing was";
  EXPECT_TRUE(form.SEdit->isEnabled());
  EXPECT_FALSE(form.IDEdit->isEnabled());
  // A system block has neither a kind from the list nor a number, so both groups end up disabled.
  Click(form.optSystem);
  EXPECT_FALSE(form.SEdit->isEnabled());
  EXPECT_FALSE(form.IDEdit->isEnabled());
}

TEST_F(PinDialog, SpinButtonsStepTheNumberWithinOneTo99)
{
  const struct
  {
    const char* text;
    int delta;
    int16_t stepped;
  } cases[] = {
      {"", 1, 2},    {"", -1, 1}, {"5", 1, 6},  {"5", -1, 4},    {"1", -1, 1},
      {"99", 1, 99}, {"0", 1, 1}, {"-7", 1, 1}, {"120", -1, 99}, {"x", 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.delta > 0 ? " up" : " down"));
    EXPECT_EQ(SteppedPinNumber(c.text, c.delta), c.stepped);
  }
  form.FillFromPin(pkPcb, 97);
  form.show();
  // Three steps from 97 give 98, 99 and 99 again. The following step down must give 98, which
  // shows that the surplus click was not remembered.
  QTest::mouseClick(form.CustomIDSpin->UpButton, Qt::LeftButton);
  QTest::mouseClick(form.CustomIDSpin->UpButton, Qt::LeftButton);
  QTest::mouseClick(form.CustomIDSpin->UpButton, Qt::LeftButton);
  EXPECT_EQ(form.IDEdit->text(), "99");
  QTest::mouseClick(form.CustomIDSpin->DownButton, Qt::LeftButton);
  EXPECT_EQ(form.IDEdit->text(), "98");
}

TEST_F(PinDialog, OkRefusesNumbersOutsideOneTo99AndStaysOpen)
{
  const struct
  {
    const char* typed;
    const char* message;
  } cases[] = {
      {"0", InvalidPinNumber},
      {"", InvalidPinNumber},
      {"x", InvalidPinNumber},
      {"-", InvalidPinNumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TEditPinForm f;
    f.FillFromPin(pkInput, 3);
    f.show();
    // Has to exist before OK is clicked to catch the message. A new recorder per row lets the
    // comparison demand exactly one message.
    TMessageRecorder messages;
    Type(f.SEdit, c.typed);
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_EQ(messages.messages, (std::vector<std::string>{c.message}));
    EXPECT_TRUE(f.isVisible()) << "the dialog stays open";
    EXPECT_NE(f.result(), QDialog::Accepted);
  }
}

TEST_F(PinDialog, OkAnswersTheChosenKindAndNumber)
{
  const struct
  {
    const char* name;
    // A pointer to member, because the form it applies to is built later, inside the loop. The
    // table can so name a widget without having an object.
    QRadioButton* TEditPinForm::*radio;
    int listIndex;
    const char* number;
    uint8_t kind;
    int16_t expected;
  } cases[] = {
      {"output 42", &TEditPinForm::optS, 2, "42", pkOutput, 42},
      {"power 1", &TEditPinForm::optS, 0, "1", pkPower, 1},
      {"PCB 99", &TEditPinForm::optPCB, -1, "99", pkPcb, 99},
      {"origin", &TEditPinForm::optOrigin, -1, "", pkOrigin, 0},
      {"system block", &TEditPinForm::optSystem, -1, "", pkSystemBlock, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TEditPinForm f;
    // Both edits start with 5. The origin and system block rows must still answer 0, so a number
    // left in a disabled edit may not leak into Number.
    f.FillForNewPin(pkPcb, 5);
    f.show();
    Click(f.*c.radio);
    if (c.listIndex >= 0) f.cboS->setCurrentIndex(c.listIndex);
    // An empty number in the table means that nothing is typed. Otherwise the keys go to the edit
    // of the chosen group, the one that the click on the role has enabled.
    if (*c.number) Type(c.kind == pkPcb ? f.IDEdit : f.SEdit, c.number);
    TMessageRecorder messages;
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Kind, c.kind);
    EXPECT_EQ(f.Number, c.expected);
  }
}

TEST_F(PinDialog, OkChangesTheEditedPinUnderOneUndoStepOnlyWhenSomethingChanged)
{
  // The static initialiser runs the comma expression once per process, document module first,
  // before any pin is created.
  static const bool registered = (InitDocumentModule(), InitPcbModule(), true);
  (void)registered;
  TDocFixture f;
  auto made = std::make_unique<TPinObj>();
  made->CreateRect({0, 0, 60, 60});
  made->PinKind = pkPcb;
  made->PinNumber = 4;
  // The document takes ownership of the pin. The returned pointer is borrowed and stays usable
  // while the fixture's document keeps the object.
  auto* pin = static_cast<TPinObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
  // Sets a known baseline: the caption "Pad" shows later whether another undo step was stored, and
  // Modified is cleared last so that setting up the page does not count as a change.
  StoreUndo(f.doc, "Pad");
  f.doc->Modified = false;
  {
    TEditPinForm same;
    same.FillFromPin(pin->PinKind, pin->PinNumber);
    // Names the pin that OK compares with and writes to. Kind and number still match it here, so
    // OK must leave both the undo buffer and Modified alone.
    same.EditedPin = pin;
    same.show();
    QTest::mouseClick(same.OKBtn, Qt::LeftButton);
    EXPECT_EQ(f.doc->UndoBuffer.Caption, "Pad") << "nothing changed";
    EXPECT_FALSE(f.doc->Modified);
  }
  TEditPinForm changed;
  changed.FillFromPin(pin->PinKind, pin->PinNumber);
  changed.EditedPin = pin;
  changed.show();
  Type(changed.IDEdit, "17");
  QTest::mouseClick(changed.OKBtn, Qt::LeftButton);
  EXPECT_EQ(pin->PinNumber, 17);
  EXPECT_EQ(pin->PinKind, pkPcb);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Edit Pin");
  EXPECT_TRUE(f.doc->Modified);
}

} // namespace tsx
