/*
 * Edits the supply pins, supply type, auto-wiring and gate count of one symbol slot. LoadFrom
 * copies a slot into the controls and the getters turn the controls back into numbers; the slot
 * itself is not written here, so the caller has to store the results. The check boxes lead:
 * UpdateControls enables each number edit from its box and empties it when the box is off, and the
 * getters give 0 for a box that is off. The gate number is validated when the Close button is
 * clicked.
 */
#include "import/ui/cc_edit_component_adv_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/app/number_fields.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "import/aliases/component_alias_data.h"
#include "import/ui/options_cc_edit_component_dialog.h"
#include "framework/controls/number_spin_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace tsx {

namespace {

// Two characters are enough for the highest supply pin, 99.
constexpr int NumberEditChars = 2;
// The position in this list is the stored supply type: LoadFrom selects by it and SupplyType
// returns it. Reordering or inserting names would change the meaning of stored slots.
constexpr const char* SupplyTypeNames[] = {"None", "Logic (4000 Series)", "Logic (74 Series)",
                                           "Opamp"};
// As with the supply types, the position is the stored value, so 4017B is 1 and 7493 is 7.
constexpr const char* AutoWireNames[] = {"None", "4017B", "4510B", "4516B",
                                         "7442", "7448",  "7490",  "7493"};

QLineEdit* MakeNumberEdit(QWidget* parent, const char* name)
{
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(NumberEditChars);
  edit->setFixedWidth(40);
  return edit;
}

TNumberSpinButton* MakeSpin(QLineEdit& edit, int minimum, int maximum, QWidget* parent,
                            const char* name)
{
  auto* spin = new TNumberSpinButton(edit, minimum, maximum, parent);
  spin->setObjectName(name);
  spin->setFixedSize(16, 22);
  return spin;
}

// The edit's number, or 0 when it holds none.
int EditNumber(const QLineEdit& edit)
{
  bool ok = false;
  const int value = edit.text().trimmed().toInt(&ok);
  return ok ? value : 0;
}

// The lower bound is 0, not AdvPowerPinMin, so a ticked box with an empty, unreadable or negative
// number reads as no connection, just like an unticked one.
int PinOf(const QCheckBox& box, const QLineEdit& edit)
{
  return box.isChecked() ? std::clamp(EditNumber(edit), 0, AdvPowerPinMax) : 0;
}

// One number carries both states: 14 ticks the box and shows 14, while 0 unticks it and leaves the
// edit empty. PinOf is the way back.
void LoadPin(QCheckBox& box, QLineEdit& edit, int pin)
{
  box.setChecked(pin > 0);
  edit.setText(pin > 0 ? QString::number(pin) : QString());
}

} // namespace

// Clamping maxGates to at least 1 keeps the gate spin's range and the clamp in LoadFrom from
// having an upper bound below the lower one. The anchor is held as a plain pointer and used at
// each showing, so it must still exist then.
TDlgCCEditComponentAdv::TDlgCCEditComponentAdv(int maxGates, QWidget* anchor, QWidget* parent)
    : QDialog(parent), anchor_(anchor), maxGates_(std::clamp(maxGates, 1, AliasGateLimit))
{
  setObjectName("DlgCCEditComponentAdv");
  setWindowTitle("Advanced Import Properties");
  SetHelpContext(this, CrocClipSymbolHelp);
  ManageDialogShowing(*this, false);
  auto* layout = new QVBoxLayout(this);

  ConnectionsGroup = new QGroupBox("Additional Connections", this);
  ConnectionsGroup->setObjectName("ConnectionsGroup");
  auto* grid = new QGridLayout(ConnectionsGroup);
  lblConnections =
      new QLabel("Specify which supply connections should be added.", ConnectionsGroup);
  lblConnections->setObjectName("lblConnections");
  grid->addWidget(lblConnections, 0, 0, 1, 4);
  chkPower = new QCheckBox("Connect +ve &Power to Pin:", ConnectionsGroup);
  chkPower->setObjectName("chkPower");
  PowerEdit = MakeNumberEdit(ConnectionsGroup, "PowerEdit");
  PowerSpin = MakeSpin(*PowerEdit, AdvPowerPinMin, AdvPowerPinMax, ConnectionsGroup, "PowerSpin");
  chkNegative = new QCheckBox("C&onnect -ve Power to Pin:", ConnectionsGroup);
  chkNegative->setObjectName("chkNegative");
  NegEdit = MakeNumberEdit(ConnectionsGroup, "NegEdit");
  NegSpin = MakeSpin(*NegEdit, AdvPowerPinMin, AdvPowerPinMax, ConnectionsGroup, "NegSpin");
  chkGround = new QCheckBox("Connect &Ground to Pin:", ConnectionsGroup);
  chkGround->setObjectName("chkGround");
  GroundEdit = MakeNumberEdit(ConnectionsGroup, "GroundEdit");
  GroundSpin =
      MakeSpin(*GroundEdit, AdvPowerPinMin, AdvPowerPinMax, ConnectionsGroup, "GroundSpin");
  // Row 0 holds the label, so the pins take rows 1 to 3 and r arrives at 4 for the type and 5 for
  // the auto-wiring.
  int r = 1;
  for (auto [box, edit, spin] :
       {std::tuple{chkPower, PowerEdit, PowerSpin}, std::tuple{chkNegative, NegEdit, NegSpin},
        std::tuple{chkGround, GroundEdit, GroundSpin}}) {
    grid->addWidget(box, r, 0);
    grid->addWidget(edit, r, 1);
    grid->addWidget(spin, r, 2);
    ++r;
  }
  lblCT = new QLabel("&Type:", ConnectionsGroup);
  lblCT->setObjectName("lblCT");
  cboCT = new QComboBox(ConnectionsGroup);
  cboCT->setObjectName("cboCT");
  for (const char* name : SupplyTypeNames)
    cboCT->addItem(name);
  // A label cannot take focus, so the buddy is what makes the label's Alt key jump to the combo
  // box.
  lblCT->setBuddy(cboCT);
  lblAW = new QLabel("Auto &Wire:", ConnectionsGroup);
  lblAW->setObjectName("lblAW");
  cboAW = new QComboBox(ConnectionsGroup);
  cboAW->setObjectName("cboAW");
  for (const char* name : AutoWireNames)
    cboAW->addItem(name);
  lblAW->setBuddy(cboAW);
  grid->addWidget(lblCT, r, 0);
  grid->addWidget(cboCT, r, 1, 1, 3);
  ++r;
  grid->addWidget(lblAW, r, 0);
  grid->addWidget(cboAW, r, 1, 1, 3);
  grid->setColumnStretch(3, 1);
  layout->addWidget(ConnectionsGroup);

  GatesGroup = new QGroupBox("Gates", this);
  GatesGroup->setObjectName("GatesGroup");
  auto* gates = new QGridLayout(GatesGroup);
  lblGates = new QLabel("Specify how many gates this component contains.", GatesGroup);
  lblGates->setObjectName("lblGates");
  gates->addWidget(lblGates, 0, 0, 1, 4);
  chkGate = new QCheckBox("Supports &Multiple Gates:", GatesGroup);
  chkGate->setObjectName("chkGate");
  GateEdit = MakeNumberEdit(GatesGroup, "GateEdit");
  GateSpin = MakeSpin(*GateEdit, 1, maxGates_, GatesGroup, "GateSpin");
  gates->addWidget(chkGate, 1, 0);
  gates->addWidget(GateEdit, 1, 1);
  gates->addWidget(GateSpin, 1, 2);
  gates->setColumnStretch(3, 1);
  layout->addWidget(GatesGroup);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKBtn = MakeStyleButton(this, "OKBtn", bkCustom, "&Close", {});
  OKBtn->SetDefault(true);
  buttons->addWidget(OKBtn);
  layout->addLayout(buttons);

  // The clicked signal comes from the user's action and not from setChecked, so filling the
  // controls in LoadFrom does not run these handlers.
  connect(chkPower, &QCheckBox::clicked, this, [this] { BoxClicked(chkPower, PowerEdit); });
  connect(chkNegative, &QCheckBox::clicked, this, [this] { BoxClicked(chkNegative, NegEdit); });
  connect(chkGround, &QCheckBox::clicked, this, [this] { BoxClicked(chkGround, GroundEdit); });
  connect(chkGate, &QCheckBox::clicked, this, [this] { BoxClicked(chkGate, GateEdit); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

void TDlgCCEditComponentAdv::LoadFrom(const TImportAliasSlot& slot)
{
  // While this is set, BoxClicked neither fills in a default number nor moves the focus.
  loading_ = true;
  LoadPin(*chkPower, *PowerEdit, slot.PositivePin);
  LoadPin(*chkNegative, *NegEdit, slot.NegativePin);
  LoadPin(*chkGround, *GroundEdit, slot.ZeroPin);
  // A stored value above the known maximum selects the entry at that maximum; an index past the
  // end would leave the combo box without a selection.
  cboCT->setCurrentIndex(std::min(int(slot.SupplyType), int(AliasSupplyTypeMax)));
  cboAW->setCurrentIndex(std::min(int(slot.AutoWire), int(AliasAutoWireMax)));
  // Has to precede UpdateControls, which treats a disabled box as off.
  chkGate->setEnabled(maxGates_ > 1);
  // With maxGates_ 8, a stored 4 ticks the box and shows 4, while 0 and 1 both give one gate and
  // leave it unticked. With maxGates_ 1 the box stays unticked whatever is stored.
  const int gates = std::clamp(int(slot.GateCount), 1, maxGates_);
  chkGate->setChecked(maxGates_ > 1 && gates > 1);
  GateEdit->setText(chkGate->isChecked() ? QString::number(gates) : QString());
  // Comes last because it works from the finished boxes. It also resets the supply type when no
  // pin is ticked, so a slot with a type but no pins loads as None.
  UpdateControls();
  loading_ = false;
}

int TDlgCCEditComponentAdv::PositivePin() const
{
  return PinOf(*chkPower, *PowerEdit);
}

int TDlgCCEditComponentAdv::NegativePin() const
{
  return PinOf(*chkNegative, *NegEdit);
}

int TDlgCCEditComponentAdv::ZeroPin() const
{
  return PinOf(*chkGround, *GroundEdit);
}

int TDlgCCEditComponentAdv::SupplyType() const
{
  // Qt reports -1 when nothing is selected, and this turns it into 0, the None entry.
  return std::max(cboCT->currentIndex(), 0);
}

int TDlgCCEditComponentAdv::AutoWire() const
{
  return std::max(cboAW->currentIndex(), 0);
}

// Here 0 means that multiple gates are off, which differs from a ticked box with an empty edit:
// that gives 1. LoadFrom accepts the 0 again and leaves the box unticked.
int TDlgCCEditComponentAdv::GateCount() const
{
  if (!chkGate->isChecked()) return 0;
  return std::clamp(EditNumber(*GateEdit), 1, AliasGateLimit);
}

// Brings the dependent controls in line with the boxes. Unticking a box discards its number, so
// ticking it again starts from the minimum and not from the earlier value.
void TDlgCCEditComponentAdv::UpdateControls()
{
  for (auto [box, edit, spin] :
       {std::tuple{chkPower, PowerEdit, PowerSpin}, std::tuple{chkNegative, NegEdit, NegSpin},
        std::tuple{chkGround, GroundEdit, GroundSpin}, std::tuple{chkGate, GateEdit, GateSpin}}) {
    // The enabled test matters for the gate box, which LoadFrom disables when the kind allows a
    // single gate.
    const bool on = box->isChecked() && box->isEnabled();
    edit->setEnabled(on);
    spin->setEnabled(on);
    if (!on) edit->clear();
  }
  const bool anyPower = chkPower->isChecked() || chkNegative->isChecked() || chkGround->isChecked();
  lblCT->setEnabled(anyPower);
  cboCT->setEnabled(anyPower);
  // A supply type has no use without a supply pin, so it falls back to None. The auto-wiring is
  // independent of the pins and keeps its choice.
  if (!anyPower) cboCT->setCurrentIndex(stNone);
}

// UpdateControls has to run first, since it enables the edit and a disabled widget cannot take the
// focus. A newly ticked box then gets 1 in its empty edit, selected, so that the next digit typed
// replaces it.
void TDlgCCEditComponentAdv::BoxClicked(QCheckBox* box, QLineEdit* edit)
{
  UpdateControls();
  if (loading_ || !box->isChecked()) return;
  const int minimum = box == chkGate ? 1 : AdvPowerPinMin;
  if (edit->text().trimmed().isEmpty()) edit->setText(QString::number(minimum));
  edit->setFocus();
  edit->selectAll();
}

void TDlgCCEditComponentAdv::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // Follows the base call because QDialog::showEvent places the dialog itself and would override
  // an earlier position.
  if (anchor_) PlaceNearControl(this, anchor_, AdvFormOffsetX, AdvFormOffsetY);
  chkPower->setFocus();
}

// A gate number that fails validation keeps the form open, and an unticked gate box skips the
// test. The pins are not tested here; PinOf limits them when they are read.
void TDlgCCEditComponentAdv::OKBtnClick()
{
  if (chkGate->isChecked()) {
    const std::string text = GateEdit->text().trimmed().toStdString();
    if (!ValidateWholeNumber(text, "gate")) return;
    // Held to one package's gates, never wrapped: 12 is 8, 0 is 1.
    GateEdit->setText(QString::number(GateCount()));
  }
  accept();
}

} // namespace tsx
