/*
 * Edits one PCB symbol of a component kind on a private copy, Edit, so that the alias it was
 * opened on stays untouched. The constructor copies the slot and limits its gate count, and
 * showing the dialog fills the pin list and loads the advanced dialog from that copy. Pin edits go
 * straight into Edit, a changed gate count rebuilds the list, and OK collects the advanced values
 * before it checks the two text fields. Name and symbol ID stay in their edit boxes until the
 * caller asks for them, while TakeEditedSlot carries the rest into a target slot.
 */
#include "import/ui/options_cc_edit_component_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "import/aliases/alias_part_class.h"
#include "import/ui/cc_edit_component_adv_dialog.h"
#include "import/ui/component_check_list.h"
#include "import/ui/options_cc_edit_pin_dialog.h"
#include "pcb/circuit/ui/select_symbol_id_dialog.h"
#include "platform/text_codec.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tsx {

namespace {

// BtnSID's pick list is centred this far left of SEdit's right end and below its top.
constexpr int SymbolPickInset = 8;

// A kind without a part class has no circuit pins, which leaves the pin list empty. The upper
// bound keeps the index pin - 1 below AliasPinLimit.
int TerminalsOf(const TImportAliasPartClass* partClass)
{
  return partClass ? std::clamp(partClass->TerminalCount(), 0, AliasPinLimit) : 0;
}

// The result is at least 1 even without a part class. The clamps from 1 to this value rely on
// that, since std::clamp needs a low bound that is not above the high one.
int MaxGatesOf(const TImportAliasPartClass* partClass)
{
  return partClass ? std::clamp(partClass->MaxGateCount(), 1, AliasGateLimit) : 1;
}

} // namespace

// Entries past the kind's terminals and the maps of gates above the edited count keep what slot
// held before. With 3 terminals and 2 gates, indexes 0 to 2 of PinMap, Priority and GateMap(2) are
// written. Description and SymbolID are not copied here; they come from EditedName and
// EditedSymbolID.
void TakeEditedSlot(const TImportAliasSlot& edited, int terminals, TImportAliasSlot& slot)
{
  const int n = std::clamp(terminals, 0, AliasPinLimit);
  const int gates = std::clamp(int(edited.GateCount), 1, AliasGateLimit);
  for (int i = 0; i < n; ++i) {
    slot.PinMap[size_t(i)] = edited.PinMap[size_t(i)];
    slot.Priority[size_t(i)] = edited.Priority[size_t(i)];
    // PinMap is copied above, so the loop starts at gate 2. Priority is kept per pin and not per
    // gate, so it has no copy in here.
    for (int g = 2; g <= gates; ++g)
      slot.GateMap(g)[size_t(i)] = edited.GateMap(g)[size_t(i)];
  }
  slot.PositivePin = edited.PositivePin;
  slot.ZeroPin = edited.ZeroPin;
  slot.NegativePin = edited.NegativePin;
  // A supply type or auto wire value above its maximum is replaced by stNone or 0 instead of being
  // stored.
  slot.SupplyType = edited.SupplyType <= AliasSupplyTypeMax ? edited.SupplyType : uint8_t(stNone);
  slot.AutoWire = edited.AutoWire <= AliasAutoWireMax ? edited.AutoWire : 0;
  slot.GateCount = uint8_t(gates);
}

// The alias is read only during construction, but its part class is kept as a plain pointer and
// must outlive the dialog.
TDlgOptionsCCEditComponent::TDlgOptionsCCEditComponent(const TImportComponentAliasData& alias,
                                                       int n, QWidget* parent)
    : QDialog(parent), partClass_(alias.PartClass), terminals_(TerminalsOf(alias.PartClass))
{
  setObjectName("DlgOptionsCCEditComponent");
  setWindowTitle("Edit PCB Symbol - " + StringToQString(alias.KindName));
  SetHelpContext(this, CrocClipSymbolHelp);
  ManageDialogShowing(*this, false);
  // An n outside the slots is pulled to the nearest valid index, so a negative n opens slot 0.
  const int slot = std::clamp(n, 0, AliasSlotLimit - 1);
  Edit = alias.Slots[size_t(slot)];
  // A stored count above what the part class allows is cut before any rows are built: 6 with a
  // maximum of 4 becomes 4.
  Edit.GateCount = uint8_t(std::clamp(int(Edit.GateCount), 1, MaxGatesOf(partClass_)));

  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  Label1 = new QLabel(
      "Decide which PCB component is imported and which pins are used for the connections.", this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  left->addWidget(Label1);
  auto* fields = new QGridLayout;
  lblName = new QLabel("&Name:", this);
  lblName->setObjectName("lblName");
  EditName = new QLineEdit(StringToQString(Edit.Description), this);
  EditName->setObjectName("EditName");
  EditName->setMaxLength(int(AliasDescriptionLimit));
  lblName->setBuddy(EditName);
  lblSymbolID = new QLabel("S&ymbol ID:", this);
  lblSymbolID->setObjectName("lblSymbolID");
  SEdit = new QLineEdit(StringToQString(Edit.SymbolID), this);
  SEdit->setObjectName("SEdit");
  SEdit->setMaxLength(int(AliasSymbolIdLimit));
  lblSymbolID->setBuddy(SEdit);
  BtnSID = MakeStyleButton(this, "BtnSID", bkCustom, "...", {});
  BtnSID->setToolTip("Select Symbol ID");
  BtnSID->setFixedWidth(28);
  fields->addWidget(lblName, 0, 0);
  fields->addWidget(EditName, 0, 1, 1, 2);
  fields->addWidget(lblSymbolID, 1, 0);
  fields->addWidget(SEdit, 1, 1);
  fields->addWidget(BtnSID, 1, 2);
  fields->setColumnStretch(1, 1);
  left->addLayout(fields);
  PinList = new QTreeWidget(this);
  PinList->setObjectName("PinList");
  PinList->setColumnCount(3);
  PinList->setHeaderLabels({"Pin (on Circuit Diagram)", "Gate", "Maps To (on PCB)"});
  PinList->setRootIsDecorated(false);
  PinList->setIndentation(0);
  PinList->setAllColumnsShowFocus(true);
  PinList->setUniformRowHeights(true);
  PinList->header()->resizeSection(0, PinListGateLeft);
  // The gate column is as wide as its heading needs, at least the room the layout gives it.
  PinList->header()->resizeSection(
      1, std::max(PinListPcbLeft - PinListGateLeft, PinList->header()->sectionSizeHint(1)));
  PinList->header()->setStretchLastSection(true);
  PinList->setMinimumSize(340, 180);
  left->addWidget(PinList, 1);
  auto* pinButtons = new QHBoxLayout;
  BtnEdit = MakeStyleButton(this, "BtnEdit", bkCustom, "&Edit...", {});
  pinButtons->addWidget(BtnEdit);
  pinButtons->addStretch();
  left->addLayout(pinButtons);
  auto* more = new QHBoxLayout;
  Label2 = new QLabel("To change some of the more advanced component import properties, click "
                      "on the More... button.",
                      this);
  Label2->setObjectName("Label2");
  Label2->setWordWrap(true);
  more->addWidget(Label2, 1);
  BtnDetails = MakeStyleButton(this, "BtnDetails", bkCustom, "&More...", {});
  more->addWidget(BtnDetails, 0, Qt::AlignTop);
  left->addLayout(more);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  BtnOK = MakeStyleButton(this, "BtnOK", bkOK, "OK", {});
  BtnOK->SetModalResult(mrNone); // closes only with a name and a symbol ID
  BtnOK->SetDefault(true);
  BtnCancel = MakeStyleButton(this, "BtnCancel", bkCancel, "Cancel", {});
  // The button gives no result of its own; its click is connected to reject below, which does the
  // closing.
  BtnCancel->SetModalResult(mrNone);
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  for (TAfxBitBtn* b : {BtnOK, BtnCancel, BtnHelp})
    right->addWidget(b);
  right->addStretch();
  layout->addLayout(right);

  // Kept for the whole life of the dialog, because TakeAdvanced reads its values on OK whether or
  // not the user ever opened it.
  Advanced = new TDlgCCEditComponentAdv(MaxGatesOf(partClass_), this, this);

  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnEdit, &QPushButton::clicked, this, [this] { EditPinRow(); });
  connect(PinList, &QTreeWidget::itemDoubleClicked, this, [this] { EditPinRow(); });
  connect(BtnDetails, &QPushButton::clicked, this, [this] { BtnDetailsClick(); });
  connect(BtnSID, &QPushButton::clicked, this, [this] { BtnSIDClick(); });
}

std::string TDlgOptionsCCEditComponent::EditedName() const
{
  return QStringToString(EditName->text());
}

std::string TDlgOptionsCCEditComponent::EditedSymbolID() const
{
  return QStringToString(SEdit->text());
}

// The rows run through the pins of gate 1, then those of gate 2, and so on. With 4 terminals, row
// 5 is pin 5 % 4 + 1 = 2. Without terminals the answer is 0, which is no pin, and the division is
// avoided.
int TDlgOptionsCCEditComponent::RowPin(int row) const
{
  return terminals_ > 0 ? row % terminals_ + 1 : 0;
}

// Integer division counts the complete gates above the row: with 4 terminals, rows 0 to 3 belong
// to gate 1 and row 4 starts gate 2.
int TDlgOptionsCCEditComponent::RowGate(int row) const
{
  return terminals_ > 0 ? row / terminals_ + 1 : 1;
}

void TDlgOptionsCCEditComponent::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // Over the options dialog, which opened the component dialog that opened this one.
  QWidget* over = parentWidget() && parentWidget()->parentWidget()
                      ? parentWidget()->parentWidget()->window()
                      : parentWidget();
  if (over) CentreOverControl(this, over);
  FillPinList();
  // Needed even if the advanced dialog is never opened: OK copies its values back into Edit, so
  // they have to start as the slot's own.
  Advanced->LoadFrom(Edit);
}

// Builds one row for each pin of each gate, so 2 gates of 4 terminals give 8 rows. An item is
// added before it is drawn because RedrawPinRow finds it by its index.
void TDlgOptionsCCEditComponent::FillPinList()
{
  PinList->clear();
  const int rows = int(Edit.GateCount) * terminals_;
  for (int r = 0; r < rows; ++r) {
    PinList->addTopLevelItem(new QTreeWidgetItem);
    RedrawPinRow(r);
  }
}

void TDlgOptionsCCEditComponent::RedrawPinRow(int row)
{
  QTreeWidgetItem* item = PinList->topLevelItem(row);
  if (!item) return;
  const int pin = RowPin(row);
  const int gate = RowGate(row);
  QString text = QString::number(pin);
  if (const std::string name = partClass_ ? partClass_->GetTerminalName(pin) : std::string();
      !name.empty())
    text += " (" + StringToQString(name) + ")";
  item->setText(0, text);
  item->setText(1, QString::number(gate));
  // Pins count from 1 in the list but from 0 in the maps, hence pin - 1.
  item->setText(2, QString::number(Edit.GateMap(gate)[size_t(pin - 1)]));
}

void TDlgOptionsCCEditComponent::EditPinRow()
{
  const int row = SelectedTreeRow(*PinList);
  if (row < 0) {
    ShowMessageBox("No pin mapping selected", mkError, mbCancel);
    return;
  }
  const int pin = RowPin(row);
  const int gate = RowGate(row);
  // The mapped pin belongs to this gate alone, but the priority is shared by the same circuit pin
  // in all gates. Ticking it for pin 2 of gate 1 also shows it ticked when pin 2 of gate 3 is
  // opened.
  TDlgOptionsCCEditPin dialog(Edit.GateMap(gate)[size_t(pin - 1)], Edit.Priority[size_t(pin - 1)],
                              this);
  if (dialog.exec() != mrOk) return;
  Edit.GateMap(gate)[size_t(pin - 1)] = uint8_t(dialog.PcbPin);
  Edit.Priority[size_t(pin - 1)] = dialog.optPriority->isChecked();
  // One row is enough, because the list does not show the shared priority.
  RedrawPinRow(row);
}

// The gate count is taken however the advanced dialog was closed, as the pin list depends on it at
// once. The other advanced values wait for TakeAdvanced.
void TDlgOptionsCCEditComponent::BtnDetailsClick()
{
  Advanced->exec();
  const int gates = std::clamp(Advanced->GateCount(), 1, MaxGatesOf(partClass_));
  // An unchanged count leaves the list and its selection alone. A lower count removes rows but not
  // the maps in Edit, so raising it again in the same session brings the earlier pins back.
  if (gates != Edit.GateCount) {
    Edit.GateCount = uint8_t(gates);
    FillPinList();
  }
}

void TDlgOptionsCCEditComponent::BtnSIDClick()
{
  // For an edit 200 wide this is the local point (192, 8), turned into screen coordinates.
  const QPoint centre =
      SEdit->mapToGlobal(QPoint(SEdit->width() - SymbolPickInset, SymbolPickInset));
  std::string chosen;
  if (SelectSymbolID(centre, EditedSymbolID(), AliasSymbolIdLimit, chosen))
    SEdit->setText(StringToQString(chosen));
}

void TDlgOptionsCCEditComponent::TakeAdvanced()
{
  // Clamped in the same way as in BtnDetailsClick, so that Edit and the rows of PinList agree on
  // the number of gates.
  Edit.GateCount = uint8_t(std::clamp(Advanced->GateCount(), 1, MaxGatesOf(partClass_)));
  Edit.PositivePin = uint8_t(Advanced->PositivePin());
  Edit.NegativePin = uint8_t(Advanced->NegativePin());
  Edit.ZeroPin = uint8_t(Advanced->ZeroPin());
  Edit.SupplyType = uint8_t(Advanced->SupplyType());
  Edit.AutoWire = uint8_t(Advanced->AutoWire());
}

// The advanced values are taken before the checks. A refused OK leaves them in Edit with the
// dialog still open, and the next OK reads them afresh.
void TDlgOptionsCCEditComponent::BtnOKClick()
{
  TakeAdvanced();
  if (EditName->text().isEmpty()) {
    ShowMessageBox("No name was specified for this PCB symbol", mkError, mbCancel);
    return;
  }
  if (SEdit->text().isEmpty()) {
    ShowMessageBox("No symbol ID was specified for this PCB symbol", mkError, mbCancel);
    return;
  }
  done(mrOk);
}

} // namespace tsx
