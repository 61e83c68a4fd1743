/*
 * Lets the user choose a pin's kind and number, for a new pin or for the first selected pin of the
 * active view. The two run functions build a TEditPinForm, fill it and run it modally. OKBtnClick
 * checks the input and leaves the outcome in Kind and Number; with EditedPin set it also stores an
 * undo step and changes that pin. For a new pin, RunNewPinDialog hands the outcome back through
 * its references instead.
 */
#include "pcb/circuit/ui/edit_pin_dialog.h"

#include "framework/app/ctl3d.h"
#include "framework/app/message_box.h"
#include "framework/app/number_fields.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/pin_dialogs.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/ui/circuit_dialog_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

namespace tsx {

namespace {

constexpr const char* PinNumberField = "pin number";
constexpr const char* EditPinCaption = "Edit Pin";
// The connection types in list order; the list index names a circuit-diagram kind.
constexpr uint8_t CircuitKindOfIndex[] = {pkPower, pkInput, pkOutput, pkInputOutput};

// Gives -1 for a kind outside the table, which leaves the Type box blank when Fill passes it on.
int IndexOfCircuitKind(uint8_t kind)
{
  const auto* end = std::end(CircuitKindOfIndex);
  const auto* it = std::find(std::begin(CircuitKindOfIndex), end, kind);
  return it == end ? -1 : int(it - std::begin(CircuitKindOfIndex));
}

QString NumberText(int16_t number)
{
  return QString::number(number);
}

TPinObj* FirstSelectedPin(const TAfxDocumentView& view)
{
  for (TAfxDocumentObj* o : view.Selection)
    if (auto* pin = dynamic_cast<TPinObj*>(o)) return pin;
  return nullptr;
}

// Both references go in as the form's first values and are overwritten only on OK, so Cancel
// leaves the caller's values as they were.
bool RunNewPinDialog(uint8_t& kind, int16_t& number)
{
  // The active window owns the form too. If it is destroyed while exec runs, the QPointer becomes
  // null and the delete below does nothing.
  QPointer<TEditPinForm> form;
  {
    TWaitCursorScope wait;
    form = new TEditPinForm(QApplication::activeWindow());
    form->FillForNewPin(kind, number);
  }
  const bool ok = form->exec() == QDialog::Accepted;
  if (ok) {
    kind = form->Kind;
    number = form->Number;
  }
  delete form.data();
  return ok;
}

void RunPinDialog()
{
  TAfxDocumentView* view = ActiveDocumentView();
  TPinObj* pin = view ? FirstSelectedPin(*view) : nullptr;
  // With no pin selected there is nothing for the dialog to edit.
  if (!pin) return;
  QPointer<TEditPinForm> form;
  {
    // The block ends this scope before exec, so the wait cursor does not stay while the user works
    // in the dialog.
    TWaitCursorScope wait;
    form = new TEditPinForm(QApplication::activeWindow());
    form->FillFromPin(pin->PinKind, pin->PinNumber);
    // Makes OKBtnClick write to the pin itself, which is why the result of exec is not needed
    // here.
    form->EditedPin = pin;
  }
  form->exec();
  delete form.data();
}

} // namespace

int16_t SteppedPinNumber(const QString& text, int delta)
{
  return int16_t(SteppedNumber(text, delta, MinPinNumber, MaxPinNumber));
}

TEditPinForm::TEditPinForm(QWidget* parent) : QDialog(parent)
{
  setObjectName("EditPinForm");
  setWindowTitle(EditPinCaption);
  setFixedSize(361, 233);
  SetHelpContext(this, EditPinHelpContext);

  // The four radio buttons are children of the form, not of the group boxes, because Qt makes only
  // buttons with the same parent exclude each other.
  optS = MakeDialogRadio(this, "optS", "&Circuit Diagram", {8, 8, 160, 17});
  SGroup = new QGroupBox(this);
  SGroup->setObjectName("SGroup");
  SGroup->setGeometry(8, 28, 257, 77);
  STypeLabel = MakeDialogLabel(SGroup, "STypeLabel", "Type:", {12, 14, 60, 17});
  cboS = new QComboBox(SGroup);
  cboS->setObjectName("cboS");
  // Must keep the order of CircuitKindOfIndex, since OKBtnClick turns the chosen index back into a
  // kind through that table.
  cboS->addItems({"Power/Ground", "Input", "Output", "Input/Output"});
  cboS->setGeometry(80, 12, 161, 21);
  SNumberLabel = MakeDialogLabel(SGroup, "SNumberLabel", "Number:", {12, 44, 60, 17});
  SEdit = MakeDialogEdit(SGroup, "SEdit", 2, {80, 42, 33, 21});
  SSpin = new TNumberSpinButton(*SEdit, MinPinNumber, MaxPinNumber, SGroup);
  SSpin->setObjectName("SSpin");
  SSpin->setGeometry(113, 42, 16, 21);
  SRangeLabel = MakeDialogLabel(SGroup, "SRangeLabel", "(from 1 to 99)", {136, 44, 105, 17});

  optPCB = MakeDialogRadio(this, "optPCB", "&PCB Layout", {8, 112, 160, 17});
  PCBGroup = new QGroupBox(this);
  PCBGroup->setObjectName("PCBGroup");
  PCBGroup->setGeometry(8, 132, 257, 45);
  IDLabel = MakeDialogLabel(PCBGroup, "IDLabel", "Number:", {12, 14, 60, 17});
  IDEdit = MakeDialogEdit(PCBGroup, "IDEdit", 2, {80, 12, 33, 21});
  CustomIDSpin = new TNumberSpinButton(*IDEdit, MinPinNumber, MaxPinNumber, PCBGroup);
  CustomIDSpin->setObjectName("CustomIDSpin");
  CustomIDSpin->setGeometry(113, 12, 16, 21);
  IDRangeLabel = MakeDialogLabel(PCBGroup, "IDRangeLabel", "(from 1 to 99)", {136, 14, 105, 17});

  optOrigin = MakeDialogRadio(this, "optOrigin", "Symbol &Origin", {8, 184, 200, 17});
  optSystem = MakeDialogRadio(this, "optSystem", "&System Block Connection", {8, 206, 200, 17});

  OKBtn = MakeDialogButton(this, "OKBtn", bkOK, "OK", {276, 8, 77, 23});
  // OK closes the form itself once the number is valid.
  OKBtn->SetModalResult(0);
  CancelBtn = MakeDialogButton(this, "CancelBtn", bkCancel, "Cancel", {276, 35, 77, 23});
  HelpBtn = MakeDialogButton(this, "HelpBtn", bkHelp, "&Help", {276, 70, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);

  connect(OKBtn, &TAfxBitBtn::OnClick, this, [this] { OKBtnClick(); });
  // setChecked does not emit clicked, so Fill can select a button without these handlers putting
  // in default values.
  connect(optS, &QRadioButton::clicked, this, [this] { optSClick(); });
  connect(optPCB, &QRadioButton::clicked, this, [this] { optPCBClick(); });
  connect(optOrigin, &QRadioButton::clicked, this, [this] { UpdateEnabled(); });
  connect(optSystem, &QRadioButton::clicked, this, [this] { UpdateEnabled(); });
  ApplyCtl3D(this);
  ApplyDialogLook(this);
}

void TEditPinForm::Fill(uint8_t kind, const QString& sNumber, const QString& idNumber)
{
  filling_ = true;
  // Stays the choice for a kind that none of the tests below match.
  QRadioButton* radio = optSystem;
  if (IsCircuitPinKind(kind))
    radio = optS;
  else if (kind == pkPcb)
    radio = optPCB;
  else if (kind == pkOrigin)
    radio = optOrigin;
  radio->setChecked(true);
  SEdit->setText(sNumber);
  IDEdit->setText(idNumber);
  cboS->setCurrentIndex(IndexOfCircuitKind(kind));
  UpdateEnabled();
  radio->setFocus();
  filling_ = false;
}

// Only the edit that belongs to the pin's kind gets the number. A pkPcb pin with number 7 shows 7
// in IDEdit and leaves SEdit empty, so a click on Circuit Diagram then starts at 1.
void TEditPinForm::FillFromPin(uint8_t kind, int16_t number)
{
  Fill(kind, IsCircuitPinKind(kind) ? NumberText(number) : QString(),
       kind == pkPcb ? NumberText(number) : QString());
}

// Puts the number in both edits, so that switching between circuit and PCB keeps it.
void TEditPinForm::FillForNewPin(uint8_t kind, int16_t number)
{
  const QString text = IsNumberedPinKind(kind) ? NumberText(number) : QString();
  Fill(kind, text, text);
}

// Origin and system block disable the contents of both groups, as neither takes a number.
void TEditPinForm::UpdateEnabled()
{
  const bool s = optS->isChecked(), pcb = optPCB->isChecked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{STypeLabel, cboS, SNumberLabel, SEdit, SSpin, SRangeLabel})
    w->setEnabled(s);
  for (QWidget* w : std::initializer_list<QWidget*>{IDLabel, IDEdit, CustomIDSpin, IDRangeLabel})
    w->setEnabled(pcb);
}

void TEditPinForm::optSClick()
{
  UpdateEnabled();
  // Only blanks are filled: a number or type already there survives switching away and back.
  if (SEdit->text().isEmpty()) SEdit->setText("1");
  if (cboS->currentIndex() < 0) cboS->setCurrentIndex(0);
  if (!filling_) SEdit->setFocus();
}

void TEditPinForm::optPCBClick()
{
  UpdateEnabled();
  if (IDEdit->text().isEmpty()) IDEdit->setText("1");
  if (!filling_) IDEdit->setFocus();
}

void TEditPinForm::OKBtnClick()
{
  uint8_t kind = pkSystemBlock;
  if (optPCB->isChecked())
    kind = pkPcb;
  else if (optS->isChecked())
    kind = CircuitKindOfIndex[std::max(0, cboS->currentIndex())];
  else if (optOrigin->isChecked())
    kind = pkOrigin;
  int16_t number = 0;
  if (IsNumberedPinKind(kind)) {
    // Only the chosen side's edit is checked, so a bad number in the disabled one cannot block OK.
    QLineEdit* edit = kind == pkPcb ? IDEdit : SEdit;
    const std::string text = edit->text().toStdString();
    if (!ValidateWholeNumber(text, PinNumberField)) {
      edit->setFocus();
      return;
    }
    const int value = edit->text().toInt();
    // Two characters leave room for 0, below the 1 to 99 shown beside the edit. A refused number
    // returns before Kind, Number or the pin is touched, and the form stays open.
    if (value < MinPinNumber || value > MaxPinNumber) {
      ShowInvalidNumber(PinNumberField);
      edit->setFocus();
      return;
    }
    number = int16_t(value);
  }
  Kind = kind;
  Number = number;
  // For a kind without a number the comparison is with 0, so an origin pin holding 3 counts as
  // changed.
  if (EditedPin && (EditedPin->PinKind != kind || EditedPin->PinNumber != number)) {
    // An OK that changes nothing keeps the user's last undo step.
    if (TAfxDocument* doc = EditedPin->GetTopParent()->GetDocument())
      StoreUndo(doc, EditPinCaption);
    // Has to follow StoreUndo, so that the undo step holds the old kind and number.
    SetPinKindAndNumber(*EditedPin, kind, number);
  }
  done(QDialog::Accepted);
}

// The run functions are local to this source, so other code reaches them only through the handlers
// set here.
void InstallPinDialogs()
{
  SetEditNewPinHandler(RunNewPinDialog);
  SetShowPinDialogHandler(RunPinDialog);
}

} // namespace tsx
