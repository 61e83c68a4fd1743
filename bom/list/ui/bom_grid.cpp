/*
 * Sets up an empty spreadsheet widget and copies the text of a finished bill into it. The
 * constructor fixes the look once, while the fill function can run again on the same grid for each
 * new bill. A refill reuses the cell items already there, creating or deleting one only where a
 * cell gains or loses text.
 */
#include "bom/list/ui/bom_grid.h"

#include "platform/text_codec.h"

#include <QFont>
#include <QHeaderView>

#include <algorithm>

namespace tsx {

TBoMGrid::TBoMGrid(QWidget* parent) : QTableWidget(BoMGridRows, BoMGridColumns, parent)
{
  setObjectName("BillGrid");
  QStringList letters;
  for (int c = 1; c <= BoMGridColumns; ++c)
    letters << QString::fromStdString(BoMColumnLetters(c));
  setHorizontalHeaderLabels(letters);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setStatusTip("Shows the cost of the current circuit");
  QFont f("Arial", 10);
  f.setBold(true);
  setFont(f);
  verticalHeader()->setDefaultSectionSize(20);
  verticalHeader()->setMinimumWidth(30);
  horizontalHeader()->setDefaultSectionSize(60);
  for (int c = 0; c < BillColumnCount; ++c)
    setColumnWidth(c, BoMColumnWidths[size_t(c)]);
}

std::string BoMColumnLetters(int column)
{
  if (column < 1) return {};
  if (column <= 26) return std::string(1, char('A' + column - 1));
  // 53 gives 52 / 26 - 1 = 1, B, then 52 % 26 = 0, A: BA. Two letters reach as far as 702, ZZ.
  return std::string(1, char('A' + (column - 1) / 26 - 1)) +
         std::string(1, char('A' + (column - 1) % 26));
}

void FillBillOfMaterialsGrid(QTableWidget& grid, const std::vector<TBillGridRow>& rows)
{
  const int needed = int(rows.size());
  // The rows a previous, longer bill filled lose their text; the grid never shrinks below its
  // own size, and grows for a bill longer than it.
  for (int r = needed; r < grid.rowCount(); ++r) {
    bool any = false;
    for (int c = 0; c < BillColumnCount; ++c)
      if (QTableWidgetItem* item = grid.takeItem(r, c)) {
        any = true;
        // takeItem hands the item's ownership over, so it has to be deleted here.
        delete item;
      }
    // Text fills the grid from the top without gaps, so the first row without items ends the sweep
    // and spares the rest of the 999.
    if (!any) break;
  }
  // Growing comes first because a cell past the row count cannot hold an item.
  if (grid.rowCount() < needed) grid.setRowCount(needed);
  for (int r = 0; r < needed; ++r)
    for (int c = 0; c < BillColumnCount; ++c) {
      const std::string& text = rows[size_t(r)][size_t(c)];
      QTableWidgetItem* item = grid.item(r, c);
      if (text.empty()) {
        delete grid.takeItem(r, c);
      } else if (item) {
        item->setText(StringToQString(text));
      } else {
        grid.setItem(r, c, new QTableWidgetItem(StringToQString(text)));
      }
    }
}

} // namespace tsx
