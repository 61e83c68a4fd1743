/*
 * Asks for the PCB pin that one circuit pin goes to and for its power or ground mark. The
 * constructor shows the current values, the spin button steps the number, and OK checks the typed
 * text before it sets PcbPin and closes. After an accepted dialog the caller reads the number from
 * PcbPin and the mark straight from optPriority.
 */
#include "import/ui/options_cc_edit_pin_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/app/number_fields.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "import/ui/options_cc_edit_component_dialog.h"
#include "framework/controls/number_spin_button.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tsx {

namespace {

constexpr const char* PinNumberField = "pin number";
// Two digits are just enough for MappedPinMax, 99; a larger maximum would need a longer edit.
constexpr int NumberEditChars = 2;

} // namespace

TDlgOptionsCCEditPin::TDlgOptionsCCEditPin(int pcbPin, bool priority, QWidget* parent)
    : QDialog(parent)
{
  setObjectName("DlgOptionsCCEditPin");
  setWindowTitle("Edit Pin Mapping");
  SetHelpContext(this, CrocClipSymbolHelp);
  ManageDialogShowing(*this, false);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  Label1 = new QLabel("Specify the PCB pin for this connection.", this);
  Label1->setObjectName("Label1");
  left->addWidget(Label1);
  auto* row = new QHBoxLayout;
  lblID = new QLabel("P&in:", this);
  lblID->setObjectName("lblID");
  IDEdit = new QLineEdit(QString::number(pcbPin), this);
  IDEdit->setObjectName("IDEdit");
  IDEdit->setMaxLength(NumberEditChars);
  IDEdit->setFixedWidth(40);
  lblID->setBuddy(IDEdit);
  CustomIDSpin = new TNumberSpinButton(
      *IDEdit,
      [](const QString& text, int delta) {
        // An empty edit counts as no connection.
        const QString t = text.trimmed().isEmpty() ? QStringLiteral("0") : text;
        // These bounds match the check in OKBtnClick and have to change together with it and with
        // the text of Label2.
        return QString::number(SteppedNumber(t, delta, 0, MappedPinMax));
      },
      this);
  CustomIDSpin->setObjectName("CustomIDSpin");
  CustomIDSpin->setFixedSize(16, 22);
  row->addWidget(lblID);
  row->addWidget(IDEdit);
  row->addWidget(CustomIDSpin);
  Label2 = new QLabel("(from 1 to 99, or 0 for no connection)", this);
  Label2->setObjectName("Label2");
  row->addWidget(Label2);
  row->addStretch();
  left->addLayout(row);
  optPriority = new QCheckBox("&Power/Ground Connection", this);
  optPriority->setObjectName("optPriority");
  optPriority->setChecked(priority);
  left->addWidget(optPriority);
  left->addStretch();
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {});
  OKBtn->SetModalResult(mrNone); // closes only with a valid number
  OKBtn->SetDefault(true);
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {});
  // The click is connected to reject below, so the button needs no result of its own.
  CancelBtn->SetModalResult(mrNone);
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  for (TAfxBitBtn* b : {OKBtn, CancelBtn, BtnHelp})
    right->addWidget(b);
  right->addStretch();
  layout->addLayout(right);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgOptionsCCEditPin::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  if (parentWidget()) CentreOverControl(this, parentWidget());
  // With the old number focused and selected, the first digit typed replaces it.
  IDEdit->setFocus();
  IDEdit->selectAll();
}

// PcbPin is written only after both checks have passed. A refused entry leaves it unchanged and
// the dialog open for another try.
void TDlgOptionsCCEditPin::OKBtnClick()
{
  const std::string text = IDEdit->text().trimmed().toStdString();
  if (!ValidateWholeNumber(text, PinNumberField)) return;
  // Digits only, but as many as the user typed: past the range is refused, never wrapped.
  bool ok = false;
  const int value = QString::fromStdString(text).toInt(&ok);
  // 99 goes on and 100 is refused; a number too large for an int clears ok and gets the same
  // message. Values up to 99 also fit the uint8_t in which the symbol dialog stores them.
  if (!ok || value > MappedPinMax) {
    ShowInvalidNumber(PinNumberField);
    return;
  }
  PcbPin = value;
  done(mrOk);
}

} // namespace tsx
