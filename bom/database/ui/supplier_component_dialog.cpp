/*
 * Shows one component in a fixed-size dialog and writes the fields back only when OK finds both a
 * supplier and a stock code. Until then the component keeps its old values, which FieldsEdited
 * compares with the fields to tell whether closing would lose anything. The cost is a whole number
 * of hundredths in the component and a decimal in the spin box, so it is converted on the way in
 * and on the way out.
 */
#include "bom/database/ui/supplier_component_dialog.h"

#include "bom/database/bom_database.h"
#include "bom/database/ui/supplier_dialog_controls.h"
#include "framework/app/ctl3d.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/help_context.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace tsx {

namespace {

constexpr int CostDecimals = 2;

// Rounds because the product can fall just short of the whole number: 0.29 * 100.0 is slightly
// under 29, and a plain cast would give 28.
int32_t FieldCost(const QDoubleSpinBox* box)
{
  return int32_t(std::lround(box->value() * 100.0));
}

} // namespace

TDlgBoMItem::TDlgBoMItem(TBoMDatabaseComponent& component, QWidget* parent)
    : QDialog(parent), component_(component)
{
  setObjectName("DlgBoMItem");
  setFixedSize(377, 152);
  SetHelpContext(this, SupplierEntryHelpContext);

  IntroLabel = MakeSupplierLabel(
      this, "IntroLabel",
      "Choose the supplier information required for this real life component.", {8, 8, 276, 28});
  QLabel* supplier = MakeSupplierLabel(this, "SupplierLabel", "&Supplier:", {8, 45, 84, 16});
  SupplierEdit = MakeSupplierEdit(this, "SupplierEdit", int(BoMSupplierLength), {96, 42, 188, 21},
                                  supplier);
  QLabel* stock = MakeSupplierLabel(this, "StockCodeLabel", "Stock &Code:", {8, 72, 84, 16});
  StockCodeEdit = MakeSupplierEdit(this, "StockCodeEdit", int(BoMStockCodeLength),
                                   {96, 69, 188, 21}, stock);
  QLabel* cost = MakeSupplierLabel(this, "CostLabel", "&Unit Cost:", {8, 99, 84, 16});
  // The spin buttons step by one hundredth within the cost range.
  EditPrice = new QDoubleSpinBox(this);
  EditPrice->setObjectName("EditPrice");
  EditPrice->setGeometry(96, 96, 100, 21);
  EditPrice->setDecimals(CostDecimals);
  // Has to be set before the value is filled in, because setValue clamps to the range. With Qt's
  // default maximum of 99.99, a stored cost of 12500 would show as 99.99 instead of 125.00.
  EditPrice->setRange(MinimumCost / 100.0, MaximumCost / 100.0);
  EditPrice->setSingleStep(0.01);
  // The other labels are handed to MakeSupplierEdit with their fields; the spin box is made
  // directly, so its label is tied to it here for the shortcut key to work.
  cost->setBuddy(EditPrice);
  QLabel* notes = MakeSupplierLabel(this, "NotesLabel", "&Notes:", {8, 126, 84, 16});
  NotesEdit =
      MakeSupplierEdit(this, "NotesEdit", int(BoMNotesLength), {96, 123, 188, 21}, notes);

  OKBtn = MakeSupplierButton(this, "OKBtn", bkOK, "OK", {292, 8, 77, 23});
  OKBtn->SetModalResult(0); // OK closes only once the fields pass
  CancelBtn = MakeSupplierButton(this, "CancelBtn", bkCancel, "Cancel", {292, 35, 77, 23});
  HelpBtn = MakeSupplierButton(this, "HelpBtn", bkHelp, "&Help", {292, 62, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);
  connect(OKBtn, &TAfxBitBtn::OnClick, this, [this] { OKBtnClick(); });

  SetFieldText(SupplierEdit, component_.Supplier);
  SetFieldText(StockCodeEdit, component_.StockCode);
  EditPrice->setValue(component_.UnitCost / 100.0);
  SetFieldText(NotesEdit, component_.Notes);
}

// Costs are compared as whole hundredths, so the inexact decimal in the spin box does not count as
// an edit.
bool TDlgBoMItem::FieldsEdited() const
{
  return FieldText(SupplierEdit) != component_.Supplier ||
         FieldText(StockCodeEdit) != component_.StockCode ||
         FieldCost(EditPrice) != component_.UnitCost || FieldText(NotesEdit) != component_.Notes;
}

void TDlgBoMItem::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  ApplyCtl3D(this);
  if (parentWidget()) CentreOverControl(this, parentWidget()->window());
  OKBtn->setDefault(true);
  SupplierEdit->setFocus();
  EndWaitCursor();
  ApplyDialogLook(this);
}

void TDlgBoMItem::closeEvent(QCloseEvent* event)
{
  // Any answer but Yes keeps the dialog open with its fields as they are. Unedited fields close
  // without a question.
  if (FieldsEdited() &&
      ShowMessageBox("Closing this window will lose any changes made to this component. Do you "
                     "wish to continue?",
                     mkQuestion, mbYes | mbNo) != mrYes) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Both checks come before the first assignment, so a refused OK leaves the component wholly
// unchanged and the dialog open. Empty notes are accepted.
void TDlgBoMItem::OKBtnClick()
{
  if (FieldText(SupplierEdit).empty()) {
    ShowMessageBox("No supplier was specified for this component", mkError, mbCancel);
    return;
  }
  if (FieldText(StockCodeEdit).empty()) {
    ShowMessageBox("No stock code was specified for this component", mkError, mbCancel);
    return;
  }
  component_.Supplier = FieldText(SupplierEdit);
  component_.StockCode = FieldText(StockCodeEdit);
  component_.UnitCost = FieldCost(EditPrice);
  component_.Notes = FieldText(NotesEdit);
  done(mrOk);
}

} // namespace tsx
