/*
 * Edits one supplier entry through a reference to the caller's object. Component changes go into
 * entry_ at once, whereas the name, symbol ID and default wait in the controls until OKBtnClick
 * has checked them. A caller must therefore drop its object unless the dialog ends with mrOk. Each
 * component change runs in a fixed order: KeepDefaultChoice, the change itself, changed_, then
 * FillLists, which rebuilds the list and the default box from entry_.
 */
#include "bom/database/ui/supplier_entry_dialog.h"

#include "bom/database/bom_database.h"
#include "bom/database/ui/supplier_component_dialog.h"
#include "bom/database/ui/supplier_dialog_controls.h"
#include "bom/list/bill_list.h"
#include "framework/app/ctl3d.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/help_context.h"
#include "pcb/circuit/ui/select_symbol_id_dialog.h"
#include "platform/text_codec.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <memory>

namespace tsx {

namespace {

// Fills the default box when there are no components. The code recognises that state by the box
// being disabled, never by comparing this text.
constexpr const char* NoneAvailable = "(None Available)";

// The component dialog on a working copy; answers whether OK wrote it.
bool RunComponentDialog(QWidget* parent, const char* caption, TBoMDatabaseComponent& component)
{
  TDlgBoMItem dialog(component, parent);
  dialog.setWindowTitle(caption);
  return dialog.exec() == mrOk;
}

} // namespace

// entry and db are held by reference and must outlive the dialog. previousId_ is a copy of the ID
// at opening: when an existing entry is edited, the database still holds the original under that
// ID, and the uniqueness check needs to know which ID is the entry's own.
TDlgBoMComponent::TDlgBoMComponent(TBoMDatabaseItem& entry, const TBoMDatabase& db,
                                   QWidget* parent)
    : QDialog(parent), entry_(entry), db_(db), previousId_(entry.SymbolId)
{
  setObjectName("DlgBoMComponent");
  setFixedSize(417, 330);
  SetHelpContext(this, SupplierEntryHelpContext);

  IntroLabel = MakeSupplierLabel(
      this, "IntroLabel",
      "Choose which real life components you wish to be made available for this PCB symbol.",
      {8, 8, 316, 28});
  QLabel* name = MakeSupplierLabel(this, "NameLabel", "&Name:", {8, 45, 84, 16});
  EditName = MakeSupplierEdit(this, "EditName", int(BoMItemNameLength), {96, 42, 228, 21}, name);
  QLabel* id = MakeSupplierLabel(this, "SymbolIdLabel", "Symbol &ID:", {8, 72, 84, 16});
  SEdit = MakeSupplierEdit(this, "SEdit", int(BoMSymbolIdLength), {96, 69, 200, 21}, id);
  SBtn = MakeSupplierButton(this, "SBtn", bkCustom, "...", {300, 69, 24, 21});
  SBtn->setToolTip("Select Symbol ID");
  DefaultLabel = MakeSupplierLabel(this, "DefaultLabel", "&Default:", {8, 99, 84, 16});
  cboDefault = new TAfxComboBox(this);
  cboDefault->setObjectName("cboDefault");
  cboDefault->setGeometry(96, 96, 228, 21);
  DefaultLabel->setBuddy(cboDefault);
  QLabel* list =
      MakeSupplierLabel(this, "CompListLabel", "Available &Components:", {8, 126, 200, 16});
  CompList = MakeSupplierList(this, "CompList",
                              {{"Supplier", 120}, {"Stock Code", 105}, {"Unit Cost", 51}},
                              {8, 142, 316, 180}, list);

  OKBtn = MakeSupplierButton(this, "OKBtn", bkOK, "OK", {332, 8, 77, 23});
  OKBtn->SetModalResult(0); // OK closes only once the fields pass
  CancelBtn = MakeSupplierButton(this, "CancelBtn", bkCancel, "Cancel", {332, 35, 77, 23});
  CancelBtn->SetModalResult(0); // Cancel asks first when something changed
  HelpBtn = MakeSupplierButton(this, "HelpBtn", bkHelp, "&Help", {332, 62, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);
  BtnAdd = MakeSupplierButton(this, "BtnAdd", bkCustom, "&Add...", {332, 142, 77, 23});
  BtnEdit = MakeSupplierButton(this, "BtnEdit", bkCustom, "&Edit...", {332, 169, 77, 23});
  BtnRemove = MakeSupplierButton(this, "BtnRemove", bkCustom, "&Remove", {332, 196, 77, 23});
  connect(OKBtn, &TAfxBitBtn::OnClick, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &TAfxBitBtn::OnClick, this, [this] { CancelBtnClick(); });
  connect(SBtn, &TAfxBitBtn::OnClick, this, [this] { SymbolIdClick(); });
  connect(BtnAdd, &TAfxBitBtn::OnClick, this, [this] { AddClick(); });
  connect(BtnEdit, &TAfxBitBtn::OnClick, this, [this] { EditClick(); });
  connect(BtnRemove, &TAfxBitBtn::OnClick, this, [this] { RemoveClick(); });
  connect(CompList, &QTreeWidget::itemDoubleClicked, this, [this] { EditClick(); });

  // The two text fields are loaded here and not in FillLists, so text the user has typed survives
  // adding, editing or removing a component.
  SetFieldText(EditName, entry_.Name);
  SetFieldText(SEdit, entry_.SymbolId);
  FillLists();
}

void TDlgBoMComponent::SymbolIdClick()
{
  std::string chosen;
  // A point near the right end of the ID field, in screen coordinates: for the field's width of
  // 200 it is (192, 8) within the field.
  const QPoint centre = SEdit->mapToGlobal(QPoint(SEdit->width() - 8, 8));
  if (SelectSymbolID(centre, FieldText(SEdit), BoMSymbolIdLength, chosen))
    SetFieldText(SEdit, chosen);
}

bool TDlgBoMComponent::Changed() const
{
  // changed_ is needed besides the comparisons because component edits go straight into entry_,
  // where no field would show a difference. The default box counts only while enabled, since its
  // placeholder is no choice. A stored default of 1 with item 2 chosen counts as a change.
  return changed_ || FieldText(EditName) != entry_.Name || FieldText(SEdit) != entry_.SymbolId ||
         (cboDefault->isEnabled() && cboDefault->currentIndex() != entry_.DefaultComponent);
}

void TDlgBoMComponent::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  ApplyCtl3D(this);
  if (parentWidget()) CentreOverControl(this, parentWidget()->window());
  OKBtn->setDefault(true);
  EditName->setFocus();
  EndWaitCursor();
  ApplyDialogLook(this);
}

void TDlgBoMComponent::closeEvent(QCloseEvent* event)
{
  // Ignoring the event keeps the dialog open when the user answers No.
  if (!MayDiscard()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

bool TDlgBoMComponent::MayDiscard() const
{
  // Evaluation stops at the first true operand, so the question appears only when something has
  // changed.
  return !Changed() ||
         ShowMessageBox("Cancelling this window will lose any changes made to this component. Do "
                        "you wish to continue?",
                        mkQuestion, mbYes | mbNo) == mrYes;
}

// Rows and box items are added in the order of entry_.Components, so position n in either one
// means Components[n]. EditClick, RemoveClick and KeepDefaultChoice rely on this; sorting the list
// would break them.
void TDlgBoMComponent::FillLists()
{
  // clear() loses the current row, so its number is kept and restored if it still exists. After
  // removing row 2 of three, only rows 0 and 1 are left and none is restored.
  const int selected = CompList->currentIndex().row();
  CompList->clear();
  for (const auto& c : entry_.Components) {
    auto* row = new QTreeWidgetItem(CompList);
    row->setText(0, StringToQString(c->Supplier));
    row->setText(1, StringToQString(c->StockCode));
    row->setText(2, StringToQString(MoneyText(c->UnitCost)));
  }
  if (selected >= 0 && selected < CompList->topLevelItemCount())
    CompList->setCurrentItem(CompList->topLevelItem(selected));

  cboDefault->clear();
  for (const auto& c : entry_.Components)
    cboDefault->addItem(StringToQString(ComponentDisplayText(*c)));
  const bool any = !entry_.Components.empty();
  if (!any) cboDefault->addItem(QString::fromLatin1(NoneAvailable));
  cboDefault->setEnabled(any);
  DefaultLabel->setEnabled(any);
  // A default outside the list shows the first item: with three components, 2 stays 2 while 3 or
  // -1 becomes 0. The placeholder is also item 0.
  const int defaultIndex = entry_.DefaultComponent;
  cboDefault->setCurrentIndex(any && defaultIndex >= 0 && defaultIndex < cboDefault->count()
                                  ? defaultIndex
                                  : 0);
}

// Call this before changing Components and before FillLists. The box's index counts in the list as
// last filled, and FillLists selects from entry_, so a choice not stored by then would be lost.
void TDlgBoMComponent::KeepDefaultChoice()
{
  // The lists are refilled from the working copy, which then keeps the user's choice; a removal
  // moves it with its component.
  entry_.DefaultComponent = int16_t(cboDefault->isEnabled() ? cboDefault->currentIndex() : 0);
}

void TDlgBoMComponent::OKBtnClick()
{
  const std::string name = FieldText(EditName), id = FieldText(SEdit);
  // Stays null while the checks pass; the first failing one sets the message, and nothing is
  // written to entry_ before all have passed. rfind with position 0 matches only at the very
  // start, so with the prefix '::' the ID '::R1' is refused but 'R::1' goes on to the uniqueness
  // check.
  const char* refusal = nullptr;
  if (name.empty())
    refusal = "No name was specified for this PCB symbol";
  else if (id.empty())
    refusal = "No symbol ID was specified for this PCB symbol";
  else if (id.rfind(SymbolIdLinkPrefix, 0) == 0)
    refusal = "Invalid symbol ID. A symbol ID with the special prefix '::' is reserved for "
              "linking circuit symbols to the component database entries of their PCB layout "
              "counterparts.";
  else if (!IsSymbolIDAvailable(db_, id, previousId_))
    refusal = "Invalid symbol ID. Each symbol ID in the database must be unique and a symbol "
              "already exists with that ID.";
  if (refusal) {
    ShowMessageBox(refusal, mkError, mbCancel);
    return;
  }
  entry_.Name = name;
  entry_.SymbolId = id;
  // Both a disabled box and an index of -1, which means no current item, are stored as 0.
  entry_.DefaultComponent =
      int16_t(cboDefault->isEnabled() && cboDefault->currentIndex() > 0 ? cboDefault->currentIndex()
                                                                         : 0);
  done(mrOk);
}

void TDlgBoMComponent::CancelBtnClick()
{
  if (MayDiscard()) done(mrCancel);
}

void TDlgBoMComponent::AddClick()
{
  // An entry with 49 components takes one more, one with 50 is refused before the dialog opens.
  if (entry_.Components.size() >= MaxEntryComponents) {
    ShowMessageBox("No more components can be created for this PCB symbol", mkError, mbCancel);
    return;
  }
  auto component = std::make_unique<TBoMDatabaseComponent>();
  if (!RunComponentDialog(this, "Add Component", *component)) return;
  // Reached only after OK, so a cancelled component dialog leaves entry_ and its default as they
  // were.
  KeepDefaultChoice();
  AddDatabaseComponent(entry_, std::move(component));
  changed_ = true;
  FillLists();
  // Selects the last row as the new one, which relies on AddDatabaseComponent appending to the
  // list.
  CompList->setCurrentItem(CompList->topLevelItem(CompList->topLevelItemCount() - 1));
}

void TDlgBoMComponent::EditClick()
{
  // Without a current item the row is -1, which the range check below turns into the message.
  // Double-clicking a row arrives here too.
  const int row = CompList->currentItem() ? CompList->currentIndex().row() : -1;
  if (row < 0 || row >= int(entry_.Components.size())) {
    ShowMessageBox(
        "No component selected. You need to choose one of the components to be edited.", mkError,
        mbCancel);
    return;
  }
  // The component dialog works on a copy, so Cancel changes nothing. On OK the values go back into
  // the same object, and its position, which the default refers to, does not change.
  TBoMDatabaseComponent copy;
  CopyDatabaseComponent(*entry_.Components[size_t(row)], copy);
  if (!RunComponentDialog(this, "Edit Component", copy)) return;
  KeepDefaultChoice();
  CopyDatabaseComponent(copy, *entry_.Components[size_t(row)]);
  changed_ = true;
  FillLists();
}

void TDlgBoMComponent::RemoveClick()
{
  const int row = CompList->currentItem() ? CompList->currentIndex().row() : -1;
  if (row < 0 || row >= int(entry_.Components.size())) {
    ShowMessageBox(
        "No component selected. You need to choose one of the components to be removed.",
        mkError, mbCancel);
    return;
  }
  const TBoMDatabaseComponent* component = entry_.Components[size_t(row)].get();
  if (ShowMessageBox("Are you sure you wish to remove component '" +
                         ComponentDisplayText(*component) + "'?",
                     mkQuestion, mbYes | mbNo) != mrYes)
    return;
  // The choice in the box must be in entry_ before the removal, because the removal adjusts the
  // stored default and not the box.
  KeepDefaultChoice();
  // component must not be used after this call; the question above has already taken its text.
  RemoveDatabaseComponent(entry_, component);
  changed_ = true;
  FillLists();
}

} // namespace tsx
