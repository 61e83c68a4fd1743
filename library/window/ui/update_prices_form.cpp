/*
 * Shows the symbols found in a library with their costs and lets the user edit them one at a time.
 * UpdateLibraryPrices asks, scans and runs the dialog modally over the vector that the scan
 * returned. The dialog makes its rows in vector order and uses a row's position as the index of
 * its entry. An edit goes through EditLibrarySymbol, which changes both the stored item and the
 * entry, and the row is then refilled from that entry.
 */
#include "library/window/ui/update_prices_form.h"

#include "framework/app/afx_app.h"
#include "framework/app/ctl3d.h"
#include "framework/app/message_box.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/help_context.h"
#include "framework/controls/list_header.h"
#include "framework/document/document.h"
#include "library/manager/afx_library.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/ui/circuit_dialog_controls.h"
#include "pcb/circuit/ui/symbol_properties_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QTreeWidget>

namespace tsx {

namespace {

// Takes each byte as one Latin-1 character; passing the length keeps text after an embedded zero
// byte.
QString FromModel(const std::string& s)
{
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

// Modes 0 and 4, and likewise 3 and 7, differ only by 4 and read the same; a mode such as 1 or 6
// falls through to the entry's own cost.
QString SymbolItemCostText(const TSymbolItem& entry)
{
  switch (entry.BomMode) {
  case 0:
  case 4: return "(None)";
  case 3:
  case 7: return "(Database)";
  default: return CostText(entry.Cost);
  }
}

// The dialog keeps a reference to the symbols, so the caller's vector must outlive it and keep its
// order and size while it is open.
TUpdatePricesForm::TUpdatePricesForm(TAfxLibrary& library, std::vector<TSymbolItem>& symbols,
                                     QWidget* parent)
    : QDialog(parent), symbols_(symbols)
{
  setObjectName("UpdatePricesForm");
  setWindowTitle(FromModel("Symbols in Library '" + library.Title + "'"));
  setFixedSize(457, 330);
  SetHelpContext(this, UpdatePricesHelpContext);
  MakeDialogLabel(this, "", "The following symbols have been found in the selected library.",
                  {8, 8, 441, 17});
  LibraryListBox = new QTreeWidget(this);
  LibraryListBox->setObjectName("LibraryListBox");
  LibraryListBox->setGeometry(8, 48, 441, 200);
  LibraryListBox->setRootIsDecorated(false);
  LibraryListBox->setHeaderLabels({"Item", "Symbol", "Value", "Cost"});
  // Only the second and third columns follow the screen resolution: at 120 dpi the scale is 1.25,
  // giving 150 and 112 pixels.
  const double scale = logicalDpiX() / 96.0;
  LibraryListBox->setColumnWidth(0, 140);
  LibraryListBox->setColumnWidth(1, int(120 * scale));
  LibraryListBox->setColumnWidth(2, int(90 * scale));
  AttachHeader(*LibraryListBox);
  MakeDialogLabel(this, "", "&Available Symbols:", {8, 30, 200, 17})->setBuddy(LibraryListBox);
  MakeDialogLabel(this, "LblComponentEdit",
                  "Double-click on a symbol (or select one and click on the Edit button) to edit "
                  "it.",
                  {8, 254, 441, 30});
  BtnEdit = MakeDialogButton(this, "BtnEdit", bkCustom, "&Edit...", {208, 296, 77, 23});
  BtnEdit->setDefault(true);
  CancelBtn = MakeDialogButton(this, "CancelBtn", bkCancel, "&Close", {290, 296, 77, 23});
  BtnHelp = MakeDialogButton(this, "BtnHelp", bkHelp, "&Help", {372, 296, 77, 23});
  BtnHelp->SetTag(HelpButtonTag);
  // A tree item built with the tree as its parent appends itself and is owned by the tree, so row
  // i shows symbols_[i].
  for (const TSymbolItem& entry : symbols_) FillRow(*new QTreeWidgetItem(LibraryListBox), entry);
  // EditSelected refuses a row that is not selected, so starting on the first one makes Edit
  // usable at once.
  if (LibraryListBox->topLevelItemCount() > 0)
    LibraryListBox->setCurrentItem(LibraryListBox->topLevelItem(0));
  LibraryListBox->setFocus();
  connect(BtnEdit, &TAfxBitBtn::OnClick, this, [this] { EditSelected(); });
  connect(LibraryListBox, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });
  ApplyCtl3D(this);
  ApplyDialogLook(this);
}

void TUpdatePricesForm::FillRow(QTreeWidgetItem& row, const TSymbolItem& entry)
{
  // An entry without an item still gets a row, with an empty first column; EditLibrarySymbol
  // refuses to edit it.
  const std::string item = entry.Item ? entry.Item->Name + " " + entry.Item->Description : "";
  row.setText(0, FromModel(item));
  row.setText(1, FromModel(entry.Name));
  row.setText(2, FromModel(entry.Value));
  row.setText(3, SymbolItemCostText(entry));
}

void TUpdatePricesForm::EditSelected()
{
  QTreeWidgetItem* row = LibraryListBox->currentItem();
  const int index = row ? LibraryListBox->indexOfTopLevelItem(row) : -1;
  // Qt tracks the current row and the selected row separately, so a current row may be unselected;
  // the index is also checked against the vector before it is used.
  if (!row || !row->isSelected() || index < 0 || size_t(index) >= symbols_.size()) {
    ShowMessageBox("No symbol selected", mkError, mbCancel);
    return;
  }
  if (EditLibrarySymbol(symbols_[size_t(index)])) FillRow(*row, symbols_[size_t(index)]);
}

// Every early exit leaves the stored item and the entry as they were, because the edit is made on
// a document read just for this call.
bool EditLibrarySymbol(TSymbolItem& entry)
{
  if (!entry.Item) return false;
  // Each edit works on the item as stored now.
  std::unique_ptr<TAfxDocument> document = ReadLibraryItemDocument(*entry.Item, "item", true);
  if (!document) return false;
  TAfxSymbolObj* symbol = FindItemSymbol(*document, entry.Index);
  if (!symbol || !EditSymbolPropertiesDirect(*symbol)) return false;
  // The document stays owned here until return, so the symbol found in it can still be read to
  // refresh the entry after the item is written.
  UpdateLibraryItem(document.get(), entry.Item, false);
  FillSymbolItem(entry, *symbol);
  return true;
}

void UpdateLibraryPrices(TAfxLibrary& library)
{
  const std::string question = "Before the symbols can be updated, " + ApplicationTitle() +
                               " must scan the library to locate each symbol. Do you wish to "
                               "continue?";
  if (ShowMessageBox(question, mkQuestion, mbYes | mbNo | mbHelp, UpdatePricesHelpContext) !=
      mrYes)
    return;
  std::vector<TSymbolItem> symbols = ScanLibrarySymbols(library);
  if (symbols.empty()) {
    ShowMessageBox("No symbols were found in library '" + library.Title + "'", mkError, mbCancel);
    return;
  }
  // Declared after the symbols, the form is destroyed before the vector it refers to. The inner
  // block ends the wait cursor once the rows are built, before the dialog starts taking input.
  std::unique_ptr<TUpdatePricesForm> form;
  {
    TWaitCursorScope wait;
    form = std::make_unique<TUpdatePricesForm>(library, symbols, QApplication::activeWindow());
  }
  form->exec();
}

} // namespace tsx
