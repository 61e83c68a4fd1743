/*
 * Edits one circuit symbol through a main form and an advanced dialog that it owns.
 * LoadSymbolProperties copies the symbol into the fields of both; from then on edits live only in
 * those fields and in ComponentKey. ApplySymbolProperties, run by OK, checks the input, stores an
 * undo step where one is wanted and writes everything back, so Cancel leaves the symbol as it was.
 * The form is opened by the installed handler, for a given or the selected symbol, or by
 * EditSymbolPropertiesDirect, which works without undo and reports whether OK went through.
 */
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
#include "framework/controls/number_spin_button.h"
#include "pcb/circuit/ui/select_symbol_id_dialog.h"
#include "pcb/circuit/ui/supplier_component_pick.h"
#include "pcb/copper/board_tool.h"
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

// Serves as the window title and as the name given to the undo step.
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
  // The length is passed on, so a zero byte inside the string does not end the text early.
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
// Latin-1 gives one byte for each QChar, so cutting at capacity cannot split a character.
std::string ToModel(const QString& s, size_t capacity)
{
  std::string bytes = s.toLatin1().toStdString();
  if (bytes.size() > capacity) bytes.resize(capacity);
  return bytes;
}

// Takes the first symbol in selection order and skips other kinds of object; null without an
// active view or a selected symbol.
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
  // Must be worked out before symbol is replaced by the selected one: only a symbol handed in by
  // the caller, together with a focus, counts as direct, which means no undo step and no bill
  // refresh.
  const bool direct = symbol && focus != TSymbolEditFocus::None;
  if (!symbol) symbol = FirstSelectedSymbol();
  // Without a symbol there is nothing for OK to write.
  if (!symbol) return;
  // The form is a child of the active window and could be destroyed with it while exec runs.
  // QPointer then turns null and the delete below does nothing.
  QPointer<TGroupPropertyDlg> form;
  {
    // The wait cursor covers only the building of the form; the scope ends before exec so that the
    // user does not work under it.
    TWaitCursorScope wait;
    form = new TGroupPropertyDlg(*symbol, focus, direct, QApplication::activeWindow());
  }
  form->exec();
  delete form.data();
}

} // namespace

// Writes hundredths as a decimal with two digits. The sign is set apart because whole and cents
// come from the absolute value: -5 has whole 0 and would lose its minus, but gives "-0.05"; 1234
// gives "12.34".
QString CostText(int32_t cost)
{
  const int64_t c = cost;
  const int64_t whole = std::llabs(c) / 100, cents = std::llabs(c) % 100;
  return QString("%1%2.%3").arg(c < 0 ? "-" : "").arg(whole).arg(cents, 2, 10, QChar('0'));
}

// Reads a decimal cost into hundredths: "12.5" gives 1250. Empty, unreadable, infinite or NaN text
// gives 0, with no message to the user.
int32_t CostFromText(const QString& text)
{
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return 0;
  // Rounding comes before the cast, which would otherwise cut a product such as 1234.9999 down to
  // 1234. The clamp has to happen while the value is still a double, since casting one outside the
  // int32_t range is undefined.
  const double hundredths = std::round(value * 100.0);
  return int32_t(std::clamp(hundredths, double(-MaxCost), double(MaxCost)));
}

// --- Advanced ---

TGroupPropertyAdvDlg::TGroupPropertyAdvDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("GroupPropertyAdvDlg");
  setWindowTitle("Symbol Properties - Advanced");
  setFixedSize(393, 323);
  SetHelpContext(this, SymbolPropertiesHelpContext);
  MakeDialogLabel(this, "", "Specify the details for this symbol or component.", {8, 8, 377, 17});
  optProperties = MakeDialogRadio(this, "optProperties", "&Properties", {8, 30, 100, 17});
  optBoM = MakeDialogRadio(this, "optBoM", "&Bill of Materials", {116, 30, 140, 17});
  Notebook = new QStackedWidget(this);
  Notebook->setObjectName("Notebook");
  // The pages are found by the order in which they are added: props is index 0 and bom is index 1,
  // the numbers ShowPage takes.
  Notebook->setGeometry(8, 52, 377, 232);

  // A caption's underlined letter moves the focus to the field it names.
  const auto caption = [](QWidget* page, const char* text, QRect place, QWidget* field) {
    MakeDialogLabel(page, "", text, place)->setBuddy(field);
  };
  auto* props = new QWidget(Notebook);
  MakeDialogLabel(props, "", "Symbol Identification", {0, 0, 377, 17});
  MakeDialogLabel(props, "", "Specify how the symbol is referenced by Tessarix.", {0, 18, 377, 17});
  NameEdit = MakeDialogEdit(props, "NameEdit", int(SymbolNameLength), {128, 40, 240, 21});
  caption(props, "&Name:", {0, 42, 124, 17}, NameEdit);
  SymbolIdEdit = MakeDialogEdit(props, "SymbolIdEdit", int(SymbolIdLength), {128, 64, 212, 21});
  SymbolIdBtn = MakeDialogButton(props, "SymbolIdBtn", bkCustom, "...", {344, 64, 24, 21});
  caption(props, "Unique &Symbol ID:", {0, 66, 124, 17}, SymbolIdEdit);
  PrefixEdit = MakeDialogEdit(props, "PrefixEdit", int(PrefixLength), {128, 88, 60, 21});
  caption(props, "C&omponent Prefix:", {0, 90, 124, 17}, PrefixEdit);
  MakeDialogLabel(props, "", "(eg. R, IC and Q)", {196, 90, 170, 17});
  MakeDialogLabel(props, "", "Circuit Schematic", {0, 116, 377, 17});
  MakeDialogLabel(props, "", "Control how a circuit diagram symbol is used and converted.",
                  {0, 134, 377, 17});
  MakePcbEdit =
      MakeDialogEdit(props, "MakePcbEdit", int(MakePcbSymbolLength), {128, 156, 212, 21});
  MakePcbBtn = MakeDialogButton(props, "MakePcbBtn", bkCustom, "...", {344, 156, 24, 21});
  caption(props, "&Make PCB Symbol:", {0, 158, 124, 17}, MakePcbEdit);
  RotationCombo = new QComboBox(props);
  RotationCombo->setObjectName("RotationCombo");
  // The row index is what the symbol stores as PcbRotation, in quarter turns: row 2 is 180
  // degrees. Reordering the rows would change the meaning of stored symbols.
  RotationCombo->addItems({QString::fromLatin1("0\xB0"), QString::fromLatin1("90\xB0"),
                           QString::fromLatin1("180\xB0"), QString::fromLatin1("270\xB0")});
  RotationCombo->setGeometry(128, 180, 70, 21);
  caption(props, "Ro&tate By:", {0, 182, 124, 17}, RotationCombo);
  MakeDialogLabel(props, "", "(relative to schematic)", {206, 182, 160, 17});
  optGate = new QCheckBox("Multiple &Gate:", props);
  optGate->setObjectName("optGate");
  optGate->setGeometry(0, 206, 124, 17);
  GateEdit = MakeDialogEdit(props, "GateEdit", 1, {128, 204, 33, 21});
  GateSpin = new TNumberSpinButton(*GateEdit, 1, MaxGate, props);
  GateSpin->setObjectName("GateSpin");
  GateSpin->setGeometry(161, 204, 16, 21);
  GateRangeLabel = MakeDialogLabel(props, "", "(from 1 to 8)", {184, 206, 120, 17});
  Notebook->addWidget(props);

  auto* bom = new QWidget(Notebook);
  MakeDialogLabel(bom, "", "Specify how the symbol links to the Bill of Materials spreadsheet.",
                  {0, 0, 377, 30});
  optNone = MakeDialogRadio(bom, "optNone", "&None", {0, 34, 140, 17});
  MakeDialogLabel(bom, "", "The symbol does not appear on the spreadsheet.", {150, 34, 227, 30});
  optDBase = MakeDialogRadio(bom, "optDBase", "Use &Database", {0, 68, 140, 17});
  MakeDialogLabel(bom, "", "Links to the component supplier database using the symbol ID.",
                  {150, 68, 227, 30});
  optCustom = MakeDialogRadio(bom, "optCustom", "C&ustom:", {0, 102, 140, 17});
  MakeDialogLabel(bom, "", "Use the specific information supplied for this symbol.",
                  {150, 102, 227, 30});
  CostEdit = MakeDialogEdit(bom, "CostEdit", 12, {128, 134, 90, 21});
  // One click changes the cost by a hundredth: "12.34" goes up to "12.35", and an empty field goes
  // up to "0.01". The sum is clamped to the same limits that CostFromText applies to typed text.
  CostSpin = new TNumberSpinButton(
      *CostEdit,
      [](const QString& text, int delta) {
        return CostText(int32_t(std::clamp<int64_t>(int64_t(CostFromText(text)) + delta,
                                                    -MaxCost, MaxCost)));
      },
      bom);
  CostSpin->setObjectName("CostSpin");
  CostSpin->setGeometry(218, 134, 16, 21);
  caption(bom, "Un&it Cost:", {16, 136, 108, 17}, CostEdit);
  SupplierEdit = MakeDialogEdit(bom, "SupplierEdit", int(SupplierLength), {128, 158, 200, 21});
  caption(bom, "&Supplier:", {16, 160, 108, 17}, SupplierEdit);
  StockCodeEdit = MakeDialogEdit(bom, "StockCodeEdit", int(StockCodeLength), {128, 182, 200, 21});
  caption(bom, "Stoc&k Code:", {16, 184, 108, 17}, StockCodeEdit);
  NotesEdit = MakeDialogEdit(bom, "NotesEdit", int(SymbolNotesLength), {128, 206, 240, 21});
  caption(bom, "N&otes:", {16, 208, 108, 17}, NotesEdit);
  Notebook->addWidget(bom);

  CloseBtn = MakeDialogButton(this, "CloseBtn", bkCustom, "&Close", {226, 292, 77, 23});
  HelpBtn = MakeDialogButton(this, "HelpBtn", bkHelp, "&Help", {308, 292, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);
  // Goes through done, so Close is refused while the fields fail validation.
  connect(CloseBtn, &TAfxBitBtn::OnClick, this, [this] { done(QDialog::Accepted); });
  for (TAfxBitBtn* b : {SymbolIdBtn, MakePcbBtn}) b->setToolTip("Select Symbol ID");
  connect(SymbolIdBtn, &TAfxBitBtn::OnClick, this, [this] { ChooseSymbolId(*SymbolIdEdit); });
  connect(MakePcbBtn, &TAfxBitBtn::OnClick, this, [this] { ChooseSymbolId(*MakePcbEdit); });
  connect(optProperties, &QRadioButton::clicked, this, [this] { ShowPage(0); });
  connect(optBoM, &QRadioButton::clicked, this, [this] { ShowPage(1); });
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{optNone, optDBase, optCustom})
    connect(b, &QAbstractButton::clicked, this, [this] { UpdateAdvancedEnables(); });
  // Qt runs slots in the order they were connected, so the loop above has already enabled CostEdit
  // when this one runs. Connected the other way round, setFocus would meet a disabled edit and do
  // nothing.
  connect(optCustom, &QRadioButton::clicked, this, [this] {
    CostEdit->setFocus();
    CostEdit->selectAll();
  });
  // The enables are updated first for the same reason: GateEdit can take the focus only once it is
  // enabled.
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

// Also called from validation to bring up the page with the bad field, so the radio button is set
// here too. setChecked does not emit clicked, so this does not call itself again.
void TGroupPropertyAdvDlg::ShowPage(int page)
{
  Notebook->setCurrentIndex(page);
  (page == 0 ? optProperties : optBoM)->setChecked(true);
}

// Opens the list around a point near the right end of the field, next to its "..." button. The
// field's text preselects the matching row, and cancelling leaves that text alone.
void TGroupPropertyAdvDlg::ChooseSymbolId(QLineEdit& field)
{
  std::string chosen;
  const QPoint centre = field.mapToGlobal(QPoint(field.width() - 8, 8));
  if (SelectSymbolID(centre, ToModel(field.text(), SymbolIdLength), SymbolIdLength, chosen))
    field.setText(FromModel(chosen));
}

// Derives the enabled state from the gate check box and the Custom button. It runs on their clicks
// and must also be called after they are set from code, since setChecked does not emit clicked.
void TGroupPropertyAdvDlg::UpdateAdvancedEnables()
{
  const bool gate = optGate->isEnabled() && optGate->isChecked();
  GateEdit->setEnabled(gate);
  GateSpin->setEnabled(gate);
  GateRangeLabel->setEnabled(gate);
  const bool custom = optCustom->isEnabled() && optCustom->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{CostEdit, CostSpin, SupplierEdit,
                                                   StockCodeEdit, NotesEdit})
    w->setEnabled(custom);
}

// Answers true when the dialog may close. On the first failure it shows the page with the field,
// puts the focus there and answers false.
bool TGroupPropertyAdvDlg::ValidateAdvancedProperties()
{
  // Use Database finds the components by symbol ID, so it needs one; an ID of blanks only counts
  // as empty.
  if (optDBase->isChecked() && SymbolIdEdit->text().trimmed().isEmpty()) {
    ShowMessageBox(NoSymbolIdMessage, mkError, mbCancel);
    ShowPage(0);
    SymbolIdEdit->setFocus();
    return false;
  }
  if (optGate->isChecked()) {
    const bool whole = ValidateWholeNumber(GateEdit->text().toStdString(), "gate number");
    const int gate = GateEdit->text().toInt();
    // The range message is kept for text that passed the whole number check, so one bad entry does
    // not bring both messages: "9" passes that check and fails here when MaxGate is 8.
    if (whole && (gate < 1 || gate > MaxGate)) ShowInvalidNumber("gate number");
    if (!whole || gate < 1 || gate > MaxGate) {
      ShowPage(0);
      GateEdit->setFocus();
      return false;
    }
  }
  return true;
}

// Escape and Close both end here, as QDialog's reject and accept call done. Returning without the
// base call keeps the dialog open, whatever result was asked for.
void TGroupPropertyAdvDlg::done(int result)
{
  if (!ValidateAdvancedProperties()) return;
  QDialog::done(result);
}

// The window's close button is checked before the base class acts; ignoring the event keeps the
// window open. When the check passes, the base class goes on to reject, and so through done.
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
  setFixedSize(417, 225);
  SetHelpContext(this, SymbolPropertiesHelpContext);
  MakeDialogLabel(this, "", "Choose the details for this symbol.", {8, 8, 310, 17});
  auto* group = new QGroupBox("Component", this);
  group->setObjectName("ComponentGroup");
  group->setGeometry(8, 28, 310, 105);
  MakeDialogLabel(group, "", "Specify a number and value for this component.", {12, 18, 290, 17});
  NumberEdit = MakeDialogEdit(group, "NumberEdit", 3, {80, 42, 41, 21});
  MakeDialogLabel(group, "", "&Number:", {12, 44, 66, 17})->setBuddy(NumberEdit);
  NumberSpin = new TNumberSpinButton(*NumberEdit, 1, MaxComponentNumber, group);
  NumberSpin->setObjectName("NumberSpin");
  NumberSpin->setGeometry(121, 42, 16, 21);
  MakeDialogLabel(group, "", "(from 1 to 999)", {144, 44, 150, 17});
  ValueEdit = MakeDialogEdit(group, "ValueEdit", int(SymbolValueLength), {80, 70, 214, 21});
  MakeDialogLabel(group, "", "&Value:", {12, 72, 66, 17})->setBuddy(ValueEdit);
  OKBtn = MakeDialogButton(this, "OKBtn", bkOK, "OK", {332, 8, 77, 23});
  OKBtn->SetModalResult(0); // OK closes the form itself once the fields pass
  CancelBtn = MakeDialogButton(this, "CancelBtn", bkCancel, "Cancel", {332, 35, 77, 23});
  HelpBtn = MakeDialogButton(this, "HelpBtn", bkHelp, "&Help", {332, 70, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);
  PickBtn = MakeDialogButton(this, "PickBtn", bkCustom, "&Pick...", {8, 142, 77, 23});
  MakeDialogLabel(this, "",
                  "To specify which component supplier and stock item is selected, click on the "
                  "Pick... button.",
                  {92, 140, 317, 30});
  MoreBtn = MakeDialogButton(this, "MoreBtn", bkCustom, "&More...", {8, 182, 77, 23});
  MakeDialogLabel(
      this, "",
      "To change some of the more advanced symbol properties, click on the More... button.",
      {92, 180, 317, 30});
  // Created once with the main form and reused at each More..., so its edits survive closing and
  // reopening. They reach the symbol only when OK of the main form is pressed.
  Advanced = new TGroupPropertyAdvDlg(this);
  connect(OKBtn, &TAfxBitBtn::OnClick, this, [this] { ApplySymbolProperties(); });
  connect(MoreBtn, &TAfxBitBtn::OnClick, this, [this] {
    Advanced->move(pos() + QPoint(160, 50));
    Advanced->exec();
  });
  connect(PickBtn, &TAfxBitBtn::OnClick, this, [this] { PickComponent(); });
  // Has to follow the creation of Advanced and of the fields, as it fills them all.
  LoadSymbolProperties();
  ApplyCtl3D(this);
  ApplyDialogLook(this);
}

void TGroupPropertyDlg::LoadSymbolProperties()
{
  const TAfxSymbolObj& s = Symbol;
  TGroupPropertyAdvDlg& a = *Advanced;
  // Number 0 means not numbered and shows as an empty field; ApplySymbolProperties turns an empty
  // field back into 0.
  NumberEdit->setText(s.Number ? QString::number(s.Number) : QString());
  ValueEdit->setText(FromModel(s.Value));
  a.NameEdit->setText(FromModel(s.Name));
  a.SymbolIdEdit->setText(FromModel(s.SymbolId));
  a.PrefixEdit->setText(FromModel(s.Prefix));
  a.MakePcbEdit->setText(FromModel(s.MakePcbSymbol));
  // A stored rotation above the highest row is shown as the last row instead of leaving the box
  // without a selection.
  a.RotationCombo->setCurrentIndex(std::min<int>(s.PcbRotation, MaxPcbRotation));
  // Gate 0 stands for a symbol without multiple gates: the box is clear and the edit empty.
  a.optGate->setChecked(s.Gate > 0);
  a.GateEdit->setText(s.Gate > 0 ? QString::number(s.Gate) : QString());
  // This bit shares BomMode with the choice of bill entry but has no control in the dialog. It is
  // kept aside here and put back on OK, or editing the symbol would clear it.
  zadevIvozizBit_ = s.BomMode & BomZadevIvozizBit;
  // The low two bits hold the choice; a value that is neither database nor custom is shown as
  // None.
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
  // Works on a copy, so what Pick... changes is dropped when the form is cancelled.
  ComponentKey = s.DatabaseItem;
}

// Lets the picker change ComponentKey in place. When it answers false, the old key is cleared as
// well as the message shown, so a following OK stores an empty DatabaseItem.
void TGroupPropertyDlg::PickComponent()
{
  // The ID as edited on the advanced page, which may not be stored yet.
  const std::string symbolId = ToModel(Advanced->SymbolIdEdit->text(), SymbolIdLength);
  if (PickSupplierComponent(this, symbolId, ComponentKey)) return;
  ComponentKey.clear();
  ShowMessageBox(NoDatabaseMessage, mkError, mbCancel);
}

// Focus is set on showing, with the text selected so that typing replaces it. Any focus other than
// Value starts in the number field.
void TGroupPropertyDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  QLineEdit* first = focus_ == TSymbolEditFocus::Value ? ValueEdit : NumberEdit;
  first->setFocus();
  first->selectAll();
}

// Runs in a fixed order: check the input, store the undo step, write the fields, then update what
// depends on them. Each failed check returns before anything is stored, so the form stays open,
// the symbol is unchanged and no empty undo step is left behind.
void TGroupPropertyDlg::ApplySymbolProperties()
{
  const TGroupPropertyAdvDlg& a = *Advanced;
  int16_t number = 0;
  const QString numberText = NumberEdit->text().trimmed();
  // An empty number is allowed and stored as 0; anything typed must be a whole number from 1 to
  // MaxComponentNumber.
  if (!numberText.isEmpty()) {
    if (!ValidateWholeNumber(numberText.toStdString(), "component number")) return;
    const int n = numberText.toInt();
    if (n < 1 || n > MaxComponentNumber) {
      ShowInvalidNumber("component number");
      return;
    }
    number = int16_t(n);
  }
  // The gate box decides, not the edit: when it is clear the gate is 0 even if the edit still
  // holds a number.
  const int16_t gate = a.optGate->isChecked() ? int16_t(a.GateEdit->text().toInt()) : 0;
  if (gate < 0 || gate > MaxGate) {
    ShowInvalidNumber("gate number");
    return;
  }
  const std::string prefix = ToModel(a.PrefixEdit->text(), PrefixLength);
  const std::string symbolId = ToModel(a.SymbolIdEdit->text(), SymbolIdLength);
  // The edited values are passed beside the symbol because the symbol still holds the old ones.
  // The check is made only while automatic numbering is on.
  if (NumberingSwitches().AutoNumberComponents &&
      !ValidateComponentNumber(Symbol, number, gate, prefix, symbolId))
    return;

  TAfxDocument* doc = Symbol.GetTopParent()->GetDocument();
  // The undo step must be stored before the first assignment below, so that it holds the old
  // state. Direct edits, symbol making and a symbol without a document get none.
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
  // Joins the chosen entry with the bit set aside on loading, so that bit passes through the edit
  // unchanged.
  s.BomMode = uint8_t(mode | zadevIvozizBit_);
  s.UnitCost = CostFromText(a.CostEdit->text());
  s.Number = number;
  s.Value = ToModel(ValueEdit->text(), SymbolValueLength);
  // The clamp turns -1, the index of a box without a selection, into 0 and keeps the value inside
  // the stored range.
  s.PcbRotation = uint8_t(std::clamp(a.RotationCombo->currentIndex(), 0, int(MaxPcbRotation)));
  s.DatabaseItem = ComponentKey.substr(0, DatabaseItemLength);
  // These three calls take the symbol itself, so they come after all its fields have their new
  // values.
  UpdateSymbolIdentifier(s);
  PropagateNumberToParts(s);
  s.PropagateGroupFlags();
  // A symbol may have no document; then there is nothing to mark as modified or announce. In
  // direct mode the document's bill is not refreshed here.
  if (doc) {
    doc->SetModified();
    ApplicationHook().ObjectsInserted(doc);
    if (!direct_) RefreshDocumentBill(*doc);
  }
  s.Invalidate();
  // Set only on this path, so a cancelled form leaves it false for EditSymbolPropertiesDirect to
  // report.
  Changed = true;
  done(QDialog::Accepted);
}

// Opens the form on the given symbol in direct mode with the number field focused, and answers
// true only if OK wrote the symbol.
bool EditSymbolPropertiesDirect(TAfxSymbolObj& symbol)
{
  QPointer<TGroupPropertyDlg> form;
  {
    TWaitCursorScope wait;
    form = new TGroupPropertyDlg(symbol, TSymbolEditFocus::Number, true,
                                 QApplication::activeWindow());
  }
  form->exec();
  // Changed must be read before the form is deleted. If the form was destroyed during exec, the
  // pointer is null and the answer is false.
  const bool changed = form && form->Changed;
  delete form.data();
  return changed;
}

// Run before anything asks for symbol properties: it registers RunSymbolProperties as the handler,
// so the callers do not need to know this dialog.
void InstallSymbolPropertiesDialog()
{
  SetSymbolPropertiesHandler(RunSymbolProperties);
}

} // namespace tsx
