/*
 * Shows, hides and ticks the columns of the bill of materials grid and builds the grid's pop-up
 * menu. The grid holds which columns are hidden, and the document view keeps the width that a
 * hidden column returns to. The menu items and the functions for a single column number the
 * columns from 1, while the grid and the arrays count from 0. Ticks are worked out from the active
 * view's grid each time the Columns menu opens.
 */
#include "shell/services/bom_columns.h"

#include "bom/list/ui/bom_grid.h"
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/popup_binding.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

namespace tsx {

// The position is the grid's column index: entry 0 is Name, which is column 1 to
// IsBoMColumnVisible and ShowBoMColumn.
const std::array<TBoMColumnItem, BillColumnCount> BoMColumnItems{{
    {"ViewBoMColumnsName", "BoMPopupName"},
    {"ViewBoMColumnsSupplier", "BoMPopupSupplier"},
    {"ViewBoMColumnsStockCode", "BoMPopupStockCode"},
    {"ViewBoMColumnsUnitCost", "BoMPopupCost"},
    {"ViewBoMColumnsQuantity", "BoMPopupQuantity"},
    {"ViewBoMColumnsTotal", "BoMPopupTotal"},
    {"ViewBoMColumnsNotes", "BoMPopupNotes"},
}};

namespace {

bool ValidColumn(int column)
{
  return column >= 1 && column <= BillColumnCount;
}

TBoMGrid* ActiveGrid()
{
  TAfxDocumentView* view = ActiveDocumentView();
  return view ? BoMGridOf(*view) : nullptr;
}

// The grid's pop-up: Columns with the seven items of View > Bill of Materials > Columns, Copy as
// Edit > Copy and Export... as File > Export, which offers the bill's filter while the bill is
// shown (and the grid shows only then).
QMenu* NewBillPopupMenu(QWidget* parent)
{
  auto* popup = new QMenu(parent);
  popup->setObjectName("BillPopupMenu");
  // Never shown: the menu customisation leaves the first item alone.
  popup->addAction(QString())->setVisible(false);
  QMenu* columns = popup->addMenu("&Columns");
  columns->setObjectName("BoMPopupColumns");
  columns->menuAction()->setObjectName("BoMPopupColumns");
  for (const TBoMColumnItem& item : BoMColumnItems) {
    QAction* action = columns->addAction(QString());
    action->setObjectName(item.popupItem);
    CopyMenuCommandWithCaption(*action, item.viewItem);
  }
  // Columns may have changed since the last opening, so the ticks are set afresh just before the
  // menu shows.
  QObject::connect(columns, &QMenu::aboutToShow, columns,
                   [columns] { TickBoMColumnItems(*columns); });
  popup->addSeparator()->setObjectName("BoMPopupBar1");
  const auto bound = [popup](const char* name, const char* command, const char* shortcut) {
    QAction* action = popup->addAction(QString());
    action->setObjectName(name);
    CopyMenuCommandWithCaption(*action, command, shortcut);
  };
  bound("BoMPopupCopy", "EditCopy", "Ctrl+C");
  bound("BoMPopupExport", "FileExport", "");
  return popup;
}

} // namespace

TBoMGrid* BoMGridOf(TAfxDocumentView& view)
{
  auto* form = dynamic_cast<TAfxDocumentForm*>(view.Form);
  return form ? dynamic_cast<TBoMGrid*>(form->GetAlternateClient()) : nullptr;
}

void SetUpBoMGridColumns(TBoMGrid& grid, TAfxDocumentView& view)
{
  if (const auto* v = dynamic_cast<const TDocumentView*>(&view))
    for (int c = 0; c < BillColumnCount; ++c)
      grid.setColumnWidth(c, v->BomColumnWidths[size_t(c)]);
  // Hiding follows the widths, so a column that starts hidden already has its width when it is
  // shown later.
  for (int c = 0; c < BillColumnCount; ++c)
    grid.setColumnHidden(c, !NewWindowBoMColumns[size_t(c)]);
  // The grid is the parent and so owns the menu, which is freed with it.
  QMenu* popup = NewBillPopupMenu(&grid);
  grid.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(
      &grid, &QWidget::customContextMenuRequested, popup,
      [popup, g = &grid](const QPoint& at) {
        OpenPopup(*popup, "BoMPopup", g->viewport()->mapToGlobal(at));
      });
}

TShownColumns ShownBoMColumns(const TBoMGrid* grid)
{
  // Without a grid the answer is the setting for new windows.
  TShownColumns shown = NewWindowBoMColumns;
  if (grid)
    for (int c = 0; c < BillColumnCount; ++c)
      shown[size_t(c)] = !grid->isColumnHidden(c);
  return shown;
}

bool IsBoMColumnVisible(int column)
{
  const TBoMGrid* grid = ActiveGrid();
  // A hidden column reports width 0, so this one test covers hiding as well as a column of no
  // width.
  return grid && ValidColumn(column) && grid->columnWidth(column - 1) != 0;
}

void ShowBoMColumn(int column, bool show, TAfxDocumentView& view)
{
  TBoMGrid* grid = ActiveGrid();
  auto* v = dynamic_cast<TDocumentView*>(&view);
  if (!grid || !v || !ValidColumn(column)) return;
  int16_t& kept = v->BomColumnWidths[size_t(column - 1)];
  if (!show) {
    // A column hidden already must leave here: its width now reads as 0 and would overwrite the
    // kept one. For the same reason the width is read before the column is hidden.
    if (grid->isColumnHidden(column - 1)) return;
    kept = int16_t(grid->columnWidth(column - 1));
    grid->setColumnHidden(column - 1, true);
  } else {
    grid->setColumnHidden(column - 1, false);
    grid->setColumnWidth(column - 1, kept);
  }
}

void TickBoMColumnItems(QMenu& menu)
{
  for (QAction* action : menu.actions())
    for (int c = 1; c <= BillColumnCount; ++c) {
      const TBoMColumnItem& item = BoMColumnItems[size_t(c - 1)];
      // Either name matches, so the same function serves the View menu's items and the pop-up's.
      if (action->objectName() == item.viewItem || action->objectName() == item.popupItem)
        action->setChecked(IsBoMColumnVisible(c));
    }
}

} // namespace tsx
