/*
 * Builds the default grid: a read-only table without rows, whose headings run from Name to Notes
 * in the order that bom_columns.h numbers the columns.
 */
#include "shell/services/bom_services.h"

#include <QHeaderView>
#include <QTableWidget>

namespace tsx {

QWidget* TBomServices::CreateGrid(TAfxDocumentView&, QWidget* parent)
{
  auto* grid = new QTableWidget(0, 7, parent);
  grid->setObjectName("BillGrid");
  grid->setHorizontalHeaderLabels(
      {"Name", "Supplier", "Stock Code", "Unit Cost", "Quantity", "Total", "Notes"});
  // Notes, being last, takes the spare width.
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return grid;
}

} // namespace tsx
