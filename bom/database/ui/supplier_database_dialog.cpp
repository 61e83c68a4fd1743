/*
 * Runs the modal dialog in which the user edits the current supplier database in place. The
 * constructor takes a snapshot of the entries; Add, Edit, Remove and Scan then change the
 * database, set changed_ and refill the list. The two ways out treat changed_ differently:
 * CloseClick saves and then refreshes, while closeEvent asks and puts the snapshot back. List rows
 * refer to entries by their index in the database, so a refill must follow whatever adds, removes
 * or moves entries before the rows are used again.
 */
#include "bom/database/ui/supplier_database_dialog.h"

#include "bom/database/bom_database.h"
#include "bom/database/supplier_database_file.h"
#include "bom/database/supplier_database_transfer.h"
#include "bom/database/ui/supplier_dialog_controls.h"
#include "bom/database/ui/supplier_entry_dialog.h"
#include "framework/app/ctl3d.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/help_context.h"
#include "platform/ascii_case.h"
#include "platform/exceptions.h"
#include "platform/text_codec.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>

namespace tsx {

namespace {

// Where the dialog goes from its parent's top-left corner, at 96 dots per inch.
constexpr int PlacementRight = 50, PlacementDown = 50;
// The row's entry, as its index in the database.
constexpr int EntryRole = Qt::UserRole;

// A vector of unique_ptr cannot be copied, so every entry gets a new object of its own and later
// edits to one list do not replace objects in the other. Serves both directions: the snapshot at
// opening and its return in closeEvent. Elements are dereferenced unchecked and so must not be
// null; an empty list gives an empty list.
std::vector<std::unique_ptr<TBoMDatabaseItem>> CopyEntries(
    const std::vector<std::unique_ptr<TBoMDatabaseItem>>& entries)
{
  std::vector<std::unique_ptr<TBoMDatabaseItem>> copies;
  for (const auto& e : entries) {
    auto copy = std::make_unique<TBoMDatabaseItem>();
    CopyDatabaseItem(*e, *copy);
    copies.push_back(std::move(copy));
  }
  return copies;
}

// The entry dialog on a working copy; answers whether OK wrote it.
bool RunEntryDialog(QWidget* parent, const char* caption, TBoMDatabaseItem& entry)
{
  // The parent owns the dialog as a Qt child and could delete it while exec() runs. QPointer then
  // turns null, and the delete below does nothing instead of freeing the dialog twice.
  QPointer<TDlgBoMComponent> dialog;
  {
    // The scope covers construction only and ends before exec(), so the wait does not span the
    // time the user spends in the dialog.
    TWaitCursorScope wait;
    dialog = new TDlgBoMComponent(entry, CurrentSupplierDatabase(), parent);
    dialog->setWindowTitle(caption);
  }
  const bool ok = dialog->exec() == mrOk;
  delete dialog.data();
  return ok;
}

} // namespace

// Hands out a reference to a function-local static, so SetDatabaseSortOrder can assign through it
// and the next dialog opened starts with the same order.
TDatabaseSortOrder& DatabaseSortOrder()
{
  static TDatabaseSortOrder order = TDatabaseSortOrder::ByName;
  return order;
}

// The snapshot is taken in the initializer list, before any button exists that could change an
// entry.
TDlgBoMDB::TDlgBoMDB(std::function<void()> refresh, std::function<int()> scan, QWidget* parent)
    : QDialog(parent), refresh_(std::move(refresh)), scan_(std::move(scan)),
      original_(CopyEntries(CurrentSupplierDatabase().Entries))
{
  setObjectName("DlgBoMDB");
  setWindowTitle("Bill of Materials - Component Supplier Database");
  setFixedSize(513, 381);
  SetHelpContext(this, SupplierDatabaseHelpContext);

  IntroLabel = MakeSupplierLabel(this, "IntroLabel",
                                 "Choose which real life components you wish to be made "
                                 "available for each symbol in the library.",
                                 {8, 8, 497, 28});
  QLabel* list =
      MakeSupplierLabel(this, "ListLabel", "Available Sy&mbols:", {8, 40, 200, 16});
  List = MakeSupplierList(this, "List", {{"Name", 217}, {"Symbol ID", 56}}, {8, 56, 297, 270},
                          list);
  SortGroup = new QGroupBox("Sort By", this);
  SortGroup->setObjectName("SortGroup");
  SortGroup->setGeometry(8, 332, 297, 41);
  // Both radio buttons are children of SortGroup, and Qt makes sibling radio buttons exclusive, so
  // choosing one clears the other without further code.
  optName = new QRadioButton("&Name", SortGroup);
  optName->setObjectName("optName");
  optName->setGeometry(12, 18, 100, 17);
  optSymbolId = new QRadioButton("Symbol &ID", SortGroup);
  optSymbolId->setObjectName("optSymbolId");
  optSymbolId->setGeometry(120, 18, 120, 17);

  BtnAdd = MakeSupplierButton(this, "BtnAdd", bkCustom, "&Add...", {316, 56, 77, 23});
  BtnEdit = MakeSupplierButton(this, "BtnEdit", bkCustom, "&Edit...", {316, 83, 77, 23});
  BtnRemove = MakeSupplierButton(this, "BtnRemove", bkCustom, "&Remove", {316, 110, 77, 23});
  ScanNote = MakeSupplierLabel(this, "ScanNote",
                               "To add all new symbols contained within the library to the "
                               "component supplier database, click on the Scan... button.",
                               {316, 146, 189, 72});
  BtnScan = MakeSupplierButton(this, "BtnScan", bkCustom, "&Scan...", {316, 222, 77, 23});
  // Tests the member, because the scan parameter has already been moved from and no longer tells
  // whether a function was given.
  BtnScan->setEnabled(bool(scan_));
  ExportNote = MakeSupplierLabel(this, "ExportNote",
                                 "To save the database to a separate file for archiving or "
                                 "transfering to another location, click on the Export... button.",
                                 {316, 254, 189, 58});
  BtnExport = MakeSupplierButton(this, "BtnExport", bkCustom, "E&xport...", {316, 316, 77, 23});
  CancelBtn = MakeSupplierButton(this, "CancelBtn", bkCustom, "&Close", {316, 350, 77, 23});
  CancelBtn->SetCancel(true);
  BtnHelp = MakeSupplierButton(this, "BtnHelp", bkHelp, "&Help", {401, 350, 77, 23});
  BtnHelp->SetTag(HelpButtonTag);

  connect(BtnAdd, &TAfxBitBtn::OnClick, this, [this] { AddClick(); });
  connect(BtnEdit, &TAfxBitBtn::OnClick, this, [this] { EditClick(); });
  connect(BtnRemove, &TAfxBitBtn::OnClick, this, [this] { RemoveClick(); });
  connect(BtnScan, &TAfxBitBtn::OnClick, this, [this] { ScanClick(); });
  // Exporting alters no entry, so changed_ stays as it is. EAbort has to be caught here, since Qt
  // does not support exceptions leaving a slot.
  connect(BtnExport, &TAfxBitBtn::OnClick, this, [] {
    try {
      ExportSupplierDatabase();
    } catch (const EAbort&) {
      // The failed write has said so already.
    }
  });
  connect(CancelBtn, &TAfxBitBtn::OnClick, this, [this] { CloseClick(); });
  connect(List, &QTreeWidget::itemDoubleClicked, this, [this] { EditClick(); });
  // clicked is emitted for the user's clicks but not for setChecked(), so checking the remembered
  // order's button below does not refill the list an extra time.
  connect(optName, &QRadioButton::clicked, this,
          [this] { SetDatabaseSortOrder(TDatabaseSortOrder::ByName); });
  connect(optSymbolId, &QRadioButton::clicked, this,
          [this] { SetDatabaseSortOrder(TDatabaseSortOrder::BySymbolId); });

  (DatabaseSortOrder() == TDatabaseSortOrder::ByName ? optName : optSymbolId)->setChecked(true);
  FillDatabaseList();
}

// Defined here because the header only forward-declares TBoMDatabaseItem, and destroying original_
// needs the complete type.
TDlgBoMDB::~TDlgBoMDB() = default;

void TDlgBoMDB::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  ApplyCtl3D(this);
  if (parentWidget())
    PlaceNearControl(this, parentWidget()->window(), PlacementRight, PlacementDown);
  // Enter presses Close while no other button takes over as the default.
  CancelBtn->setDefault(true);
  EndWaitCursor();
  ApplyDialogLook(this);
}

// Sorts a list of indexes rather than the entries, so the database keeps its own order whatever
// the display shows. With the names "res", "Cap" and "IC" at indexes 0, 1 and 2, sorting by name
// gives the rows 1, 2, 0. Clearing the list also drops the selection; callers that want it back
// use SelectDatabaseEntry.
void TDlgBoMDB::FillDatabaseList()
{
  const TBoMDatabase& db = CurrentSupplierDatabase();
  const bool byName = DatabaseSortOrder() == TDatabaseSortOrder::ByName;
  std::vector<int> order(db.Entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  // Rows sort by the text of the chosen column, without regard to case; equal texts keep the
  // database's order.
  auto key = [&](int i) {
    const TBoMDatabaseItem& e = *db.Entries[size_t(i)];
    return UpperCaseKey(byName ? e.Name : e.SymbolId);
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });

  List->clear();
  for (int i : order) {
    const TBoMDatabaseItem& e = *db.Entries[size_t(i)];
    auto* row = new QTreeWidgetItem(List);
    row->setText(0, StringToQString(e.Name));
    row->setText(1, StringToQString(e.SymbolId));
    // Row position and database index differ once the rows are sorted, so the index travels with
    // the row.
    row->setData(0, EntryRole, i);
    // Entries that offer a component stand out.
    if (!e.Components.empty()) {
      QFont bold = row->font(0);
      bold.setBold(true);
      row->setFont(0, bold);
      row->setFont(1, bold);
    }
  }
  List->setEnabled(!db.Entries.empty());
}

// Returns a pointer into the database, not a copy; it must not be used after its entry is removed
// or the entries are replaced. Null means that no row is selected.
TBoMDatabaseItem* TDlgBoMDB::SelectedEntry() const
{
  const QTreeWidgetItem* row = List->currentItem();
  // An item view can have a current item that is not selected, so both are checked before a row
  // counts as the user's choice.
  if (!row || !row->isSelected()) return nullptr;
  const int index = row->data(0, EntryRole).toInt();
  const auto& entries = CurrentSupplierDatabase().Entries;
  // With 3 entries an index of 3 gives null instead of reading past the end.
  return index >= 0 && size_t(index) < entries.size() ? entries[size_t(index)].get() : nullptr;
}

// Indexes the entries without a range check, so the list must have been filled since they last
// changed. The first matching row in display order wins; without a match the selection stays as it
// was.
void TDlgBoMDB::SelectDatabaseEntry(const std::string& id)
{
  const auto& entries = CurrentSupplierDatabase().Entries;
  const std::string wanted = UpperCaseKey(id);
  for (int r = 0; r < List->topLevelItemCount(); ++r) {
    QTreeWidgetItem* row = List->topLevelItem(r);
    const int index = row->data(0, EntryRole).toInt();
    if (UpperCaseKey(entries[size_t(index)]->SymbolId) == wanted) {
      List->setCurrentItem(row);
      List->scrollToItem(row);
      return;
    }
  }
}

void TDlgBoMDB::SetDatabaseSortOrder(TDatabaseSortOrder order)
{
  const TBoMDatabaseItem* selected = SelectedEntry();
  // The ID is copied first because refilling destroys the selected row. The pointer itself stays
  // good, since sorting leaves the database untouched.
  const std::string id = selected ? selected->SymbolId : std::string();
  DatabaseSortOrder() = order;
  FillDatabaseList();
  if (selected) SelectDatabaseEntry(id);
}

void TDlgBoMDB::AddClick()
{
  TBoMDatabase& db = CurrentSupplierDatabase();
  // At 999 entries one more is accepted, at 1000 the dialog is not even opened.
  if (db.Entries.size() >= MaxDatabaseEntries) {
    ShowMessageBox("No more components can be created", mkError, mbCancel);
    return;
  }
  // The new entry stays outside the database until OK; on Cancel the unique_ptr frees it.
  auto entry = std::make_unique<TBoMDatabaseItem>();
  if (!RunEntryDialog(this, "Component Supplier Database - Add Symbol", *entry)) return;
  // The ID must be read before the move below gives the entry away.
  const std::string id = entry->SymbolId;
  AddDatabaseItem(db, std::move(entry));
  changed_ = true;
  FillDatabaseList();
  SelectDatabaseEntry(id);
}

void TDlgBoMDB::EditClick()
{
  TBoMDatabaseItem* entry = SelectedEntry();
  if (!entry) {
    ShowMessageBox("No symbol selected. You need to choose one of the symbols to be edited.",
                   mkError, mbCancel);
    return;
  }
  // Editing a copy leaves the database entry untouched on Cancel. OK copies the result back into
  // the same object, so the entry keeps its place in the database.
  TBoMDatabaseItem copy;
  CopyDatabaseItem(*entry, copy);
  if (!RunEntryDialog(this, "Component Supplier Database - Edit Symbol", copy)) return;
  CopyDatabaseItem(copy, *entry);
  changed_ = true;
  FillDatabaseList();
  // The edit may have changed the sort text and the ID, so the row is looked up by the new ID.
  SelectDatabaseEntry(copy.SymbolId);
}

void TDlgBoMDB::RemoveClick()
{
  const TBoMDatabaseItem* entry = SelectedEntry();
  if (!entry) {
    ShowMessageBox("No symbol selected. You need to choose one of the symbols to be removed.",
                   mkError, mbCancel);
    return;
  }
  const std::string text = QStringToString(List->currentItem()->text(0));
  if (ShowMessageBox("Are you sure you wish to remove symbol '" + text + "'?", mkQuestion,
                     mbYes | mbNo) != mrYes)
    return;
  // entry must not be used after this call. The refill that follows renews the stored indexes, as
  // entries behind the removed one may have moved.
  RemoveDatabaseItem(CurrentSupplierDatabase(), entry);
  FillDatabaseList();
  changed_ = true;
}

void TDlgBoMDB::ScanClick()
{
  // Zero or less from scan_ means that nothing was added, so there is nothing to save or redraw.
  if (!scan_ || scan_() <= 0) return;
  changed_ = true;
  FillDatabaseList();
}

// The save comes before refresh_, so the open bills are rebuilt only after it succeeded. When it
// fails, changed_ stays true and the dialog stays open for another try. An unchanged database is
// neither saved nor refreshed.
void TDlgBoMDB::CloseClick()
{
  if (changed_) {
    try {
      SaveStartupSupplierDatabase();
    } catch (const EAbort&) {
      // The save said why and kept the previous file; the edits stay in the dialog.
      return;
    }
    if (refresh_) refresh_();
  }
  done(mrCancel);
}

void TDlgBoMDB::closeEvent(QCloseEvent* event)
{
  if (changed_) {
    if (ShowMessageBox("Closing this window will lose any changes made to the component supplier "
                       "database. Do you wish to continue?",
                       mkQuestion, mbYes | mbNo) != mrYes) {
      event->ignore();
      return;
    }
    // Replaces all entry objects, so pointers from SelectedEntry are invalid from here on. Copying
    // once more leaves original_ intact.
    CurrentSupplierDatabase().Entries = CopyEntries(original_);
    changed_ = false;
  }
  QDialog::closeEvent(event);
}

void EditSupplierDatabase(QWidget* parent, const std::function<void()>& refresh,
                          const std::function<int()>& scan)
{
  QPointer<TDlgBoMDB> dialog;
  {
    TWaitCursorScope wait;
    dialog = new TDlgBoMDB(refresh, scan, parent);
  }
  // The result is ignored because saving or restoring has already happened inside the dialog; even
  // a saved session ends with mrCancel.
  dialog->exec();
  delete dialog.data();
}

} // namespace tsx
