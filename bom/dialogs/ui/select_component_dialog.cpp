/*
 * Lets the user pick which component of a supplier entry a symbol uses, and provides that dialog
 * as the picker for other code. The choice travels as a string key: the constructor turns the
 * incoming key into a selected row, TakeSelection turns the chosen row back into a key, and the
 * installed function hands it to the caller only when the dialog was accepted. An empty key stands
 * for the entry's default component.
 */
#include "bom/dialogs/ui/select_component_dialog.h"

#include "bom/database/bom_database.h"
#include "bom/database/supplier_database_file.h"
#include "framework/app/ctl3d.h"
#include "framework/app/message_box.h"
#include "framework/app/shell_look.h"
#include "framework/controls/help_context.h"
#include "framework/controls/list_header.h"
#include "pcb/circuit/ui/circuit_dialog_controls.h"
#include "pcb/circuit/ui/supplier_component_pick.h"
#include "pcb/circuit/ui/symbol_properties_dialog.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTreeWidget>

namespace tsx {

namespace {

constexpr const char* NoComponentSelectedMessage = "No component selected";

// Maps each byte to one character; passing the size means that a zero byte does not cut the text
// short.
QString FromModel(const std::string& s)
{
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The entry's default component as an index into its list; out of range counts as the first.
int DefaultIndex(const TBoMDatabaseItem& entry)
{
  // With three components a default of 2 stays 2, while 3 or -1 gives 0. An empty list also gives
  // 0, which is then no valid index, so callers must not index with it unchecked.
  const int count = int(entry.Components.size());
  return entry.DefaultComponent >= 0 && entry.DefaultComponent < count ? entry.DefaultComponent
                                                                       : 0;
}

} // namespace

// entry is not owned and must outlive the dialog. It may be null; the list is then empty and
// disabled, and TakeSelection refuses.
TGroupComponentDlg::TGroupComponentDlg(const TBoMDatabaseItem* entry, std::string key,
                                       QWidget* parent)
    : QDialog(parent), Key(std::move(key)), entry_(entry)
{
  setObjectName("GroupComponentDlg");
  setWindowTitle("Select Component");
  setFixedSize(441, 265);
  SetHelpContext(this, SymbolPropertiesHelpContext);
  MakeDialogLabel(this, "", "Choose a component for this PCB symbol.", {8, 8, 425, 17});
  auto* group = new QGroupBox("Purchase", this);
  group->setObjectName("PurchaseGroup");
  group->setGeometry(8, 28, 425, 198);
  MakeDialogLabel(group, "", "Specify the component to appear on the Bill of Materials.",
                  {12, 18, 401, 17});
  ComponentList = new QTreeWidget(group);
  ComponentList->setObjectName("ComponentList");
  ComponentList->setGeometry(12, 40, 401, 130);
  ComponentList->setRootIsDecorated(false);
  ComponentList->setHeaderLabels({"Supplier", "Stock Code", "Unit Cost"});
  // The scale is a double, so fractions survive until the final truncation: at 120 dots per inch
  // 51 becomes 63.75 and then 63.
  const double scale = logicalDpiX() / 96.0;
  ComponentList->setColumnWidth(0, int(120 * scale));
  ComponentList->setColumnWidth(1, int(105 * scale));
  ComponentList->setColumnWidth(2, int(51 * scale));
  AttachHeader(*ComponentList);
  MakeDialogLabel(group, "", "(Note: the preferred component for this symbol is shown in bold)",
                  {12, 174, 401, 17});
  CloseBtn = MakeDialogButton(this, "CloseBtn", bkCustom, "&Close", {274, 234, 77, 23});
  HelpBtn = MakeDialogButton(this, "HelpBtn", bkHelp, "&Help", {356, 234, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);

  ComponentList->setEnabled(entry_ != nullptr);
  if (entry_) {
    const int preferred = DefaultIndex(*entry_);
    // Starts as the default's row and may be replaced by the row of the stored key below. The bold
    // font stays on the default either way, so the user sees both. Row i is Components[i], which
    // the key lookup and TakeSelection depend on.
    QTreeWidgetItem* selected = nullptr;
    for (size_t i = 0; i < entry_->Components.size(); ++i) {
      const TBoMDatabaseComponent& c = *entry_->Components[i];
      auto* row = new QTreeWidgetItem(ComponentList, {FromModel(c.Supplier),
                                                      FromModel(c.StockCode), CostText(c.UnitCost)});
      if (int(i) == preferred) {
        QFont bold = row->font(0);
        bold.setBold(true);
        for (int column = 0; column < 3; ++column) row->setFont(column, bold);
        selected = row;
      }
    }
    // The stored key wins over the default when it names a component.
    if (!Key.empty())
      if (const TBoMDatabaseComponent* keyed = FindComponentByKey(*entry_, Key))
        for (size_t i = 0; i < entry_->Components.size(); ++i)
          if (entry_->Components[i].get() == keyed) selected = ComponentList->topLevelItem(int(i));
    if (selected) ComponentList->setCurrentItem(selected);
  }
  connect(CloseBtn, &TAfxBitBtn::OnClick, this, [this] { TakeSelection(); });
  connect(ComponentList, &QTreeWidget::itemDoubleClicked, this, [this] { TakeSelection(); });
  ApplyCtl3D(this);
  ApplyDialogLook(this);
}

void TGroupComponentDlg::TakeSelection()
{
  QTreeWidgetItem* row = ComponentList->currentItem();
  if (!entry_ || !row || !row->isSelected()) {
    ShowMessageBox(NoComponentSelectedMessage, mkError, mbCancel);
    return;
  }
  const int index = ComponentList->indexOfTopLevelItem(row);
  // Choosing the default row stores an empty key, so the symbol follows the entry's default
  // instead of naming a component. With default 1, row 1 gives an empty key and row 0 gives that
  // component's own key.
  Key = index == DefaultIndex(*entry_) ? std::string()
                                       : ComponentKey(*entry_->Components[size_t(index)]);
  accept();
}

void InstallSupplierComponentPicker()
{
  // False means there was nothing to choose from and no dialog appeared. True means it was shown,
  // even if the user cancelled, in which case key keeps its old value. The lambda captures
  // nothing, so it can be kept after this function returns.
  SetSupplierComponentPicker([](QWidget* parent, const std::string& symbolId, std::string& key) {
    const TBoMDatabaseItem* entry = FindDatabaseItem(CurrentSupplierDatabase(), symbolId);
    if (!entry || entry->Components.empty()) return false;
    TGroupComponentDlg dialog(entry, key, parent);
    if (parent) dialog.move(parent->pos() + QPoint(160, 50));
    if (dialog.exec() == QDialog::Accepted) key = dialog.Key;
    return true;
  });
}

} // namespace tsx
