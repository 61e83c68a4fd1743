#include "pcb/circuit/ui/symbol_properties_dialog.h"

#include "framework/app/afx_hook.h"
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
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/ui/circuit_dialog_controls.h"
#include "pcb/circuit/ui/number_spin_button.h"
#include "pcb/copper/pcb_defaults.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>

namespace tsx {

namespace {

constexpr const char* SymbolPropertiesCaption = "Symbol Properties";
constexpr const char* NoSymbolIdMessage =
    "No symbol ID specified. You need to enter a suitable identifier when linking the symbol to "
    "the component supplier database.";
constexpr const char* NoDatabaseMessage = "No components exist for this symbol in the database";
// The largest cost the field takes, in hundredths.
constexpr int32_t MaxCost = 99999999;

// The model keeps Windows-1252 bytes; the dialog shows text.
QString FromModel(const std::string& s)
{
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
std::string ToModel(const QString& s, size_t capacity)
{
  std::string bytes = s.toLatin1().toStdString();
  if (bytes.size() > capacity) bytes.resize(capacity);
  return bytes;
}

TAfxSymbolObj* FirstSelectedSymbol()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return nullptr;
  for (TAfxDocumentObj* o : view->Selection)
    if (auto* s = dynamic_cast<TAfxSymbolObj*>(o)) return s;
  return nullptr;
}

void RunSymbolProperties(TAfxSymbolObj* symbol, TSymbolEditFocus focus)
{
  const bool direct = symbol && focus != TSymbolEditFocus::None;
  if (!symbol) symbol = FirstSelectedSymbol();
  // Without a symbol there is nothing for OK to write.
  if (!symbol) return;
  QPointer<TGroupPropertyDlg> form;
  {
    TWaitCursorScope wait;
    form = new TGroupPropertyDlg(*symbol, focus, direct, QApplication::activeWindow());
  }
  form->exec();
  delete form.data();
}

} // namespace

QString CostText(int32_t cost)
{
  const int64_t c = cost;
  const int64_t whole = std::llabs(c) / 100, cents = std::llabs(c) % 100;
  return QString("%1%2.%3").arg(c < 0 ? "-" : "").arg(whole).arg(cents, 2, 10, QChar('0'));
}

int32_t CostFromText(const QString& text)
{
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return 0;
  const double hundredths = std::round(value * 100.0);
  return int32_t(std::clamp(hundredths, double(-MaxCost), double(MaxCost)));
}

// --- Advanced ---

TGroupPropertyAdvDlg::TGroupPropertyAdvDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("GroupPropertyAdvDlg");
  setWindowTitle("Symbol Properties - Advanced");
  setFixedSize(393, 297);
  SetHelpContext(this, SymbolPropertiesHelpContext);
  MakeDialogLabel(this, "", "Specify the details for this symbol or component.", {8, 8, 377, 17});
  optProperties = MakeDialogRadio(this, "optProperties", "&Properties", {8, 30, 100, 17});
  optBoM = MakeDialogRadio(this, "optBoM", "&Bill of Materials", {116, 30, 140, 17});
  Notebook = new QStackedWidget(this);
  Notebook->setObjectName("Notebook");
  Notebook->setGeometry(8, 52, 377, 206);

  auto* props = new QWidget(Notebook);
  MakeDialogLabel(props, "", "Symbol Identification", {0, 0, 377, 17});
  MakeDialogLabel(props, "", "Specify how the symbol is referenced by Tessarix.", {0, 16, 377, 17});
  MakeDialogLabel(props, "", "&Name:", {0, 38, 120, 17});
  NameEdit = MakeDialogEdit(props, "NameEdit", int(SymbolNameLength), {128, 36, 240, 21});
  MakeDialogLabel(props, "", "Unique &Symbol ID:", {0, 62, 120, 17});
  SymbolIdEdit = MakeDialogEdit(props, "SymbolIdEdit", int(SymbolIdLength), {128, 60, 240, 21});
  MakeDialogLabel(props, "", "C&omponent Prefix:", {0, 86, 120, 17});
  PrefixEdit = MakeDialogEdit(props, "PrefixEdit", int(PrefixLength), {128, 84, 60, 21});
  MakeDialogLabel(props, "", "(eg. R, IC and Q)", {196, 86, 170, 17});
  MakeDialogLabel(props, "", "Circuit Schematic", {0, 110, 377, 17});
  MakeDialogLabel(props, "", "Control how a circuit diagram symbol is used and converted.",
                  {0, 126, 377, 17});
  MakeDialogLabel(props, "", "&Make PCB Symbol:", {0, 148, 120, 17});
  MakePcbEdit = MakeDialogEdit(props, "MakePcbEdit", int(MakePcbSymbolLength), {128, 146, 240, 21});
  MakeDialogLabel(props, "", "Ro&tate By:", {0, 172, 120, 17});
  RotationCombo = new QComboBox(props);
  RotationCombo->setObjectName("RotationCombo");
  RotationCombo->addItems({QString::fromLatin1("0\xB0"), QString::fromLatin1("90\xB0"),
                           QString::fromLatin1("180\xB0"), QString::fromLatin1("270\xB0")});
  RotationCombo->setGeometry(128, 170, 70, 21);
  MakeDialogLabel(props, "", "(relative to schematic)", {206, 172, 160, 17});
  optGate = new QCheckBox("Multiple &Gate:", props);
  optGate->setObjectName("optGate");
  optGate->setGeometry(0, 194, 120, 17);
  GateEdit = MakeDialogEdit(props, "GateEdit", 1, {128, 192, 33, 21});
  GateSpin = new TNumberSpinButton(*GateEdit, 1, MaxGate, props);
  GateSpin->setObjectName("GateSpin");
  GateSpin->setGeometry(161, 192, 16, 21);
  GateRangeLabel = MakeDialogLabel(props, "", "(from 1 to 8)", {184, 194, 120, 17});
  Notebook->addWidget(props);

  auto* bom = new QWidget(Notebook);
  MakeDialogLabel(bom, "", "Specify how the symbol links to the Bill of Materials spreadsheet.",
                  {0, 0, 377, 17});
  optNone = MakeDialogRadio(bom, "optNone", "&None", {0, 24, 140, 17});
  MakeDialogLabel(bom, "", "The symbol does not appear on the spreadsheet.", {150, 24, 227, 17});
  optDBase = MakeDialogRadio(bom, "optDBase", "Use &Database", {0, 46, 140, 17});
  MakeDialogLabel(bom, "", "Links to the component supplier database using the symbol ID.",
                  {150, 46, 227, 30});
  optCustom = MakeDialogRadio(bom, "optCustom", "C&ustom:", {0, 82, 140, 17});
  MakeDialogLabel(bom, "", "Use the specific information supplied for this symbol.",
                  {150, 82, 227, 17});
  MakeDialogLabel(bom, "", "Un&it Cost:", {16, 106, 100, 17});
  CostEdit = MakeDialogEdit(bom, "CostEdit", 12, {128, 104, 90, 21});
  MakeDialogLabel(bom, "", "&Supplier:", {16, 130, 100, 17});
  SupplierEdit = MakeDialogEdit(bom, "SupplierEdit", int(SupplierLength), {128, 128, 200, 21});
  MakeDialogLabel(bom, "", "Stoc&k Code:", {16, 154, 100, 17});
  StockCodeEdit = MakeDialogEdit(bom, "StockCodeEdit", int(StockCodeLength), {128, 152, 200, 21});
  MakeDialogLabel(bom, "", "N&otes:", {16, 178, 100, 17});
  NotesEdit = MakeDialogEdit(bom, "NotesEdit", int(SymbolNotesLength), {128, 176, 240, 21});
  Notebook->addWidget(bom);

  CloseBtn = MakeDialogButton(this, "CloseBtn", bkCustom, "&Close", {226, 266, 77, 23});
  HelpBtn = MakeDialogButton(this, "HelpBtn", bkHelp, "&Help", {308, 266, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);
  connect(CloseBtn, &TAfxBitBtn::OnClick, this, [this] { done(QDialog::Accepted); });
  connect(optProperties, &QRadioButton::clicked, this, [this] { ShowPage(0); });
  connect(optBoM, &QRadioButton::clicked, this, [this] { ShowPage(1); });
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{optNone, optDBase, optCustom})
    connect(b, &QAbstractButton::clicked, this, [this] { UpdateAdvancedEnables(); });
  connect(optCustom, &QRadioButton::clicked, this, [this] {
    CostEdit->setFocus();
    CostEdit->selectAll();
  });
  connect(optGate, &QCheckBox::clicked, this, [this] {
    UpdateAdvancedEnables();
    if (optGate->isChecked()) {
      GateEdit->setFocus();
      GateEdit->selectAll();
    }
  });
  ShowPage(0);
  ApplyCtl3D(this);
  ApplyDialogLook(this);
}

void TGroupPropertyAdvDlg::ShowPage(int page)
{
  Notebook->setCurrentIndex(page);
  (page == 0 ? optProperties : optBoM)->setChecked(true);
}

void TGroupPropertyAdvDlg::UpdateAdvancedEnables()
{
  const bool gate = optGate->isEnabled() && optGate->isChecked();
  GateEdit->setEnabled(gate);
  GateSpin->setEnabled(gate);
  GateRangeLabel->setEnabled(gate);
  const bool custom = optCustom->isEnabled() && optCustom->isChecked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{CostEdit, SupplierEdit, StockCodeEdit, NotesEdit})
    w->setEnabled(custom);
}

bool TGroupPropertyAdvDlg::ValidateAdvancedProperties()
{
  if (optDBase->isChecked() && SymbolIdEdit->text().trimmed().isEmpty()) {
    ShowMessageBox(NoSymbolIdMessage, mkError, mbCancel);
    ShowPage(0);
    SymbolIdEdit->setFocus();
    return false;
  }
  if (optGate->isChecked()) {
    const bool whole = ValidateWholeNumber(GateEdit->text().toStdString(), "gate number");
    const int gate = GateEdit->text().toInt();
    if (whole && (gate < 1 || gate > MaxGate)) ShowInvalidNumber("gate number");
    if (!whole || gate < 1 || gate > MaxGate) {
      ShowPage(0);
      GateEdit->setFocus();
      return false;
    }
  }
  return true;
}

void TGroupPropertyAdvDlg::done(int result)
{
  if (!ValidateAdvancedProperties()) return;
  QDialog::done(result);
}

void TGroupPropertyAdvDlg::closeEvent(QCloseEvent* event)
{
  if (ValidateAdvancedProperties())
    QDialog::closeEvent(event);
  else
    event->ignore();
}

// --- Main dialog ---

TGroupPropertyDlg::TGroupPropertyDlg(TAfxSymbolObj& symbol, TSymbolEditFocus focus, bool direct,
                                     QWidget* parent)
    : QDialog(parent), Symbol(symbol), direct_(direct), focus_(focus)
{
  setObjectName("GroupPropertyDlg");
  setWindowTitle(SymbolPropertiesCaption);
  setFixedSize(377, 225);
  SetHelpContext(this, SymbolPropertiesHelpContext);
  MakeDialogLabel(this, "", "Choose the details for this symbol.", {8, 8, 270, 17});
  auto* group = new QGroupBox("Component", this);
  group->setObjectName("ComponentGroup");
  group->setGeometry(8, 28, 270, 105);
  MakeDialogLabel(group, "", "Specify a number and value for this component.", {12, 18, 250, 17});
  MakeDialogLabel(group, "", "&Number:", {12, 44, 60, 17});
  NumberEdit = MakeDialogEdit(group, "NumberEdit", 3, {80, 42, 41, 21});
  NumberSpin = new TNumberSpinButton(*NumberEdit, 1, MaxComponentNumber, group);
  NumberSpin->setObjectName("NumberSpin");
  NumberSpin->setGeometry(121, 42, 16, 21);
  MakeDialogLabel(group, "", "(from 1 to 999)", {144, 44, 110, 17});
  MakeDialogLabel(group, "", "&Value:", {12, 72, 60, 17});
  ValueEdit = MakeDialogEdit(group, "ValueEdit", int(SymbolValueLength), {80, 70, 174, 21});
  OKBtn = MakeDialogButton(this, "OKBtn", bkOK, "OK", {292, 8, 77, 23});
  OKBtn->SetModalResult(0); // OK closes the form itself once the fields pass
  CancelBtn = MakeDialogButton(this, "CancelBtn", bkCancel, "Cancel", {292, 35, 77, 23});
  HelpBtn = MakeDialogButton(this, "HelpBtn", bkHelp, "&Help", {292, 70, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);
  PickBtn = MakeDialogButton(this, "PickBtn", bkCustom, "&Pick...", {8, 142, 77, 23});
  MakeDialogLabel(this, "",
                  "To specify which component supplier and stock item is selected, click on the "
                  "Pick... button.",
                  {92, 140, 277, 30});
  MoreBtn = MakeDialogButton(this, "MoreBtn", bkCustom, "&More...", {8, 182, 77, 23});
  MakeDialogLabel(
      this, "",
      "To change some of the more advanced symbol properties, click on the More... button.",
      {92, 180, 277, 30});
  Advanced = new TGroupPropertyAdvDlg(this);
  connect(OKBtn, &TAfxBitBtn::OnClick, this, [this] { ApplySymbolProperties(); });
  connect(MoreBtn, &TAfxBitBtn::OnClick, this, [this] {
    Advanced->move(pos() + QPoint(160, 50));
    Advanced->exec();
  });
  // The supplier database is not open to this dialog: the symbol keeps its chosen item.
  connect(PickBtn, &TAfxBitBtn::OnClick, this,
          [] { ShowMessageBox(NoDatabaseMessage, mkError, mbCancel); });
  LoadSymbolProperties();
  ApplyCtl3D(this);
  ApplyDialogLook(this);
}

void TGroupPropertyDlg::LoadSymbolProperties()
{
  const TAfxSymbolObj& s = Symbol;
  TGroupPropertyAdvDlg& a = *Advanced;
  NumberEdit->setText(s.Number ? QString::number(s.Number) : QString());
  ValueEdit->setText(FromModel(s.Value));
  a.NameEdit->setText(FromModel(s.Name));
  a.SymbolIdEdit->setText(FromModel(s.SymbolId));
  a.PrefixEdit->setText(FromModel(s.Prefix));
  a.MakePcbEdit->setText(FromModel(s.MakePcbSymbol));
  a.RotationCombo->setCurrentIndex(std::min<int>(s.PcbRotation, MaxPcbRotation));
  a.optGate->setChecked(s.Gate > 0);
  a.GateEdit->setText(s.Gate > 0 ? QString::number(s.Gate) : QString());
  zadevIvozizBit_ = s.BomMode & BomZadevIvozizBit;
  const uint8_t kind = s.BomMode & 3;
  (kind == BomDatabase ? a.optDBase
   : kind == BomCustom ? a.optCustom
                       : a.optNone)
      ->setChecked(true);
  a.CostEdit->setText(CostText(s.UnitCost));
  a.SupplierEdit->setText(FromModel(s.Supplier));
  a.StockCodeEdit->setText(FromModel(s.StockCode));
  a.NotesEdit->setText(FromModel(s.Notes));
  a.UpdateAdvancedEnables();
}

void TGroupPropertyDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  QLineEdit* first = focus_ == TSymbolEditFocus::Value ? ValueEdit : NumberEdit;
  first->setFocus();
  first->selectAll();
}

void TGroupPropertyDlg::ApplySymbolProperties()
{
  const TGroupPropertyAdvDlg& a = *Advanced;
  int16_t number = 0;
  const QString numberText = NumberEdit->text().trimmed();
  if (!numberText.isEmpty()) {
    if (!ValidateWholeNumber(numberText.toStdString(), "component number")) return;
    const int n = numberText.toInt();
    if (n < 1 || n > MaxComponentNumber) {
      ShowInvalidNumber("component number");
      return;
    }
    number = int16_t(n);
  }
  const int16_t gate = a.optGate->isChecked() ? int16_t(a.GateEdit->text().toInt()) : 0;
  if (gate < 0 || gate > MaxGate) {
    ShowInvalidNumber("gate number");
    return;
  }
  const std::string prefix = ToModel(a.PrefixEdit->text(), PrefixLength);
  const std::string symbolId = ToModel(a.SymbolIdEdit->text(), SymbolIdLength);
  if (NumberingSwitches().AutoNumberComponents &&
      !ValidateComponentNumber(Symbol, number, gate, prefix, symbolId))
    return;

  TAfxDocument* doc = Symbol.GetTopParent()->GetDocument();
  if (!direct_ && !PcbDefaults().MakingSymbol && doc) StoreUndo(doc, SymbolPropertiesCaption);
  uint8_t mode = BomNone;
  if (a.optDBase->isChecked()) mode = BomDatabase;
  if (a.optCustom->isChecked()) mode = BomCustom;
  TAfxSymbolObj& s = Symbol;
  s.Name = ToModel(a.NameEdit->text(), SymbolNameLength);
  s.Supplier = ToModel(a.SupplierEdit->text(), SupplierLength);
  s.StockCode = ToModel(a.StockCodeEdit->text(), StockCodeLength);
  s.Notes = ToModel(a.NotesEdit->text(), SymbolNotesLength);
  s.SymbolId = symbolId;
  s.MakePcbSymbol = ToModel(a.MakePcbEdit->text(), MakePcbSymbolLength);
  s.Gate = gate;
  s.Prefix = prefix;
  s.BomMode = uint8_t(mode | zadevIvozizBit_);
  s.UnitCost = CostFromText(a.CostEdit->text());
  s.Number = number;
  s.Value = ToModel(ValueEdit->text(), SymbolValueLength);
  s.PcbRotation = uint8_t(std::clamp(a.RotationCombo->currentIndex(), 0, int(MaxPcbRotation)));
  UpdateSymbolIdentifier(s);
  PropagateNumberToParts(s);
  s.PropagateGroupFlags();
  if (doc) {
    doc->SetModified();
    ApplicationHook().ObjectsInserted(doc);
  }
  s.Invalidate();
  done(QDialog::Accepted);
}

void InstallSymbolPropertiesDialog()
{
  SetSymbolPropertiesHandler(RunSymbolProperties);
}

} // namespace tsx
