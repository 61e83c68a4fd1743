#pragma once
// The bill-of-materials settings of a library's symbols: after a scan of the library's items,
// "Symbols in Library" lists every top-level component symbol with its cost, and Edit... opens
// the symbol properties for one (no undo step); a changed symbol is written back into its item.
#include "framework/controls/afx_bit_btn.h"
#include "library/manager/library_symbols.h"

#include <QDialog>

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace tsx {

class TAfxLibrary;

constexpr int32_t UpdatePricesHelpContext = 1608;

// The cost column: "(None)", "(Database)" or the symbol's own cost.
QString SymbolItemCostText(const TSymbolItem& entry);

class TUpdatePricesForm : public QDialog
{
  Q_OBJECT

public:
  TUpdatePricesForm(TAfxLibrary& library, std::vector<TSymbolItem>& symbols,
                    QWidget* parent = nullptr);

  QTreeWidget* LibraryListBox;
  TAfxBitBtn* BtnEdit;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* BtnHelp;

private:
  std::vector<TSymbolItem>& symbols_;
  void FillRow(QTreeWidgetItem& row, const TSymbolItem& entry);
  void EditSelected();
};

// Re-reads the entry's item, edits its symbol and, when the symbol changed, rewrites the item
// and the entry. Answers whether it changed.
bool EditLibrarySymbol(TSymbolItem& entry);
// The library's Symbols... command: asks, scans, and shows the form.
void UpdateLibraryPrices(TAfxLibrary& library);

} // namespace tsx
